/*
 * Drives a whole game by key presses: starting and continuing it, visiting towns, viewing the map,
 * gaining levels and recovering from falls. Between programs, ExpectHandOver takes the starts
 * recorded since the last look and compares the slot's files with story_, the progress this object
 * expects. After a hand-over to Zorv.GAM, walk_.Begin() has to run before the hero walks again.
 * Reach and Grow repeat a failed walk after Fallen, and falls_ limits how often that happens
 * within a stage.
 */
#include "tests/replay/campaign.h"

#include <algorithm>

#include "tests/replay/castle_moves.h"
#include "tests/replay/scene_moves.h"
#include "tests/replay/screen_reading.h"
#include "tests/replay/store_stock.h"
#include "tests/replay/title_moves.h"
#include "tests/replay/town_moves.h"

namespace replay {

namespace {

constexpr int kSlot = 1;
constexpr int16_t kHero = 1;

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string Values(const std::array<int16_t, 8>& values) {
  std::string text;
  for (int16_t v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
  return text;
}

// Gold the player keeps: a whole cure at the doctor's and a few ships' fares.
int32_t Reserve(const common::MemberRecord& hero) {
  // A hero with MaxHP 30 and MaxAP 10 keeps 140 gold, so of 200 gold he may spend 60. With less
  // than the reserve the budget turns negative.
  return hero.MaxHP + hero.MaxAP + 100;
}
// Falls in one stage before the player gives up: the stage is too hard for the party.
constexpr int kFallsAllowed = 10;
// Healing items of the kind he buys that the player keeps in the pack.
constexpr int16_t kHealing = 8;

}  // namespace

// walk_ is built from battles_, so battles_ has to stay declared before it in the class.
Campaign::Campaign(Player& p, const WorldAtlas& atlas)
    : p_(p),
      atlas_(atlas),
      weapons_(WeaponOffers(p.Files())),
      armours_(ArmourOffers(p.Files())),
      items_(ItemOffers(p.Files())),
      walk_(p, atlas, battles_) {}

void Campaign::Check(bool holds, const std::string& what) {
  if (!holds) p_.Fail("at the hand-over to " + handOverNote_ + ": " + what);
}

void Campaign::ExpectHandOver(std::string_view program,
                              const std::function<void(const HandOver&, const SaveSlot&)>& check) {
  const std::vector<HandOver> handOvers = p_.NewHandOvers();
  // Set before the first Check, because Check puts this note into its failure message.
  handOverNote_ = std::string(program);
  // The back() below needs at least one entry, so it relies on Fail not returning.
  if (handOvers.empty()) p_.Fail("no hand-over to " + std::string(program));
  const HandOver& h = handOvers.back();
  std::string started;
  for (const HandOver& each : handOvers) started += " " + each.program;
  Check(handOvers.size() == 1, "more than one program started on the way:" + started);
  Check(h.program == program, "it was " + h.program);
  Check(h.File("clip.brd") == std::to_string(kSlot) + "\r\n", "clip.brd does not name slot 1");
  // The slot's files come from the hand-over's own copy through h.File, while Init.DAT is read
  // through the player.
  const SaveSlot slot(p_.Read("Init.DAT"), [&h](std::string_view name) { return h.File(name); });
  Check(slot.partyLine == std::array<int16_t, 6>{kHero, 0, 0, 0, 0, 0},
        "the party is not the hero alone");
  // All eight values must match, so a caller moves story_ on only between the last hand-over with
  // the old progress and the first with the new.
  Check(slot.story == story_,
        "the story's progress is " + Values(slot.story) + ", not " + Values(story_));
  const common::MemberRecord& hero = slot.Leader();
  Check(hero.HP > 0 && hero.HP <= hero.MaxHP, "the hero's HP is " + std::to_string(hero.HP));
  Check(hero.Exp < hero.NextExp, "the hero's Exp passed NextExp without a level");
  for (int16_t count : slot.itemCounts) Check(count >= 0 && count <= 100, "an item count is off");
  if (check) check(h, slot);
}

void Campaign::Stage(std::string_view name) {
  p_.Stage(name);
  falls_ = 0;
}

void Campaign::Started(std::string_view program) {
  // Taking the start program's entry here keeps it out of the next ExpectHandOver, which accepts
  // exactly one.
  const std::vector<HandOver> handOvers = p_.NewHandOvers();
  if (handOvers.size() != 1 || handOvers[0].program != program)
    p_.Fail("the run did not start with " + std::string(program));
}

void Campaign::NewGame() {
  Stage("a new game: the hero in slot 1");
  Started("GAME");
  BeginGame(p_, kSlot);
  ExpectHandOver("Story.gam", [this](const HandOver& h, const SaveSlot& slot) {
    Check(h.File("Game1.SAV") == "1,0,0,0,0,0\r\n21,13,100,40\r\n", "the slot is not a new game");
    Check(h.File("Guard1.SAV") ==
              "30,30,10,10,65,70,9,13,\"Throwing Axe\",\"Leather Armour\",0,1,200,100,3\r\n",
          "the hero is not new");
    Check(slot.Count("Herb") == 3 && slot.Count("Elixr") == 2, "the pack is not a new one");
  });
  Stage("the opening story");
  ReadPages(p_, "story");
  ExpectHandOver("Home.GAM", [this](const HandOver& h, const SaveSlot& slot) {
    Check(h.File("TownName.Dat") == "\"Fasdar\",\"Daithen\"\r\n",
          "the PlaceRequest is not the hero's castle");
    Check(slot.at == common::Position{21, 13, 100, 40}, "the party is not at the castle's gate");
  });
  Stage("out of the hero's castle");
  p_.Snap("castle");
  CastleVisit(p_).Leave();
  ExpectHandOver("Zorv.GAM", [this](const HandOver&, const SaveSlot& slot) {
    Check(slot.at == common::Position{21, 13, 100, 40}, "the world does not start at the castle");
  });
  walk_.Begin();
}

// story_ is not reset here: the continued slot must show the progress that the earlier runs on
// this same object left behind.
void Campaign::BackToTheWorld() {
  Stage("the saved game continued");
  Started("GAME");
  ContinueGame(p_, kSlot);
  ExpectHandOver("Zorv.GAM");
  walk_.Begin();
}

void Campaign::InTown(const std::string& town) {
  const common::TownRecord* record = atlas_.Town(town);
  if (!record) p_.Fail("the town table has no " + town);
  // A fall on this walk leads through Fallen into InTown again for the nearest town, so the calls
  // can nest. They end because falls_ keeps counting: nothing in that circle calls Stage, which
  // would reset it.
  Reach(SpotOf(record->At));
  walk_.Enter("This is the town of " + town + ".");
  ExpectHandOver("Town.GAM", [&](const HandOver& h, const SaveSlot& slot) {
    Check(h.File("TownName.Dat") == Quoted(town) + "\r\n", "the PlaceRequest is not " + town);
    Check(slot.at == record->At, "the slot is not at the town's gate");
  });
  p_.Snap(town);
  TownVisit visit(p_, town);
  SaveSlot slot(p_.Files());
  const std::string stem = slot.members[0].stem;
  const common::MemberRecord hero = slot.Leader();
  // The doctor first, when the gold pays for what is missing.
  const int32_t hurt = (hero.MaxHP - hero.HP) + (hero.MaxAP - hero.AP);
  // The price is one gold for each missing point: 18 HP and 6 AP cost 24, so 24 gold pays and 23
  // skips the visit. Unlike the stores, the doctor may use up the reserve.
  if (hurt > 0 && hurt <= hero.Gold && visit.Has(Building::Hospital)) visit.Heal();
  if (visit.Has(Building::WeaponStore)) {
    // Read afresh because the doctor may have taken gold. The slot is read again before each
    // further store for the same reason: an old copy would plan with gold already spent.
    slot = SaveSlot(p_.Files());
    const auto& r = slot.Leader();
    if (auto weapon = BestOffer(weapons_, stem, r.Level, r.Attack, r.Gold - Reserve(r)))
      visit.BuyWeapon(*weapon);
    slot = SaveSlot(p_.Files());
    const auto& a = slot.Leader();
    if (auto armour = BestOffer(armours_, stem, a.Level, a.Defence, a.Gold - Reserve(a)))
      visit.BuyArmour(*armour);
  }
  if (visit.Has(Building::ItemStore)) {
    // The strongest healing the hero's level may buy (the store's first three entries heal).
    slot = SaveSlot(p_.Files());
    // The first entry is the fallback whatever its level. Of the next two, the later one that the
    // hero's level allows wins: at level 4, minimum levels of 1, 3 and 5 choose the second.
    const Offer* healing = &items_[0];
    for (int i = 1; i < 3; ++i)
      if (items_[static_cast<size_t>(i)].minLevel <= slot.Leader().Level)
        healing = &items_[static_cast<size_t>(i)];
    std::vector<int> entries;
    int32_t gold = slot.Leader().Gold - Reserve(slot.Leader());
    // Entries count from 1 and itemCounts from 0, hence the minus one. Each unit is its own
    // element in the list: with 5 in the pack, a price of 10 and 25 gold to spend, the entry is
    // listed twice and 5 gold remains.
    for (int16_t n = slot.itemCounts[static_cast<size_t>(healing->entry - 1)];
         n < kHealing && gold >= healing->price; ++n, gold -= healing->price)
      entries.push_back(healing->entry);
    visit.BuyItems(entries);
  }
  visit.Leave();
  ExpectHandOver("Zorv.GAM", [&](const HandOver&, const SaveSlot& s) {
    Check(s.at == record->At, "the world does not start at the town's gate");
  });
  walk_.Begin();
}

void Campaign::ViewTheMap() {
  Stage("the world map");
  p_.Press("space");
  p_.Look();
  if (!Shows(p_.Screen(), "VIEW MAP", 120, 71, 190)) p_.Fail("no party menu");
  p_.Snap("party-menu");
  for (int i = 0; i < 3; ++i) p_.Press("down");
  p_.Press("enter");
  ExpectHandOver("Map.GAM");
  // Each entry but the last shows its overlay on the map; EXIT MAP goes back.
  for (const char* overlay : {"towns", "manors", "harbours", "dungeons"}) {
    // The names only label the snapshots. The presses alone choose the entry, so the list has to
    // follow the menu's order.
    p_.Press("down");
    p_.Press("enter");
    p_.Snap(std::string("map-") + overlay);
  }
  p_.Press("down");
  p_.Press("enter");
  ExpectHandOver("Zorv.GAM");
  walk_.Begin();
}

// Uses the same offers, stats and reserve as the shopping in InTown, so that Grow breaks off for
// gear by the rule the stores' visit applies.
bool Campaign::BetterGearAffordable(const SaveSlot& slot) const {
  const common::MemberRecord& hero = slot.Leader();
  const int32_t budget = hero.Gold - Reserve(hero);
  const std::string& stem = slot.members[0].stem;
  return BestOffer(weapons_, stem, hero.Level, hero.Attack, budget) ||
         BestOffer(armours_, stem, hero.Level, hero.Defence, budget);
}

// Returning does not prove that the level and gold were reached, since being hurt or able to
// afford better gear also ends the roaming. Prepare therefore tests again and loops.
void Campaign::Grow(int16_t level, int32_t gold) {
  // Back to a town as soon as the gold buys something better, or when hurt with nothing to heal.
  const auto enough = [&] {
    // Built anew at each call, because battles change the slot while the hero roams.
    const SaveSlot slot(p_.Files());
    const common::MemberRecord& hero = slot.Leader();
    const bool healing = slot.Count("Herb") + slot.Count("Hlg W") + slot.Count("Hlg S") > 0;
    // Hurt means strictly below half: of 30 MaxHP, 14 counts and 15 does not. Any one of the three
    // healing items keeps him roaming.
    return (hero.Level >= level && hero.Gold >= gold) || (hero.HP * 2 < hero.MaxHP && !healing) ||
           BetterGearAffordable(slot);
  };
  while (!walk_.Roam(enough)) Fallen();
}

void Campaign::Reach(Spot goal) {
  while (!walk_.WalkTo(goal)) Fallen();
}

void Campaign::Fallen() {
  // Counted before the test, so ten falls in a stage are recovered from and the eleventh fails.
  if (++falls_ > kFallsAllowed) p_.Fail("the hero falls again and again");
  // Has to come first: it brings the hero back into the world and begins walk_ there, and only
  // then does walk_.Where() give the place to measure the nearest town from.
  RecoverAtHome();
  // Too weak for the road: the nearest town's stores and doctor before he goes on.
  InTown(NearestTown(walk_.Where()));
}

void Campaign::RecoverAtHome() {
  const common::ManorRecord* home = atlas_.ManorOf(kHero);
  ExpectHandOver("Home.GAM", [&](const HandOver& h, const SaveSlot& slot) {
    Check(slot.Leader().HP == 1, "the fallen hero does not wake with 1 HP");
    Check(slot.at == home->At, "the fallen hero is not at his castle");
    Check(h.File("TownName.Dat") ==
              Quoted(home->CastleName) + "," + Quoted(home->ScreenStem) + "\r\n",
          "the PlaceRequest is not the hero's castle");
  });
  CastleVisit castle(p_);
  const common::MemberRecord hero = SaveSlot(p_.Files()).Leader();
  // Waking with 1 of 30 HP and full AP costs 29 gold. With less he leaves unhealed, and the town
  // visit in Fallen follows.
  if ((hero.MaxHP - hero.HP) + (hero.MaxAP - hero.AP) <= hero.Gold) castle.Heal();
  castle.Leave();
  ExpectHandOver("Zorv.GAM");
  walk_.Begin();
}

void Campaign::SaveAndQuit() {
  Stage("saved and quit");
  p_.Press("space");
  // One entry below the map's in the same menu. No hand-over is expected here; the next run begins
  // with Started.
  for (int i = 0; i < 4; ++i) p_.Press("down");
  p_.Press("enter");
}

// Needs the party in the world with walk_ begun, as NewGame and BackToTheWorld leave it.
void Campaign::Travels() {
  Stage("to Frostby for a weapon");
  InTown("Frostby");
  ViewTheMap();
  Stage("the snow around Fasdar, to level 4");
  Grow(4, 0);
  SaveAndQuit();
}

}  // namespace replay
