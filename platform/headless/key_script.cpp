/*
 * Splits the script into tokens at blanks and turns them, in order, into a queue of steps. Each
 * token is tried as a key name first and then by its text, wait or snap prefix. A token that fits
 * nothing ends the parse with an exception, so the caller never gets part of a script.
 */
#include "platform/headless/key_script.h"

#include <charconv>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// The whole text must be one number that fits an int: "12x" fails because parsing ends before the
// x, and an empty text fails at once. A minus sign is accepted, so callers check the lower bound
// themselves.
bool Number(std::string_view text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool NamedKey(std::string_view token, Key& key) {
  static constexpr std::pair<std::string_view, Key> kNamed[] = {
      {"up", Key::Extended(scan::kUp)},
      {"down", Key::Extended(scan::kDown)},
      {"left", Key::Extended(scan::kLeft)},
      {"right", Key::Extended(scan::kRight)},
      {"enter", Key::Char(13)},
      {"space", Key::Char(32)},
      {"esc", Key::Char(27)},
      {"backspace", Key::Char(8)}};
  for (const auto& [name, value] : kNamed)
    if (token == name) return key = value, true;
  int n = 0;
  // F-keys count from 1 but the scan codes from the first key's own: "alt-f3" gives 104 + 3 - 1 =
  // 106.
  if (token.starts_with("alt-f") && Number(token.substr(5), n) && n >= 1 && n <= 10)
    return key = Key::Extended(static_cast<uint8_t>(scan::kAltF1 + n - 1)), true;
  if (token.starts_with("f") && Number(token.substr(1), n) && n >= 1 && n <= 10)
    return key = Key::Extended(static_cast<uint8_t>(scan::kF1 + n - 1)), true;
  // 0 is refused here because code 0 marks an extended key; "ext:" takes it.
  if (token.starts_with("chr:") && Number(token.substr(4), n) && n >= 1 && n <= 255)
    return key = Key::Char(static_cast<uint8_t>(n)), true;
  if (token.starts_with("ext:") && Number(token.substr(4), n) && n >= 0 && n <= 255)
    return key = Key::Extended(static_cast<uint8_t>(n)), true;
  return false;
}

}  // namespace

std::deque<ScriptStep> ParseKeyScript(std::string_view text) {
  std::deque<ScriptStep> steps;
  size_t pos = 0;
  while (pos < text.size()) {
    char c = text[pos];
    // A # opens a comment only where a token could start; inside one, as in "snap:a#1", it is an
    // ordinary character.
    if (c == '#') {
      while (pos < text.size() && text[pos] != '\n') ++pos;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++pos;
      continue;
    }
    size_t end = pos;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\r' &&
           text[end] != '\n')
      ++end;
    std::string_view token = text.substr(pos, end - pos);
    pos = end;
    Key key;
    int n = 0;
    if (NamedKey(token, key)) {
      steps.push_back({ScriptStep::Kind::Key, key, 0, {}});
    } else if (token.starts_with("text:") && token.size() > 5) {
      // One step for each character. A blank would end the token, so a space between words needs
      // the "space" token.
      for (char letter : token.substr(5))
        steps.push_back({ScriptStep::Kind::Key, Key::Char(static_cast<uint8_t>(letter)), 0, {}});
    } else if (token.starts_with("wait:") && Number(token.substr(5), n) && n >= 0) {
      steps.push_back({ScriptStep::Kind::Wait, {}, static_cast<double>(n), {}});
    } else if (token.starts_with("snap:") && token.size() > 5) {
      steps.push_back({ScriptStep::Kind::Snap, {}, 0, std::string(token.substr(5))});
    } else {
      throw std::invalid_argument("unknown key script token: " + std::string(token));
    }
  }
  return steps;
}

}  // namespace platform
