/*
 * Collects palettes, tile lists, figures and screens in one ArtSet and hands that set to the game
 * folder in a single step at the end. One game palette feeds all the drawing, so the pictures
 * agree in their colours. Names come from two sides: fixed ones stand in the code, the others are
 * read back from the folder, which must therefore be filled first.
 */
#include "content/art/write_art.h"

#include <string>
#include <vector>

#include "common/text_record.h"
#include "content/art/art_set.h"
#include "content/art/characters.h"
#include "content/art/dungeon_tiles.h"
#include "content/art/effects.h"
#include "content/art/enemies.h"
#include "content/art/image_files.h"
#include "content/art/named_pictures.h"
#include "content/art/overview_map.h"
#include "content/art/palette.h"
#include "content/art/place_tiles.h"
#include "content/art/screens.h"
#include "content/art/town_tiles.h"
#include "content/art/ui_pictures.h"
#include "content/art/world_tiles.h"

namespace content {

namespace {

using namespace content::art;

// A tile list: one quoted picture name a line, as the programs read it.
Bytes TileList(const std::vector<std::string>& names) {
  // The names keep the order they came in, and an empty list gives an empty file.
  common::RecordWriter writer;
  for (const std::string& name : names) writer.Str(name).EndLine();
  const std::string& text = writer.Text();
  return Bytes(text.begin(), text.end());
}

}  // namespace

void WriteArt(const std::filesystem::path& gameDir) {
  // The palette has two sides: rgb goes into the palette file, art is what the drawing functions
  // take.
  const GamePalette palette = BuildGamePalette();
  ArtSet art;
  art.File("Game.Pal", PaletteFile(palette.rgb));
  art.File("Treasure.Pal", PaletteFile(BuildTreasurePalette(palette)));
  AddWorldTiles(art, palette.art);
  art.File("TypeO.Grd", TileList(WorldTileNames()));

  AddTownTiles(art, palette.art);
  AddDungeonTiles(art, palette.art);
  art.File("TypeD.Grd", TileList(DungeonTileNames()));

  const NamedPictures named = ReadNamedPictures(gameDir);
  // The stem picks the drawing, but the side views are filed under the names the tables give, so
  // those names need not follow from the stem.
  for (const CharacterPictures& character : named.characters) {
    art.Figure(character.stem + ".SPR", character.stem + ".MSK",
               CharacterFigure(palette.art, character.stem, View::Front));
    art.Figure(character.rightPicture, character.rightMask,
               CharacterFigure(palette.art, character.stem, View::Right));
    art.Figure(character.leftPicture, character.leftMask,
               CharacterFigure(palette.art, character.stem, View::Left));
  }
  for (const std::string& stem : named.enemyStems)
    art.Figure(stem + ".SPR", stem + ".MSK", EnemyFigure(palette.art, stem));
  for (const std::string& stem : FixedEffectStems())
    art.Figure(stem + ".SPR", stem + ".MSK", EffectFigure(palette.art, stem));
  for (const std::string& stem : named.effectStems)
    art.Figure(stem + ".SPR", stem + ".MSK", EffectFigure(palette.art, stem));
  art.Figure("Elise.SPR", "Elise.MSK", EliseFigure(palette.art, View::Front));
  art.Tile("Title.SPR", PanelTile(palette.art));
  art.Figure("Select.SPR", "Select.Msk", SelectOverlay(palette.art));
  art.Figure("Cross.SPR", "Cross.MSK", CrossFigure(palette.art));
  art.Figure("Boat.Spr", "Boat.Msk", BoatFigure(palette.art));
  // Only harbours that the set still lacks get the plain grass tile, so this must stay behind the
  // calls that add tiles.
  for (const std::string& id : named.harbourIds)
    if (!art.Has("Harbour" + id + ".Spr"))
      art.Tile("Harbour" + id + ".Spr", HarbourTile(palette.art, Ground::Grass));

  // These two screens are stored with palettes of their own, unlike the three after them.
  PaletteScreen logo = LogoScreen(palette);
  art.File("Logo.Pic", PalettePictureFile(logo.screen, logo.palette));
  PaletteScreen presents = PresentsScreen(palette);
  art.File("Presents.LP", PalettePictureFile(presents.screen, presents.palette));
  art.File("Title.Bkg", ScreenPictureFile(TitleScreen(palette.art)));
  art.File("Treasure.Pic", ScreenPictureFile(TreasureScreen(palette.art)));
  art.File("MAP.BKG", ScreenPictureFile(OverviewMap(palette.art, ReadWorldMaps(gameDir))));
  // The set first gets the folder to write to here, so an exception in any step above ends the run
  // before this write.
  art.WriteTo(gameDir);
}

}  // namespace content
