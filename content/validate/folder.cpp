/*
 * Lists a game folder once, under lower-case names, and reads its files on request as bytes, text
 * record items or map codes. Checker's constructor builds the list and later lookups go through
 * it, so a file added afterwards is not seen. Each layer builds on the one below: MapCodes on
 * Items, Items on Bytes. Problems gather in one list instead of stopping the run, so callers must
 * cope with empty or shortened results.
 */
#include "content/validate/folder.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "common/text_record.h"
#include "platform/runtime_error.h"

namespace content::validate {

std::string Lower(std::string s) {
  for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

std::optional<int64_t> Number(const std::string& item) {
  int64_t v = 0;
  const char* end = item.data() + item.size();
  auto [p, ec] = std::from_chars(item.data(), end, v);
  // The whole item must be one integer in range: "12a", "+5" and a value too large for 64 bits all
  // give nothing.
  if (ec != std::errc() || p != end || item.empty()) return std::nullopt;
  return v;
}

Checker::Checker(const std::filesystem::path& dir, ValidateOptions options)
    : dir_(dir), options_(options) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    const auto name = e.path().filename().string();
    const auto key = Lower(name);
    if (files_.count(key)) Fail(name, "two files whose names differ only in case");
    files_[key] = e.path();
  }
  if (ec) Fail(dir.string(), "the game folder cannot be read");
}

std::vector<std::string> Checker::FileNames() const {
  std::vector<std::string> names;
  for (const auto& [key, path] : files_) names.push_back(path.filename().string());
  return names;
}

bool Checker::Exists(const std::string& name) const {
  return files_.count(Lower(name)) > 0;
}

std::optional<std::string> Checker::Bytes(const std::string& name) const {
  auto it = files_.find(Lower(name));
  if (it == files_.end()) return std::nullopt;
  std::ifstream in(it->second, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Checker::Items(const std::string& name) {
  auto bytes = Bytes(name);
  if (!bytes) {
    Fail(name, "missing");
    return {};
  }
  std::vector<std::string> items;
  common::RecordReader r(*bytes);
  try {
    while (!r.AtEnd()) items.push_back(r.ReadString());
  } catch (const platform::RuntimeError& e) {
    // Items read before the damage are kept, so the caller may get a short list rather than an
    // empty one.
    Fail(name, std::string("not in text record form: ") + e.what());
  }
  return items;
}

std::vector<std::string> Checker::Lines(const std::string& name) {
  return Items(name);
}

std::vector<int> Checker::MapCodes(const std::string& name) {
  const auto items = Items(name);
  if (items.empty()) return {};
  std::vector<int> codes;
  for (const auto& i : items) {
    auto v = Number(i);
    if (!v) {
      Fail(name, "a map cell that is no number");
      return {};
    }
    codes.push_back(static_cast<int>(*v));
  }
  if (codes.size() < 60) {
    Fail(name, "a map needs 60 cells");
    return {};
  }
  // Items beyond the 60th are cut off without a problem, but they must still be numbers, since all
  // were converted above.
  codes.resize(60);
  return codes;
}

void Checker::NeedPicture(const std::string& file, const std::string& user) {
  if (options_.pictures && !Exists(file)) Fail(file, "missing picture, named by " + user);
}

void Checker::NeedSprite(const std::string& stem, const std::string& user) {
  NeedPicture(stem + ".SPR", user);
  NeedPicture(stem + ".MSK", user);
}

}  // namespace content::validate
