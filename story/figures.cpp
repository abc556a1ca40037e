/*
 * Finds the leader's record through PartyLine[1] and loads its left picture and mask into the
 * walker's buffers.
 */
#include "story/figures.h"

#include "common/pictures.h"

namespace story {

void LoadSideSprite(Story& s) {
  const common::CharacterRecord& leader = s.CharacterTable[s.PartyLine[1]];
  common::LoadPicture(s, common::Trimmed(leader.LeftPicture), s.WalkerPicture);
  common::LoadPicture(s, common::Trimmed(leader.LeftMask), s.WalkerMask);
}

}  // namespace story
