// The real game executable started as "Cave.GAM" (or as "Zorv.GAM" before a dungeon's gate),
// headless, in a copy of the generated game folder, with slot 1 led by a hero strong enough to win
// every battle with ATTACK. The walker is led by routes found on the dungeons' own maps, so the
// runs follow the data set as it is generated; snapshots go to the test's own folder of the build.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/place_tables.h"
#include "common/save_slot_files.h"
#include "common/text_record.h"
#include "tests/support/dungeon_routes.h"
#include "tests/support/game_play.h"
#include "tests/support/key_scripts.h"

namespace {

namespace fs = std::filesystem;
using dungeon::Step;
using testing_support::DungeonLeg;
using testing_support::DungeonRoom;
using testing_support::DungeonRoute;
using Programs = std::vector<std::string>;

// A route as a key script: its keys up to `end`, each step onto floor followed by the keys that
// answer a battle there; from `end`, `last` meets the figure or leaves ("" for none).
struct Route {
  std::string keys;
  DungeonRoom end;
  std::string last;
};

std::optional<Route> KeysOf(DungeonRoom from, const std::optional<DungeonRoute>& legs,
                            const std::string& afterRoll) {
  if (!legs) return std::nullopt;
  Route route{"", from, ""};
  for (const DungeonLeg& leg : *legs) {
    if (leg.kind == DungeonLeg::Kind::Meet || leg.kind == DungeonLeg::Kind::Exit) {
      route.last = leg.key;
      break;
    }
    route.keys += leg.key + (leg.kind == DungeonLeg::Kind::Step ? " " + afterRoll : "") + " ";
    route.end = leg.to;
  }
  return route;
}

// A dungeon's maps with their routes as key scripts.
class DungeonMaps {
 public:
  explicit DungeonMaps(testing_support::DungeonMaps maps) : maps_(std::move(maps)) {}
  std::optional<Route> ToFigure(DungeonRoom from, Step figure, const std::string& afterRoll) const {
    return KeysOf(from, maps_.RouteTo(from, figure), afterRoll);
  }
  std::optional<Route> ToExit(DungeonRoom from, const std::string& afterRoll) const {
    return KeysOf(from, maps_.RouteOut(from), afterRoll);
  }
  Route ToFarthest(DungeonRoom from, const std::string& afterRoll) const {
    return *KeysOf(from, maps_.RouteFarthest(from), afterRoll);
  }

