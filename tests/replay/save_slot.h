// The save slot in play as its files stand: the party, where it is, each member's record, the
// inventory and the story's progress. Read from the folder while the player looks, or from the
// files kept at a hand-over.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/module.h"
#include "platform/game_folder.h"

namespace replay {

struct Member {
  int16_t character = 0;   // CharacterNumber
  std::string name, stem;  // as the CharacterTable gives them, without trailing blanks
  common::MemberRecord record;
};

struct SaveSlot {
  using Reader = std::function<std::optional<std::string>(std::string_view name)>;
  // characters: "Init.DAT"; read gives a file of the slot (nothing when missing).
  SaveSlot(const std::string& characters, const Reader& read);
  explicit SaveSlot(const platform::GameFolder& files);

  int16_t number = 0;
  std::array<int16_t, 6> partyLine{};
  common::Position at;
  std::vector<Member> members;  // the party in slot order
  std::array<std::string, 13> itemNames;
  std::array<int16_t, 13> itemCounts{};
  std::array<int16_t, 8> story{};  // SV1..SV8

  const common::MemberRecord& Leader() const { return members.at(0).record; }
  int16_t Count(std::string_view item) const;
};

}  // namespace replay
