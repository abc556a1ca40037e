// Pictures and palettes: the containers, the sizes, the masks, and the two tile lists.
#include <filesystem>

#include "content/validate/folder.h"
#include "content/validate/game_rules.h"

namespace content::validate {

namespace {

// Checks sprites, masks, tile lists, palettes and full-screen pictures by their sizes and bytes.
// ReadBlock turns a sprite file into a Block whose ok flag is set only once header, length and
// dimensions agree, so callers must test ok before they touch the pixels. CheckPictureFiles drives
// the rest: it pairs the masks in the folder with their pictures, goes through the lists and fixed
// files, and hands the slot summary's masks to CheckSlotFigures.
struct Block {
  bool ok = false;
  int width = 0, height = 0;
  std::string pixels;
};

// Reads a little-endian 16-bit value. The casts keep bytes above 127 from turning negative, and
// the caller must make sure that at + 1 lies inside the data.
int Word(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8);
}

// A sprite file: the memory image header, then width in bits, height and the pixel rows.
Block ReadBlock(Checker& c, const std::string& name) {
  Block out;
  const auto b = c.Bytes(name);
  if (!b) return out;
  if (b->size() < 11) {
    c.Fail(name, "too short for a picture");
    return out;
  }
  const int length = Word(*b, 5);
  // An oversized length is reported, but reading goes on so that the size tests below still run.
  if (length > 1932) c.Fail(name, "a picture buffer holds at most 1932 bytes");
  if (static_cast<int>(b->size()) < 7 + length) {
    c.Fail(name, "shorter than its header says");
    return out;
  }
  // The width is stored in bits and a pixel takes one byte, so a stored 248 means 31 pixels.
  out.width = Word(*b, 7) / 8;
  out.height = Word(*b, 9);
  // The 4 covers the width and height words, which the length includes: a 31 x 31 picture needs a
  // length of at least 965.
  if (out.width < 1 || out.height < 1 || out.width * out.height + 4 > length || out.width > 31 ||
      out.height > 31) {
    c.Fail(name, "the picture's size does not fit a 31 x 31 cell");
    return out;
  }
  // The pixels start after 7 header bytes and 4 size bytes. The tests above guarantee that the
  // file holds them all, so the string has exactly width times height bytes.
  out.pixels = b->substr(11, static_cast<size_t>(out.width * out.height));
  out.ok = true;
  return out;
}

}  // namespace

void CheckSpritePair(Checker& c, const std::string& picture, const std::string& mask);
void CheckSlotFigures(Checker& c);

