/*
 * Finds pictures in a folder whatever the case of their names, decodes sprite blocks and palettes
 * from raw bytes, and paints RGB pixels that end in a PNG. Read, DecodeBlock and TileListNames
 * answer a missing or malformed file with nothing or an empty list, while Spelling and WritePng
 * throw. Nothing here joins a decoded block with a palette: the caller looks up each colour and
 * hands it to Put.
 */
#include "content/art/png_sheet.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "content/art/canvas.h"
#include "content/art/pixel_font.h"

namespace content::art {

namespace fs = std::filesystem;

std::string LowerName(std::string text) {
  // tolower is undefined for negative values, which bytes above 127 become where char is signed,
  // hence the cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

PictureFolder::PictureFolder(const fs::path& dir) {
  // Subfolders are not searched. Names that differ only in case share one key, and the one listed
  // last wins.
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file())
      byLowerName[LowerName(entry.path().filename().string())] = entry.path();
}

std::optional<FileBytes> PictureFolder::Read(const std::string& name) const {
  auto found = byLowerName.find(LowerName(name));
  if (found == byLowerName.end()) return std::nullopt;
  std::ifstream in(found->second, std::ios::binary);
  return FileBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string PictureFolder::Spelling(const std::string& lower) const {
  // The key must already be in lower case, as it is not converted here; an unknown one makes at
  // throw.
  return byLowerName.at(lower).filename().string();
}

std::optional<Block> DecodeBlock(const FileBytes& file) {
  if (file.size() < 11) return std::nullopt;
  size_t length = file[5] | (file[6] << 8);
  if (file.size() < 7 + length || length < 4) return std::nullopt;
  Block b;
  // The width is stored times eight: bytes 248 and 0 give 31.
  b.width = (file[7] | (file[8] << 8)) / 8;
  b.height = file[9] | (file[10] << 8);
  // The stored length counts the four size bytes as well as the pixels, so a block of 31 by 31
  // needs at least 965.
  if (b.width <= 0 || b.height <= 0 || 4 + static_cast<size_t>(b.width * b.height) > length)
    return std::nullopt;
  b.pixels.assign(file.begin() + 11, file.begin() + 11 + b.width * b.height);
  return b;
}

Palette8 DecodePalette(const FileBytes& bytes, size_t at) {
  Palette8 p(256, Rgb8{0, 0, 0});
  // Input that ends early leaves the remaining entries black. The division rounds down: 63 becomes
  // 255, 32 becomes 129.
  for (int i = 0; i < 256 && at + 3 * i + 2 < bytes.size(); ++i)
    p[i] = {static_cast<uint8_t>(bytes[at + 3 * i] * 255 / 63),
            static_cast<uint8_t>(bytes[at + 3 * i + 1] * 255 / 63),
            static_cast<uint8_t>(bytes[at + 3 * i + 2] * 255 / 63)};
  return p;
}

std::vector<std::string> TileListNames(const PictureFolder& folder, const std::string& list) {
  std::vector<std::string> names;
  std::optional<FileBytes> text = folder.Read(list);
  if (!text) return names;
  std::istringstream in(std::string(text->begin(), text->end()));
  std::string line;
  while (std::getline(in, line)) {
    line.erase(std::remove_if(line.begin(), line.end(),
                              [](char c) { return c == '"' || c == '\r' || c == ' '; }),
               line.end());
    if (!line.empty()) names.push_back(line);
  }
  return names;
}

Sheet::Sheet(int width, int height, Rgb8 background)
    : width_(width), height_(height), rgb_(static_cast<size_t>(width) * height, background) {}

void Sheet::Put(int x, int y, Rgb8 c) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) rgb_[static_cast<size_t>(y) * width_ + x] = c;
}

void Sheet::Label(int x, int y, const std::string& text, Rgb8 c) {
  Canvas marks(TextWidth(text, 1) + 1, kGlyphHeight);
  DrawPixelText(marks, 0, 0, text, 1, 1);
  for (int yy = 0; yy < marks.Height(); ++yy)
    for (int xx = 0; xx < marks.Width(); ++xx)
      if (marks.Opaque(xx, yy)) Put(x + xx, y + yy, c);
}

void Sheet::WritePng(const fs::path& path) const {
  FILE* out = std::fopen(path.string().c_str(), "wb");
  if (!out) throw std::runtime_error("cannot write " + path.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // An error inside libpng jumps back to this point. Keep objects with destructors out of the code
  // below, since the jump would skip them.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    throw std::runtime_error("cannot encode " + path.string());
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows go out as raw bytes, so Rgb8 must stay three packed bytes in the order r, g, b.
  for (int y = 0; y < height_; ++y)
    png_write_row(png, reinterpret_cast<png_const_bytep>(&rgb_[static_cast<size_t>(y) * width_]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
}

}  // namespace content::art
