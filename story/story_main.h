// The story program's start-up and the check that the new game is the hero's.
#pragma once

#include "story/story_state.h"

namespace story {

// Prepares the screen, the palette (blacked out: the first scene is drawn unseen), the hero's
// figure and the delay, then plays the opening when the leader is the hero. Returning from it
// ends the game.
void StoryMain(Story& s);
// Plays the opening when party slot 1 is named "Daithen"; the opening never returns. For any
// other leader it returns at once, having written nothing.
void StartStory(Story& s);

}  // namespace story
