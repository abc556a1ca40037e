// Picture and palette files on any bytes: a SpriteBlock loaded into a picture buffer and drawn
// wherever the input says with every operation, a whole screen, a palette. A false header, a short
// file or a block off the screen ends in a run-time error of the game, never in a write outside a
// buffer; a palette entry keeps six bits.
#include <array>

#include "common/module.h"
#include "common/pictures.h"
#include "fuzz/fuzz_support.h"
#include "platform/machine.h"
#include "platform/runtime_error.h"
#include "tests/support/temp_game_folder.h"

namespace {

template <typename Call>
void Stops(Call&& call) {
  try {
    call();
  } catch (const platform::RuntimeError&) {
    // The game's own stop: what a bad file must give.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Choices choices(data, size);
  const int x = choices.Int16() % 400, y = choices.Int16() % 300;
  const bool small = choices.Byte() & 1;
  const std::string_view file = choices.Rest();

  testing_support::TempGameFolder folder;
  folder.Write("Figure.SPR", file);
  fuzz::NoBackend backend;
  platform::Machine machine(backend, folder.Path());
  common::Module m(machine, "FUZZ");
  // The standard buffer, or the one the enemy area's capture needs.
  common::PictureBuffer buffer(small ? common::PictureBuffer::kStandardBytes : 5555);
  Stops([&] {
    common::LoadPicture(m, "figure.spr", buffer);
    for (auto op : {platform::BlockOp::Copy, platform::BlockOp::And, platform::BlockOp::Or,
                    platform::BlockOp::Xor})
      Stops([&] { common::DrawPicture(m, x, y, buffer, op); });
  });
  Stops([&] { common::LoadScreenPicture(m, "FIGURE.SPR"); });
  Stops([&] { common::LoadPalette(m, "Figure.Spr"); });
  for (const platform::PaletteEntry& entry : machine.Screen().Palette())
    if (entry.red > 63 || entry.green > 63 || entry.blue > 63) fuzz::Broken("a colour of 7 bits");
  return 0;
}
