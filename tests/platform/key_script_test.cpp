/*
 * Checks the key script language from both ends: as the key strings a machine's poll returns, and
 * as the errors the parser throws. Scripts that should work run through a headless backend and
 * machine until RunEnded, so the expected lists hold what a game would receive, without waits and
 * snapshots. Scripts that should fail go straight to the parser.
 */
#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "platform/runtime_error.h"
#include "tests/support/temp_game_folder.h"

namespace {

using platform::HeadlessBackend;
using platform::HeadlessOptions;

// The braces build a string of exactly two characters, so the zero byte in front is kept.
std::string Extended(int scan) {
  return std::string{'\0', static_cast<char>(scan)};
}

// The keys the game's poll gives for the script, until the script is used up.
std::vector<std::string> KeysOf(const std::string& script) {
  testing_support::TempGameFolder folder;
  HeadlessBackend backend(HeadlessOptions{script, 12 * 3600.0, folder.Path()});
  platform::Machine machine(backend, folder.Path());
  std::vector<std::string> keys;
  testing::internal::CaptureStderr();
  try {
    // Only the exception leaves this loop; the key list is complete by then.
    for (;;) keys.push_back(machine.PollKey());
  } catch (const platform::RunEnded&) {
  }
  testing::internal::GetCapturedStderr();
  return keys;
}

TEST(KeyScript, EveryKindOfTokenGivesThePcKeyCodes) {
  struct Case {
    const char* script;
    std::vector<std::string> keys;
  };
  // Function keys count up from 59, and from 104 with Alt, so F10 is 68 or 113. Codes for chr run
  // from 1 to 255, while ext also takes 0.
  const Case cases[] = {
      {"up down left right", {Extended(72), Extended(80), Extended(75), Extended(77)}},
      {"enter space esc backspace", {"\r", " ", "\x1b", "\b"}},
      {"f1 f2 f10", {Extended(59), Extended(60), Extended(68)}},
      {"alt-f1 alt-f4 alt-f10", {Extended(104), Extended(107), Extended(113)}},
      {"chr:65 chr:1 chr:255", {"A", "\x01", "\xff"}},
      {"ext:71 ext:0", {Extended(71), Extended(0)}},
      {"text:Ab1#", {"A", "b", "1", "#"}},
      {"wait:250 enter snap:menu up", {"\r", Extended(72)}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeysOf(c.script), c.keys) << c.script;
}

TEST(KeyScript, WhiteSpaceLineEndsAndCommentsSeparateTokens) {
  // A comment runs to the end of its line, so "down left" and "space" give no keys. Within a
  // token, as in text:Ab1# above, the # is an ordinary character.
  EXPECT_EQ(KeysOf("  up\t# down left\r\n\n# a whole line\nenter #space\n  right"),
            (std::vector<std::string>{Extended(72), "\r", Extended(77)}));
  EXPECT_TRUE(platform::ParseKeyScript("# nothing but a comment\n\n").empty());
}

TEST(KeyScript, UnknownTokensAreRefusedByName) {
  for (const char* token :
       {"jump", "UP", "f0", "f11", "alt-f0", "alt-f11", "chr:0", "chr:256", "chr:12x", "ext:256",
        "ext:-1", "wait:-5", "wait:", "wait:1.5", "text:", "snap:"}) {
    try {
      // Good tokens on both sides make sure the message names the bad one and not merely the first
      // or last.
      platform::ParseKeyScript(std::string("enter ") + token + " enter");
      ADD_FAILURE() << token << " was accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(token), std::string::npos) << error.what();
    }
  }
}

}  // namespace
