/*
 * Types the way from the logo to a new or continued game, checking for a known text at the menus
 * so that a wrong screen fails there.
 */
#include "tests/replay/title_moves.h"

#include <string>

#include "tests/replay/screen_reading.h"

namespace replay {

namespace {

void ToTitleMenu(Player& p) {
  p.Snap("logo");
  p.Press("enter");
  p.Snap("presents");
  p.Press("enter");
  // The menu draws its entries after its first poll.
  p.Look();
  if (!Shows(p.Screen(), "BEGIN GAME", 18, 150, 30)) p.Fail("no title menu");
  p.Snap("title");
}

void ChooseSlot(Player& p, int slot) {
  p.Look();
  if (!Shows(p.Screen(), "GAME 1", 28, 53, 30)) p.Fail("no slot menu");
  p.Snap("slots");
  // The cursor is taken to start on slot 1: slot 3 needs two presses, slot 1 none.
  for (int i = 1; i < slot; ++i) p.Press("down");
  p.Press("enter");
}

}  // namespace

void BeginGame(Player& p, int slot) {
  ToTitleMenu(p);
  p.Press("enter");  // BEGIN GAME
  if (!Shows(p.Screen(), "SELECT YOUR CHARACTER", 70, 1, 30)) p.Fail("no character selection");
  p.Snap("select");
  p.Press("enter");  // the hero, shown first
  ChooseSlot(p, slot);
  p.Snap("created");
  p.Press("enter");
}

void ContinueGame(Player& p, int slot) {
  ToTitleMenu(p);
  p.Press("down");
  p.Press("enter");  // CONTINUE
  ChooseSlot(p, slot);
}

}  // namespace replay
