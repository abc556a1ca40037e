/*
 * Loads the leader's figure and walks it over the screen, keeping the scene beneath intact.
 * DrawWalker first saves what lies under the figure in BackgroundSave; MoveFigure starts by
 * putting that back, so it needs a save made at the same position. Each step leaves a fresh save
 * for the next.
 */
#include "common/walker.h"

#include <string>

#include "common/delay.h"
#include "common/party_pictures.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/text_record.h"

namespace common {

void LoadFrontWalker(Module& m) {
  RecordReader slot(m.machine.Files().Read(SlotFileName(m)));
  m.PartyLine[1] = CheckedCharacterNumber(slot.ReadInt16());
  const std::string stem = Trimmed(m.CharacterTable[m.PartyLine[1]].Stem);
  LoadPicture(m, stem + ".SPR", m.WalkerPicture);
  LoadPicture(m, stem + ".MSK", m.WalkerMask);
}

void DrawWalker(Module& m, const Position& at) {
  CapturePicture(m, at.x, at.y, at.x + 30, at.y + 30, m.BackgroundSave);
  DrawPicture(m, at.x, at.y, m.WalkerMask, platform::BlockOp::And);
  DrawPicture(m, at.x, at.y, m.WalkerPicture, platform::BlockOp::Or);
}

void MoveFigure(Module& m, Position& at, int dx, int dy, const PictureBuffer& picture,
                const PictureBuffer& mask, const std::function<void()>& beforeMove) {
  for (int n = 1; n <= 30; ++n) {
    if (beforeMove) beforeMove();
    m.machine.WaitRetrace();
    // Restoring comes before the capture below; otherwise the figure's own pixels would be saved
    // as background and leave a trail.
    DrawPicture(m, at.x, at.y, m.BackgroundSave, platform::BlockOp::Copy);
    at.x = static_cast<int16_t>(at.x + dx);
    at.y = static_cast<int16_t>(at.y + dy);
    CapturePicture(m, at.x, at.y, at.x + 30, at.y + 30, m.BackgroundSave);
    DrawPicture(m, at.x, at.y, mask, platform::BlockOp::And);
    DrawPicture(m, at.x, at.y, picture, platform::BlockOp::Xor);
  }
}

namespace {

// The walker's step: one cell of MoveFigure with the walker's figure, then 50 ms.
void StepWalker(Module& m, Position& at, int dx, int dy) {
  MoveFigure(m, at, dx, dy, m.WalkerPicture, m.WalkerMask);
  Delay(m, 50);
}

}  // namespace

void WalkOnto(Module& m, Position& at, Direction d, const Move& move) {
  if (d == Direction::Right) LoadFacingSprite(m, 1);
  if (d == Direction::Left) LoadFacingSprite(m, 2);
  // The cell is already the target before the first pixel moves; x and y catch up step by step:
  // with dx = 1, x goes from 60 to 90.
  at.cell = move.target;
  StepWalker(m, at, move.dx, move.dy);
}

}  // namespace common
