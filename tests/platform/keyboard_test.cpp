/*
 * Checks the buffer between typed keys and the game's polls: a queue of at most fifteen keys that
 * come out as strings, one byte for a character and two for an extended key. Typed keys and
 * repeats of a held key follow different rules for getting in and for being removed.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

namespace {

using platform::Key;
using platform::KeyBuffer;

TEST(KeyBuffer, HoldsFifteenKeysInOrderAndDropsNewOnesWhenFull) {
  KeyBuffer keys;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(keys.Push(Key::Char(static_cast<uint8_t>('a' + i))));
  EXPECT_FALSE(keys.Push(Key::Char('z')));
  EXPECT_EQ(keys.Size(), 15u);
  EXPECT_EQ(keys.Pop(), "a");
  EXPECT_TRUE(keys.Push(Key::Extended(platform::scan::kUp)));
  std::string rest;
  while (!keys.Empty()) rest += keys.Pop();
  // The 16 bytes are the 14 letters b to o and the two of the arrow, which took the place freed by
  // the a.
  EXPECT_EQ(rest, std::string("bcdefghijklmno\0H", 16));  // the dropped z never arrives
  EXPECT_EQ(keys.Pop(), "");
}

TEST(KeyBuffer, ARepeatEntersOnlyAnEmptyBufferAndLeavesWhenItsKeyIsUp) {
  constexpr uint32_t kHeld = 82, kOther = 81;
  const Key up = Key::Extended(platform::scan::kUp);
  KeyBuffer keys;
  EXPECT_TRUE(keys.PushRepeat(up, kHeld));
  EXPECT_FALSE(keys.PushRepeat(up, kHeld));  // one waits already
  EXPECT_TRUE(keys.Push(up));                // typed, even the held key itself
  EXPECT_TRUE(keys.Push(Key::Char('a')));
  // A repeat is tied to the number it was pushed with, so the release of another key leaves it
  // waiting.
  keys.DropRepeats(kOther);
  EXPECT_EQ(keys.Size(), 3u);
  keys.DropRepeats(kHeld);
  std::string rest;
  while (!keys.Empty()) rest += keys.Pop();
  // Only the repeat is gone. The typed arrow stays although its text is the same.
  EXPECT_EQ(rest, std::string("\0Ha", 3));
}

TEST(KeyBuffer, AKeyIsOneCharacterOrZeroAndTheScanCode) {
  EXPECT_EQ(Key::Char(13).Text(), "\r");
  EXPECT_EQ(Key::Char(' ').Text(), " ");
  EXPECT_EQ(Key::Extended(80).Text(), std::string("\0P", 2));
  EXPECT_EQ(Key::Extended(platform::scan::kAltF1 + 8).Text(), std::string("\0p", 2));
}

}  // namespace
