// Reading the pictures of a game folder for the checks: every picture a file of the data set
// names, and the decoded memory images.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace art_test {

struct Image {
  int marker = 0, segment = 0, offset = 0, length = 0;
  std::vector<uint8_t> content;  // the bytes after the header
};

// The whole file, found without regard to case; nothing when it is missing.
std::optional<std::vector<uint8_t>> ReadGameFile(const std::filesystem::path& dir,
                                                 const std::string& name);
std::optional<Image> ReadImage(const std::filesystem::path& dir, const std::string& name);

struct Named {
  std::string file;
  std::string where;  // which file or table names it
};

// Pictures drawn with copy (tiles, harbour pictures) and figures with their masks.
struct NamedPictures {
  std::vector<Named> tiles;
  std::vector<std::pair<Named, std::string>> figures;  // picture and its mask
};
NamedPictures EveryNamedPicture(const std::filesystem::path& dir);

}  // namespace art_test
