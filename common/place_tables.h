// The place tables: "Town.DAT" (11 towns), "Manor.DAT" (17 castles, one a character's),
// "Harbour.dat" (16 harbours) and "Cave.DAT" (a record count, then 13 dungeons), keyed by the
// WorldPosition of the entrance tile. The world reads them at its entrances, the map viewer lists
// them, and the defeat path of the world and the dungeon looks up the leader's own castle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/module.h"
#include "common/text_record.h"

namespace common {

inline constexpr int kTownRecords = 11, kManorRecords = 17, kHarbourRecords = 16,
                     kDungeonRecords = 13;

struct TownRecord {
  std::string Tag;
  Position At;
  std::string TownName;
};

struct ManorRecord {
  std::string Tag;
  Position At;
  std::string CastleName;
  int16_t OwnerNumber = 0;
  std::string ScreenStem;
};

struct HarbourRecord {
  std::string HarbourId;
  Position At;
  Position Destination;
  std::string DestinationName;
};

struct DungeonRecord {
  std::string Tag;
  std::string DungeonName;
  Position Entrance;
  Position Return;
  std::string ScreenPrefix;
  int16_t DungeonLevel = 0;
  int16_t RequiredNumber = 0;
};

// Sector, cell, x and y, in that order.
Position ReadPosition(RecordReader& in);
TownRecord ReadTownRecord(RecordReader& in);
ManorRecord ReadManorRecord(RecordReader& in);
HarbourRecord ReadHarbourRecord(RecordReader& in);
DungeonRecord ReadDungeonRecord(RecordReader& in);

// The castle whose OwnerNumber is the given character, if the table has one.
std::optional<ManorRecord> FindOwnedManor(Module& m, int16_t owner);

// Moves the party onto the castle of the leader (party slot 1 of the PartyLine in memory), saves
// the SlotFile and writes the castle's PlaceRequest; with no castle of the leader, nothing changes.
void FindHomeManor(Module& m);

}  // namespace common
