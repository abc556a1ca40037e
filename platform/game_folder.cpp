#include "platform/game_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "platform/runtime_error.h"

namespace platform {

namespace {

bool IsDosNameCharacter(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

constexpr std::string_view kNoAccess = "Path/File access error", kDiskFull = "Disk full";

void Check(std::string_view name) {
  if (!IsPlainDosName(name)) throw RuntimeError("Bad file name");
}

// The temporary files of rewrites: ".rewrite-<process>-<n>.tmp". The leading dot keeps them out
// of every lookup (no plain DOS name starts with one).
constexpr std::string_view kRewritePrefix = ".rewrite-", kRewriteSuffix = ".tmp";

std::string RewriteName(pid_t process, int attempt) {
  return std::string(kRewritePrefix) + std::to_string(process) + "-" + std::to_string(attempt) +
         std::string(kRewriteSuffix);
}

// The process that wrote a temporary file of a rewrite, or nothing for any other name.
std::optional<pid_t> RewriteWriter(std::string_view name) {
  if (!name.starts_with(kRewritePrefix) || !name.ends_with(kRewriteSuffix)) return std::nullopt;
  name = name.substr(kRewritePrefix.size(),
                     name.size() - kRewritePrefix.size() - kRewriteSuffix.size());
  const size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return std::nullopt;
  auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1))) return std::nullopt;
  pid_t process = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + dash, process);
  if (error != std::errc() || process <= 0) return std::nullopt;
  return process;
}

bool Ended(pid_t process) {
  return process == ::getpid() || (::kill(process, 0) != 0 && errno == ESRCH);
}

// Writes everything, or gives the errno of what stopped it.
int WriteAll(int fd, std::string_view content, std::optional<size_t> failAfter) {
  const size_t limit = failAfter ? std::min(*failAfter, content.size()) : content.size();
  size_t done = 0;
  while (done < limit) {
    const ssize_t n = ::write(fd, content.data() + done, limit - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<size_t>(n);
  }
  return failAfter && *failAfter < content.size() ? ENOSPC : 0;
}

}  // namespace

bool IsPlainDosName(std::string_view name) {
  size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8) return false;
  if (dot != std::string_view::npos && (extension.empty() || extension.size() > 3)) return false;
  auto plain = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), IsDosNameCharacter);
  };
  return plain(base) && plain(extension);
}

