/*
 * Finds the table record that belongs to the walker's position. Each Find function opens its own
 * file and gives Lookup a reader, a record count and a position test; the result stays in the
 * World for the entrance code to use.
 */
#include "world/place_tables.h"

#include "common/place_tables.h"
#include "common/text_record.h"

namespace world {

namespace {

// Reads records into `record` until one matches or `count` have been read.
template <typename Record, typename ReadRecord, typename Matches>
void Lookup(common::RecordReader& in, int count, Record& record, ReadRecord read, Matches matches) {
  for (int i = 1; i <= count; ++i) {
    // Every read overwrites the caller's record, so the match needs no copy, and a failed search
    // ends with the record of the final pass.
    record = read(in);
    if (matches(record)) return;
  }
}

}  // namespace

void FindTown(World& w) {
  common::RecordReader in(w.machine.Files().Read("Town.DAT"));
  Lookup(in, common::kTownRecords, w.Town, common::ReadTownRecord,
         [&](const common::TownRecord& r) { return r.At == w.WorldPosition; });
}

void FindManor(World& w) {
  common::RecordReader in(w.machine.Files().Read("Manor.DAT"));
  Lookup(in, common::kManorRecords, w.Manor, common::ReadManorRecord,
         [&](const common::ManorRecord& r) { return r.At == w.WorldPosition; });
}

void FindHarbour(World& w) {
  common::RecordReader in(w.machine.Files().Read("Harbour.dat"));
  Lookup(in, common::kHarbourRecords, w.Harbour, common::ReadHarbourRecord,
         [&](const common::HarbourRecord& r) { return r.At == w.WorldPosition; });
}

void FindDungeon(World& w) {
  common::RecordReader in(w.machine.Files().Read("Cave.DAT"));
  // This number stands ahead of the records, so it must be read first for Lookup to begin at the
  // first record; the search itself is bounded by kDungeonRecords.
  w.DungeonCount = in.ReadInt16();
  Lookup(in, common::kDungeonRecords, w.Dungeon, common::ReadDungeonRecord,
         [&](const common::DungeonRecord& r) { return r.Entrance == w.WorldPosition; });
}

}  // namespace world
