// The run-time errors of the game's runtime ("File not found", "Illegal function call", ...).
// No routine traps them: the program's top level shows the fatal message and ends.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

// The source file and line of a call, taken where the call is written. The compilers' builtins
// rather than std::source_location, which not every compiler the tools use provides yet.
struct SourceLine {
  const char* file = "";
  unsigned line = 0;
  static constexpr SourceLine Here(const char* file = __builtin_FILE(),
                                   unsigned line = __builtin_LINE()) {
    return {file, line};
  }
};

// Where an error was raised, as the fatal message prints it ("1A2B:003C"). A fixed code per raising
// site (a hash of the source file's name and the line), never a real address.
struct ErrorSite {
  uint16_t segment = 0;
  uint16_t offset = 0;
  static ErrorSite From(const SourceLine& where);
  std::string Text() const;
};

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const std::string& text, SourceLine where = SourceLine::Here())
      : std::runtime_error(text), site_(ErrorSite::From(where)) {}
  RuntimeError(const std::string& text, ErrorSite site) : std::runtime_error(text), site_(site) {}
  const ErrorSite& Site() const { return site_; }

 private:
  ErrorSite site_;
};

// Ends the whole run from wherever it is raised (the headless key script is used up, the window
// was closed). Not an error of the game; only the top level catches it.
struct RunEnded {
  int exitCode = 0;
};

}  // namespace platform
