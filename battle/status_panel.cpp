#include "battle/status_panel.h"

#include <string>

#include "battle/battle_screen.h"
#include "common/character_table.h"
#include "common/party_pictures.h"
#include "common/pictures.h"
#include "common/place_tables.h"
#include "common/programs.h"
#include "common/save_slot_files.h"
#include "common/text.h"

namespace battle {

namespace {

constexpr int16_t kTextColour = 29;
constexpr common::TextStyle kPanelText{8, 0, kTextColour, 0, 0};
constexpr common::TextStyle kShadowedText{8, 0, kTextColour, 0, 1};

// The three text lines of a panel cell.
struct CellLines {
  int16_t x, y1, y2, y3;
};
CellLines LinesOf(const Rect& cell) {
  const int16_t x = static_cast<int16_t>(cell.x1 + 2), y = static_cast<int16_t>(cell.y1 + 1);
  return {x, y, static_cast<int16_t>(y + 10), static_cast<int16_t>(y + 20)};
}

// Paints as many character cells as the text has characters in colour 1, the text's own pixels
// in colour 0 over them.
void ClearText(common::Module& m, std::string_view text, int16_t x, int16_t y) {
  common::DrawFlatText(m, text, x, y, 8, 0, 0, 1, 0);
}

// A figure line cleared over the widest one the panel cell holds before the new one is drawn, so
// that "Hp:95" never shows the last digit of "Hp:100" behind it.
constexpr std::string_view kFigureCells = "       ";

void DrawFigures(common::Module& m, int16_t x, int16_t yHp, int16_t yAp) {
  ClearText(m, kFigureCells, x, yHp);
  ClearText(m, kFigureCells, x, yAp);
  common::DrawText(m, "Hp:" + std::to_string(m.LoadedMember.HP), x, yHp, kPanelText);
  common::DrawText(m, "Ap:" + std::to_string(m.LoadedMember.AP), x, yAp, kPanelText);
}

void DrawEnemyTexts(common::Module& m, const BattleState& b) {
  std::string_view lastWord;
  for (int k = 1; k <= 6; ++k) {
    if (b.EnemyAlive[k] != 1) continue;
    const CellLines at = LinesOf(EnemyPanelCell(k));
    const HealthWord health = HealthWordOf(b.EnemyHP[k], b.EnemyMaxHP[k]);
    common::DrawText(m, b.Enemy.Name, at.x, at.y1, kShadowedText);
    common::DrawText(m, "Health:", at.x, at.y2, kShadowedText);
    ClearText(m, "  ", at.x, at.y3);
    common::DrawText(m, health.word, at.x, at.y3, 8, 0, health.colour, 0, 0);
    lastWord = health.word;
  }
  // The texts of an enemy that has just died go black; slots that never held one get black on
  // black.
  for (int k = 1; k <= 6; ++k) {
    if (b.EnemyAlive[k] != 0) continue;
    const CellLines at = LinesOf(EnemyPanelCell(k));
    common::DrawFlatText(m, b.Enemy.Name, at.x, at.y1, 8, 0, 0, 0, 1);
    common::DrawFlatText(m, "Health:", at.x, at.y2, 8, 0, 0, 0, 1);
    ClearText(m, "  ", at.x, at.y3);
    common::DrawFlatText(m, lastWord, at.x, at.y3, 8, 0, 0, 0, 0);
  }
}

}  // namespace

HealthWord HealthWordOf(int16_t h, int16_t m) {
  // The tests are made in this order and the last that holds wins.
  const int16_t half = static_cast<int16_t>(m / 2);
  HealthWord health;
  if (h == m) health = {"EX", 81};
  if (h < m && h > half) health = {"GD", 90};
  if (h == half) health = {"AV", 50};
  if (h < half && h > 0) health = {"BD", 20};
  if (h == 0) health = {"DD", 190};
  return health;
}

void StatusPanel(common::Module& m, BattleState& b) {
  DrawEnemyTexts(m, b);
  common::ReadPartyLine(m);
  const CellLines leader = LinesOf(MemberPanelCell(1));
  common::LoadMember(m, 1);
  common::LoadMemberName(m, 1);
  common::DrawText(m, m.MemberName, leader.x, leader.y1, kPanelText);
  DrawFigures(m, leader.x, leader.y2, leader.y3);
  if (m.LoadedMember.HP <= 0) DefeatPath(m);
  for (int16_t k = 2; k <= m.PartySize && k <= 6; ++k) {
    if (m.PartyLine[k] == 0) continue;
    const CellLines at = LinesOf(MemberPanelCell(k));
    common::LoadMember(m, k);
    if (m.LoadedMember.HP <= 0) {
      const Point cell = MemberCell(k);
      common::DrawCross(m, cell.x, cell.y);
    }
    common::LoadMemberName(m, k);
    common::DrawText(m, m.MemberName, at.x, at.y1, kPanelText);
    DrawFigures(m, at.x, at.y2, at.y3);
  }
}

void DefeatPath(common::Module& m) {
  common::ReadPalette(m, m.SavedPalette);
  common::FadeOut(m, m.SavedPalette);
  common::LoadMember(m, 1);
  m.LoadedMember.HP = 1;
  // The trip home reaches the SlotFile with the revived leader's rewrite, so a stop between the
  // two rewrites never leaves him healed where he fell.
  if (const auto home = common::FindOwnedManor(m, m.PartyLine[1])) m.WorldPosition = home->At;
  common::SaveMember(m, 1);
  common::FindHomeManor(m);
  common::StartProgram(m.machine, "Home.GAM");
}

}  // namespace battle
