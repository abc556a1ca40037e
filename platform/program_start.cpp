/*
 * Replaces the process image with execve; when that fails, errno selects one of three messages and
 * the caller gets 255.
 */
#include "platform/program_start.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

int StartOutsideProgram(const std::filesystem::path& program) {
  // A successful execve discards unwritten stdio buffers with the old image, so pending output
  // goes out first.
  std::fflush(nullptr);
  const std::string file = program.string();
  char* const arguments[] = {const_cast<char*>(file.c_str()), nullptr};
  char* const environment[] = {nullptr};
  ::execve(file.c_str(), arguments, environment);
  const int error = errno;
  if (error == ENOMEM)
    std::fputs("run-time error R6005\n- not enough memory on exec\n", stderr);
  else if (error == E2BIG)
    std::fputs("run-time error R6007\n- bad environment on exec\n", stderr);
  else
    std::fputs("run-time error R6006\n- bad format on exec\n", stderr);
  return 255;
}

}  // namespace platform
