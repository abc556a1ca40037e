/*
 * Finds the pictures of a game folder and gathers the names by which its data files, and lists
 * kept here, call for them. A name goes through a scan of the folder that ignores case, and the
 * bytes found are returned as they are, read as records that give more names, or split into a
 * seven-byte header and its content. The code here does not check that a gathered name has a file,
 * so a caller learns that one is missing only when it reads the picture.
 */
#include "game_art_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "common/text_record.h"
#include "content/art/named_pictures.h"

namespace art_test {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, and a char above 127 can be negative.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A missing file gives an empty string, just as an empty file does, so callers cannot tell the two
// apart.
std::string Text(const fs::path& dir, const std::string& name) {
  auto bytes = ReadGameFile(dir, name);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::vector<std::string> ListItems(const fs::path& dir, const std::string& name) {
  common::RecordReader in(Text(dir, name));
  std::vector<std::string> items;
  while (!in.AtEnd()) items.push_back(in.ReadString());
  return items;
}

// The tile table the town program carries, with the home castle's and the story's own codes.
const char* const kTownTiles[] = {
    "Grass.SPR",    "Tree.SPR",     "House2.SPR",   "House3.SPR",   "Church.SPR",  "Store.SPR",
    "IStore.SPR",   "Hospital.SPR", "TownLand.SPR", "SndHouse.SPR", "Shap.SPR",    "SndItSt.SPR",
    "SndChurk.SPR", "SndHosp.SPR",  "SnwHose1.SPR", "SnwHose2.SPR", "SnwShop.SPR", "SnwItSop.SPR",
    "SnwHosp.SPR",  "SnwChurk.SPR", "Snow.SPR",     "STree.SPR",    "Desert.SPR",  "cactus.SPR",
    "Grassert.SPR", "Grassnow.SPR", "Sangle2.SPR",  "Sangle3.SPR",  "Sangle4.SPR", "Wangle.SPR",
    "Wangle2.SPR",  "Wangle3.SPR",  "Wangle4.SPR",  "Ocean.Spr",    "Guy.SPR",     "Girl1.SPR",
    "Girl2.SPR",    "Villager.SPR", "Peasant.SPR",  "HouseG.SPR",   "HouseW.SPR",  "Title.SPR",
    "Bed.SPR",      "Table.SPR",    "BookShlf.SPR", "Merchant.SPR", "GMount.SPR",  "SMount.SPR",
    "Monk.SPR",     "Doc.SPR",      "Castle2D.SPR", "Water.SPR",    "Water2.SPR",  "Water3.SPR",
    "Water4.SPR",   "DungeonS.SPR", "DungeonD.SPR", "CaveG.SPR",    "CaveS.SPR",   "CaveD.SPR",
    "RuinsG.SPR",   "RuinsS.SPR",   "RuinsD.SPR",   "TowerG.SPR",   "TowerS.SPR",  "TowerD.SPR",
    "DrkCastl.SPR", "Sangle.SPR",   "CastleW.SPR",  "BedC.SPR",     "BedK.SPR",    "VillC.SPR",
    "VillC2.SPR",   "VillGC.SPR",   "VillGC2.SPR",  "Soldier.SPR",  "CDoc.SPR"};

}  // namespace

std::optional<std::vector<uint8_t>> ReadGameFile(const fs::path& dir, const std::string& name) {
  // Both names are compared in lower case, so "Ocean.Spr" finds "OCEAN.SPR" even where the file
  // system tells case apart. The first match wins, and the order of the entries is unspecified, so
  // two spellings of one name would make the result uncertain.
  for (const auto& entry : fs::directory_iterator(dir))
    if (Lower(entry.path().filename().string()) == Lower(name)) {
      std::ifstream in(entry.path(), std::ios::binary);
      return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    }
  return std::nullopt;
}

std::optional<Image> ReadImage(const fs::path& dir, const std::string& name) {
  auto bytes = ReadGameFile(dir, name);
  // The header alone takes seven bytes; a file of exactly that size gives an image with empty
  // content.
  if (!bytes || bytes->size() < 7) return std::nullopt;
  const std::vector<uint8_t>& b = *bytes;
  Image image;
  image.marker = b[0];
  // Words are stored low byte first: 0x00 followed by 0xA0 gives 0xA000.
  image.segment = b[1] | (b[2] << 8);
  image.offset = b[3] | (b[4] << 8);
  image.length = b[5] | (b[6] << 8);
  // Takes everything after the header without cutting it to the length field, so a caller can
  // compare the two.
  image.content.assign(b.begin() + 7, b.end());
  return image;
}

NamedPictures EveryNamedPicture(const fs::path& dir) {
  NamedPictures named;
  for (const std::string& name : ListItems(dir, "TypeO.Grd"))
    named.tiles.push_back({name, "TypeO.Grd"});
  for (const std::string& name : ListItems(dir, "TypeD.Grd"))
    named.tiles.push_back({name, "TypeD.Grd"});
  for (const char* name : kTownTiles)
    named.tiles.push_back({name, "the town and castle tile sets"});
  // The town list holds this name too, so it comes up twice; duplicates are kept and checked again
  // under their other source.
  named.tiles.push_back({"Title.SPR", "the panels"});
  content::art::NamedPictures tables = content::art::ReadNamedPictures(dir);
  for (const std::string& id : tables.harbourIds)
    named.tiles.push_back({"Harbour" + id + ".Spr", "Harbour.dat"});
  auto figure = [&](const std::string& picture, const std::string& mask, const std::string& where) {
    named.figures.push_back({{picture, where}, mask});
  };
  // Each character gives three figures: one pair named by adding endings to the stem, and two
  // whose file names are already whole.
  for (const auto& c : tables.characters) {
    figure(c.stem + ".SPR", c.stem + ".MSK", "Init.DAT");
    figure(c.rightPicture, c.rightMask, "Init.DAT");
    figure(c.leftPicture, c.leftMask, "Init.DAT");
  }
  for (const std::string& stem : tables.enemyStems)
    figure(stem + ".SPR", stem + ".MSK", "the enemy files");
  for (const std::string& stem : tables.effectStems)
    figure(stem + ".SPR", stem + ".MSK", "Ability.sav / Equipmnt.sav");
  // The stems the battle code names itself.
  for (const char* stem :
       {"Fire",    "Punch",    "GobBite",  "EarthQua", "Lightnig", "Meteor",  "Canyon",
        "Freeze",  "Ice",      "Electric", "NinjFlip", "Wind",     "Tornado", "Hurrican",
        "Kick",    "FireBreh", "IceBreth", "LightBre", "Stafftrw", "Revive",  "Boost",
        "Shield",  "Hit",      "Miss",     "Axeatt",   "SwdAtt",   "StarAtt", "StaffAtt",
        "Clawatt", "MaceAtt",  "LandSAtt", "Arrowatt", "WandAtt"})
    figure(std::string(stem) + ".SPR", std::string(stem) + ".MSK", "the battle code");
  figure("Cross.SPR", "Cross.MSK", "the party pictures");
  figure("Boat.Spr", "Boat.Msk", "the harbours");
  figure("Select.SPR", "Select.Msk", "the character selection");
  figure("Elise.SPR", "Elise.MSK", "the opening story");
  return named;
}

}  // namespace art_test
