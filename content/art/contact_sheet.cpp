#include "content/art/contact_sheet.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/art/pixel_font.h"

namespace content::art {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

struct Folder {
  std::map<std::string, fs::path> byLowerName;

  explicit Folder(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file())
        byLowerName[Lower(entry.path().filename().string())] = entry.path();
  }
  std::optional<Bytes> Read(const std::string& name) const {
    auto found = byLowerName.find(Lower(name));
    if (found == byLowerName.end()) return std::nullopt;
    std::ifstream in(found->second, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string Spelling(const std::string& lower) const {
    return byLowerName.at(lower).filename().string();
  }
};

struct Block {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// A picture file's sprite block, or nothing when the file is not one.
std::optional<Block> DecodeBlock(const Bytes& file) {
  if (file.size() < 11) return std::nullopt;
  size_t length = file[5] | (file[6] << 8);
  if (file.size() < 7 + length || length < 4) return std::nullopt;
  Block b;
  b.width = (file[7] | (file[8] << 8)) / 8;
  b.height = file[9] | (file[10] << 8);
  if (b.width <= 0 || b.height <= 0 || 4 + static_cast<size_t>(b.width * b.height) > length)
    return std::nullopt;
  b.pixels.assign(file.begin() + 11, file.begin() + 11 + b.width * b.height);
  return b;
}

struct Rgb8 {
  uint8_t r, g, b;
};
using Palette8 = std::vector<Rgb8>;

Palette8 DecodePalette(const Bytes& bytes, size_t at) {
  Palette8 p(256, Rgb8{0, 0, 0});
  for (int i = 0; i < 256 && at + 3 * i + 2 < bytes.size(); ++i)
    p[i] = {static_cast<uint8_t>(bytes[at + 3 * i] * 255 / 63),
            static_cast<uint8_t>(bytes[at + 3 * i + 1] * 255 / 63),
            static_cast<uint8_t>(bytes[at + 3 * i + 2] * 255 / 63)};
  return p;
}

class Sheet {
 public:
  Sheet(int width, int height)
      : width_(width), height_(height), rgb_(width * height, {24, 24, 28}) {}
  void Put(int x, int y, Rgb8 c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) rgb_[y * width_ + x] = c;
  }
  void Label(int x, int y, const std::string& text, Rgb8 c) {
    Canvas marks(TextWidth(text, 1) + 1, kGlyphHeight);
    DrawPixelText(marks, 0, 0, text, 1, 1);
    for (int yy = 0; yy < marks.Height(); ++yy)
      for (int xx = 0; xx < marks.Width(); ++xx)
        if (marks.Opaque(xx, yy)) Put(x + xx, y + yy, c);
  }
  void WritePng(const fs::path& path) const {
    FILE* out = std::fopen(path.string().c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + path.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      std::fclose(out);
      throw std::runtime_error("cannot encode " + path.string());
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y)
      png_write_row(png, reinterpret_cast<png_const_bytep>(&rgb_[y * width_]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
  }

 private:
  int width_, height_;
  std::vector<Rgb8> rgb_;
};

constexpr int kFullWidth = 1640;
constexpr int kSectionWidth = 990;
constexpr int kCell = 82;  // a 2x picture (62) with room for its name
constexpr int kCellHigh = 76;

std::vector<std::string> TileListNames(const Folder& folder, const std::string& list) {
  std::vector<std::string> names;
  std::optional<Bytes> text = folder.Read(list);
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

}  // namespace

int WriteContactSheet(const fs::path& gameDir, const fs::path& png, const std::string& section) {
  auto wanted = [&](const char* part) { return section.empty() || section == part; };
  Folder folder(gameDir);
  std::optional<Bytes> gameBytes = folder.Read("Game.Pal");
  if (!gameBytes) throw std::runtime_error("no Game.Pal in " + gameDir.string());
  Palette8 game = DecodePalette(*gameBytes, 0);
  std::optional<Bytes> treasureBytes = folder.Read("Treasure.Pal");
  Palette8 treasure = treasureBytes ? DecodePalette(*treasureBytes, 0) : game;

  // Sort the files into screens, figures (a picture with a mask) and tiles.
  std::vector<std::string> screens, figures, tiles;
  std::set<std::string> masks;
  for (const auto& [lower, path] : folder.byLowerName) {
    std::string ext =
        lower.substr(lower.find('.') == std::string::npos ? lower.size() : lower.find('.'));
    if (ext == ".msk") masks.insert(lower.substr(0, lower.size() - 4));
  }
  std::set<std::string> placed;
  std::vector<std::string> ordered;
  for (const std::string& list : {std::string("TypeO.Grd"), std::string("TypeD.Grd")})
    for (const std::string& name : TileListNames(folder, list))
      if (placed.insert(Lower(name)).second) ordered.push_back(Lower(name));
  for (const auto& [lower, path] : folder.byLowerName)
    if (placed.insert(lower).second) ordered.push_back(lower);
  for (const std::string& lower : ordered) {
    if (!folder.byLowerName.count(lower)) continue;
    size_t size = fs::file_size(folder.byLowerName.at(lower));
    size_t dot = lower.find('.');
    std::string ext = dot == std::string::npos ? "" : lower.substr(dot);
    if (size == 64007 || size == 64775)
      screens.push_back(lower);
    else if (ext == ".spr")
      (masks.count(lower.substr(0, dot)) ? figures : tiles).push_back(lower);
  }

  const int kSheetWidth =
      section.empty() || section == "screens" || section == "world" ? kFullWidth : kSectionWidth;
  if (!wanted("screens")) screens.clear();
  if (!wanted("tiles")) tiles.clear();
  if (!wanted("figures")) figures.clear();
  int perRow = kSheetWidth / kCell;
  int screensHigh = 230 * static_cast<int>((screens.size() + 4) / 5);
  int worldHigh = wanted("world") ? 3 * 180 + 30 : 0;
  int tilesHigh = kCellHigh * static_cast<int>((tiles.size() + perRow - 1) / perRow) + 30;
  int figuresHigh = kCellHigh * static_cast<int>((figures.size() + perRow - 1) / perRow) + 30;
  int paletteHigh = wanted("palette") ? 16 * 14 + 30 : 0;
  Sheet sheet(kSheetWidth, 20 + screensHigh + worldHigh + tilesHigh + figuresHigh + paletteHigh);
  const Rgb8 white{230, 230, 230}, heading{250, 210, 90};
  int y = 6;
  int drawn = 0;

  if (!screens.empty()) {
    sheet.Label(6, y, "SCREENS", heading);
    y += 14;
  }
  for (size_t i = 0; i < screens.size(); ++i) {
    Bytes file = *folder.Read(screens[i]);
    const Palette8& pal = file.size() == 64775           ? DecodePalette(file, 64007)
                          : screens[i] == "treasure.pic" ? treasure
                                                         : game;
    int ox = 6 + static_cast<int>(i % 5) * 326, oy = y + static_cast<int>(i / 5) * 230;
    for (int py = 0; py < 200; ++py)
      for (int px = 0; px < 320; ++px) sheet.Put(ox + px, oy + py, pal[file[7 + py * 320 + px]]);
    sheet.Label(ox, oy + 204, folder.Spelling(screens[i]), white);
    ++drawn;
  }
  y += screensHigh;

  // The start of a new game and its neighbours, drawn through the world's tile list.
  std::vector<std::string> worldTiles = TileListNames(folder, "TypeO.Grd");
  if (wanted("world"))
    sheet.Label(6, y, "WORLD ROUND THE START (SECTORS 6-8, 20-22, 34-36)", heading);
  y += wanted("world") ? 14 : 0;
  if (!wanted("world")) worldTiles.clear();
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      int sector = 6 + row * 14 + col;
      char name[16];
      std::snprintf(name, sizeof name, "WORLD%03d.MAP", sector - 1);
      std::optional<Bytes> map = folder.Read(name);
      if (!map) continue;
      std::string text(map->begin(), map->end());
      std::replace(text.begin(), text.end(), ',', ' ');
      std::istringstream codes(text);
      for (int cell = 0; cell < 60; ++cell) {
        int code = 0;
        if (!(codes >> code) || code < 1 || code > static_cast<int>(worldTiles.size())) continue;
        std::optional<Bytes> tileFile = folder.Read(worldTiles[code - 1]);
        std::optional<Block> tile = tileFile ? DecodeBlock(*tileFile) : std::nullopt;
        if (!tile) continue;
        int ox = 6 + col * 300 + (cell % 10) * 30, oy = y + row * 180 + (cell / 10) * 30;
        for (int py = 0; py < tile->height; ++py)
          for (int px = 0; px < tile->width; ++px)
            sheet.Put(ox + px, oy + py, game[tile->pixels[py * tile->width + px]]);
      }
    }
  y += worldHigh;

  auto grid = [&](const std::vector<std::string>& names, bool masked, const char* title) {
    if (names.empty()) return;
    sheet.Label(6, y, title, heading);
    y += 14;
    for (size_t i = 0; i < names.size(); ++i) {
      std::optional<Block> picture = DecodeBlock(*folder.Read(names[i]));
      int ox = 6 + static_cast<int>(i % perRow) * kCell,
          oy = y + static_cast<int>(i / perRow) * kCellHigh;
      std::string spelling = folder.Spelling(names[i]);
      if (!picture) {
        sheet.Label(ox, oy, "BAD " + spelling, Rgb8{255, 80, 80});
        continue;
      }
      std::optional<Block> mask;
      if (masked) {
        std::string stem = names[i].substr(0, names[i].find('.'));
        mask = DecodeBlock(*folder.Read(stem + ".msk"));
      }
      for (int py = 0; py < picture->height; ++py)
        for (int px = 0; px < picture->width; ++px) {
          int k = py * picture->width + px;
          bool clear = mask && k < static_cast<int>(mask->pixels.size()) && mask->pixels[k] == 255;
          Rgb8 checker = ((px / 4 + py / 4) % 2) ? Rgb8{96, 104, 96} : Rgb8{120, 128, 120};
          Rgb8 c = clear ? checker : game[picture->pixels[k]];
          for (int s = 0; s < 4; ++s) sheet.Put(ox + px * 2 + s % 2, oy + py * 2 + s / 2, c);
        }
      sheet.Label(ox, oy + picture->height * 2 + 2, spelling, white);
      ++drawn;
    }
    y += kCellHigh * static_cast<int>((names.size() + perRow - 1) / perRow) + 16;
  };
  grid(tiles, false, "TILES (DRAWN WITH COPY)");
  grid(figures, true, "FIGURES WITH MASKS");

  if (wanted("palette")) sheet.Label(6, y, "GAME.PAL", heading);
  y += 14;
  for (int i = 0; i < (wanted("palette") ? 256 : 0); ++i) {
    int ox = 6 + (i % 16) * 40, oy = y + (i / 16) * 14;
    for (int py = 0; py < 12; ++py)
      for (int px = 0; px < 16; ++px) sheet.Put(ox + px, oy + py, game[i]);
    sheet.Label(ox + 18, oy + 3, std::to_string(i), white);
  }
  sheet.WritePng(png);
  return drawn;
}

}  // namespace content::art