 private:
  testing_support::DungeonMaps maps_;
};

// After every step onto floor: enough Enters to win a battle of one enemy with ATTACK and to go on
// after the victory. The walker ignores them when no battle comes.
const std::string kWinAnyBattle = testing_support::Enters(20);

// The hero of a new game, grown strong: no enemy harms him and every blow of his fells one. His
// level is far from the next, so victories bring no level to wait for.
const std::string kHero =
    "9999,9999,50,50,65,200,9999,9999,\"Throwing Axe\",\"Leather Armour\",0,60,6000,2000000000,3"
    "\r\n";
constexpr const char* kNewStory = "0,0,0,0,0,0,0,0\r\n";

// What each dungeon's story figure does when it is met.
struct Figure {
  const char* dungeon;
  Step step;
  const char* request;  // the cut scene asked for; "" for an event that goes back to the world
  const char* story;    // the StoryProgressFile afterwards
};
const Figure kFigures[] = {
    {"Zodiac Cave", Step::ZodiacBoss, "\"Daithen1\",1\r\n", kNewStory},
    {"Misty Tower", Step::SceneDaithen2, "\"Daithen2\",1\r\n", kNewStory},
    {"The Apocalypse", Step::RobotBoss, "\"Daithen4\",1\r\n", kNewStory},
    {"Aboo's Cavern", Step::AbooEvent, "", "1,1,3,1,0,0,0,0\r\n"},
    {"Heftak Ruins", Step::SceneDaithen5, "\"Daithen5\",2\r\n", kNewStory},
    {"Masreth's Cave", Step::DragonBoss, "\"Daithen6\",2\r\n", kNewStory},
    {"Rezmus' Ruins", Step::RezmusEvent, "", "1,1,3,3,1,1,0,0\r\n"},
    {"Viira's Tower", Step::ViiraBoss, "\"Daithen7\",2\r\n", kNewStory},
    {"Tower of Infinite", Step::ZodiacSecondForm, "\"Daithen8\",3\r\n", kNewStory},
};

// A figure is named by its dungeon in the test's name and its messages.
void PrintTo(const Figure& figure, std::ostream* out) {
  *out << figure.dungeon;
}

const Figure* FigureOf(const std::string& dungeon) {
  for (const Figure& figure : kFigures)
    if (dungeon == figure.dungeon) return &figure;
  return nullptr;
}

// The records of the data set's dungeon table that have screens: the passages under the world
// move the party within it and have none. Empty when the data set has not been generated.
std::vector<common::DungeonRecord> DungeonsWithScreens() {
  std::ifstream file(fs::path(ZORV_GAME_FOLDER) / "Cave.DAT", std::ios::binary);
  if (!file) return {};
  common::RecordReader in(std::string(std::istreambuf_iterator<char>(file), {}));
  in.ReadInt16();
  std::vector<common::DungeonRecord> found;
  for (int i = 0; i < common::kDungeonRecords; ++i) {
    common::DungeonRecord record = common::ReadDungeonRecord(in);
    if (record.Tag != "Passage") found.push_back(record);
  }
  return found;
}

std::string PositionLine(const common::Position& at) {
  return std::to_string(at.sector) + "," + std::to_string(at.cell) + "," + std::to_string(at.x) +
         "," + std::to_string(at.y) + "\r\n";
}

class DungeonPlay : public testing_support::GamePlay {
 protected:
  DungeonPlay() : GamePlay("Cave.DAT", "Cave.GAM") {}
  void SetUp() override {
    GamePlay::SetUp();
    if (IsSkipped()) return;
    dungeons = DungeonsWithScreens();
  }

  // Slot 1 of the hero alone, at the dungeon's return position (as its gate saved it) and with
  // its PlaceRequest written, at the start of the story. The request names the dungeon at level 1
  // unless told otherwise: then every random battle is one enemy, which Enter alone can choose (a
  // group of more may need the arrows, which the walk needs).
  void Prepare(const common::DungeonRecord& d, int16_t level = 1) {
    folder.Write("clip.brd", "1\r\n");
    folder.Write("Game1.sav", "1,0,0,0,0,0\r\n" + PositionLine(d.Return));
    folder.Write("Guard1.SAV", kHero);
    folder.Write("Daithen1.SAV", kNewStory);
    folder.Write("CutScene.Dat", "\"None\",0\r\n");
    common::RecordWriter place;
    place.Str(d.DungeonName).Str(d.ScreenPrefix).Int(level).EndLine();
    folder.Write("TownName.Dat", place.Text());
  }

  DungeonMaps MapsOf(const common::DungeonRecord& d) {
    testing_support::DungeonMaps::Screens screens(100, std::array<int16_t, 60>{});
    for (int s = 0; s < 100; ++s) {
      char name[32];
      std::snprintf(name, sizeof name, "%s%02d.MAP", d.ScreenPrefix.c_str(), s);
      common::RecordReader in(folder.ReadBack(name));
      for (int16_t& code : *screens[static_cast<size_t>(s)]) code = in.ReadInt16();
    }
    return DungeonMaps(testing_support::DungeonMaps(std::move(screens)));
  }

  std::string SlotPosition() {
    const std::string slot = folder.ReadBack("Game1.sav");
    return slot.substr(slot.find("\r\n") + 2);
  }

  const common::DungeonRecord& Named(const std::string& name) {
    for (const common::DungeonRecord& d : dungeons)
      if (d.DungeonName == name) return d;
    throw std::runtime_error("no dungeon " + name);
  }

