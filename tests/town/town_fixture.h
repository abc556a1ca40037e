// The town "Testburg" of the place tests' folder, named by the PlaceRequest, and the town program
// started on it: its state kept for the test to look at, or run as "Town.GAM" through the game's
// hand-over with a world program that ends the game as soon as it starts.
#pragma once

#include <memory>
#include <string_view>

#include "tests/place/place_fixture.h"
#include "town/town_state.h"

namespace town_test {

using place_test::Cells;
using place_test::ScreenOf;

class TownTest : public place_test::PlaceTest {
 protected:
  TownTest();
  // "Testburg.MAP", the town's map.
  void WriteTown(const Cells& cells) const { WriteMap("Testburg.MAP", cells); }
  // The town program's main code on a fresh machine until the key script is used up (a hand-over
  // or a run-time error goes on to the caller).
  town::Town& RunUntilKeysEnd(std::string_view keys);
  // "Town.GAM" and the programs it hands over to; returns the exit code.
  int RunAsTownProgram(std::string_view keys);

 private:
  std::unique_ptr<town::Town> town_;
};

}  // namespace town_test
