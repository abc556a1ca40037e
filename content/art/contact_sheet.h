// The contact sheet: every picture of a game folder drawn through its palette onto one PNG, with
// its file name, so that the whole art set can be looked at at once.
#pragma once

#include <filesystem>
#include <string>

namespace content::art {

// Also draws the sectors round the start of a new game from the world maps, so that the seams
// between tiles can be judged. Returns the number of pictures drawn.
// With a section given ("screens", "world", "tiles", "figures", "palette") only that part is drawn,
// at a size a reviewer can look at closely.
int WriteContactSheet(const std::filesystem::path& gameDir, const std::filesystem::path& png,
                      const std::string& section = "");

}  // namespace content::art
