#include "platform/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "platform/runtime_error.h"

namespace platform {

namespace {

std::string LowerCase(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

int64_t Nanoseconds(const timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// How far apart two changes of the folder must lie for its times to tell them apart. The file
// systems that keep times to the kernel's tick: a few milliseconds (50 leaves room). Any other
// may keep them to the second or two (FAT on a stick), so it gets more than that.
int64_t TimeGrain(int folder) {
  constexpr int64_t kMillisecond = 1'000'000;
  struct statfs system {};
  if (::fstatfs(folder, &system) != 0) return 3000 * kMillisecond;
  switch (static_cast<uint32_t>(system.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0x794C7630:  // overlayfs
    case 0xF2F52010:  // f2fs
    case 0x2FC12FC1:  // zfs
      return 50 * kMillisecond;
    default:
      return 3000 * kMillisecond;
  }
}

}  // namespace

bool FolderListing::Stamp::operator==(const Stamp& other) const {
  return device == other.device && inode == other.inode &&
         Nanoseconds(changed) == Nanoseconds(other.changed) &&
         Nanoseconds(modified) == Nanoseconds(other.modified);
}

std::optional<std::string> FolderListing::FirstMatch(int folder, std::string_view name) {
  KeepTrue(folder);
  auto found = firstByLowerName_.find(LowerCase(name));
  if (found == firstByLowerName_.end()) return std::nullopt;
  return found->second;
}

const std::vector<std::string>& FolderListing::Names(int folder) {
  KeepTrue(folder);
  return names_;
}

void FolderListing::KeepTrue(int folder) {
  struct stat status {};
  if (::fstat(folder, &status) != 0) throw RuntimeError("Path not found");
  const Stamp now{status.st_dev, status.st_ino, status.st_ctim, status.st_mtim};
  if (trusted_ && stamp_ == now) return;
  ListAgain(folder, status);
}

void FolderListing::ListAgain(int folder, const struct stat& status) {
  timespec clock{};
  ::clock_gettime(CLOCK_REALTIME, &clock);
  // A listing of its own, so that reading the folder never moves anything the caller holds.
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* directory = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!directory) {
    if (listed >= 0) ::close(listed);
    trusted_ = false;
    throw RuntimeError("Path not found");
  }
  names_.clear();
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names_.emplace_back(name);
  }
  ::closedir(directory);
  std::sort(names_.begin(), names_.end());
  firstByLowerName_.clear();
  // Sorted, so the first name kept for each lower-case spelling is the first in byte order.
  for (const std::string& name : names_) firstByLowerName_.try_emplace(LowerCase(name), name);

  // The stamp is the one taken before the listing: a change while it was read shows as a newer
  // time on the next lookup.
  stamp_ = Stamp{status.st_dev, status.st_ino, status.st_ctim, status.st_mtim};
  const int64_t grain = TimeGrain(folder);
  trusted_ = Nanoseconds(status.st_mtim) + grain < Nanoseconds(clock) &&
             Nanoseconds(status.st_ctim) + grain < Nanoseconds(clock);
}

}  // namespace platform
