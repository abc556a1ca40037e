/*
 * Parses the place tables field by field and brings the party to its leader's castle. Each reader
 * advances the RecordReader it is given, so repeated calls walk a table and the order of the
 * statements is the file's layout. FindHomeManor takes its record from FindOwnedManor and touches
 * memory and disk only once one is found.
 */
#include "common/place_tables.h"

#include "common/place_request.h"
#include "common/save_slot_files.h"

namespace common {

Position ReadPosition(RecordReader& in) {
  Position at;
  at.sector = in.ReadInt16();
  at.cell = in.ReadInt16();
  at.x = in.ReadInt16();
  at.y = in.ReadInt16();
  return at;
}

TownRecord ReadTownRecord(RecordReader& in) {
  TownRecord town;
  town.Tag = in.ReadString();
  town.At = ReadPosition(in);
  town.TownName = in.ReadString();
  return town;
}

ManorRecord ReadManorRecord(RecordReader& in) {
  ManorRecord manor;
  manor.Tag = in.ReadString();
  manor.At = ReadPosition(in);
  manor.CastleName = in.ReadString();
  manor.OwnerNumber = in.ReadInt16();
  manor.ScreenStem = in.ReadString();
  return manor;
}

HarbourRecord ReadHarbourRecord(RecordReader& in) {
  HarbourRecord harbour;
  harbour.HarbourId = in.ReadString();
  harbour.At = ReadPosition(in);
  harbour.Destination = ReadPosition(in);
  harbour.DestinationName = in.ReadString();
  return harbour;
}

DungeonRecord ReadDungeonRecord(RecordReader& in) {
  DungeonRecord dungeon;
  dungeon.Tag = in.ReadString();
  dungeon.DungeonName = in.ReadString();
  dungeon.Entrance = ReadPosition(in);
  dungeon.Return = ReadPosition(in);
  dungeon.ScreenPrefix = in.ReadString();
  dungeon.DungeonLevel = in.ReadInt16();
  dungeon.RequiredNumber = in.ReadInt16();
  return dungeon;
}

std::optional<ManorRecord> FindOwnedManor(Module& m, int16_t owner) {
  RecordReader in(m.machine.Files().Read("Manor.Dat"));
  for (int i = 1; i <= kManorRecords; ++i) {
    ManorRecord record = ReadManorRecord(in);
    // The first match wins: of two castles with the same owner the earlier one counts, and the
    // records behind it are not parsed.
    if (record.OwnerNumber == owner) return record;
  }
  return std::nullopt;
}

void FindHomeManor(Module& m) {
  const std::optional<ManorRecord> home = FindOwnedManor(m, m.PartyLine[1]);
  if (!home) return;
  m.WorldPosition = home->At;
  // SaveGame writes the WorldPosition and PartyLine held in memory, so the move has to come first.
  SaveGame(m);
  WriteHomeRequest(m, home->CastleName, home->ScreenStem);
}

}  // namespace common
