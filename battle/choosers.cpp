#include "battle/choosers.h"

#include <functional>

#include "battle/battle_screen.h"
#include "common/keys.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/slot_grid.h"

namespace battle {

namespace {

struct Grid {
  Point (*cell)(int k);
  Rect (*panelCell)(int k);
};

bool IsCursorKey(const std::string& key) {
  return key == common::kUpKey || key == common::kRightKey || key == common::kDownKey ||
         key == common::kLeftKey || key == common::kSpaceKey || key == common::kEnterKey;
}

// The cursor over a grid until Enter on a cell that `accepts` takes, or the space bar (false).
bool MoveCursor(common::Module& m, const Grid& grid, const std::function<bool(int16_t)>& accepts) {
  platform::Display& screen = m.machine.Screen();
  Point at = grid.cell(1);
  CaptureCell(m, at);
  m.Target = 1;
  SetEffectPosition(m, at);
  for (;;) {
    // The panel's lines drawn again remove the last panel box, the saved cell the last cursor.
    DrawPanelGrid(m);
    RestoreCell(m, EffectPoint(m));
    at = grid.cell(m.Target);
    CaptureCell(m, at);
    FrameCell(m, at, kCursorColour);
    const Rect panel = grid.panelCell(m.Target);
    screen.Box(panel.x1, panel.y1, panel.x2, panel.y2, kCursorColour);
    SetEffectPosition(m, at);
    std::string key;
    do key = common::ReadUpperKey(m.machine);
    while (!IsCursorKey(key));
    if (key == common::kSpaceKey) return false;
    if (key == common::kEnterKey) {
      // The panel box stays until the next drawing of the grid.
      RestoreCell(m, at);
      if (accepts(m.Target)) return true;
      continue;
    }
    m.Target = common::SlotAfter(m.Target, key);
  }
}

}  // namespace

void ChooseEnemy(common::Module& m, const BattleState& b) {
  const bool chosen =
      MoveCursor(m, {EnemyCell, EnemyPanelCell}, [&](int16_t k) { return b.EnemyAlive[k] == 1; });
  if (!chosen) m.CancelFlag = 1;
}

void ChooseBattleTarget(common::Module& m) {
  const bool chosen = MoveCursor(m, {MemberCell, MemberPanelCell}, [&](int16_t k) {
    if (k > m.PartySize) return false;
    common::LoadMember(m, k);
    return m.ReviveMode == 1 ? m.LoadedMember.HP <= 0 : m.LoadedMember.HP > 0;
  });
  if (chosen) return;
  m.CancelFlag = 1;
  m.ReviveMode = 0;
}

void ConfirmAllEnemies(common::Module& m, BattleState& b) {
  common::CapturePicture(m, 70, 10, 130, 100, b.EnemyAreaSave);
  // Every cell is framed, whether or not an enemy stands there.
  for (int k = 1; k <= 6; ++k) FrameCell(m, EnemyCell(k), kCursorColour);
  std::string key;
  do key = common::ReadUpperKey(m.machine);
  while (key != common::kEnterKey && key != common::kSpaceKey);
  if (key == common::kSpaceKey) b.AllCancelled = 1;
}

}  // namespace battle
