// The state every program of the game carries: one object, created when the program starts and
// destroyed when it ends, so every field starts at zero or empty. Each program's own state
// derives from it; routines shared by several programs take it by reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "common/table.h"
#include "platform/machine.h"

namespace common {

// One picture buffer holding a SpriteBlock (16-bit width in bits, 16-bit height, the rows).
class PictureBuffer {
 public:
  static constexpr size_t kStandardBytes = 1932;  // 966 16-bit elements: a 31 x 31 figure fits
  explicit PictureBuffer(size_t capacity = kStandardBytes) : bytes_(capacity, 0) {}

  size_t Capacity() const { return bytes_.size(); }
  // The bytes loaded or captured last; a block is drawn only from these.
  std::span<const uint8_t> Block() const { return {bytes_.data(), loaded_}; }
  std::span<uint8_t> Storage() { return bytes_; }
  void SetLoaded(size_t bytes) { loaded_ = bytes; }

 private:
  std::vector<uint8_t> bytes_;
  size_t loaded_ = 0;
};

// A walker's place on a screen: the world program's WorldPosition (with its sector), or the
// walker of a town, castle, dungeon or scene (sector unused).
struct Position {
  int16_t sector = 0;
  int16_t cell = 0;
  int16_t x = 0;
  int16_t y = 0;
  bool operator==(const Position&) const = default;
};

struct MemberRecord {
  int16_t HP = 0, MaxHP = 0, AP = 0, MaxAP = 0;
  int16_t Intelligence = 0, Agility = 0, Attack = 0, Defence = 0;
  std::string Weapon, Armour;
  int32_t Exp = 0;
  int16_t Level = 0;
  int32_t Gold = 0;  // only the leader's counts: it is the party's gold
  int32_t NextExp = 0;
  int16_t WeaponKind = 0;
  bool operator==(const MemberRecord&) const = default;
};

// Fixed-width fields: a value stored is cut or filled up with blanks to the width.
struct CharacterRecord {
  static constexpr size_t kNameWidth = 8, kPictureWidth = 12, kStemWidth = 8;
  std::string Name = std::string(kNameWidth, ' ');
  std::string RightPicture = std::string(kPictureWidth, ' ');
  std::string RightMask = std::string(kPictureWidth, ' ');
  std::string LeftPicture = std::string(kPictureWidth, ' ');
  std::string LeftMask = std::string(kPictureWidth, ' ');
  int16_t PageCount = 0;
  std::string Stem = std::string(kStemWidth, ' ');
};

// The value cut or padded with blanks to the field's width.
std::string FixedWidth(std::string_view value, size_t width);
// A field without its trailing blanks, as file names are built from it.
std::string Trimmed(std::string_view field);

struct Inventory {
  Table<std::string, 0, 12> Names;
  Table<int16_t, 0, 12> Counts;
};

using SavedPaletteTable = std::array<std::array<int16_t, 3>, 256>;

// The save slot's state in memory: the PartyLine and WorldPosition of the SlotFile, the one member
// record loaded, the inventory and the ability names of the member looked up last.
struct SlotState {
  Table<int16_t, 1, 6> PartyLine;
  Position WorldPosition;
  MemberRecord LoadedMember;
  Inventory Items;
  Table<std::string, 1, 6> AbilityNames;
};

// The character table and what its lookups leave behind.
struct CharacterLookups {
  Table<CharacterRecord, 1, 17> CharacterTable;
  std::string MemberName;
  int16_t PartySize = 0;
  std::string EffectStem;
};

// The picture buffers, each one SpriteBlock, and the fade target.
struct PictureBuffers {
  PictureBuffer WalkerPicture, WalkerMask, TileBuffer, FigurePicture, FigureMask;
  PictureBuffer EnemyPicture, EnemyMask, BackgroundSave;
  SavedPaletteTable SavedPalette{};
};

// The screen on display: the codes of its 60 cells, the drawing point of tiles, effects and menus
// (x, y), and the top of the dialogue panel drawn last.
struct ScreenState {
  Table<int16_t, 0, 59> CellTable;
  Position EffectPosition;
  int16_t PanelTop = 0;
};

// The menus and the choosers of a member or an enemy, shared by the party menus and the battle: a
// chooser that is cancelled sets CancelFlag, and its caller tests it and sets it back to 0; a menu
// that used nothing sets NothingDone.
struct ChoiceState {
  int16_t MenuChoice = 0, AbilityChoice = 0, Actor = 0, Target = 0;
  int16_t CancelFlag = 0, ReviveMode = 0, FieldUse = 0, NothingDone = 0;
  std::string ChosenAbility, UsedName, ChosenItem;
};

// The calibrated delay's count of passes and the tick it saw last.
struct DelayState {
  int32_t Passes = 0;
  int16_t TickSeen = 0;
};

struct Module : SlotState, CharacterLookups, PictureBuffers, ScreenState, ChoiceState, DelayState {
  Module(platform::Machine& machine, std::string_view moduleName)
      : machine(machine), module(moduleName) {}
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  platform::Machine& machine;
  std::string module;  // "ZORV", "TOWN", ...
  Random random;
};

}  // namespace common
