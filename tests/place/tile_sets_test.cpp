/*
 * Checks which picture file belongs to a tile code in the town, castle and scene sets, and that
 * loading a tile brings that picture into the tile buffer. The first test compares names only. The
 * loading tests use the fixture's folder, where pictures differ in colour, so one pixel of the
 * buffer tells which file was read.
 */
#include "place/tile_sets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/place/place_fixture.h"
#include "tests/support/error_text.h"
#include "tests/support/picture_files.h"

namespace place_test {
namespace {

using place::TileSet;

TEST(TileSets, TheCastleAndTheScenesHaveTheirOwnPicturesOnlyForTheirOwnCodes) {
  struct Case {
    TileSet set;
    int code;
    std::string_view picture;
  };
  // Codes run from 1 to 69; 0, 70 and -1 lie outside and give an empty name.
  const Case cases[] = {
      {TileSet::Town, 5, "Church.SPR"},
      {TileSet::Town, 6, "Church.SPR"},
      {TileSet::Home, 6, "Church.SPR"},
      {TileSet::Scene, 5, "Church.SPR"},
      {TileSet::Town, 25, "cactus.SPR"},
      {TileSet::Town, 35, "Ocean.Spr"},
      {TileSet::Town, 52, "Castle2D.SPR"},
      {TileSet::Home, 52, "CastleW.SPR"},
      {TileSet::Town, 58, "DungeonD.SPR"},
      {TileSet::Home, 58, "BedK.SPR"},
      {TileSet::Scene, 58, "BedK.SPR"},
      {TileSet::Home, 63, "Soldier.SPR"},
      {TileSet::Home, 64, "RuinsD.SPR"},
      {TileSet::Scene, 64, "CDoc.SPR"},
      {TileSet::Scene, 69, "Sangle.SPR"},
      {TileSet::Town, 0, ""},
      {TileSet::Home, 70, ""},
      {TileSet::Scene, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code));
    EXPECT_EQ(place::TilePicture(c.set, c.code), c.picture);
  }
  for (int code = 1; code <= 69; ++code) {
    SCOPED_TRACE(std::to_string(code));
    // The castle replaces eight of the town's pictures, 52 and 57 to 63. The scenes follow the
    // castle except at 64.
    const bool castles = code == 52 || (code >= 57 && code <= 63);
    EXPECT_EQ(place::TilePicture(TileSet::Home, code) == place::TilePicture(TileSet::Town, code),
              !castles);
    EXPECT_EQ(place::TilePicture(TileSet::Scene, code) == place::TilePicture(TileSet::Home, code),
              code != 64);
  }
}

class LoadPlaceTileTest : public PlaceTest {};

TEST_F(LoadPlaceTileTest, LoadsTheCodesPictureIntoTheTileBufferWhateverTheCaseOnDisk) {
  // The fixture's own spelling has to go first, or it could be found instead of the new one.
  // Colour 42 tells the new file from the old, which was 135.
  std::filesystem::remove(folder.Path() / "Ocean.Spr");
  Write("OCEAN.SPR", testing_support::FigurePicture(42, 0));
  TestPlace& p = Start("");
  place::LoadTownTile(p, 35);
  // Four bytes of width and height come before the pixels, so index 4 is the top left pixel.
  EXPECT_EQ(p.TileBuffer.Block()[4], 42);
  place::LoadSceneTile(p, 64);
  EXPECT_EQ(p.TileBuffer.Block()[4], 199);
  place::LoadHomeTile(p, 64);
  // The castle shares the town's picture for 64, hence the town's colour 164 after the scene's
  // 199.
  EXPECT_EQ(p.TileBuffer.Block()[4], TileColour(64));
}

TEST_F(LoadPlaceTileTest, ACodeWithoutAPictureStopsWithBadFileName) {
  TestPlace& p = Start("");
  for (int16_t code : {0, 70, -3}) {
    SCOPED_TRACE(code);
    // The empty name is refused as a name, which gives a different error from a named file that is
    // absent.
    EXPECT_EQ(testing_support::ErrorOf([&] { place::LoadTownTile(p, code); }), "Bad file name");
  }
}

}  // namespace
}  // namespace place_test
