// The start program's state and routines. It carries its own copies of the common routines it
// uses; what it adds is here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/module.h"
#include "common/table.h"

namespace title {

struct Title : common::Module {
  explicit Title(platform::Machine& machine) : Module(machine, "GAME") {}

  common::PictureBuffer TitleTile, SelectPicture, SelectMask;
  int16_t SelectedEntry = 0;  // the highlighted entry of the title menu or the slot menu
  int16_t ShownCharacter = 0, ChosenCharacter = 0;
  common::Table<std::string, 1, 18> StatLines;
  common::Table<std::string, 1, 14> SkillLines;
};

// The title screen and its menu.
void TitleScreen(Title& t);
// A full-screen picture with its own palette, faded in from black.
void ShowPicture(Title& t, std::string_view file);

// The character selection.
void LoadCharacterTable(Title& t);
void SelectCharacter(Title& t);
void ReadStatSheet(Title& t, int16_t p);
void ReadSkillSheet(Title& t);
void TileSelectBackground(Title& t);
void DrawSelectFrame(Title& t);
void DrawPortrait(Title& t, int16_t x, int16_t y, int16_t k);
void DrawStatSheet(Title& t);
void DrawSkillSheet(Title& t);

// The save-slot screens.
// "Game" + n + ".sav", the SlotFile of slot n.
std::string SlotFileOf(int16_t n);
// The leader of slot n, the SlotFile's first item; 0 for an empty slot, and for a number that
// names no character.
int16_t SlotLeader(Title& t, int16_t n);
void TileSlotBackground(Title& t);
void DrawSlotPanel(Title& t);
void DrawSlotSummary(Title& t, int16_t n);
void ContinueGame(Title& t);
void DeleteGame(Title& t);
void ChooseNewGameSlot(Title& t);

// A new game.
void CreateNewGame(Title& t, int16_t n);
void SetStartPosition(Title& t);
void ResetStoryProgress(Title& t, int16_t n);

}  // namespace title
