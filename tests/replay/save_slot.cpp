/*
 * Rebuilds the party's state by reading the slot's text files field by field, so the reads must
 * keep the order of the fields. The roster comes first, then the slot number from "clip.brd",
 * which completes the names of all later files. The party line decides whose member files are
 * opened. A missing slot file throws.
 */
#include "tests/replay/save_slot.h"

#include <stdexcept>

#include "common/module.h"
#include "common/save_slot_files.h"
#include "common/text_record.h"

namespace replay {

namespace {

std::string Need(const SaveSlot::Reader& read, const std::string& name) {
  auto text = read(name);
  if (!text) throw std::runtime_error("the save slot has no file " + name);
  return *text;
}

}  // namespace

SaveSlot::SaveSlot(const std::string& characters, const Reader& read) {
  // "Init.DAT" holds its 17 records column by column: names, four picture names, stems.
  common::RecordReader table(characters);
  std::array<std::string, 17> names, stems;
  for (auto& name : names) name = common::Trimmed(table.ReadString());
  // These 68 picture names are not kept, but must be read to bring the reader to the stems.
  for (int i = 0; i < 4 * 17; ++i) table.ReadString();
  for (auto& stem : stems) stem = common::Trimmed(table.ReadString());

  number = common::RecordReader(Need(read, "clip.brd")).ReadInt16();
  const std::string slot = std::to_string(number);
  common::RecordReader game(Need(read, "Game" + slot + ".SAV"));
  for (int16_t& character : partyLine) character = game.ReadInt16();
  at.sector = game.ReadInt16();
  at.cell = game.ReadInt16();
  at.x = game.ReadInt16();
  at.y = game.ReadInt16();
  for (int16_t character : partyLine) {
    // The first zero ends the party. Character numbers start at 1, so number 1 takes names[0], and
    // one above 17 makes at() throw.
    if (character == 0) break;
    Member member{character, names.at(character - 1), stems.at(character - 1), {}};
    common::RecordReader in(Need(read, member.stem + slot + ".SAV"));
    member.record = common::ReadMemberRecord(in);
    members.push_back(member);
  }
  common::RecordReader items(Need(read, "Item" + slot + ".SAV"));
  // Not trimmed, unlike the roster's names, and Count compares the whole string.
  for (auto& name : itemNames) name = items.ReadString();
  for (int16_t& count : itemCounts) count = items.ReadInt16();
  common::RecordReader progress(Need(read, "Daithen" + slot + ".SAV"));
  for (int16_t& value : story) value = progress.ReadInt16();
}

SaveSlot::SaveSlot(const platform::GameFolder& files)
    : SaveSlot(files.Read("Init.DAT"),
               [&files](std::string_view name) -> std::optional<std::string> {
                 if (!files.Exists(name)) return std::nullopt;
                 return files.Read(name);
               }) {}

int16_t SaveSlot::Count(std::string_view item) const {
  for (size_t i = 0; i < itemNames.size(); ++i)
    if (itemNames[i] == item) return itemCounts[i];
  // An unknown item counts as none.
  return 0;
}

}  // namespace replay
