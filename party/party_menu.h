// The party menu that the space bar opens on the outdoor maps of the world, dungeon, town and
// home-castle programs: the status screen, the items and abilities menus, the world map (the world
// program only) and the end of the game with everything saved.
#pragma once

#include <cstdint>

#include "common/module.h"

namespace party {

// The program the menu is opened in. The world's form offers VIEW MAP; the others, the place form,
// do not. The world and dungeon programs use the battle's form of the effects, the town and home
// castle the field form; the home castle also prints the actor's AP after an ability.
enum class PartyMenuForm { World, Dungeon, Town, Home };

// MenuChoice of the form's CANCEL entry. The menu leaves its picture on the screen: its caller
// redraws the map and opens it again until the menu was closed with CANCEL.
constexpr int16_t CancelEntry(PartyMenuForm form) {
  return form == PartyMenuForm::World ? 5 : 4;
}

// Returns with MenuChoice the entry chosen (or 7, left by the items menu); never returns after
// VIEW MAP (the map viewer starts) or SAVE&QUIT (the game ends).
void PartyMenu(common::Module& m, PartyMenuForm form);

}  // namespace party
