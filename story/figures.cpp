#include "story/figures.h"

#include "common/pictures.h"

namespace story {

void LoadSideSprite(Story& s) {
  const common::CharacterRecord& leader = s.CharacterTable[s.PartyLine[1]];
  common::LoadPicture(s, common::Trimmed(leader.LeftPicture), s.WalkerPicture);
  common::LoadPicture(s, common::Trimmed(leader.LeftMask), s.WalkerMask);
}

void WalkFigure(Story& s, common::Position& at, int dx, int dy,
                const common::PictureBuffer& picture, const common::PictureBuffer& mask,
                const std::function<void()>& beforeStep) {
  for (int n = 1; n <= 30; ++n) {
    if (beforeStep) beforeStep();
    s.machine.WaitRetrace();
    common::DrawPicture(s, at.x, at.y, s.BackgroundSave, platform::BlockOp::Copy);
    at.x = static_cast<int16_t>(at.x + dx);
    at.y = static_cast<int16_t>(at.y + dy);
    common::CapturePicture(s, at.x, at.y, at.x + 30, at.y + 30, s.BackgroundSave);
    common::DrawPicture(s, at.x, at.y, mask, platform::BlockOp::And);
    common::DrawPicture(s, at.x, at.y, picture, platform::BlockOp::Xor);
  }
}

}  // namespace story
