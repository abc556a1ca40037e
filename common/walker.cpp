#include "common/walker.h"

#include "common/delay.h"
#include "common/pictures.h"

namespace common {

void DrawWalker(Module& m, const Position& at) {
  CapturePicture(m, at.x, at.y, at.x + 30, at.y + 30, m.BackgroundSave);
  DrawPicture(m, at.x, at.y, m.WalkerMask, platform::BlockOp::And);
  DrawPicture(m, at.x, at.y, m.WalkerPicture, platform::BlockOp::Or);
}

void StepWalker(Module& m, Position& at, int dx, int dy) {
  for (int n = 1; n <= 30; ++n) {
    m.machine.WaitRetrace();
    DrawPicture(m, at.x, at.y, m.BackgroundSave, platform::BlockOp::Copy);
    at.x = static_cast<int16_t>(at.x + dx);
    at.y = static_cast<int16_t>(at.y + dy);
    CapturePicture(m, at.x, at.y, at.x + 30, at.y + 30, m.BackgroundSave);
    DrawPicture(m, at.x, at.y, m.WalkerMask, platform::BlockOp::And);
    DrawPicture(m, at.x, at.y, m.WalkerPicture, platform::BlockOp::Xor);
  }
  Delay(m, 50);
}

}  // namespace common
