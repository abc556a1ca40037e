#include "home/walk_home.h"

#include <string>

#include "common/keys.h"
#include "common/party_pictures.h"
#include "common/programs.h"
#include "common/save_slot_files.h"
#include "common/walker.h"
#include "home/party_menu_call.h"
#include "place/buildings.h"
#include "place/party_menu_loop.h"
#include "place/talk.h"

namespace home {

namespace {

struct CastlePersonCode {
  int16_t first, last;
  std::string_view speechKind;
};

// In the order the walker tests them.
constexpr CastlePersonCode kCastlePeople[] = {
    {63, 63, "Guard"},
    {58, 58, "King"},
    {59, 62, "Castle"},
    {40, 40, "Peasant"},
};

// True when the walker has crossed into another screen of the castle.
bool Walk(Home& h, place::Direction d) {
  const place::Move move = place::MoveOf(d, h.Walker.cell);
  if (move.onEdge) {
    const Crossing next = CrossingOf(d, h.HomeScreen, h.Walker.cell);
    // Nothing is written first: every healing and revival was saved when it happened, and the
    // SlotFile holds the manor's place in the world, where the world puts the walker again.
    if (next.screen > 8) common::StartProgram(h.machine, "Zorv.gam");
    // The top of the first row and the left of screen 0 lead to no screen of the castle: the
    // walker stays, as at a wall.
    if (next.screen < 0) return false;
    h.HomeScreen = next.screen;
    h.Walker.cell = next.cell;
    return true;
  }
  const int16_t code = h.CellTable[move.target];
  if (const auto person = CastlePerson(code)) {
    h.SpeechKind = *person;
    SetSpeechPrefix(h);
    place::Talk(h);
    return false;
  }
  if (!WalkableInCastle(code)) return false;
  common::WalkOnto(h, h.Walker, d, move);
  // A building opens only once the walk onto it is done; the castle has no stores.
  if (const auto building = place::FindBuilding(h.form, code)) place::OpenBuilding(h, *building);
  return false;
}

}  // namespace

Crossing CrossingOf(place::Direction d, int16_t screen, int16_t cell) {
  return common::CrossingOf(d, screen, cell, 3);
}

std::optional<std::string_view> CastlePerson(int16_t code) {
  for (const CastlePersonCode& p : kCastlePeople)
    if (code >= p.first && code <= p.last) return p.speechKind;
  return std::nullopt;
}

bool WalkableInCastle(int16_t code) {
  return code >= 1 && code <= 27;
}

void SetSpeechPrefix(Home& h) {
  common::LoadMember(h, 1);
  // The first character alone, then its trailing blanks removed: a Name that begins with a blank
  // gives no prefix.
  h.SpeechPrefix = common::Trimmed(h.CharacterTable[h.PartyLine[1]].Name.substr(0, 1));
}

void WalkHome(Home& h) {
  h.WalkLoop = 1;
  common::PlaceWalker(h, h.Walker);
  for (;;) {
    const std::string key = common::ReadUpperKey(h.machine);
    if (const auto d = place::DirectionOfKey(key)) {
      if (Walk(h, *d)) return;
    } else if (key == common::kSpaceKey) {
      place::UsePartyMenu(h, &OpenPartyMenu, kPartyMenuCancel);
    }
  }
}

}  // namespace home
