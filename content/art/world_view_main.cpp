// zorv_world_view <game folder> <picture.png> [--marked] [--scale N] [first-sector columns rows]
// Draws the whole world (or a block of its sectors) from the game folder's maps and tiles:
// --marked writes each sector's number in its corner, --scale N draws every pixel N times.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "content/art/world_view.h"

int main(int argc, char** argv) {
  std::vector<std::string> rest;
  bool marked = false;
  int scale = 1;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--marked")
      marked = true;
    else if (arg == "--scale" && i + 1 < argc)
      scale = std::atoi(argv[++i]);
    else
      rest.push_back(arg);
  }
  if (argc < 3 || (rest.size() != 0 && rest.size() != 3) || scale < 1 || scale > 8) {
    std::fprintf(stderr,
                 "usage: %s <game folder> <picture.png> [--marked] [--scale N] [sector columns "
                 "rows]\n",
                 argv[0]);
    return 2;
  }
  content::art::SectorBlock block;
  if (rest.size() == 3)
    block = {std::atoi(rest[0].c_str()), std::atoi(rest[1].c_str()), std::atoi(rest[2].c_str())};
  try {
    content::art::WriteWorldView(argv[1], argv[2], block, {marked, scale});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
