// The battle screen: the backdrop of the walker's tile in three rows, the enemies on the left and
// the party on the right of it, and below them the BattlePanel: the enemies' column, the command
// column with its name cell, and the party's column.
#pragma once

#include <cstdint>

#include "battle/battle_ground.h"
#include "battle/battle_state.h"
#include "common/module.h"

namespace battle {

struct Point {
  int16_t x = 0, y = 0;
};
struct Rect {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The 31 x 31 picture cells of enemy k and party slot k (1..6), two to a row.
Point EnemyCell(int k);
Point MemberCell(int k);
// Their cells of the BattlePanel, where their texts go.
Rect EnemyPanelCell(int k);
Rect MemberPanelCell(int k);

inline constexpr int16_t kPanelColour = 155, kCursorColour = 150;
// The command column's name cell, above the line at y 111.
inline constexpr Point kNamePoint{132, 102};

int16_t AllEnemiesDead(const BattleState& b);
void DrawPanelGrid(common::Module& m);
void DrawCommandPanel(common::Module& m);
void DrawEnemies(common::Module& m, const BattleState& b);
// The name cell painted black, ready for the acting member's or the enemy's name.
void ClearNameCell(common::Module& m);
// The box outline around a picture cell, from (x, y) to (x + 30, y + 30).
void FrameCell(common::Module& m, Point cell, int16_t colour);
// The cell's 31 x 31 pixels saved into BackgroundSave, and put back from it: what a cursor, a
// frame or an attack's picture drawn over the cell leaves is wiped.
void CaptureCell(common::Module& m, Point cell);
void RestoreCell(common::Module& m, Point cell);
// Draws FigureMask with AND, then FigurePicture with OR, at the point.
void DrawFigure(common::Module& m, Point at);
// The point as the drawing point of the next attack or effect picture.
void SetEffectPosition(common::Module& m, Point at);
Point EffectPoint(const common::Module& m);

// One cycle's screen drawn from scratch: backdrop, panel, command column, grid, enemies, party
// and the status panel.
void DrawBattleScreen(common::Module& m, BattleState& b, const BattleGround& ground);

}  // namespace battle
