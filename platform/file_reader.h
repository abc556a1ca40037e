// An open file of the game folder, read from its start only as far as its reader asks: a reader
// that stops at the items it needs never pays for the rest of the file, however long it is.
#pragma once

#include <cstddef>
#include <string>

#include "platform/file_descriptor.h"

namespace platform {

class FileReader {
 public:
  // largestRead: the most one ReadSome gives (0: as much as asked). Readers must give the same
  // result whatever steps the bytes come in; the fuzz targets read in small steps to show it.
  explicit FileReader(FileDescriptor file, size_t largestRead = 0);

  // Some of the next bytes, at most `wanted`; 0 only at the end of the file. A failing disk
  // stops the program with "Device I/O error".
  size_t ReadSome(char* into, size_t wanted);
  // The next `wanted` bytes, fewer only where the file ends.
  size_t ReadUpTo(char* into, size_t wanted);
  // Everything from here to the end of the file.
  std::string ReadRest();

 private:
  FileDescriptor file_;
  size_t largestRead_;
};

}  // namespace platform
