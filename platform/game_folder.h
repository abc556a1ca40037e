// The files of the game folder. Every name is a plain DOS name (at most 8 + 3 characters, no path)
// matched without regard to case; anything else is refused with "Bad file name" and never reaches
// the file system. A whole-file rewrite goes through a temporary file and a rename over the
// file's existing spelling, so a stop in the middle leaves the old file or the new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// True for a name a DOS directory entry could hold: base of 1..8 and an optional extension of
// 1..3 characters out of letters, digits and ! # $ % & ' ( ) - @ ^ _ ` { } ~.
bool IsPlainDosName(std::string_view name);

class GameFolder {
 public:
  explicit GameFolder(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // The spelling on disk of the file the name means (exact spelling first, then the first match
  // regardless of case in sorted order), or nothing. Stops with "Bad file name" for a name that is
  // not a plain DOS name.
  std::optional<std::string> Resolve(std::string_view name) const;
  bool Exists(std::string_view name) const { return Resolve(name).has_value(); }

  // The whole content; "File not found" when missing.
  std::string Read(std::string_view name) const;
  // Replaces the whole file (creating it when missing). A failure while writing leaves the old
  // file as it was and stops with "Disk full".
  void Rewrite(std::string_view name, std::string_view content);
  // Adds to the end of the file, creating it when missing.
  void Append(std::string_view name, std::string_view content);
  // "File not found" when missing.
  void Delete(std::string_view name);
  // The path of an existing file ("File not found" when missing), for starting a program.
  std::filesystem::path PathOf(std::string_view name) const;

  // For tests of the rewrite: the next rewrite fails after this many bytes as if the disk were
  // full.
  void FailNextRewriteAfter(size_t bytes) { failAfter_ = bytes; }

 private:
  std::string SpellingFor(std::string_view name) const;
  std::filesystem::path root_;
  std::optional<size_t> failAfter_;
};

}  // namespace platform
