/*
 * Moves an outline over a party grid until Enter falls on an acceptable member. BackgroundSave
 * holds the pixels under the outline and EffectPosition tells where they belong, so StartCursor
 * must fill both before the first DrawCursor, and nothing else may load that buffer while a
 * chooser runs.
 */
#include "common/member_choosers.h"

#include <string>

#include "common/keys.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/slot_grid.h"

namespace common {

namespace {

Position CellOfSlot(int16_t slot, int16_t gridLeft) {
  return {0, 0, SlotX(slot, gridLeft), SlotY(slot)};
}

void PutBackUnderCursor(Module& m) {
  DrawPicture(m, m.EffectPosition.x, m.EffectPosition.y, m.BackgroundSave, platform::BlockOp::Copy);
}

// The outline of the slot's cell, over the background it saves first.
void DrawCursor(Module& m, int16_t slot, int16_t gridLeft) {
  // This comes before the capture: if the slot has not changed, the capture would otherwise save
  // the outline itself as background.
  PutBackUnderCursor(m);
  const Position at = CellOfSlot(slot, gridLeft);
  CapturePicture(m, at.x, at.y, at.x + 30, at.y + 30, m.BackgroundSave);
  m.machine.Screen().Box(at.x, at.y, at.x + 30, at.y + 30, 150);
  m.EffectPosition.x = at.x;
  m.EffectPosition.y = at.y;
}

// Keys not in the list are used up without effect; ChooseActor leaves out the space bar, so it
// cannot cancel.
std::string WaitForKnownKey(Module& m, std::initializer_list<std::string_view> known) {
  for (;;) {
    const std::string key = UpperCased(m.machine.WaitKey());
    for (std::string_view k : known)
      if (key == k) return key;
  }
}

// On entry the cursor stands on slot 1 with the background of its cell saved, so that the first
// pass puts back what was just taken and changes nothing.
void StartCursor(Module& m, int16_t gridLeft) {
  const Position first = CellOfSlot(1, gridLeft);
  m.EffectPosition.x = first.x;
  m.EffectPosition.y = first.y;
  CapturePicture(m, first.x, first.y, first.x + 30, first.y + 30, m.BackgroundSave);
}

}  // namespace

void ChooseTarget(Module& m) {
  constexpr int16_t kRightGrid = 190;
  m.Target = 1;
  StartCursor(m, kRightGrid);
  for (;;) {
    DrawCursor(m, m.Target, kRightGrid);
    const std::string key =
        WaitForKnownKey(m, {kUpKey, kDownKey, kLeftKey, kRightKey, kEnterKey, kSpaceKey});
    if (key == kSpaceKey) {
      m.CancelFlag = 1;
      m.ReviveMode = 0;
      return;
    }
    if (key != kEnterKey) {
      m.Target = SlotAfter(m.Target, key);
      continue;
    }
    // The outline goes before the member is tested, so an accepted cell is left without it; after
    // a refusal the next pass draws it again.
    PutBackUnderCursor(m);
    // The cursor can stand beyond the party: with PartySize 3, Enter on slot 4 is refused before
    // any member is loaded.
    if (m.Target > m.PartySize) continue;
    LoadMember(m, m.Target);
    const bool dead = m.LoadedMember.HP <= 0;
    // ReviveMode 1 accepts only HP of 0 or less, any other value only HP above 0. It stays set on
    // this return.
    if (m.ReviveMode == 1 ? dead : !dead) return;
  }
}

void ChooseActor(Module& m) {
  constexpr int16_t kLeftGrid = 10;
  m.Actor = 1;
  StartCursor(m, kLeftGrid);
  for (;;) {
    DrawCursor(m, m.Actor, kLeftGrid);
    const std::string key = WaitForKnownKey(m, {kUpKey, kDownKey, kLeftKey, kRightKey, kEnterKey});
    if (key != kEnterKey) {
      m.Actor = SlotAfter(m.Actor, key);
      continue;
    }
    PutBackUnderCursor(m);
    if (m.Actor > m.PartySize) continue;
    LoadMember(m, m.Actor);
    if (m.LoadedMember.HP > 0) return;
  }
}

}  // namespace common
