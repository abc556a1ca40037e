/*
 * Checks how a cell code on a town map leads to a building and what a visit to one leaves behind.
 * The first test asks FindBuilding for the kind, interior map and store kind of a code, without a
 * machine. The others write the maps to the folder, put the walker on the building's cell and hand
 * the building found to OpenBuilding, which runs until a step over the interior's border or the
 * end of the key script.
 */
#include "place/buildings.h"

#include <gtest/gtest.h>

#include "common/cell_grid.h"
#include "place/place_screen.h"
#include "tests/place/place_fixture.h"

namespace place_test {
namespace {

using place::BuildingKind;

TEST(Buildings, EachCodeOpensItsKindsInteriorInItsStyle) {
  struct Case {
    int16_t code;
    BuildingKind kind;
    std::string_view mapFile, storeKind;
  };
  const Case cases[] = {
      {9, BuildingKind::Hospital, "GHosp.Map", ""},
      {20, BuildingKind::Hospital, "SHosp.Map", ""},
      {15, BuildingKind::Hospital, "DHosp.Map", ""},
      {5, BuildingKind::Church, "GChurch.Map", ""},
      {6, BuildingKind::Church, "GChurch.Map", ""},
      {21, BuildingKind::Church, "SChurch.Map", ""},
      {14, BuildingKind::Church, "DChurch.Map", ""},
      {8, BuildingKind::ItemStore, "GIStore.Map", "Items"},
      {19, BuildingKind::ItemStore, "SIStore.Map", "Items"},
      {13, BuildingKind::ItemStore, "DIStore.Map", "Items"},
      {7, BuildingKind::WeaponStore, "GWStore.Map", "Weapon"},
      {18, BuildingKind::WeaponStore, "SWStore.Map", "Weapon"},
      {12, BuildingKind::WeaponStore, "DWStore.Map", "Weapon"},
      {3, BuildingKind::House, "GHouse.Map", ""},
      {4, BuildingKind::House, "GHouse.Map", ""},
      {16, BuildingKind::House, "SHouse.Map", ""},
      {17, BuildingKind::House, "SHouse.Map", ""},
      {11, BuildingKind::House, "DHouse.Map", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto building = place::FindBuilding(place::kTownForm, c.code);
    ASSERT_TRUE(building);
    EXPECT_EQ(building->kind, c.kind);
    EXPECT_EQ(building->mapFile, c.mapFile);
    EXPECT_EQ(building->storeKind, c.storeKind);
    // The castle has the same buildings but no stores.
    const bool store = c.kind == BuildingKind::ItemStore || c.kind == BuildingKind::WeaponStore;
    EXPECT_EQ(place::FindBuilding(place::kHomeForm, c.code).has_value(), !store);
  }
  // Codes around and between the building codes 3 to 21 give no building: 2 and 22 lie just
  // outside that range and 10 is a gap within it.
  for (int16_t code : {-1, 0, 1, 2, 10, 22, 27, 28, 35, 36, 41, 47, 51, 69, 70}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(place::FindBuilding(place::kTownForm, code));
  }
}

class BuildingEntryTest : public PlaceTest {
 protected:
  static constexpr int16_t kDoor = 33;  // the building's cell on the outdoor map

  // The walker on the building's cell of a grass town, every interior a floor of code 41.
  TestPlace& AtTheDoorOf(int16_t code, std::string_view keys) {
    WriteMap("Testburg.MAP", ScreenOf(1, {{kDoor, code}}));
    // Three styles by five kinds make 15 interiors, so whichever map the building names is there
    // to be read.
    for (const char* style : {"G", "S", "D"})
      for (const char* kind : {"Hosp", "Church", "IStore", "WStore", "House"})
        WriteMap(std::string(style) + kind + ".Map", ScreenOf(41));
    TestPlace& p = Start(keys);
    p.CurrentMapFile = "Testburg.MAP";
    place::LoadPlaceScreen(p, p.CurrentMapFile);
    p.Walker = {0, kDoor, common::CellX(kDoor), common::CellY(kDoor)};
    return p;
  }
};

TEST_F(BuildingEntryTest, TheInteriorIsEnteredOnCell54AndLeftByAnyBorderBackOntoTheBuilding) {
  struct Case {
    int16_t code;
    const char* keys;
    int moves;  // cells walked inside before the step out
    std::string_view speechKind, storeKind;
    uint8_t view;
  };
  // Cell 54 is the fifth of ten in the lowest row, and a step up takes 10 off the number. Six
  // times Up walks 44, 34, 24, 14 and 4, five moves, and the sixth leaves; to the left 53 to 50
  // lie before the border, so the fifth step leaves.
  const Case cases[] = {
      {3, "down", 0, "Talk", "", kFrontColour},
      {9, "up up up up up up", 5, "Hospital", "", kFrontColour},
      {5, "left left left left left", 4, "Church", "", kLeftColour},
      {8, "right right right right right right", 5, "Store", "Items", kRightColour},
      {18, "down", 0, "Store", "Weapon", kFrontColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TestPlace& p = AtTheDoorOf(c.code, c.keys);
    const common::Position door = p.Walker;
    ASSERT_TRUE(Runs([&] { place::OpenBuilding(p, *place::FindBuilding(p.form, c.code)); }));
    // A cell walked takes 30 retrace waits, so five moves give 150; the step out adds none.
    EXPECT_EQ(Backend().RetraceWaits(), 30 * c.moves);
    EXPECT_EQ(p.Walker, door);
    EXPECT_EQ(p.CurrentMapFile, "Testburg.MAP");
    EXPECT_EQ(p.SpeechKind, c.speechKind);
    EXPECT_EQ(p.StoreKind, c.storeKind);
    // The town is drawn again, with the walker on the building in the view of its last step.
    EXPECT_EQ(p.CellTable[kDoor], c.code);
    // Code 1 is the town's grass; the interior had 41 here, so the cell table was read again and
    // not just the picture.
    EXPECT_EQ(p.CellTable[54], 1);
    EXPECT_EQ(CellColour(kDoor), c.view);
    EXPECT_EQ(CellColour(54), TileColour(1));
    EXPECT_TRUE(ShowsText("Testburg", 130, 1, 30));
  }
}

TEST_F(BuildingEntryTest, TheWalkerEntersOnCell54WhateverTheInteriorHoldsThere) {
  TestPlace& p = AtTheDoorOf(3, "text:x");
  // Written over the plain floor before OpenBuilding reads it. Code 42 stops a walker who steps
  // towards it, yet the entry onto cell 54 does not look at the code.
  WriteMap("GHouse.Map", ScreenOf(41, {{54, 42}}));
  EXPECT_FALSE(Runs([&] { place::OpenBuilding(p, *place::FindBuilding(p.form, 3)); }));
  EXPECT_EQ(p.Walker.cell, 54);
  EXPECT_EQ(p.Walker.x, 130);
  EXPECT_EQ(p.Walker.y, 160);
  EXPECT_EQ(p.CurrentMapFile, "GHouse.Map");
  EXPECT_EQ(CellColour(54), kFrontColour);
}

}  // namespace
}  // namespace place_test
