/*
 * Reads the sector maps and place tables once, in the constructor, and then answers lookups and
 * route searches from memory. RouteTo searches breadth-first over spots, asking Class what each
 * tile means and the harbour and dungeon tables where a ship or passage comes out. The lookups and
 * the harbour legs of a route hold pointers into the atlas's own vectors, so they are good only
 * while the atlas lives.
 */
#include "tests/replay/world_atlas.h"

#include <cstdio>
#include <deque>
#include <map>

#include "common/text_record.h"

namespace replay {

namespace {

constexpr int kSectors = 238, kSectorsPerRow = 14;

struct Direction {
  const char* key;
  int cellShift, sectorShift;
  bool (*onEdge)(int cell);
  int edgeShift;  // the cell's change when it crosses into the next sector
};
// A sector is 6 rows of 10 cells. Going up from cell 7 lands on cell 57 of the sector numbered 14
// lower; going right from cell 19 lands on cell 10 of the next sector.
constexpr Direction kDirections[] = {
    {"up", -10, -kSectorsPerRow, [](int c) { return c <= 9; }, 50},
    {"right", 1, 1, [](int c) { return c % 10 == 9; }, -9},
    {"down", 10, kSectorsPerRow, [](int c) { return c >= 50; }, -50},
    {"left", -1, -1, [](int c) { return c % 10 == 0; }, 9},
};

bool SameSpot(const common::Position& at, Spot spot) {
  return at.sector == spot.sector && at.cell == spot.cell;
}

bool IsPassage(const common::DungeonRecord& d) {
  // The two passages of the gate table: never closed, no question, no hand-over.
  return d.DungeonName == "Under Pass" || d.DungeonName == "Dungeon Pass";
}

}  // namespace

Spot SpotOf(const common::Position& at) {
  return {at.sector, at.cell};
}

WorldAtlas::WorldAtlas(const platform::GameFolder& files) {
  // Files count from 0 and sectors from 1: WORLD000.MAP holds sector 1, kept at index 0.
  for (int s = 0; s < kSectors; ++s) {
    char name[16];
    std::snprintf(name, sizeof name, "WORLD%03d.MAP", s);
    common::RecordReader in(files.Read(name));
    std::array<int16_t, 60> cells{};
    for (int16_t& code : cells) code = in.ReadInt16();
    sectors_.push_back(cells);
  }
  common::RecordReader towns(files.Read("Town.DAT"));
  for (int i = 0; i < common::kTownRecords; ++i) towns_.push_back(common::ReadTownRecord(towns));
  common::RecordReader manors(files.Read("Manor.DAT"));
  for (int i = 0; i < common::kManorRecords; ++i)
    manors_.push_back(common::ReadManorRecord(manors));
  common::RecordReader harbours(files.Read("Harbour.dat"));
  for (int i = 0; i < common::kHarbourRecords; ++i)
    harbours_.push_back(common::ReadHarbourRecord(harbours));
  common::RecordReader dungeons(files.Read("Cave.DAT"));
  // Cave.DAT has one integer ahead of its records; unless it is read off here, the records would
  // be read out of step.
  dungeons.ReadInt16();
  for (int i = 0; i < common::kDungeonRecords; ++i)
    dungeons_.push_back(common::ReadDungeonRecord(dungeons));
}

int16_t WorldAtlas::Code(Spot at) const {
  return sectors_.at(static_cast<size_t>(at.sector - 1)).at(static_cast<size_t>(at.cell));
}

const common::TownRecord* WorldAtlas::Town(std::string_view name) const {
  for (const auto& town : towns_)
    if (town.TownName == name) return &town;
  return nullptr;
}

const common::DungeonRecord* WorldAtlas::Dungeon(std::string_view name) const {
  for (const auto& dungeon : dungeons_)
    if (dungeon.DungeonName == name) return &dungeon;
  return nullptr;
}

const common::ManorRecord* WorldAtlas::ManorOf(int16_t owner) const {
  for (const auto& manor : manors_)
    if (manor.OwnerNumber == owner) return &manor;
  return nullptr;
}

// Each leg counts as one, be it a step, an edge, a ship or a passage, so a spot is first reached
// by the fewest legs. For each reached spot, came holds the spot before it and the leg between
// them.
std::optional<Route> WorldAtlas::RouteTo(Spot from, Spot goal, bool sail) const {
  std::map<Spot, std::pair<Spot, Leg>> came;
  std::deque<Spot> open{from};
  came[from] = {from, {}};
  while (!open.empty() && !came.count(goal)) {
    const Spot at = open.front();
    open.pop_front();
    for (const Direction& d : kDirections) {
      Leg leg{d.key, {}, Leg::Kind::Step, false, nullptr};
      if (d.onEdge(at.cell)) {
        // The maps agree along their edges: the walker arrives on a plain tile of the next sector.
        leg.kind = Leg::Kind::Edge;
        leg.to = {static_cast<int16_t>(at.sector + d.sectorShift),
                  static_cast<int16_t>(at.cell + d.edgeShift)};
        // Above the top row and below the bottom one there is no sector: up from sector 5 gives
        // -9.
        if (leg.to.sector < 1 || leg.to.sector > kSectors) continue;
      } else {
        const Spot target{at.sector, static_cast<int16_t>(at.cell + d.cellShift)};
        leg.to = target;
        switch (Class(target)) {
          case world::TileClass::Blocked:
            continue;
          case world::TileClass::Plain:
            leg.plain = true;
            break;
          case world::TileClass::Harbour:
            // The goal test comes before the sail test, so a harbour can be walked onto as the
            // goal even when ships are ruled out.
            if (target == goal) {
              leg.kind = Leg::Kind::Arrive;
              break;
            }
            if (!sail) continue;
            for (const auto& h : harbours_)
              if (SameSpot(h.At, target)) leg.harbour = &h;
            if (!leg.harbour) continue;
            leg.kind = Leg::Kind::Sail;
            leg.to = SpotOf(leg.harbour->Destination);
            break;
          case world::TileClass::Dungeon: {
            if (target == goal) {
              leg.kind = Leg::Kind::Arrive;
              break;
            }
            const common::DungeonRecord* passage = nullptr;
            for (const auto& dungeon : dungeons_)
              if (SameSpot(dungeon.Entrance, target) && IsPassage(dungeon)) passage = &dungeon;
            if (!passage) continue;
            leg.kind = Leg::Kind::Passage;
            leg.to = SpotOf(passage->Return);
            break;
          }
          default:
            // Any other tile class may only be the goal; the continue drops this direction, not
            // just the switch.
            if (!(target == goal)) continue;
            leg.kind = Leg::Kind::Arrive;
        }
      }
      if (came.count(leg.to)) continue;
      came[leg.to] = {at, leg};
      if (leg.kind != Leg::Kind::Arrive) open.push_back(leg.to);
    }
  }
  if (!came.count(goal)) return std::nullopt;
  Route route;
  // Goes back from the goal to the start, putting each leg in front. When from equals goal the
  // route is empty, not nullopt.
  for (Spot at = goal; !(at == from); at = came[at].first)
    route.insert(route.begin(), came[at].second);
  return route;
}

}  // namespace replay
