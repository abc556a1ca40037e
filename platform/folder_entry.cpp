#include "platform/folder_entry.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace platform {

namespace {

bool Inside(const std::filesystem::path& target, const std::filesystem::path& root) {
  auto [rootEnd, targetAt] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
  return rootEnd == root.end() && targetAt != target.end();
}

// Where a chain of links ends: the first path on it that is no link, resolved as far as it
// exists, so that a link to a missing file outside the folder leads out as much as one to a file
// that is there. Nothing for a chain that loops or runs too long.
std::optional<std::filesystem::path> LinkEnd(std::filesystem::path path) {
  constexpr int kMostLinks = 40;  // as many as the kernel follows
  for (int link = 0; link <= kMostLinks; ++link) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::is_symlink(status)) {
      auto end = std::filesystem::weakly_canonical(path, error);
      if (error) return std::nullopt;
      return end;
    }
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) return std::nullopt;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return std::nullopt;
}

}  // namespace

FolderEntry InspectEntry(int folder, const std::filesystem::path& root, const std::string& name) {
  struct stat status {};
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
    return {errno == ENOENT ? EntryKind::Missing : EntryKind::NotAFile};
  if (S_ISLNK(status.st_mode)) {
    const std::optional<std::filesystem::path> end = LinkEnd(root / name);
    if (!end) return {EntryKind::NotAFile};
    if (!Inside(*end, root)) return {EntryKind::LeadsOut};
    if (::fstatat(folder, name.c_str(), &status, 0) != 0)
      return {errno == ENOENT ? EntryKind::Missing : EntryKind::NotAFile};
  }
  if (!S_ISREG(status.st_mode)) return {EntryKind::NotAFile};
  return {EntryKind::File, status.st_dev, status.st_ino};
}

std::string EntryErrorText(EntryKind kind) {
  return kind == EntryKind::Missing ? "File not found" : "Path/File access error";
}

std::string ErrorText(int error, std::string_view otherwise) {
  switch (error) {
    case ENOENT:
      return "File not found";
    case EACCES:
    case EPERM:
    case EROFS:
      return "Permission denied";
    case EISDIR:
    case ENOTDIR:
    case ELOOP:
    case ENOTEMPTY:
    case EEXIST:
    case EBUSY:
      return "Path/File access error";
    case EMFILE:
    case ENFILE:
      return "Too many files";
    case EIO:
      return "Device I/O error";
    default:
      return std::string(otherwise);
  }
}

}  // namespace platform
