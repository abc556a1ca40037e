#include "tests/replay/screen_reading.h"

#include "tests/support/screen_text.h"

namespace replay {

bool Shows(const platform::Display& screen, std::string_view text, int x, int y, int colour) {
  return testing_support::ShowsText(screen, text, x, y, colour);
}

std::optional<int> PanelWith(const platform::Display& screen, std::string_view text, int line,
                             int colour) {
  // The panel stands away from the walker: at the top, in the middle or at the bottom.
  for (int top : {10, 70, 129})
    if (Shows(screen, text, 12, top + 2 + 10 * line, colour)) return top;
  return std::nullopt;
}

bool InBattle(const platform::Display& screen) {
  // No cursor box or picture ever covers these two lines of the panel.
  for (int x = 131; x < 190; ++x)
    if (screen.Point(x, 111) != 155 || screen.Point(x, 189) != 155) return false;
  return true;
}

}  // namespace replay
