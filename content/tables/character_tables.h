// The character table, the stat and skill sheets, the ability and item tables and the empty
// save slots.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

void WriteCharacterTable(const std::filesystem::path& gameDir);
void WriteSheets(const std::filesystem::path& gameDir);
void WriteAbilityAndItemTables(const std::filesystem::path& gameDir);
void WriteSaveSlots(const std::filesystem::path& gameDir);

// Word-wraps a text into lines of at most width characters.
std::vector<std::string> WrapText(const std::string& text, size_t width);

}  // namespace content
