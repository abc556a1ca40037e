// The names in the game folder, listed once and kept true afterwards, whoever changes the folder:
// the game itself (it adds and renames files) or any other process. The folder's inode, change
// time and modification time are looked at before each lookup, and the folder is listed again
// when they differ or when they are too recent to tell two changes apart. A folder of many names
// that has to be listed again is watched instead, where the system can: each change it reports
// is applied to the names kept (one read before each lookup, that finds nothing most of the
// time), so the game's own rewrites never make it list the folder again.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_descriptor.h"

namespace platform {

class FolderListing {
 public:
  // How changes are followed: by the folder's times alone (as where the system gives no reports),
  // by reports from the first lookup, or by reports once a folder of many names has to be listed
  // again. Tests show each.
  enum class Follow { Stamps, Reports, ReportsWhenBusy };
  // folder: an open descriptor of the folder at this path.
  FolderListing(int folder, const std::filesystem::path& path,
                Follow follow = Follow::ReportsWhenBusy);

  // Of the entries whose names equal `name` regardless of case, the first in byte order (so
  // "GAME1.SAV" before "Game1.sav"), whatever kind of entry it is; nothing when there is none.
  std::optional<std::string> FirstMatch(std::string_view name);
  // Every entry's name but "." and "..", in byte order.
  std::vector<std::string> Names();

 private:
  struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    timespec changed{}, modified{};
    bool operator==(const Stamp& other) const;
  };
  void KeepTrue();
  bool Watch();
  // The changes the system reported; false when they cannot be followed (the queue ran over, the
  // folder itself went), and the folder must be listed again.
  bool ApplyReportedChanges();
  void ListAgain();
  void Add(const std::string& name);
  void Remove(const std::string& name);

  int folder_;
  std::filesystem::path path_;
  Follow follow_;
  FileDescriptor watch_;  // the system's reports of changes, when it gives them
  int listings_ = 0;
  // Without reports: the folder as it was when listed, and whether that listing can be kept.
  std::optional<Stamp> stamp_;
  bool trusted_ = false;
  // Each name's lower-case spelling leads to its spellings on disk, in byte order.
  std::unordered_map<std::string, std::set<std::string>> spellings_;
};

}  // namespace platform
