// zorv_content <game-dir>: writes the game's whole data set into the game folder.
#include <exception>
#include <filesystem>
#include <iostream>

#include "content/art/write_art.h"
#include "content/tables/write_tables.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zorv_content <game-dir>\n";
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    content::WriteTables(dir);
    // The art comes second: the overview picture is drawn from the world maps just written.
    content::WriteArt(dir);
  } catch (const std::exception& e) {
    std::cerr << "zorv_content: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
