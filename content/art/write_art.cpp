#include "content/art/write_art.h"

#include <string>
#include <vector>

#include "common/text_record.h"
#include "content/art/art_set.h"
#include "content/art/image_files.h"
#include "content/art/palette.h"
#include "content/art/world_tiles.h"

namespace content {

namespace {

using namespace content::art;

// A tile list: one quoted picture name a line, as the programs read it.
Bytes TileList(const std::vector<std::string>& names) {
  common::RecordWriter writer;
  for (const std::string& name : names) writer.Str(name).EndLine();
  const std::string& text = writer.Text();
  return Bytes(text.begin(), text.end());
}

}  // namespace

void WriteArt(const std::filesystem::path& gameDir) {
  const GamePalette palette = BuildGamePalette();
  ArtSet art;
  art.File("Game.Pal", PaletteFile(palette.rgb));
  art.File("Treasure.Pal", PaletteFile(BuildTreasurePalette(palette)));
  AddWorldTiles(art, palette.art);
  art.File("TypeO.Grd", TileList(WorldTileNames()));
  art.WriteTo(gameDir);
}

}  // namespace content
