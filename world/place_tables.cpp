#include "world/place_tables.h"

#include <string_view>

#include "common/text_record.h"

namespace world {

namespace {

constexpr int kTowns = 11, kManors = 17, kHarbours = 16, kDungeons = 13;

common::Position ReadPosition(common::RecordReader& in) {
  common::Position at;
  at.sector = in.ReadInt16();
  at.cell = in.ReadInt16();
  at.x = in.ReadInt16();
  at.y = in.ReadInt16();
  return at;
}

ManorRecord ReadManor(common::RecordReader& in) {
  ManorRecord r;
  r.Tag = in.ReadString();
  r.At = ReadPosition(in);
  r.CastleName = in.ReadString();
  r.OwnerNumber = in.ReadInt16();
  r.ScreenStem = in.ReadString();
  return r;
}

// Reads records into `record` until one matches or `count` have been read.
template <typename Record, typename ReadRecord, typename Matches>
void Lookup(common::RecordReader& in, int count, Record& record, ReadRecord read, Matches matches) {
  for (int i = 1; i <= count; ++i) {
    record = read(in);
    if (matches(record)) return;
  }
}

}  // namespace

void FindTown(World& w) {
  common::RecordReader in(w.machine.Files().Read("Town.DAT"));
  auto read = [](common::RecordReader& r) {
    TownRecord town;
    town.Tag = r.ReadString();
    town.At = ReadPosition(r);
    town.TownName = r.ReadString();
    return town;
  };
  Lookup(in, kTowns, w.Town, read, [&](const TownRecord& r) { return r.At == w.WorldPosition; });
}

void FindManor(World& w) {
  common::RecordReader in(w.machine.Files().Read("Manor.DAT"));
  Lookup(in, kManors, w.Manor, ReadManor,
         [&](const ManorRecord& r) { return r.At == w.WorldPosition; });
}

void FindHarbour(World& w) {
  common::RecordReader in(w.machine.Files().Read("Harbour.dat"));
  auto read = [](common::RecordReader& r) {
    HarbourRecord harbour;
    harbour.HarbourId = r.ReadString();
    harbour.At = ReadPosition(r);
    harbour.Destination = ReadPosition(r);
    harbour.DestinationName = r.ReadString();
    return harbour;
  };
  Lookup(in, kHarbours, w.Harbour, read,
         [&](const HarbourRecord& r) { return r.At == w.WorldPosition; });
}

void FindDungeon(World& w) {
  common::RecordReader in(w.machine.Files().Read("Cave.DAT"));
  w.DungeonCount = in.ReadInt16();
  auto read = [](common::RecordReader& r) {
    DungeonRecord dungeon;
    dungeon.Tag = r.ReadString();
    dungeon.DungeonName = r.ReadString();
    dungeon.Entrance = ReadPosition(r);
    dungeon.Return = ReadPosition(r);
    dungeon.ScreenPrefix = r.ReadString();
    dungeon.DungeonLevel = r.ReadInt16();
    dungeon.RequiredNumber = r.ReadInt16();
    return dungeon;
  };
  Lookup(in, kDungeons, w.Dungeon, read,
         [&](const DungeonRecord& r) { return r.Entrance == w.WorldPosition; });
}

std::optional<ManorRecord> FindOwnedManor(common::Module& m, int16_t owner) {
  common::RecordReader in(m.machine.Files().Read("Manor.Dat"));
  for (int i = 1; i <= kManors; ++i) {
    ManorRecord record = ReadManor(in);
    if (record.OwnerNumber == owner) return record;
  }
  return std::nullopt;
}

}  // namespace world
