// The figures that walk in the scenes: the hero, who turns to his left-facing picture, and the
// second figure.
#pragma once

#include <functional>

#include "common/module.h"
#include "story/story_state.h"

namespace story {

// The leader's LeftPicture and LeftMask (the CharacterRecord's names without trailing blanks)
// into the walker's buffers.
void LoadSideSprite(Story& s);

// One cell of a walk: 30 one-pixel moves by (dx, dy), one per retrace, each over the background
// saved under the figure, which is drawn with its mask by AND and its picture by XOR. beforeStep,
// when given, runs at the start of each move. The pause after a cell is the script's.
void WalkFigure(Story& s, common::Position& at, int dx, int dy,
                const common::PictureBuffer& picture, const common::PictureBuffer& mask,
                const std::function<void()>& beforeStep = {});

}  // namespace story
