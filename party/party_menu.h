// The party menu that the space bar opens on the outdoor maps of the world, dungeon, town and
// home-castle programs: the status screen, the items and abilities menus, the world map (the world
// program only) and the end of the game with everything saved.
#pragma once

#include <cstdint>

#include "common/module.h"

// The state of the battles, held by the programs that fight; the town and the home castle carry
// none, and need not see it.
namespace battle {
struct BattleState;
}  // namespace battle

namespace party {

// MenuChoice of CANCEL in the world's form and in the place form. The menu leaves its picture on
// the screen: its caller redraws the map and opens it again until it was closed with CANCEL.
inline constexpr int16_t kWorldMenuCancel = 5, kPlaceMenuCancel = 4;

// The program the menu is opened in, and with it the form of the menu and of what it uses. The
// world's menu offers VIEW MAP; the others, the place form, do not. The world and the dungeon
// fight, and their items and abilities take the battle's form of the effects, on the battle state
// they hold; the town and the home castle take the field form. The home castle also prints the
// actor's AP after an ability.
class PartyMenuForm {
 public:
  static PartyMenuForm World(battle::BattleState& b) { return {Program::World, &b}; }
  static PartyMenuForm Dungeon(battle::BattleState& b) { return {Program::Dungeon, &b}; }
  static PartyMenuForm Town() { return {Program::Town, nullptr}; }
  static PartyMenuForm Home() { return {Program::Home, nullptr}; }

  bool OffersViewMap() const { return program_ == Program::World; }
  int16_t CancelEntry() const { return OffersViewMap() ? kWorldMenuCancel : kPlaceMenuCancel; }
  bool PrintsAp() const { return program_ == Program::Home; }
  // The battle state of the battle's form of the effects; null for the field form.
  battle::BattleState* Battle() const { return battle_; }

 private:
  enum class Program { World, Dungeon, Town, Home };
  PartyMenuForm(Program program, battle::BattleState* battle)
      : program_(program), battle_(battle) {}
  Program program_;
  battle::BattleState* battle_;
};

// Returns with MenuChoice the entry chosen (or 7, left by the items menu); never returns after
// VIEW MAP (the map viewer starts) or SAVE&QUIT (the game ends).
void PartyMenu(common::Module& m, const PartyMenuForm& form);

}  // namespace party
