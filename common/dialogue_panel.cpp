#include "common/pictures.h"
#include "common/text.h"

namespace common {

void DialoguePanel(Module& m, int16_t walkerY) {
  // The panel goes into the half of the screen the walker is not in; a walker on row 2 (y 70)
  // would be covered by the middle panel, so it gets the bottom one.
  int16_t top = 129;
  if (walkerY > 70) top = 10;
  if (walkerY < 70) top = 70;
  m.PanelTop = top;
  // The panel's tile takes the buffer of the walker's background: callers redraw the screen.
  LoadPicture(m, "Title.SPR", m.BackgroundSave);
  for (int y = top; y <= top + 30; y += 30)
    for (int x = 10; x <= 280; x += 30)
      DrawPicture(m, x, y, m.BackgroundSave, platform::BlockOp::Copy);
  m.machine.Screen().Box(10, m.PanelTop, 309, m.PanelTop + 60, 155);
}

}  // namespace common
