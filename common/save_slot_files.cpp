/*
 * Moves the party, position, inventory and member records between the Module and the text files of
 * the slot in play. File names are built from a stem and the slot number, and readers and writers
 * keep the same item order because the files carry no field names. Members pass one at a time
 * through the single LoadedMember, so a changed record must be saved before another is loaded.
 */
#include "common/save_slot_files.h"

#include <array>

#include "common/text_record.h"
#include "platform/runtime_error.h"

namespace common {

namespace {

constexpr std::string_view kCurrentSlotFile = "clip.brd";

// Read as far as the items taken: "clip.brd" is opened by every routine here, for one number.
RecordReader OpenForReading(Module& m, std::string_view name) {
  return RecordReader(m.machine.Files().Open(name));
}

void ReadPartyLineFrom(RecordReader& in, Module& m) {
  // Numbers are checked as they are stored, so the PartyLine can later index the CharacterTable. A
  // bad third number stops the program with slots 1 and 2 already replaced.
  for (int k = 1; k <= 6; ++k) m.PartyLine[k] = CheckedCharacterNumber(in.ReadInt16());
}

// Needs a number in 1..17: callers turn away 0, the empty party slot, before asking for a name.
std::string MemberFileName(Module& m, int16_t characterNumber) {
  return PerSlotFileName(Trimmed(m.CharacterTable[characterNumber].Stem), ReadSlotNumber(m));
}

void WriteSlotFile(Module& m) {
  RecordWriter out;
  for (int k = 1; k <= 6; ++k) out.Int(m.PartyLine[k]);
  out.EndLine();
  const Position& at = m.WorldPosition;
  out.Int(at.sector).Int(at.cell).Int(at.x).Int(at.y).EndLine();
  m.machine.Files().Rewrite(SlotFileName(m), out.Text());
}

}  // namespace

int16_t CheckedCharacterNumber(int16_t value) {
  if (value != 0 && !Table<CharacterRecord, 1, 17>::Holds(value))
    throw platform::RuntimeError("Subscript out of range");
  return value;
}

int16_t ReadSlotNumber(Module& m) {
  return OpenForReading(m, kCurrentSlotFile).ReadInt16();
}

std::string PerSlotFileName(std::string_view stem, int16_t slot) {
  // Stem "Game" and slot 3 give "Game3.SAV"; the number is not padded.
  return std::string(stem) + std::to_string(slot) + ".SAV";
}

std::string SlotFileName(Module& m) {
  return PerSlotFileName("Game", ReadSlotNumber(m));
}

void ReadPartyLine(Module& m) {
  RecordReader in = OpenForReading(m, SlotFileName(m));
  ReadPartyLineFrom(in, m);
}

void LoadItems(Module& m) {
  RecordReader in = OpenForReading(m, PerSlotFileName("Item", ReadSlotNumber(m)));
  for (int i = 0; i <= 12; ++i) m.Items.Names[i] = in.ReadString();
  // The names all come before the counts, so count i belongs to name i only while both loops cover
  // 0..12.
  for (int i = 0; i <= 12; ++i) m.Items.Counts[i] = in.ReadInt16();
}

void SaveItems(Module& m) {
  RecordWriter out;
  for (int i = 0; i <= 12; ++i) out.Str(m.Items.Names[i]);
  out.EndLine();
  for (int i = 0; i <= 12; ++i) out.Int(m.Items.Counts[i]);
  out.EndLine();
  m.machine.Files().Rewrite(PerSlotFileName("Item", ReadSlotNumber(m)), out.Text());
}

void LoadGame(Module& m) {
  RecordReader in = OpenForReading(m, SlotFileName(m));
  // The position follows the six party numbers in the same reader, so they must be consumed first.
  ReadPartyLineFrom(in, m);
  Position& at = m.WorldPosition;
  at.sector = in.ReadInt16();
  at.cell = in.ReadInt16();
  at.x = in.ReadInt16();
  at.y = in.ReadInt16();
}

void SaveGame(Module& m) {
  WriteSlotFile(m);
}

MemberRecord ReadMemberRecord(RecordReader& in) {
  MemberRecord r;
  r.HP = in.ReadInt16();
  r.MaxHP = in.ReadInt16();
  r.AP = in.ReadInt16();
  r.MaxAP = in.ReadInt16();
  r.Intelligence = in.ReadInt16();
  r.Agility = in.ReadInt16();
  r.Attack = in.ReadInt16();
  r.Defence = in.ReadInt16();
  r.Weapon = in.ReadString();
  r.Armour = in.ReadString();
  r.Exp = in.ReadInt32();
  r.Level = in.ReadInt16();
  r.Gold = in.ReadInt32();
  r.NextExp = in.ReadInt32();
  r.WeaponKind = in.ReadInt16();
  return r;
}

void LoadMember(Module& m, int16_t k) {
  ReadPartyLine(m);
  const int16_t character = m.PartyLine[k];
  if (character == 0) return;  // the record in memory stays what it was
  RecordReader in = OpenForReading(m, MemberFileName(m, character));
  // The record is assigned only after it has been read whole; a file that ends early leaves the
  // previous LoadedMember in place.
  m.LoadedMember = ReadMemberRecord(in);
}

void SaveMember(Module& m, int16_t k) {
  // Line 1 is written back as just read, so only the WorldPosition in memory reaches the file:
  // this is how a changed position gets onto disk.
  ReadPartyLine(m);
  // This comes before the test for an empty slot, so SaveMember stores the WorldPosition even when
  // slot k holds nobody.
  WriteSlotFile(m);
  const int16_t character = m.PartyLine[k];
  if (character == 0) return;
  // Whatever LoadedMember holds goes into this character's file, so it must be the record of slot
  // k, normally from LoadMember with the same k.
  m.machine.Files().Rewrite(MemberFileName(m, character), MemberRecordText(m.LoadedMember));
}

std::string MemberRecordText(const MemberRecord& r) {
  RecordWriter out;
  // Same order as ReadMemberRecord: a field added or moved here must change there too.
  out.Int(r.HP).Int(r.MaxHP).Int(r.AP).Int(r.MaxAP);
  out.Int(r.Intelligence).Int(r.Agility).Int(r.Attack).Int(r.Defence);
  out.Str(r.Weapon).Str(r.Armour);
  out.Int(r.Exp).Int(r.Level).Int(r.Gold).Int(r.NextExp).Int(r.WeaponKind);
  return out.EndLine().Text();
}

void LoadAbilityNames(Module& m, int16_t k) {
  ReadPartyLine(m);
  // Unlike LoadMember, an empty slot is not skipped: AbilityFileStem throws on 0. Character 6 in
  // save slot 2 gives "ZorvA2.SAV".
  const std::string name = PerSlotFileName(AbilityFileStem(m.PartyLine[k]), ReadSlotNumber(m));
  RecordReader in = OpenForReading(m, name);
  for (int i = 1; i <= 6; ++i) m.AbilityNames[i] = in.ReadString();
}

std::string_view AbilityFileStem(int16_t characterNumber) {
  static constexpr std::array<std::string_view, 17> kStems = {
      "GuardA",  "ElkA",   "AmazonA", "MageA", "NinjaA", "ZorvA",   "KnightA", "DwarfA", "WarrA",
      "WizardA", "FriarA", "ElfA",    "CentA", "FightA", "DragonA", "ClericA", "GoblinA"};
  if (characterNumber < 1 || characterNumber > 17)
    throw platform::RuntimeError("Subscript out of range");
  return kStems[characterNumber - 1];
}

}  // namespace common
