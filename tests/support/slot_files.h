// The files of a save slot as the fixtures write and read them: "clip.brd" naming the slot with
// its SlotFile, the ItemFile, and a character's MemberFile of slot 1 as it stands in the folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/module.h"
#include "common/save_slot_files.h"
#include "common/text_record.h"
#include "tests/support/temp_game_folder.h"

namespace testing_support {

// "clip.brd" naming the slot, and its SlotFile "Game<slot>.SAV": the PartyLine (leader first, the
// rest of the six empty) and the WorldPosition.
inline void WriteSlot(const TempGameFolder& folder, int slot, const std::vector<int16_t>& party,
                      const common::Position& at) {
  folder.Write("clip.brd", std::to_string(slot) + "\r\n");
  common::RecordWriter out;
  for (size_t k = 0; k < 6; ++k) out.Int(k < party.size() ? party[k] : 0);
  out.EndLine().Int(at.sector).Int(at.cell).Int(at.x).Int(at.y).EndLine();
  folder.Write("Game" + std::to_string(slot) + ".SAV", out.Text());
}

// The ItemFile of slot 1: the names of the inventory's 13 slots, then their counts.
inline void WriteItems(const TempGameFolder& folder, const std::array<std::string_view, 13>& names,
                       const std::array<int16_t, 13>& counts) {
  common::RecordWriter out;
  for (std::string_view name : names) out.Str(name);
  out.EndLine();
  for (int16_t count : counts) out.Int(count);
  folder.Write("Item1.SAV", out.EndLine().Text());
}
// The game's own item names, slot by slot: the names its effects and the item tables know.
inline constexpr std::array<std::string_view, 13> kGameItems = {
    "Herb",  "Hlg W", "Hlg S", "Elixr", "Rcv F", "Rcv R", "Rev M",
    "Shd M", "Bst M", "Fre S", "Eth S", "Wnd S", "Ltn S"};
// Names that tell the slots apart where the game's own names do not matter.
inline constexpr std::array<std::string_view, 13> kNumberedItems = {
    "Item0", "Item1", "Item2", "Item3",  "Item4",  "Item5", "Item6",
    "Item7", "Item8", "Item9", "Item10", "Item11", "Item12"};

inline common::MemberRecord MemberOnDisk(const TempGameFolder& folder, int16_t character) {
  common::RecordReader in(folder.ReadBack("Stem" + std::to_string(character) + "1.SAV"));
  return common::ReadMemberRecord(in);
}
// The counts of the ItemFile of slot 1.
inline std::array<int16_t, 13> CountsOnDisk(const TempGameFolder& folder) {
  common::RecordReader in(folder.ReadBack("Item1.SAV"));
  for (int i = 0; i < 13; ++i) in.ReadString();
  std::array<int16_t, 13> counts{};
  for (int16_t& count : counts) count = in.ReadInt16();
  return counts;
}

}  // namespace testing_support
