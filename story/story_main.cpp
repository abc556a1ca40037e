#include "story/story_main.h"

#include "common/character_table.h"
#include "common/delay.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/standard_frame.h"
#include "common/walker.h"
#include "story/opening_story.h"

namespace story {

void StoryMain(Story& s) {
  s.machine.SetGraphicsMode();
  common::LoadPalette(s, "Game.Pal");
  common::ReadPalette(s, s.SavedPalette);
  common::Blackout(s);
  common::LoadCharacterTable(s);
  common::LoadFrontWalker(s);
  common::Delay(s, 0);
  common::DrawStandardFrame(s);
  common::LoadMember(s, 1);
  // The story only reads the slot: no item file, no rewrite, no reseed (it draws no random
  // numbers).
  if (s.PartyLine[1] >= 1 && s.PartyLine[1] <= 17) StartStory(s);
}

void StartStory(Story& s) {
  common::LoadMemberName(s, 1);
  // The opening is the hero's own story; a game led by anyone else begins without it, in the
  // state the new game left (the world puts that party on its leader's castle).
  if (common::Trimmed(s.MemberName) == "Daithen") PlayOpeningStory(s);
}

}  // namespace story
