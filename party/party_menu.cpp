#include "party/party_menu.h"

#include <span>
#include <string>
#include <string_view>

#include "common/keys.h"
#include "common/menu.h"
#include "common/party_pictures.h"
#include "common/programs.h"
#include "common/save_slot_files.h"
#include "common/text.h"
#include "party/abilities_menu.h"
#include "party/items_menu.h"
#include "party/status_screen.h"

namespace party {

namespace {

enum class Action { Status, Items, Abilities, ViewMap, SaveAndQuit, Cancel };

struct Entry {
  std::string_view text;
  int16_t y;
  Action action;
};

constexpr Entry kWorldEntries[] = {
    {"STATUS", 41, Action::Status},         {"ITEMS", 51, Action::Items},
    {"ABILITIES", 61, Action::Abilities},   {"VIEW MAP", 71, Action::ViewMap},
    {"SAVE&QUIT", 81, Action::SaveAndQuit}, {"CANCEL", 91, Action::Cancel},
};
constexpr Entry kPlaceEntries[] = {
    {"STATUS", 45, Action::Status},       {"ITEMS", 55, Action::Items},
    {"ABILITIES", 65, Action::Abilities}, {"SAVE&QUIT", 75, Action::SaveAndQuit},
    {"CANCEL", 85, Action::Cancel},
};

std::span<const Entry> EntriesOf(const PartyMenuForm& form) {
  if (form.OffersViewMap()) return kWorldEntries;
  return kPlaceEntries;
}

// The leader first with the slot and the items, then the other five: every file the next program
// or the next run reads (an empty slot rewrites the SlotFile alone).
void SaveParty(common::Module& m) {
  common::LoadMember(m, 1);
  common::SaveMember(m, 1);
  common::SaveGame(m);
  common::SaveItems(m);
  for (int16_t k = 2; k <= 6; ++k) {
    common::LoadMember(m, k);
    common::SaveMember(m, k);
  }
}

}  // namespace

void PartyMenu(common::Module& m, const PartyMenuForm& form) {
  const std::span<const Entry> entries = EntriesOf(form);
  const auto count = static_cast<int16_t>(entries.size());
  common::DrawPartyMenuFrame(m);
  m.MenuChoice = 0;
  common::PollMenu(m, m.MenuChoice, count, [&] {
    for (int16_t i = 0; i < count; ++i)
      common::DrawText(m, entries[i].text, 120, entries[i].y, common::MenuEntry(i == m.MenuChoice));
  });

  switch (entries[m.MenuChoice].action) {
    case Action::Status:
      StatusScreen(m);
      return;
    case Action::Items:
      ItemsMenu(m, form);
      return;
    case Action::Abilities:
      AbilitiesMenu(m, form);
      return;
    case Action::ViewMap:
      SaveParty(m);
      common::StartProgram(m.machine, "Map.GAM");
    case Action::SaveAndQuit:
      SaveParty(m);
      // Back to the system: the text screen comes back, empty, as the game leaves it.
      m.machine.SetTextMode();
      common::EndGame();
    case Action::Cancel:
      return;
  }
}

}  // namespace party
