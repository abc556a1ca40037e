// The opening scenes: the sick king in his room, the captain called to him, the way out of the
// castle and the meeting at the gate; then the hero's castle takes over.
#pragma once

#include "story/story_state.h"

namespace story {

// The script, scene by scene. Never returns: it ends by starting the home-castle program on the
// hero's castle.
[[noreturn]] void PlayOpeningStory(Story& s);

}  // namespace story
