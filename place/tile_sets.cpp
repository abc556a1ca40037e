#include "place/tile_sets.h"

#include "common/pictures.h"
#include "platform/runtime_error.h"

namespace place {

void LoadPlaceTile(common::Module& m, TileSet set, int16_t code) {
  // The old loader went on with an empty picture name, which no file can have.
  const std::string_view picture = TilePicture(set, code);
  if (picture.empty()) throw platform::RuntimeError("Bad file name");
  common::LoadPicture(m, picture, m.TileBuffer);
}

}  // namespace place
