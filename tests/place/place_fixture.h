// A small place in a temporary game folder: the characters and their figures, a picture for every
// name of the place tile sets, the services' tiles, a save slot with a party, and a headless
// machine that plays a key script over it. The town program's tests use it too.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/module.h"
#include "place/place.h"
#include "place/store_list.h"
#include "platform/machine.h"
#include "tests/support/headless_game_test.h"
#include "tests/support/record_files.h"
#include "tests/support/slot_files.h"

namespace place_test {

using testing_support::Cells;
using testing_support::ScreenOf;

// The colour of the picture of a code of the TownTileSet, all over its 31 x 31 pixels (codes 5
// and 6 share one picture, the colour of 5).
constexpr uint8_t TileColour(int16_t code) {
  return static_cast<uint8_t>(100 + (code == 6 ? 5 : code));
}
// The walker's front, right and left pictures show these colours inside their squares.
constexpr uint8_t kFrontColour = 250, kRightColour = 251, kLeftColour = 252;

// A place of the town's or the castle's form whose outdoor map is "Testburg.MAP".
class TestPlace : public place::Place {
 public:
  TestPlace(platform::Machine& machine, place::PlaceForm form) : Place(machine, "TOWN", form) {}
  std::string_view PlaceName() const override { return "Testburg"; }
  std::string OutdoorMapFile() const override { return "Testburg.MAP"; }
};

struct Member {
  int16_t character;
  int16_t HP = 30, MaxHP = 30, AP = 10, MaxAP = 10;
  int16_t Attack = 9, Defence = 6, Level = 1;
  int32_t Gold = 100;
  std::string Weapon = "Club", Armour = "Cloth";
  int16_t WeaponKind = 3;
};

// One StoreEntry as a StoreList holds it, in any of the three forms.
struct Offer {
  std::string name = "Thing";
  int32_t price = 10;
  int32_t minLevel = 1;
  int16_t strength = 20, protection = 20, weaponKind = 5;
  std::vector<std::string> classes = {"Stem1", "Stem2"};
};

class PlaceTest : public testing_support::HeadlessGameTest<> {
 protected:
  PlaceTest();

  // Slot 1 in play (at first, the character 1 alone) with this party (leader first) in the world at
  // sector 34, cell 32: "clip.brd", the SlotFile, the members' files "Stem<k>1.SAV" and an ItemFile
  // with these counts.
  void WriteParty(const std::vector<Member>& party, std::array<int16_t, 13> counts = {});
  common::MemberRecord ReadMember(int16_t character) const {
    return testing_support::MemberOnDisk(folder, character);
  }
  std::array<int16_t, 13> ReadCounts() const { return testing_support::CountsOnDisk(folder); }
  void WriteMap(std::string_view name, const Cells& cells) const {
    Write(name, testing_support::ScreenMapFile(cells));
  }
  // A StoreList of the form with these offers first, filled up to 13 entries (or cut short).
  void WriteStoreList(std::string_view name, place::EntryForm form, std::vector<Offer> offers,
                      size_t entries = 13) const;

  // A machine playing the key script, and a place of the form on it: the characters read, the
  // leader's front figure loaded, the frame drawn.
  TestPlace& Start(std::string_view keys, place::PlaceForm form = place::kTownForm);
  // A fresh machine in graphics mode playing the key script, with no place on it yet.
  platform::Machine& StartMachine(std::string_view keys);

 private:
  std::unique_ptr<TestPlace> place_;
};

}  // namespace place_test
