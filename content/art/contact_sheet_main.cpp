// zorv_contact_sheet <game folder> <picture.png> [screens|world|tiles|figures|palette]
#include <cstdio>
#include <exception>

#include "content/art/contact_sheet.h"

// Exits with 2 on a wrong argument count and with 1 when drawing throws, the reason going to
// stderr. Without a section, WriteContactSheet gets an empty string.
int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s <game folder> <picture.png> [section]\n", argv[0]);
    return 2;
  }
  try {
    int drawn = content::art::WriteContactSheet(argv[1], argv[2], argc == 4 ? argv[3] : "");
    std::printf("%d pictures drawn into %s\n", drawn, argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