GameFolder::GameFolder(std::filesystem::path root)
    : root_(std::move(root)),
      folder_(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      listing_(folder_.Get(), root_) {
  std::error_code error;
  resolvedRoot_ = std::filesystem::weakly_canonical(std::filesystem::absolute(root_), error);
  if (error) resolvedRoot_ = root_;
}

int GameFolder::Folder() const {
  // A folder that could not be opened when the run began holds no file the game can reach.
  if (!folder_.Valid()) throw RuntimeError("Path not found");
  return folder_.Get();
}

std::optional<std::string> GameFolder::Resolve(std::string_view name) const {
  Check(name);
  Folder();  // "Path not found" when the folder could not be opened
  return listing_.FirstMatch(name);
}

std::pair<std::string, FolderEntry> GameFolder::Find(std::string_view name) const {
  std::optional<std::string> spelling = Resolve(name);
  if (!spelling) return {std::string(name), FolderEntry{}};
  FolderEntry entry = InspectEntry(Folder(), resolvedRoot_, *spelling);
  return {std::move(*spelling), entry};
}

bool GameFolder::Exists(std::string_view name) const {
  return Find(name).second.kind == EntryKind::File;
}

std::string GameFolder::ReadableSpelling(std::string_view name) const {
  auto [spelling, entry] = Find(name);
  if (entry.kind != EntryKind::File) throw RuntimeError(EntryErrorText(entry.kind));
  return spelling;
}

std::string GameFolder::WritableSpelling(std::string_view name) const {
  auto [spelling, entry] = Find(name);
  if (entry.kind == EntryKind::NotAFile || entry.kind == EntryKind::LeadsOut)
    throw RuntimeError(EntryErrorText(entry.kind));
  return spelling;
}

FileReader GameFolder::Open(std::string_view name) const {
  auto [spelling, entry] = Find(name);
  if (entry.kind != EntryKind::File) throw RuntimeError(EntryErrorText(entry.kind));
  // Not blocking: should the entry have become a pipe since it was looked at, the open must not
  // wait for a writer that never comes.
  FileDescriptor file(
      ::openat(Folder(), spelling.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.Valid()) throw RuntimeError(ErrorText(errno, kNoAccess));
  // The file opened must be the one looked at: a link changed in between could lead anywhere.
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_dev != entry.device || status.st_ino != entry.inode)
    throw RuntimeError("Path/File access error");
  return FileReader(std::move(file));
}

std::string GameFolder::Read(std::string_view name) const {
  return Open(name).ReadRest();
}

void GameFolder::Flush() const {
  // The rename is in the folder's own entries: until they reach the disk, a power loss can still
  // bring back the old file or lose a new one. A file system that cannot flush a folder says
  // EINVAL, and there is nothing more to do.
  if (::fsync(Folder()) != 0 && errno != EINVAL) throw RuntimeError(ErrorText(errno, kDiskFull));
}

void GameFolder::Rewrite(std::string_view name, std::string_view content) {
  const std::string target = WritableSpelling(name);
  const std::optional<size_t> failAfter = std::exchange(failAfter_, std::nullopt);
  // A unique temporary name in the game folder, so the rename stays within one file system.
  std::string temporary;
  FileDescriptor file;
  for (int attempt = 0; !file.Valid() && attempt < 1000; ++attempt) {
    temporary = RewriteName(::getpid(), attempt);
    file = FileDescriptor(::openat(Folder(), temporary.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file.Valid() && errno != EEXIST) break;
  }
  if (!file.Valid()) throw RuntimeError(ErrorText(errno, kDiskFull));
  int error = WriteAll(file.Get(), content, failAfter);
  if (error == 0 && ::fsync(file.Get()) != 0) error = errno;
  if (!file.Close() && error == 0) error = errno;
  if (error != 0) {
    ::unlinkat(Folder(), temporary.c_str(), 0);
    throw RuntimeError(ErrorText(error, kDiskFull));
  }
  if (beforeRename_) beforeRename_(target);
  if (::renameat(Folder(), temporary.c_str(), Folder(), target.c_str()) != 0) {
    error = errno;
    ::unlinkat(Folder(), temporary.c_str(), 0);
    throw RuntimeError(ErrorText(error, kDiskFull));
  }
  Flush();
}

void GameFolder::Append(std::string_view name, std::string_view content) {
  auto [spelling, entry] = Find(name);
  if (entry.kind == EntryKind::NotAFile || entry.kind == EntryKind::LeadsOut)
    throw RuntimeError(EntryErrorText(entry.kind));
  const bool created = entry.kind == EntryKind::Missing;
  // A new file is made where none is, never through a link that appeared meanwhile.
  const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK |
                    (created ? O_CREAT | O_EXCL | O_NOFOLLOW : 0);
  FileDescriptor file(::openat(Folder(), spelling.c_str(), flags, 0644));
  if (!file.Valid()) throw RuntimeError(ErrorText(errno, kDiskFull));
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      (!created && (status.st_dev != entry.device || status.st_ino != entry.inode)))
    throw RuntimeError("Path/File access error");
  int error = WriteAll(file.Get(), content, std::nullopt);
  if (!file.Close() && error == 0) error = errno;
  if (error != 0) throw RuntimeError(ErrorText(error, kDiskFull));
  if (created) Flush();
}

void GameFolder::Delete(std::string_view name) {
  const std::string spelling = ReadableSpelling(name);
  if (::unlinkat(Folder(), spelling.c_str(), 0) != 0)
    throw RuntimeError(ErrorText(errno, kNoAccess));
}

std::filesystem::path GameFolder::PathOf(std::string_view name) const {
  return root_ / ReadableSpelling(name);
}

void GameFolder::RemoveStaleRewrites() {
  Folder();  // "Path not found" when the folder could not be opened
  const std::vector<std::string> names = listing_.Names();
  for (const std::string& name : names) {
    const std::optional<pid_t> writer = RewriteWriter(name);
    if (!writer || !Ended(*writer)) continue;
    struct stat status {};
    if (::fstatat(Folder(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode))
      ::unlinkat(Folder(), name.c_str(), 0);
  }
}

}  // namespace platform
