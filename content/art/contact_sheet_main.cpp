// zorv_contact_sheet <game folder> <picture.png>
#include <cstdio>
#include <exception>

#include "content/art/contact_sheet.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <game folder> <picture.png>\n", argv[0]);
    return 2;
  }
  try {
    int drawn = content::art::WriteContactSheet(argv[1], argv[2]);
    std::printf("%d pictures drawn into %s\n", drawn, argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
