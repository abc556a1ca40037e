// The hero's left-facing figure, which the scenes turn him to.
#pragma once

#include "common/module.h"
#include "story/story_state.h"

namespace story {

// The leader's LeftPicture and LeftMask (the CharacterRecord's names without trailing blanks)
// into the walker's buffers.
void LoadSideSprite(Story& s);

}  // namespace story
