#include "platform/game_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/runtime_error.h"

namespace platform {

namespace {

bool IsDosNameCharacter(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

void Check(std::string_view name) {
  if (!IsPlainDosName(name)) throw RuntimeError("Bad file name");
}

bool WriteAll(int fd, std::string_view content, std::optional<size_t> failAfter) {
  size_t limit = failAfter ? std::min(*failAfter, content.size()) : content.size();
  size_t done = 0;
  while (done < limit) {
    ssize_t n = ::write(fd, content.data() + done, limit - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return !failAfter || *failAfter >= content.size();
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

GameFolder::GameFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::string> GameFolder::Resolve(std::string_view name) const {
  Check(name);
  std::error_code error;
  if (std::filesystem::is_regular_file(root_ / std::string(name), error)) return std::string(name);
  std::vector<std::string> matches;
  for (const auto& entry : std::filesystem::directory_iterator(root_, error)) {
    std::string entryName = entry.path().filename().string();
    if (SameIgnoringCase(entryName, name) && entry.is_regular_file(error))
      matches.push_back(entryName);
  }
  if (matches.empty()) return std::nullopt;
  std::sort(matches.begin(), matches.end());
  return matches.front();
}

std::string GameFolder::SpellingFor(std::string_view name) const {
  auto existing = Resolve(name);
  return existing ? *existing : std::string(name);
}

std::string GameFolder::Read(std::string_view name) const {
  auto spelling = Resolve(name);
  if (!spelling) throw RuntimeError("File not found");
  std::ifstream in(root_ / *spelling, std::ios::binary);
  if (!in) throw RuntimeError("File not found");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void GameFolder::Rewrite(std::string_view name, std::string_view content) {
  const std::string target = SpellingFor(name);
  std::optional<size_t> failAfter = failAfter_;
  failAfter_.reset();
  // A unique temporary name in the game folder, so the rename stays within one file system.
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 1000; ++attempt) {
    temporary = ".rewrite-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    fd = ::open((root_ / temporary).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throw RuntimeError("Disk full");
  bool written = WriteAll(fd, content, failAfter) && ::fsync(fd) == 0;
  written = (::close(fd) == 0) && written;
  std::error_code error;
  if (written) std::filesystem::rename(root_ / temporary, root_ / target, error);
  if (!written || error) {
    std::filesystem::remove(root_ / temporary, error);
    throw RuntimeError("Disk full");
  }
}

void GameFolder::Append(std::string_view name, std::string_view content) {
  const std::string target = SpellingFor(name);
  int fd = ::open((root_ / target).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC,
                  0644);
  if (fd < 0) throw RuntimeError("Disk full");
  bool written = WriteAll(fd, content, std::nullopt);
  written = (::close(fd) == 0) && written;
  if (!written) throw RuntimeError("Disk full");
}

void GameFolder::Delete(std::string_view name) {
  auto spelling = Resolve(name);
  if (!spelling) throw RuntimeError("File not found");
  std::error_code error;
  if (!std::filesystem::remove(root_ / *spelling, error)) throw RuntimeError("File not found");
}

std::filesystem::path GameFolder::PathOf(std::string_view name) const {
  auto spelling = Resolve(name);
  if (!spelling) throw RuntimeError("File not found");
  return root_ / *spelling;
}

}  // namespace platform
