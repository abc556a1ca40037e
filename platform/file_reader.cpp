/*
 * Wraps the system's read so that callers see either bytes or an exception. ReadUpTo and ReadRest
 * both loop over ReadSome, which may give less than asked, and all three move the same file
 * position forward.
 */
#include "platform/file_reader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/runtime_error.h"

namespace platform {

FileReader::FileReader(FileDescriptor file, size_t largestRead)
    : file_(std::move(file)), largestRead_(largestRead) {}

size_t FileReader::ReadSome(char* into, size_t wanted) {
  if (largestRead_ > 0) wanted = std::min(wanted, largestRead_);
  for (;;) {
    const ssize_t n = ::read(file_.Get(), into, wanted);
    if (n >= 0) return static_cast<size_t>(n);
    // A read interrupted by a signal is simply tried again; other failures throw.
    if (errno != EINTR) throw RuntimeError("Device I/O error");
  }
}

size_t FileReader::ReadUpTo(char* into, size_t wanted) {
  size_t done = 0;
  while (done < wanted) {
    const size_t n = ReadSome(into + done, wanted - done);
    // A short read is no sign of the end; only 0 bytes is.
    if (n == 0) break;
    done += n;
  }
  return done;
}

std::string FileReader::ReadRest() {
  std::string content;
  struct stat status {};
  // The size is only a first guess: the file may still grow or shrink while it is read.
  if (::fstat(file_.Get(), &status) == 0 && status.st_size > 0)
    content.reserve(static_cast<size_t>(status.st_size));
  // Reading goes on until ReadSome gives 0, whatever size was reserved.
  char block[65536];
  while (const size_t n = ReadSome(block, sizeof block)) content.append(block, n);
  return content;
}

}  // namespace platform
