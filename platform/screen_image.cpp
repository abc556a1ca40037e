/*
 * Turns the machine's current screen into a plain RGB image and can store such an image as a PNG.
 * The state's mode picks the renderer: text cells go through the font, graphics pixels through the
 * display's palette, and both widen the colours with EightBit. Rows follow each other without
 * padding, three bytes a pixel, and the PNG writer relies on this to find each row.
 */
#include "platform/screen_image.h"

#include <png.h>

#include <cstdio>

#include "platform/font.h"

namespace platform {

namespace {

// The text mode's sixteen colours (the EGA set of the default palette).
RgbImage RenderText(const TextScreen& text) {
  const auto palette = DefaultPalette();
  RgbImage image{TextScreen::kColumns * 8, TextScreen::kRows * 8, {}};
  // The zero fill is the black background; the loops below write just the set bits of each glyph.
  image.rgb.assign(static_cast<size_t>(image.width) * image.height * 3, 0);
  for (int row = 0; row < TextScreen::kRows; ++row) {
    for (int column = 0; column < TextScreen::kColumns; ++column) {
      const auto& cell = text.At(row, column);
      const auto glyph = Glyph(static_cast<unsigned char>(cell.character));
      const PaletteEntry colour = palette[cell.colour & 15];
      for (int j = 0; j < 8; ++j) {
        for (int k = 0; k < 8; ++k) {
          if (!(glyph[j] & (0x80 >> k))) continue;
          // For row 1, column 2, j 3, k 4 the pixel is x 20, y 11, so at is (11 * 640 + 20) * 3 =
          // 21180.
          size_t at = (static_cast<size_t>(row * 8 + j) * image.width + column * 8 + k) * 3;
          image.rgb[at] = EightBit(colour.red);
          image.rgb[at + 1] = EightBit(colour.green);
          image.rgb[at + 2] = EightBit(colour.blue);
        }
      }
    }
  }
  return image;
}

RgbImage RenderGraphics(const Display& display) {
  RgbImage image{kScreenWidth, kScreenHeight, {}};
  image.rgb.resize(static_cast<size_t>(kScreenBytes) * 3);
  const auto& palette = display.Palette();
  const auto& pixels = display.Pixels();
  for (int i = 0; i < kScreenBytes; ++i) {
    const PaletteEntry& entry = palette[pixels[i]];
    image.rgb[i * 3] = EightBit(entry.red);
    image.rgb[i * 3 + 1] = EightBit(entry.green);
    image.rgb[i * 3 + 2] = EightBit(entry.blue);
  }
  return image;
}

}  // namespace

RgbImage RenderScreen(const MachineState& state) {
  return state.mode == ScreenMode::Text ? RenderText(state.text) : RenderGraphics(state.display);
}

bool WritePng(const std::filesystem::path& file, const RgbImage& image) {
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info;
  // libpng reports a failure by jumping back here with a nonzero value, which skips the writing
  // and goes on to the cleanup.
  if (ok && setjmp(png_jmpbuf(png))) ok = false;
  if (ok) {
    png_init_io(png, out);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
      png_write_row(png,
                    const_cast<png_bytep>(&image.rgb[static_cast<size_t>(y) * image.width * 3]));
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  // fclose stands first so that the file is closed even when ok is false; a failed final flush
  // also counts as failure.
  return std::fclose(out) == 0 && ok;
}

}  // namespace platform