void CheckPictureFiles(Checker& c) {
  // Every sprite with a mask: the mask holds 0 and 255 only, and the picture is 0 where the mask
  // lets the background through.
  for (const auto& name : c.FileNames()) {
    const auto lower = Lower(name);
    if (lower.size() > 4 && lower.substr(lower.size() - 4) == ".msk") {
      // The stem is cut from the name as it is spelled in the folder; the lower-case copy serves
      // only to recognise the ending. A mask without a .SPR of the same stem is passed over here.
      const std::string stem = name.substr(0, name.size() - 4);
      if (c.Exists(stem + ".SPR")) CheckSpritePair(c, stem + ".SPR", name);
    }
  }
  const auto typeO = c.Lines("TypeO.Grd");
  if (!typeO.empty() && typeO.size() < 69)
    c.Fail("TypeO.Grd", "needs a picture for each of the 69 world codes");
  const char* fixed[] = {"Grass.SPR", "Desert.SPR", "Snow.SPR", "Ocean.SPR", "Tree.SPR"};
  for (size_t k = 0; k < 5 && k < typeO.size(); ++k)
    if (Lower(typeO[k]) != Lower(fixed[k]))
      c.Fail("TypeO.Grd", "line " + std::to_string(k + 1) + " must be " + fixed[k]);
  for (const auto& pic : typeO) c.NeedPicture(pic, "TypeO.Grd");
  const auto typeD = c.Lines("TypeD.Grd");
  if (!typeD.empty() && typeD.size() < 49)
    c.Fail("TypeD.Grd", "needs a picture for every dungeon code up to 49");
  for (const auto& pic : typeD) c.NeedPicture(pic, "TypeD.Grd");
  for (const char* pal : {"Game.Pal", "Treasure.Pal"}) {
    const auto b = c.Bytes(pal);
    if (!b) {
      c.Fail(pal, "missing");
      continue;
    }
    if (b->size() < 768) c.Fail(pal, "a palette holds 768 bytes");
    for (size_t i = 0; i < 768 && i < b->size(); ++i)
      if (static_cast<uint8_t>((*b)[i]) > 63) {
        // One bad value is enough, so a palette gets a single report of this kind.
        c.Fail(pal, "palette values are 0..63");
        break;
      }
  }
  // 64007 is the 7-byte header plus 320 x 200 pixels; the pictures in the next loop carry 768
  // palette bytes more, which makes 64775.
  for (const char* screen : {"Title.Bkg", "Treasure.Pic", "MAP.BKG"}) {
    const auto b = c.Bytes(screen);
    if (!b)
      c.Fail(screen, "missing");
    else if (b->size() != 64007)
      c.Fail(screen, "a full screen picture is 64007 bytes");
  }
  for (const char* screen : {"Logo.Pic", "Presents.LP"}) {
    const auto b = c.Bytes(screen);
    if (!b)
      c.Fail(screen, "missing");
    else if (b->size() != 64775)
      c.Fail(screen, "a picture with its palette is 64775 bytes");
  }
  CheckSlotFigures(c);
  for (const char* s : {"Title.SPR", "Cross.SPR", "Cross.MSK", "Boat.Spr", "Boat.Msk", "Select.SPR",
                        "Select.Msk", "Elise.SPR", "Elise.MSK"})
    c.NeedPicture(s, "the programs");
}

// The slot summary draws a leader's right-facing picture from the row of the gold line above its
// slot to the two rows of the line below it: those rows of the mask must let the lines show.
void CheckSlotFigures(Checker& c) {
  const auto init = c.Items("Init.DAT");
  if (init.size() < 102 || !c.Options().pictures) return;
  for (int k = 0; k < 6; ++k) {
    // Skips the 17 names and the first picture column of 17, so the six leaders' masks are items
    // 34 to 39.
    const std::string mask = Trim(init[17 + 17 + k]);
    const auto m = ReadBlock(c, mask);
    // The row numbers below fit a mask of 31 rows, where 29 and 30 are the last two; masks of
    // other heights are left out.
    if (!m.ok || m.height != 31) continue;
    for (int row : {0, 29, 30})
      for (int x = 0; x < m.width; ++x)
        if (static_cast<uint8_t>(m.pixels[static_cast<size_t>(row * m.width + x)]) != 255) {
          c.Fail(mask, "row " + std::to_string(row) +
                           " must be clear: the slot summary draws it over the line between slots");
          break;
        }
  }
}

void CheckSpritePair(Checker& c, const std::string& picture, const std::string& mask) {
  // Both files are read before either is judged, so the faults of both get reported.
  const auto p = ReadBlock(c, picture), m = ReadBlock(c, mask);
  if (!p.ok || !m.ok) return;
  if (p.width != m.width || p.height != m.height) {
    c.Fail(mask, "a mask has the size of its picture");
    return;
  }
  // Equal dimensions were established above, so one index serves both pixel strings.
  for (size_t i = 0; i < m.pixels.size(); ++i) {
    const auto mv = static_cast<uint8_t>(m.pixels[i]);
    if (mv != 0 && mv != 255) {
      c.Fail(mask, "a mask holds only 0 and 255");
      return;
    }
    if (mv == 255 && p.pixels[i] != 0) {
      c.Fail(picture, "the picture must be 0 where its mask is 255");
      return;
    }
  }
}

}  // namespace content::validate
