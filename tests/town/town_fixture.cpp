/*
 * Writes a town of code 1 cells and its request file, then runs the town code directly or through
 * the program table.
 */
#include "tests/town/town_fixture.h"

#include "common/programs.h"
#include "town/program.h"
#include "town/town_main.h"

namespace town_test {

TownTest::TownTest() {
  Write("TownName.Dat", "\"Testburg\"\r\n");
  WriteTown(ScreenOf(1));
  Write("Zorv.gam", "");
}

town::Town& TownTest::RunUntilKeysEnd(std::string_view keys) {
  // The earlier state goes first; the new one stays valid until the next run.
  town_.reset();
  town_ = std::make_unique<town::Town>(StartMachine(keys));
  Runs([this] { town::TownMain(*town_); });
  return *town_;
}

int TownTest::RunAsTownProgram(std::string_view keys) {
  town_.reset();
  const common::Program programs[] = {
      {"Town.GAM", "TOWN", &town::Run},
      {"Zorv.GAM", "ZORV", +[](platform::Machine&) {}},
  };
  return common::RunGame(StartMachine(keys), programs, "Town.GAM");
}

}  // namespace town_test
