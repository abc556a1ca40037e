// The game folder as the validator sees it: files found by name without regard to case, their
// text record items, and the list of problems found so far.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/validate/validator.h"

namespace content::validate {

class Checker {
 public:
  Checker(const std::filesystem::path& dir, ValidateOptions options);

  bool Exists(const std::string& name) const;
  std::vector<std::string> FileNames() const;
  std::optional<std::string> Bytes(const std::string& name) const;
  // The items of a text record file; empty (and a problem noted) when it is missing.
  std::vector<std::string> Items(const std::string& name);
  std::vector<std::string> Lines(const std::string& name);  // a TileList: one name a line
  // A MapFile's 60 codes; empty (and a problem noted) when it is missing or malformed.
  std::vector<int> MapCodes(const std::string& name);

  void Fail(const std::string& file, const std::string& rule) { problems_.push_back({file, rule}); }
  // A picture file the folder must hold (skipped when pictures are not checked).
  void NeedPicture(const std::string& file, const std::string& user);
  void NeedSprite(const std::string& stem, const std::string& user);  // Stem.SPR + Stem.MSK

  const ValidateOptions& Options() const { return options_; }
  std::vector<Problem> TakeProblems() { return std::move(problems_); }

 private:
  std::filesystem::path dir_;
  ValidateOptions options_;
  std::map<std::string, std::filesystem::path> files_;  // lower-case name -> path
  std::vector<Problem> problems_;
};

// An integer item, or nothing when the item is no number.
std::optional<int64_t> Number(const std::string& item);
std::string Lower(std::string s);

// Fails every page of items (lines a page, from item first on) whose last line does not end a
// sentence.
void CheckPageEnds(Checker& c, const std::string& file, const std::vector<std::string>& items,
                   size_t first, size_t pages, size_t lines);

// The checks, by subject.
void CheckCharacterFiles(Checker& c);
void CheckItemAndAbilityFiles(Checker& c);
void CheckEnemyFiles(Checker& c);
void CheckStoreFiles(Checker& c);
void CheckSaveSlots(Checker& c);
void CheckTexts(Checker& c);
void CheckWorld(Checker& c);
void CheckDungeons(Checker& c);
void CheckTownsAndCastles(Checker& c);
void CheckPictureFiles(Checker& c);

}  // namespace content::validate
