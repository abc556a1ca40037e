/*
 * Fills a temporary game folder with small made-up files and runs a headless place over it. The
 * constructor writes a complete default folder. A test then replaces what it cares about through
 * WriteParty, WriteStoreList or WriteMap, and calls Start. Start reads the character table and the
 * leader's front figure at once, so changes to those files must be written before it.
 */
#include "tests/place/place_fixture.h"

#include "common/character_table.h"
#include "common/save_slot_files.h"
#include "common/standard_frame.h"
#include "common/text_record.h"
#include "common/walker.h"
#include "place/tile_sets.h"
#include "tests/common/game_fixture.h"
#include "tests/support/picture_files.h"

namespace place_test {

PlaceTest::PlaceTest() {
  Write("Init.DAT", fixture::CharacterTableFile());
  fixture::WriteCharacterFigures(folder, kFrontColour, kRightColour, kLeftColour);
  for (int16_t code = 69; code >= 1; --code) {
    Write(place::TilePicture(place::TileSet::Town, code),
          testing_support::TilePicture(TileColour(code)));
    // The castle's and the scenes' own pictures in colours of their own.
    for (place::TileSet set : {place::TileSet::Home, place::TileSet::Scene}) {
      // A name equal to the town's or the castle's is skipped, so a shared file keeps one colour.
      // For code 58 the scene's name is the castle's, which stays at 180 + 58 - 52 = 186. For code
      // 64 the scene's name is its own and gets 199.
      const std::string_view own = place::TilePicture(set, code);
      // The scenes share the castle's pictures but for the doctor; those keep the castle's.
      const bool shared =
          set == place::TileSet::Scene && own == place::TilePicture(place::TileSet::Home, code);
      if (own != place::TilePicture(place::TileSet::Town, code) && !shared)
        Write(own, testing_support::TilePicture(
                       static_cast<uint8_t>(set == place::TileSet::Home ? 180 + code - 52 : 199)));
    }
  }
  // The tile of the panels and the store screens (also "title.SPR": names match in any case).
  Write("Title.SPR", testing_support::TilePicture(7));
  Write("Cross.SPR", testing_support::FigurePicture(1));
  Write("Cross.MSK", testing_support::FigureMask());
  Write("Game.Pal", std::string(768, '\x20'));
  for (std::string_view program : {"Zorv.GAM", "Town.GAM"}) Write(program, "");
  // What the people of a house say: eight pages that greet the visitor.
  common::RecordWriter talk;
  for (int k = 1; k <= 8; ++k) talk.Str("Welcome to ").Str("").Str("").Str("").Str("").EndLine();
  Write("Talk.TXT", talk.Text());
  WriteParty({{1}});
}

// Files of members from an earlier call are not removed. The last digit of a member's file is the
// slot, so character 1 is saved in "Stem11.SAV".
void PlaceTest::WriteParty(const std::vector<Member>& party, std::array<int16_t, 13> counts) {
  std::vector<int16_t> line;
  for (const Member& p : party) line.push_back(p.character);
  testing_support::WriteSlot(folder, 1, line, {34, 32, 70, 100});
  for (const Member& p : party) {
    common::RecordWriter out;
    out.Int(p.HP).Int(p.MaxHP).Int(p.AP).Int(p.MaxAP).Int(65).Int(70).Int(p.Attack).Int(p.Defence);
    out.Str(p.Weapon).Str(p.Armour).Int(0).Int(p.Level).Int(p.Gold).Int(100).Int(p.WeaponKind);
    Write("Stem" + std::to_string(p.character) + "1.SAV", out.EndLine().Text());
  }
  testing_support::WriteItems(folder, testing_support::kNumberedItems, counts);
}

// The offers are a copy, padded with fillers or cut to 13. A filler needs level 99, so a low-level
// leader is not offered it. At most 13 entries may be asked for, as the loop indexes the padded
// list.
void PlaceTest::WriteStoreList(std::string_view name, place::EntryForm form,
                               std::vector<Offer> offers, size_t entries) const {
  offers.resize(13, Offer{"Filler", 5, 99});
  const size_t classes = form == place::EntryForm::Weapon ? 6 : 10;
  common::RecordWriter out;
  for (size_t k = 0; k < entries; ++k) {
    const Offer& o = offers[k];
    out.Int(o.minLevel).Str(o.name).Int(o.price).Str("dropped");
    if (form == place::EntryForm::Item) {
      out.Int(0).Int(0).Int(0);
    } else {
      out.Int(o.strength).Int(o.protection).Int(0);
      // Absent classes are written as empty strings, so each entry of a form has the same number
      // of fields.
      for (size_t c = 0; c < classes; ++c) out.Str(c < o.classes.size() ? o.classes[c] : "");
      if (form == place::EntryForm::Weapon) out.Int(o.weaponKind);
    }
    out.EndLine();
  }
  Write(name, out.Text());
}

platform::Machine& PlaceTest::StartMachine(std::string_view keys) {
  // The old place was built on a reference to the earlier machine, so it is destroyed before the
  // next machine is made. A reference from an earlier Start is therefore dead after this call.
  place_.reset();
  platform::Machine& machine = HeadlessGameTest::StartMachine(keys);
  machine.SetGraphicsMode();
  return machine;
}

TestPlace& PlaceTest::Start(std::string_view keys, place::PlaceForm form) {
  place_ = std::make_unique<TestPlace>(StartMachine(keys), form);
  common::LoadCharacterTable(*place_);
  common::LoadFrontWalker(*place_);
  common::DrawStandardFrame(*place_);
  return *place_;
}

}  // namespace place_test
