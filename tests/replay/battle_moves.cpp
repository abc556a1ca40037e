#include "tests/replay/battle_moves.h"

#include <array>
#include <bit>
#include <cstdint>

#include "platform/font.h"
#include "tests/replay/save_slot.h"
#include "tests/replay/screen_reading.h"

namespace replay {

namespace {

// Few snapshots of the many battles: the first few of each stage.
constexpr int kBattleSnapshotsPerStage = 2;

// Where enemy k's and member k's lines stand in the battle panel.
int EnemyTextX(int k) {
  return k % 2 == 1 ? 12 : 72;
}
int TextRowY(int k) {
  return 101 + 30 * ((k - 1) / 2);
}

bool EnemyStands(const platform::Display& screen, int k) {
  return Shows(screen, "Health:", EnemyTextX(k), TextRowY(k) + 10, 29);
}

std::string EnemyName(const platform::Display& screen) {
  // The first standing enemy's name, letter by letter: of the glyphs whose pixels all stand
  // there, the one with the most (a "c" fits wherever an "o" is drawn).
  for (int k = 1; k <= 6; ++k) {
    if (!EnemyStands(screen, k)) continue;
    std::string name;
    for (int i = 0; i < 8; ++i) {
      char found = 0;
      int most = 0;
      for (int c = 33; c < 127; ++c) {
        int pixels = 0;
        for (uint8_t row : platform::Glyph(static_cast<unsigned char>(c)))
          pixels += std::popcount(row);
        if (pixels > most && Shows(screen, std::string(1, static_cast<char>(c)),
                                   EnemyTextX(k) + 8 * i, TextRowY(k), 29)) {
          found = static_cast<char>(c);
          most = pixels;
        }
      }
      if (!found) break;
      name += found;
    }
    return name;
  }
  return "";
}

// The healing items of the inventory's first page, weakest first, with what they heal.
struct Healing {
  int slot;
  const char* name;
  int amount;
};
constexpr std::array<Healing, 3> kHealing = {{{0, "Herb", 30}, {1, "Hlg W", 60}, {2, "Hlg S", 90}}};

// The item to take now, if the member is hurt badly enough: the one that heals most of what is
// missing without wasting much; the strongest there is when every one falls short.
const Healing* HealingFor(const SaveSlot& slot, const common::MemberRecord& member) {
  const int missing = member.MaxHP - member.HP;
  if (member.HP * 5 > member.MaxHP * 2 || missing < 15) return nullptr;
  const Healing* best = nullptr;
  for (const Healing& h : kHealing) {
    if (slot.itemCounts[static_cast<size_t>(h.slot)] <= 0) continue;
    if (!best || h.amount <= missing || best->amount < missing) best = &h;
  }
  return best;
}

// The member whose turn it is: the name in the name cell.
int TurnOf(const platform::Display& screen, const SaveSlot& slot) {
  for (size_t k = 0; k < slot.members.size(); ++k)
    if (Shows(screen, slot.members[k].name, 132, 102, 29)) return static_cast<int>(k) + 1;
  return 0;
}

void TakeTurn(Player& p, BattleReport& report) {
  const SaveSlot slot(p.Files());
  const int turn = TurnOf(p.Screen(), slot);
  if (turn == 0) p.Fail("a battle turn of no member of the party");
  const common::MemberRecord& member = slot.members[static_cast<size_t>(turn - 1)].record;
  if (const Healing* h = HealingFor(slot, member)) {
    // ITEMS, the item on page 1, the member on the party's grid (the cursor starts on slot 1).
    p.Press("down");
    p.Press("down");
    p.Press("enter");
    for (int i = 0; i < h->slot; ++i) p.Press("down");
    p.Press("enter");
    for (int i = 1; i < turn; ++i) p.Press("right");
    p.Press("enter");
    ++report.healingUsed;
    return;
  }
  int target = 0;
  for (int k = 1; k <= 6 && target == 0; ++k)
    if (EnemyStands(p.Screen(), k)) target = k;
  if (target == 0) p.Fail("a battle turn with no enemy standing");
  // ATTACK; the cursor starts on enemy 1 and walks the cells in order.
  p.Press("enter");
  for (int k = 1; k < target; ++k) p.Press("right");
  p.Press("enter");
}

}  // namespace

BattleReport FightBattle(Player& p, bool snapshots) {
  BattleReport report;
  const std::string program = p.Program();
  report.enemy = EnemyName(p.Screen());
  for (int k = 1; k <= 6; ++k) report.enemies += EnemyStands(p.Screen(), k) ? 1 : 0;
  if (snapshots) p.Snap("battle-" + report.enemy);
  for (int keys = 0;; ++keys) {
    if (keys > 2000) p.Fail("the battle with " + report.enemy + " does not end");
    // The leader's fall takes the party home from inside the battle.
    if (!p.Running() || p.Program() != program) return report;
    const platform::Display& screen = p.Screen();
    if (InBattle(screen)) {
      TakeTurn(p, report);
    } else if (Shows(screen, "gained a level", 100, 55, 27)) {
      // Over the victory's own lines, which stay on the picture.
      ++report.levelUps;
      if (snapshots) p.Snap("level-up");
      p.Press("enter");
    } else if (Shows(screen, "Gained:", 100, 25, 27)) {
      report.won = true;
      if (snapshots) p.Snap("victory");
      p.Press("enter");
    } else {
      return report;
    }
  }
}

bool FightWhatComes(Player& p, std::vector<FoughtBattle>& battles) {
  if (!InBattle(p.Screen())) return true;
  const std::string program = p.Program();
  const int16_t level = SaveSlot(p.Files()).Leader().Level;
  int ofStage = 0;
  for (const auto& b : battles) ofStage += b.stage == p.CurrentStage() ? 1 : 0;
  const BattleReport report = FightBattle(p, ofStage < kBattleSnapshotsPerStage);
  battles.push_back({p.CurrentStage(), level, report});
  return p.Program() == program;
}

}  // namespace replay
