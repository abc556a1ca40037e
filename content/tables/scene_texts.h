// The story's scene texts and the people's speech files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// A page is up to five lines; a text file holds its pages one after the other.
using TextPages = std::vector<std::vector<std::string>>;

struct SceneText {
  std::string stem;
  int pages;  // how many pages the programs show
  TextPages text;
};
const std::vector<SceneText>& SceneTexts();

struct SpeechText {
  std::string kind;  // "Hospital", "Church", "Store", "Talk", "Guard", "King", "Castle", "Peasant"
  TextPages text;    // eight pages, one speech each
};
const std::vector<SpeechText>& SpeechTexts();

void WriteTexts(const std::filesystem::path& gameDir);

}  // namespace content
