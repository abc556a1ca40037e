/*
 * Puts finished text into the game folder and builds the two simplest kinds of it, map grids and
 * lists of strings. WriteStateFile adds a check for an existing file and then goes through
 * WriteGameFile.
 */
#include "content/tables/game_files.h"

#include <fstream>
#include <stdexcept>

#include "common/text_record.h"
#include "platform/game_folder.h"

namespace content {

void WriteGameFile(const std::filesystem::path& gameDir, std::string_view name,
                   std::string_view text) {
  const auto path = gameDir / std::string(name);
  // Leave a file that already holds these bytes alone, so a rebuild does not touch it.
  {
    // The braces around this close the reader before the same path is opened for writing.
    std::ifstream old(path, std::ios::binary);
    if (old) {
      std::string held((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
      if (held == text) return;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteStateFile(const std::filesystem::path& gameDir, std::string_view name,
                    std::string_view text) {
  // Returns even when the text differs, unlike WriteGameFile, which would replace it.
  if (platform::GameFolder(gameDir).Exists(name)) return;
  WriteGameFile(gameDir, name, text);
}

std::string MapFileText(const CellCodes& cells) {
  common::RecordWriter w;
  for (int row = 0; row < 6; ++row) {
    // Cells lie row by row: row 2, column 3 is cells[23].
    for (int col = 0; col < 10; ++col) w.Int(cells[row * 10 + col]);
    w.EndLine();
  }
  return w.Text();
}

std::string StringLinesText(const std::vector<std::string>& lines) {
  common::RecordWriter w;
  for (const auto& line : lines) w.Str(line).EndLine();
  return w.Text();
}

}  // namespace content
