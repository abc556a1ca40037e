#include "battle/command_menu.h"

#include <array>

#include "battle/battle_abilities.h"
#include "battle/battle_items.h"
#include "battle/battle_screen.h"
#include "battle/choosers.h"
#include "battle/damage.h"
#include "battle/member_attacks.h"
#include "battle/status_panel.h"
#include "common/character_table.h"
#include "common/keys.h"
#include "common/menu.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/text.h"

namespace battle {

namespace {

using platform::BlockOp;

enum Command : int16_t { kAttack = 0, kAbility = 1, kItems = 2, kRun = 3 };

// How a command left the member's turn.
enum class Outcome { ChooseAgain, Acted, RunFailed, Escaped };

// The command column under the member's name, in the order of Command.
constexpr std::array<common::MenuItem, 4> kCommands = {{
    {"ATTACK", 132, 115},
    {"ABILITY", 132, 125},
    {"ITEMS", 132, 135},
    {"RUN", 132, 145},
}};

int16_t ChooseCommand(common::Module& m) {
  m.MenuChoice = 0;
  common::PollMenu(m, m.MenuChoice, kCommands);
  return m.MenuChoice;
}

// The cell under the cursor box of a cancelled enemy or member choice.
void RestoreCursorCell(common::Module& m) {
  RestoreCell(m, EffectPoint(m));
}

// A list that was left without using anything: the member chooses again over a clean column.
Outcome AfterList(common::Module& m, BattleState& b) {
  if (m.CancelFlag == 1) {
    RestoreCursorCell(m);
    DrawCommandPanel(m);
    return Outcome::ChooseAgain;
  }
  if (m.NothingDone == 1) {
    DrawCommandPanel(m);
    return Outcome::ChooseAgain;
  }
  if (b.AllCancelled == 1) {
    common::DrawPicture(m, 70, 10, b.EnemyAreaSave, BlockOp::Copy);
    DrawCommandPanel(m);
    return Outcome::ChooseAgain;
  }
  DrawPanelGrid(m);
  return Outcome::Acted;
}

Outcome Attack(common::Module& m, BattleState& b) {
  ChooseEnemy(m, b);
  if (m.CancelFlag == 1) {
    RestoreCursorCell(m);
    DrawPanelGrid(m);
    return Outcome::ChooseAgain;
  }
  MemberAttack(m, b, m.Target);
  DrawPanelGrid(m);
  return Outcome::Acted;
}

Outcome UseAbility(common::Module& m, BattleState& b) {
  common::LoadAbilityNames(m, b.BattleTurn);
  DrawCommandPanel(m);
  BattleAbilityMenu(m, b);
  if (m.NothingDone == 0 && m.UsedName == "Fly") {
    b.Escaped = 1;
    return Outcome::Escaped;
  }
  return AfterList(m, b);
}

Outcome UseItems(common::Module& m, BattleState& b) {
  common::LoadItems(m);
  DrawCommandPanel(m);
  BattleItemsMenu(m, b);
  return AfterList(m, b);
}

Outcome Run(common::Module& m, BattleState& b) {
  b.Escaped = HitTest(m, b, m.LoadedMember.Agility, b.Enemy.Agility);
  return b.Escaped == 1 ? Outcome::Escaped : Outcome::RunFailed;
}

Outcome CarryOut(common::Module& m, BattleState& b, int16_t command) {
  switch (command) {
    case kAttack:
      return Attack(m, b);
    case kAbility:
      return UseAbility(m, b);
    case kItems:
      return UseItems(m, b);
    default:
      return Run(m, b);
  }
}

}  // namespace

void CommandMenu(common::Module& m, BattleState& b) {
  bool drawPanel = true;
  for (;;) {
    if (drawPanel) DrawCommandPanel(m);
    drawPanel = false;
    // A member's turn; a choice cancelled on the way starts it again here.
    m.CancelFlag = 0;
    m.NothingDone = 0;
    b.AllCancelled = 0;
    StatusPanel(m, b);
    if (b.BattleTurn > m.PartySize) return;
    common::LoadMember(m, b.BattleTurn);
    // A dead member's turn passes without its name.
    if (m.LoadedMember.HP == 0) {
      ++b.BattleTurn;
      if (b.BattleTurn > m.PartySize) {
        b.BattlePhase = 1;
        return;
      }
      continue;
    }
    if (AllEnemiesDead(b) == 1) {
      b.BattlePhase = 2;
      return;
    }
    ClearNameCell(m);
    common::LoadMemberName(m, b.BattleTurn);
    common::DrawText(m, m.MemberName, kNamePoint.x, kNamePoint.y, common::kHeaderText);
    switch (CarryOut(m, b, ChooseCommand(m))) {
      case Outcome::ChooseAgain:
        continue;
      case Outcome::Escaped:
        b.BattlePhase = 0;
        return;
      case Outcome::RunFailed:
        // The failed attempt uses up the member's turn.
        b.BattlePhase = 1;
        ++b.BattleTurn;
        drawPanel = true;
        continue;
      case Outcome::Acted:
        b.BattlePhase = 0;
        ++b.BattleTurn;
        if (b.BattleTurn > m.PartySize) {
          b.BattlePhase = 1;
          return;
        }
        common::LoadMember(m, b.BattleTurn);
        drawPanel = true;
        continue;
    }
  }
}

}  // namespace battle
