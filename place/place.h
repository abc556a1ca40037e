// The state that the town and home-castle programs share with the routines of their places: the
// tile set, the screen on display, the walker and the kind of building or store being visited.
// Each program's own state derives from it and says what its place is called and which outdoor
// map its buildings stand on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/module.h"

namespace place {

// The table of picture names a program carries for the TileCodes of its maps.
enum class TileSet { Town, Home, Scene };

// The people's talk of the town program, and the fuller one of the castle: the castle's own
// people, their speech from the leader's own files, one more completed first line.
enum class TalkForm { Town, Castle };

// What the programs' forms of the shared routines differ in.
struct PlaceForm {
  TileSet tiles = TileSet::Town;
  // The castle has no stores: its walkers open nothing on a store's code and refuse the
  // storekeeper's cell.
  bool hasStores = true;
  TalkForm talk = TalkForm::Town;
};

inline constexpr PlaceForm kTownForm{TileSet::Town, true, TalkForm::Town};
inline constexpr PlaceForm kHomeForm{TileSet::Home, false, TalkForm::Castle};

struct Place : common::Module {
  Place(platform::Machine& machine, std::string_view moduleName, PlaceForm form)
      : Module(machine, moduleName), form(form) {}
  virtual ~Place() = default;

  // Drawn at (130, 1) over every screen: the town's name, the castle's caption.
  virtual std::string_view PlaceName() const = 0;
  // The map of the outdoor screen the buildings stand on, where a walker leaving one goes back to.
  virtual std::string OutdoorMapFile() const = 0;

  const PlaceForm form;
  std::string CurrentMapFile;
  common::Position Walker;  // its cell and the figure's top-left pixel (no sector)
  int16_t WalkLoop = 0;
  // The stock of the store being visited: "Items", "Weapon" or "Armour".
  std::string StoreKind;
  // The kind of person spoken to: the kind word of the building being visited, or on the castle's
  // screens the castle's people. It names the SpeechFile.
  std::string SpeechKind;
  // The castle's talk only: put before SpeechKind in the SpeechFile's name, so that the castle's
  // people speak from the leader's own files. Empty at the start and inside every building.
  std::string SpeechPrefix;
};

}  // namespace place
