// Reading a game folder's pictures back and drawing them onto an RGB picture written as PNG: the
// common ground of the tools that show the art to people (the contact sheet, the world view).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace content::art {

using FileBytes = std::vector<uint8_t>;

// The files of a game folder by their lower-case names, as the game finds them.
struct PictureFolder {
  std::map<std::string, std::filesystem::path> byLowerName;

  explicit PictureFolder(const std::filesystem::path& dir);
  std::optional<FileBytes> Read(const std::string& name) const;
  std::string Spelling(const std::string& lower) const;
};

std::string LowerName(std::string text);

struct Block {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};
// A picture file's sprite block, or nothing when the file is not one.
std::optional<Block> DecodeBlock(const FileBytes& file);

struct Rgb8 {
  uint8_t r, g, b;
};
using Palette8 = std::vector<Rgb8>;
// The 256 six-bit colours starting at byte at, widened to eight bits.
Palette8 DecodePalette(const FileBytes& bytes, size_t at);

// The picture names of a tile list, one a line, line k for code k.
std::vector<std::string> TileListNames(const PictureFolder& folder, const std::string& list);

class Sheet {
 public:
  Sheet(int width, int height, Rgb8 background = {24, 24, 28});
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Put(int x, int y, Rgb8 c);
  Rgb8 At(int x, int y) const { return rgb_[static_cast<size_t>(y) * width_ + x]; }
  // The folder's font at one pixel a dot.
  void Label(int x, int y, const std::string& text, Rgb8 c);
  void WritePng(const std::filesystem::path& path) const;

 private:
  int width_, height_;
  std::vector<Rgb8> rgb_;
};

}  // namespace content::art
