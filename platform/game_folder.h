// The files of the game folder, the only place the game reads and writes. Every name is a plain
// DOS name (at most 8 + 3 characters, no path) matched without regard to case; anything else is
// refused with "Bad file name" and never reaches the file system. Every spelling of a name means
// the same entry: of those whose names differ only in case, the first in byte order. A link is
// followed only while it stays inside the folder; a directory, a device or a link that leads out
// is no file of the game ("Path/File access error"). A whole-file rewrite goes through a
// temporary file and a rename over the entry's spelling, so a stop in the middle leaves the old
// file or the new one, and after a stop the next program start removes what was left behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_descriptor.h"
#include "platform/file_reader.h"
#include "platform/folder_entry.h"
#include "platform/folder_listing.h"

namespace platform {

// True for a name a DOS directory entry could hold: base of 1..8 and an optional extension of
// 1..3 characters out of letters, digits and ! # $ % & ' ( ) - @ ^ _ ` { } ~.
bool IsPlainDosName(std::string_view name);

class GameFolder {
 public:
  explicit GameFolder(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // The spelling on disk of the entry the name means, or nothing. Stops with "Bad file name"
  // for a name that is not a plain DOS name.
  std::optional<std::string> Resolve(std::string_view name) const;
  // True when the name means a file the game can read.
  bool Exists(std::string_view name) const;

  // The file opened for reading from its start ("File not found" when missing).
  FileReader Open(std::string_view name) const;
  // The whole content; "File not found" when missing.
  std::string Read(std::string_view name) const;
  // Replaces the whole file (creating it when missing). A failure while writing leaves the old
  // file as it was and stops with "Disk full" (or the error that says what went wrong).
  void Rewrite(std::string_view name, std::string_view content);
  // Adds to the end of the file, creating it when missing.
  void Append(std::string_view name, std::string_view content);
  // "File not found" when missing.
  void Delete(std::string_view name);
  // The path of an existing file ("File not found" when missing), for starting a program.
  std::filesystem::path PathOf(std::string_view name) const;

  // Removes the temporary files of rewrites that a stop cut short: this process's own (none is
  // in the middle of being written when a program starts) and those of processes that have
  // ended. Nothing else is touched.
  void RemoveStaleRewrites();

  // For tests of the rewrite: the next rewrite fails after this many bytes as if the disk were
  // full.
  void FailNextRewriteAfter(size_t bytes) { failAfter_ = bytes; }
  // For tests of a stop between two rewrites: called with the name of each rewrite once its new
  // content is on disk, just before it takes the old one's place. Whatever it throws stops the
  // rewrite there, as a kill would: the old file stays and so does the temporary file.
  void BeforeEachRename(std::function<void(std::string_view name)> hook) {
    beforeRename_ = std::move(hook);
  }

 private:
  int Folder() const;
  // The spelling of the entry the name means and what it is; "Bad file name" for a name that is
  // not plain.
  std::pair<std::string, FolderEntry> Find(std::string_view name) const;
  // The entry the name means as a file to read: "File not found" or the error of what it is.
  std::string ReadableSpelling(std::string_view name) const;
  // The spelling a rewrite writes to: the entry's own, or the name as asked for a new file.
  std::string WritableSpelling(std::string_view name) const;
  void Flush() const;

  std::filesystem::path root_;
  std::filesystem::path resolvedRoot_;
  FileDescriptor folder_;
  mutable FolderListing listing_;  // after folder_, which it reads
  std::optional<size_t> failAfter_;
  std::function<void(std::string_view)> beforeRename_;
};

}  // namespace platform
