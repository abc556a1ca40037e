/*
 * Writes one map file for each of the 238 world sectors and four text tables of places, each table
 * built in its own RecordWriter and saved under a fixed name. The world must be complete
 * beforehand, since everything is read from it and nothing in it is changed here.
 */
#include "content/tables/place_tables.h"

#include <cstdio>

#include "common/text_record.h"

namespace content {

namespace {

void Position(common::RecordWriter& w, WorldCell c) {
  const auto p = PositionOf(c);
  w.Int(p.sector).Int(p.cell).Int(p.x).Int(p.y);
}

}  // namespace

void WriteWorldMaps(const std::filesystem::path& gameDir, const World& world) {
  // Sectors count from 1 but file names from 0, so sector 1 becomes WORLD000.MAP and sector 238
  // becomes WORLD237.MAP.
  for (int s = 1; s <= 238; ++s) {
    char name[24];
    std::snprintf(name, sizeof name, "WORLD%03d.MAP", s - 1);
    WriteGameFile(gameDir, name, MapFileText(world.Sector(s)));
  }
}

void WritePlaceTables(const std::filesystem::path& gameDir, const World& world) {
  {
    common::RecordWriter w;
    for (const auto& t : world.towns) {
      w.Str("Town");
      Position(w, t.at);
      w.Str(t.name).EndLine();
    }
    WriteGameFile(gameDir, "Town.DAT", w.Text());
  }
  {
    common::RecordWriter w;
    for (const auto& m : world.manors) {
      w.Str("Manor");
      Position(w, m.at);
      w.Str(m.castleName).Int(m.owner).Str(m.screenStem).EndLine();
    }
    WriteGameFile(gameDir, "Manor.DAT", w.Text());
  }
  {
    common::RecordWriter w;
    for (const auto& h : world.harbours) {
      w.Str(std::string(1, h.id));
      Position(w, h.at);
      Position(w, h.destination);
      w.Str(h.destinationName).EndLine();
    }
    WriteGameFile(gameDir, "Harbour.dat", w.Text());
  }
  {
    common::RecordWriter w;
    // Of the four tables, only this one starts with a record that gives the number of rows.
    w.Int(static_cast<int64_t>(world.dungeons.size())).EndLine();
    for (const auto& d : world.dungeons) {
      w.Str(d.tag).Str(d.name);
      Position(w, d.at);
      Position(w, d.back);
      w.Str(d.prefix).Int(d.level).Int(d.required).EndLine();
    }
    WriteGameFile(gameDir, "Cave.DAT", w.Text());
  }
}

}  // namespace content
