#include "platform/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

FolderListing::FolderListing(int folder, const std::filesystem::path& path, Follow follow)
    : folder_(folder), path_(path), follow_(follow) {}

std::optional<std::string> FolderListing::FirstMatch(std::string_view name) {
  KeepTrue();
  auto found = spellings_.find(LowerCase(name));
  if (found == spellings_.end()) return std::nullopt;
  return *found->second.begin();
}

std::vector<std::string> FolderListing::Names() {
  KeepTrue();
  std::vector<std::string> names;
  for (const auto& [lower, spellings] : spellings_)
    names.insert(names.end(), spellings.begin(), spellings.end());
  std::sort(names.begin(), names.end());
  return names;
}

void FolderListing::Add(const std::string& name) {
  if (name != "." && name != "..") spellings_[LowerCase(name)].insert(name);
}

void FolderListing::Remove(const std::string& name) {
  auto found = spellings_.find(LowerCase(name));
  if (found == spellings_.end()) return;
  found->second.erase(name);
  if (found->second.empty()) spellings_.erase(found);
}

bool FolderListing::Watch() {
  watch_ = FileDescriptor(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  if (watch_.Valid() && ::inotify_add_watch(watch_.Get(), path_.c_str(),
                                            IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                                IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR) >= 0)
    return true;
  watch_.Close();
  return false;
}

void FolderListing::KeepTrue() {
  if (watch_.Valid()) {
    if (ApplyReportedChanges()) return;
    // Reports were lost, or the folder itself moved or went: only a new listing can tell.
    watch_.Close();
    ListAgain();
    return;
  }
  struct stat status {};
  if (::fstat(folder_, &status) != 0) throw RuntimeError("Path not found");
  const Stamp now{status.st_dev, status.st_ino, status.st_ctim, status.st_mtim};
  if (trusted_ && stamp_ == now) return;
  // A watch costs the system some 10 ms to set up and close again. It pays for a folder of
  // many names listed more than once (the game's own, where every rewrite of the game changes
  // the folder's times), not for a folder listed once or one that is listed in no time.
  constexpr size_t kManyNames = 256;
  const bool watch =
      follow_ == Follow::Reports ||
      (follow_ == Follow::ReportsWhenBusy && listings_ > 0 && spellings_.size() >= kManyNames);
  if (watch && !Watch()) follow_ = Follow::Stamps;  // the system gives no reports here
  // Listed after the watch began: a change made while the folder is read is reported too, and
  // applying it again to a listing that already shows it changes nothing.
  ListAgain();
}

bool FolderListing::ApplyReportedChanges() {
  alignas(inotify_event) char reports[16384];
  for (;;) {
    const ssize_t n = ::read(watch_.Get(), reports, sizeof reports);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno == EAGAIN;  // nothing more has changed
    if (n == 0) return false;
    for (ssize_t at = 0; at < n;) {
      const auto* report = reinterpret_cast<const inotify_event*>(reports + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + report->len);
      // The folder itself moved or went, or reports were lost: only a new listing can tell.
      if (report->mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) return false;
      if (report->len == 0) continue;
      const std::string name = report->name;
      if (report->mask & (IN_CREATE | IN_MOVED_TO)) Add(name);
      if (report->mask & (IN_DELETE | IN_MOVED_FROM)) Remove(name);
    }
  }
}

void FolderListing::ListAgain() {
  struct stat status {};
  if (::fstat(folder_, &status) != 0) throw RuntimeError("Path not found");
  timespec clock{};
  ::clock_gettime(CLOCK_REALTIME, &clock);
  // A listing of its own, so that reading the folder never moves anything the caller holds.
  const int listed = ::openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* directory = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!directory) {
    if (listed >= 0) ::close(listed);
    trusted_ = false;
    throw RuntimeError("Path not found");
  }
  spellings_.clear();
  while (const dirent* entry = ::readdir(directory)) Add(entry->d_name);
  ::closedir(directory);
  ++listings_;

  // The stamp is the one taken before the listing: a change while it was read shows as a newer
  // time on the next lookup.
  stamp_ = Stamp{status.st_dev, status.st_ino, status.st_ctim, status.st_mtim};
  const int64_t grain = TimeGrain(folder_);
  trusted_ = Nanoseconds(status.st_mtim) + grain < Nanoseconds(clock) &&
             Nanoseconds(status.st_ctim) + grain < Nanoseconds(clock);
}

}  // namespace platform
