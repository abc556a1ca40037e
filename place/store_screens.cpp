/*
 * Supplies the drawing, menu and payment steps that the store screens are built from.
 */
#include "place/store_screens.h"

#include "common/keys.h"
#include "common/menu.h"
#include "common/numeric.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/text.h"

namespace place {

void StoreBackground(common::Module& m) {
  common::LoadPicture(m, "title.SPR", m.FigurePicture);
  // Six rows start at y 10 to 160 and ten columns at x 10 to 280. The frame comes last so the
  // tiles cannot cover it.
  for (int y = 10; y <= 160; y += 30)
    for (int x = 10; x <= 280; x += 30)
      common::DrawPicture(m, x, y, m.FigurePicture, platform::BlockOp::Copy);
  m.machine.Screen().Box(10, 10, 309, 189, 155);
}

void DrawStoreText(common::Module& m, std::string_view text, int16_t x, int16_t y) {
  common::DrawText(m, text, x, y, common::kMessageText);
}

void StoreMessage(common::Module& m, std::string_view text, int16_t x) {
  DrawStoreText(m, text, x, 172);
  m.machine.WaitKey();
}

std::string SignedNumber(int64_t value) {
  // 250 becomes " 250" and -5 stays "-5", so the first digits line up.
  return (value >= 0 ? " " : "") + std::to_string(value);
}

int16_t ChooseLine(common::Module& m, std::span<const MenuLine> lines) {
  const auto count = static_cast<int16_t>(lines.size());
  int16_t cursor = 0;
  // The drawing callback reads the same cursor that PollMenu moves, so the highlight follows it.
  common::PollMenu(m, cursor, count, [&] {
    for (int16_t i = 0; i < count; ++i)
      common::DrawText(m, lines[i].text, 12, lines[i].y, common::MenuEntry(i == cursor));
  });
  return cursor;
}

// LoadedMember holds the leader afterwards, whoever was in it before.
void PayGold(common::Module& m, int32_t price) {
  common::LoadMember(m, 1);
  m.LoadedMember.Gold = common::Saturate32(int64_t{m.LoadedMember.Gold} - price);
  common::SaveMember(m, 1);
}

}  // namespace place
