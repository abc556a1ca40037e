// The character selection: one of the first six characters at a time, with its portrait, a page
// of its StatSheet and its SkillSheet; Enter makes it the leader of the new game.
#include <string>

#include "common/keys.h"
#include "common/pictures.h"
#include "common/text.h"
#include "title/title.h"

namespace title {

namespace {

using platform::BlockOp;

void DrawOverlay(Title& t) {
  common::DrawPicture(t, 11, 12, t.SelectMask, BlockOp::And);
  common::DrawPicture(t, 11, 12, t.SelectPicture, BlockOp::Or);
}

void DrawPageNumber(Title& t, int16_t p) {
  common::DrawText(t, std::to_string(p), 1, 170, 8, 0, 140, 0, 0);
}

void Redraw(Title& t, int16_t p) {
  TileSelectBackground(t);
  DrawSelectFrame(t);
  DrawPortrait(t, 11, 10, t.ShownCharacter);
  ReadStatSheet(t, p);
  // An 8 x 8 box in colour 1 blots out the page number shown before.
  common::DrawText(t, " ", 1, 170, 8, 0, 0, 1, 0);
  DrawStatSheet(t);
  ReadSkillSheet(t);
  DrawSkillSheet(t);
  DrawPageNumber(t, p);
}

}  // namespace

void TileSelectBackground(Title& t) {
  // The tiling walks the position's x and y, as the game's own did. A new game led by anyone but
  // the hero gets no start position of its own and is written with what this leaves behind,
  // x 10 and y 190; the world program moves such a party onto its leader's manor.
  int16_t& x = t.WorldPosition.x;
  int16_t& y = t.WorldPosition.y;
  x = 10;
  y = 10;
  for (int n = 0; n < 60; ++n) {
    common::DrawPicture(t, x, y, t.TitleTile, BlockOp::Copy);
    x = static_cast<int16_t>(x + 30);
    if (x > 280) {
      x = 10;
      y = static_cast<int16_t>(y + 30);
    }
  }
}

void DrawSelectFrame(Title& t) {
  platform::Display& screen = t.machine.Screen();
  screen.Box(10, 10, 310, 190, 155);
  screen.Line(160, 10, 160, 190, 155);
  screen.Box(10, 10, 41, 40, 155);
  DrawOverlay(t);
}

void DrawPortrait(Title& t, int16_t x, int16_t y, int16_t k) {
  const common::CharacterRecord& record = t.CharacterTable[k];
  common::LoadPicture(t, common::Trimmed(record.RightPicture), t.FigurePicture);
  common::LoadPicture(t, common::Trimmed(record.RightMask), t.FigureMask);
  common::DrawPicture(t, 10, 10, t.TitleTile, BlockOp::Copy);
  t.machine.Screen().Box(10, 10, 41, 40, 155);
  common::DrawPicture(t, x, y, t.FigureMask, BlockOp::And);
  common::DrawPicture(t, x, y, t.FigurePicture, BlockOp::Or);
  DrawOverlay(t);
}

void SelectCharacter(Title& t) {
  int16_t p = 1;
  TileSelectBackground(t);
  DrawSelectFrame(t);
  DrawPortrait(t, 11, 10, t.ShownCharacter);
  ReadStatSheet(t, 1);
  DrawStatSheet(t);
  ReadSkillSheet(t);
  DrawSkillSheet(t);
  // The triangles lie left of the tiled area: drawn once, they stay.
  common::DrawText(t, "\x1E", 1, 160, 8, 0, 140, 0, 0);
  DrawPageNumber(t, 1);
  common::DrawText(t, "\x1F", 1, 180, 8, 0, 140, 0, 0);

  std::string key;
  do {
    key = common::ReadUpperKey(t.machine);
    const int16_t pages = t.CharacterTable[t.ShownCharacter].PageCount;
    if (key == common::kRightKey) {
      t.ShownCharacter = static_cast<int16_t>(t.ShownCharacter % 6 + 1);
      p = 1;
      Redraw(t, p);
    } else if (key == common::kLeftKey) {
      t.ShownCharacter = static_cast<int16_t>((t.ShownCharacter + 4) % 6 + 1);
      p = 1;
      Redraw(t, p);
    } else if (key == common::kDownKey) {
      p = static_cast<int16_t>(p % pages + 1);
      Redraw(t, p);
    } else if (key == common::kUpKey) {
      p = static_cast<int16_t>((p + pages - 2) % pages + 1);
      Redraw(t, p);
    }
  } while (key != common::kEnterKey);

  t.ChosenCharacter = t.ShownCharacter;
  ChooseNewGameSlot(t);
}

}  // namespace title
