// The names in the game folder, listed once and listed again only when the folder may have
// changed: its inode, change time and modification time are looked at on every lookup (one stat),
// so a file added, renamed or removed, by the game or by any other process, is seen at once.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class FolderListing {
 public:
  // Of the entries whose names equal `name` regardless of case, the first in byte order (so
  // "GAME1.SAV" before "Game1.sav"), whatever kind of entry it is; nothing when there is none.
  std::optional<std::string> FirstMatch(int folder, std::string_view name);
  // Every entry's name but "." and "..".
  const std::vector<std::string>& Names(int folder);

 private:
  struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    timespec changed{}, modified{};
    bool operator==(const Stamp& other) const;
  };
  void KeepTrue(int folder);
  void ListAgain(int folder, const struct stat& status);

  std::optional<Stamp> stamp_;
  // A listing taken within a tick of the folder's last change cannot be trusted to see a change
  // made within that same tick (the times would not differ): it is taken again next time.
  bool trusted_ = false;
  std::vector<std::string> names_;
  std::unordered_map<std::string, std::string> firstByLowerName_;
};

}  // namespace platform