  std::vector<common::DungeonRecord> dungeons;
  const DungeonRoom entrance{95, 54};
};

std::string TestNameOf(std::string name) {
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
}

// Every dungeon of the dungeon table, by the name the data set gives it, each a test of its own
// (they run side by side).
class EveryDungeon : public DungeonPlay, public testing::WithParamInterface<std::string> {};

TEST_P(EveryDungeon, IsWalkedToItsFigureAndBackOutToItsReturnPosition) {
  const common::DungeonRecord& d = Named(GetParam());
  Prepare(d);
  const DungeonMaps maps = MapsOf(d);
  const Figure* figure = FigureOf(d.DungeonName);
  // A dungeon without a figure is walked to its farthest place.
  const std::optional<Route> in = figure ? maps.ToFigure(entrance, figure->step, kWinAnyBattle)
                                         : maps.ToFarthest(entrance, kWinAnyBattle);
  ASSERT_TRUE(in.has_value());
  const std::optional<Route> out = maps.ToExit(in->end, kWinAnyBattle);
  ASSERT_TRUE(out.has_value());
  const std::string snap = "snap:" + d.ScreenPrefix;
  const auto run = Play(snap + "_entrance " + in->keys + snap + "_goal " + out->keys + out->last +
                        " " + snap + "_world");
  // Out below the bottom row, the world shows the return position and waits for its keys.
  EXPECT_EQ(run.Programs(), (Programs{"Cave.GAM", "Zorv.GAM"})) << run.err;
  EXPECT_EQ(run.code, 3) << run.err;
  EXPECT_EQ(SlotPosition(), PositionLine(d.Return));
  EXPECT_EQ(folder.ReadBack("Daithen1.SAV"), kNewStory);
  EXPECT_EQ(folder.ReadBack("CutScene.Dat"), "\"None\",0\r\n");
}

std::vector<std::string> NamesOfTheDungeons() {
  std::vector<std::string> names;
  for (const common::DungeonRecord& d : DungeonsWithScreens()) names.push_back(d.DungeonName);
  return names;
}

INSTANTIATE_TEST_SUITE_P(DataSet, EveryDungeon, testing::ValuesIn(NamesOfTheDungeons()),
                         [](const auto& info) { return TestNameOf(info.param); });
// Without the data set there is no dungeon to walk, and the fixture's other tests skip.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryDungeon);

class EveryStoryFigure : public DungeonPlay, public testing::WithParamInterface<Figure> {};

TEST_P(EveryStoryFigure, IsMetFromItsSideAndDoesItsPart) {
  const Figure& figure = GetParam();
  std::string afterMeeting;  // pages, the battle, the Rezmus deal: Enter answers them all
  for (int i = 0; i < 4; ++i) afterMeeting += kWinAnyBattle;
  const common::DungeonRecord& d = Named(figure.dungeon);
  Prepare(d);
  const std::optional<Route> in = MapsOf(d).ToFigure(entrance, figure.step, kWinAnyBattle);
  ASSERT_TRUE(in.has_value());
  const std::string snap = "snap:" + d.ScreenPrefix;
  const auto run = Play(in->keys + snap + "_before " + in->last + " " + snap +
                        "_met enter text:z " + snap + "_next " + afterMeeting);
  const bool scene = *figure.request != '\0';
  const Programs programs =
      scene ? Programs{"Cave.GAM", "CutScene.GAM", "Zorv.GAM"} : Programs{"Cave.GAM", "Zorv.GAM"};
  EXPECT_EQ(run.Programs(), programs) << run.err;
  EXPECT_EQ(folder.ReadBack("CutScene.Dat"), scene ? figure.request : "\"None\",0\r\n");
  // The cut-scene program moves the story on only where its scene is due: the Zodiac's is.
  const bool zodiac = figure.step == Step::ZodiacBoss;
  EXPECT_EQ(folder.ReadBack("Daithen1.SAV"), zodiac ? "1,0,0,0,0,0,0,0\r\n" : figure.story);
  EXPECT_EQ(SlotPosition(), PositionLine(d.Return));
}

INSTANTIATE_TEST_SUITE_P(DataSet, EveryStoryFigure, testing::ValuesIn(kFigures),
                         [](const auto& info) { return TestNameOf(info.param.dungeon); });

// The hero as the world's tests play him, but only as strong as a seasoned fighter: his blows
// take an enemy or two, so the enemies strike back and every battle fought shows in his HP.
const std::string kFighter =
    "9999,9999,50,50,65,200,40,0,\"Throwing Axe\",\"Leather Armour\",0,60,200,2000000000,3\r\n";

class DungeonFromTheWorld : public DungeonPlay {
 protected:
  // The hero one step below the Zodiac Cave's gate, where the cave sends the party back to.
  void SetUp() override {
    DungeonPlay::SetUp();
    if (IsSkipped()) return;
    Prepare(Named("Zodiac Cave"), Named("Zodiac Cave").DungeonLevel);
    folder.Write("Guard1.SAV", kFighter);
    folder.Write("TownName.Dat", "\"Old request\"\r\n");
  }
  // Up onto the gate, through its question and in.
  const std::string kThroughTheGate = "up text:x snap:gate enter snap:inside ";
  // Enough to win any battle of the Zodiac Cave with ATTACK, and the victory's key.
  std::string Fight(int times = 3) const {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += kWinAnyBattle;
    return keys;
  }
  common::MemberRecord Hero() {
    common::RecordReader in(folder.ReadBack("Guard1.SAV"));
    return common::ReadMemberRecord(in);
  }
};

TEST_F(DungeonFromTheWorld, ThePartyGoesInFightsItsWayAndComesOutWhereItWent) {
  const common::DungeonRecord& cave = Named("Zodiac Cave");
  const DungeonMaps maps = MapsOf(cave);
  const std::optional<Route> in = maps.ToFigure(entrance, Step::ZodiacBoss, Fight());
  ASSERT_TRUE(in.has_value());
  const std::optional<Route> out = maps.ToExit(in->end, Fight());
  ASSERT_TRUE(out.has_value());
  const auto run = PlayAs("Zorv.GAM", kThroughTheGate + in->keys + "snap:zodiac " + out->keys +
                                          out->last + " snap:world");
  EXPECT_EQ(run.Programs(), (Programs{"Zorv.GAM", "Cave.GAM", "Zorv.GAM"})) << run.err;
  EXPECT_EQ(run.code, 3) << run.err;
  EXPECT_EQ(folder.ReadBack("TownName.Dat"), "\"Zodiac Cave\",\"" + cave.ScreenPrefix + "\"," +
                                                 std::to_string(cave.DungeonLevel) + "\r\n");
  EXPECT_EQ(SlotPosition(), PositionLine(cave.Return));
  // The battles on the way were fought, and won.
  EXPECT_LT(Hero().HP, 9999);
  EXPECT_GT(Hero().Exp, 0);
  EXPECT_GT(Hero().Gold, 200);
}

TEST_F(DungeonFromTheWorld, TheZodiacBeatenAsksForItsSceneAndTheStoryMovesOn) {
  const std::optional<Route> in =
      MapsOf(Named("Zodiac Cave")).ToFigure(entrance, Step::ZodiacBoss, Fight());
  ASSERT_TRUE(in.has_value());
  // The Zodiac's three pages, then the battle: ATTACK until it falls.
  const auto run =
      PlayAs("Zorv.GAM", kThroughTheGate + in->keys + "snap:zodiac " + in->last +
                             " snap:zodiac_text enter enter enter snap:zodiac_battle " + Fight(5) +
                             "snap:after");
  EXPECT_EQ(run.Programs(), (Programs{"Zorv.GAM", "Cave.GAM", "CutScene.GAM", "Zorv.GAM"}))
      << run.err;
  EXPECT_EQ(folder.ReadBack("CutScene.Dat"), "\"Daithen1\",1\r\n");
  // The cut scene has moved the story on: the Misty Tower is open.
  EXPECT_EQ(folder.ReadBack("Daithen1.SAV"), "1,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(SlotPosition(), PositionLine(Named("Zodiac Cave").Return));
}

}  // namespace
