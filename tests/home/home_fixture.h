// The castle "Fasdar" in the place tests' folder: the PlaceRequest names it and the stem "Test" of
// its nine screens, each of grass unless a test writes it otherwise; and the castle program
// started on it, its state kept for the test to look at, or run as "Home.GAM" through the game's
// hand-over with a world program that ends the game as soon as it starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "home/home_state.h"
#include "tests/place/place_fixture.h"

namespace home_test {

using place_test::Cells;
using place_test::ScreenOf;

// The colour of a code's picture on the castle's screens: the castle's own pictures (walls, beds,
// people) have colours of their own, the others the town's.
uint8_t CastleTileColour(int16_t code);

class HomeTest : public place_test::PlaceTest {
 protected:
  HomeTest();
  // "Test<screen>.MAP", one of the castle's screens.
  void WriteScreen(int16_t screen, const Cells& cells) const;
  // A SpeechFile of eight pages, each of them this first line, then "<file> <page>".
  void WriteSpeech(std::string_view file, std::string_view first = "Greetings.") const;
  // The castle program's main code on a fresh machine until the key script is used up (a
  // hand-over or a run-time error goes on to the caller).
  home::Home& RunUntilKeysEnd(std::string_view keys);
  // The castle set up as its start-up leaves it, but with the walker on this screen and cell; then
  // the castle walker until the key script is used up. Returns true when it returned.
  bool WalkFrom(int16_t screen, int16_t cell, std::string_view keys);
  // "Home.GAM" and the programs it hands over to; returns the exit code.
  int RunAsHomeProgram(std::string_view keys);
  home::Home& Castle() { return *home_; }

 private:
  std::unique_ptr<home::Home> home_;
};

}  // namespace home_test
