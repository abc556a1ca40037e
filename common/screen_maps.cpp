#include "common/screen_maps.h"

#include <string>

#include "common/pictures.h"
#include "common/text_record.h"
#include "platform/runtime_error.h"

namespace common {

void LoadTile(Module& m, int16_t code, std::string_view tileList) {
  // Below 1 a code names no line of the list: the old loader then went on with an empty picture
  // name, which no file has.
  if (code < 1) throw platform::RuntimeError("Bad file name");
  // The list is read anew for every tile, up to the tile's line only; a code past its last line
  // ends in "Input past end of file".
  RecordReader list(m.machine.Files().Open(tileList));
  std::string picture;
  for (int i = 1; i <= code; ++i) picture = list.ReadString();
  LoadPicture(m, picture, m.TileBuffer);
}

void LoadScreen(Module& m, std::string_view fileName, std::string_view tileList) {
  LoadScreen(m, fileName, [tileList](Module& on, int16_t code) { LoadTile(on, code, tileList); });
}

void LoadScreen(Module& m, std::string_view fileName, const TileLoader& loadTile) {
  m.EffectPosition.x = 10;
  m.EffectPosition.y = 10;
  int cell = 0;
  RecordReader map(m.machine.Files().Open(fileName));
  for (int row = 1; row <= 6; ++row) {
    // A row is read whole before its tiles are drawn, as the game's one read statement did: a
    // short file stops after the rows it holds have been drawn.
    int16_t codes[10];
    for (int16_t& code : codes) code = map.ReadInt16();
    for (int16_t code : codes) {
      loadTile(m, code);
      DrawPicture(m, m.EffectPosition.x, m.EffectPosition.y, m.TileBuffer, platform::BlockOp::Copy);
      m.CellTable[cell++] = code;
      m.EffectPosition.x += 30;
    }
    m.EffectPosition.x = 10;
    m.EffectPosition.y += 30;
  }
}

}  // namespace common
