// The checker of a game folder: every rule the programs rely on in the data set, each failure
// named by the file and the rule it breaks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content::validate {

struct Problem {
  std::string file;
  std::string rule;
};

struct ValidateOptions {
  // The pictures and palettes come from the art generator; a folder without them can still be
  // checked for everything else.
  bool pictures = true;
};

std::vector<Problem> ValidateGameFolder(const std::filesystem::path& gameDir,
                                        ValidateOptions options = {});

}  // namespace content::validate
