// zorv_validate [--no-pictures] <game-dir>: checks a game folder and names every file that breaks
// a rule of the data set. Exit code 0 when the folder is sound, 1 otherwise.
#include <iostream>
#include <string>

#include "content/validate/validator.h"

int main(int argc, char** argv) {
  content::validate::ValidateOptions options;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-pictures")
      options.pictures = false;
    else
      dir = arg;
  }
  if (dir.empty()) {
    std::cerr << "usage: zorv_validate [--no-pictures] <game-dir>\n";
    return 2;
  }
  const auto problems = content::validate::ValidateGameFolder(dir, options);
  for (const auto& p : problems) std::cout << p.file << ": " << p.rule << "\n";
  if (!problems.empty()) {
    std::cout << problems.size() << " problem(s)\n";
    return 1;
  }
  std::cout << "the game folder is sound\n";
  return 0;
}
