/*
 * Turns the built-in characters, abilities, items and starting values into the text files of the
 * game folder. The four writers share no state and each needs only the folder. The stat sheets
 * take the longest path: a tale is cut into sentences, the sentences are gathered into pages by
 * trial wrapping, and each page is padded to a fixed height. A tale that does not fit stops the
 * run with an exception instead of being cut short.
 */
#include "content/tables/character_tables.h"

#include <sstream>
#include <stdexcept>

#include "common/save_slot_files.h"
#include "common/start_tables.h"
#include "common/text_record.h"
#include "content/tables/game_data.h"
#include "content/tables/game_files.h"

namespace content {

// Words are split at any white space, so line breaks and repeated blanks in the text vanish. A
// word longer than the width is not cut but gets a line of its own, and a text without words gives
// no lines.
std::vector<std::string> WrapText(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    // The 1 is the blank before the word: at width 18, a line of 12 letters still takes a word of
    // 5 (12 + 1 + 5 = 18), while a word of 6 starts a new line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void WriteCharacterTable(const std::filesystem::path& gameDir) {
  // Stored column by column: the 17 names, then each picture column, then the stems.
  common::RecordWriter w;
  const auto& cs = Characters();
  for (const auto& c : cs) w.Str(c.name).EndLine();
  for (const char* suffix : {"R.SPR", "R.MSK", "L.SPR", "L.MSK"})
    for (const auto& c : cs) w.Str(std::string(c.Start().stem) + suffix).EndLine();
  for (const auto& c : cs) w.Str(c.Start().stem).EndLine();
  WriteGameFile(gameDir, "Init.DAT", w.Text());
}

// The tale in pages of at most `lines` lines of `width` letters, each page ending where a
// sentence ends, so that no page breaks off in the middle of one.
std::vector<std::vector<std::string>> TalePages(const std::string& tale, size_t width,
                                                size_t lines) {
  std::vector<std::string> sentences;
  std::string sentence;
  for (size_t i = 0; i < tale.size(); ++i) {
    sentence += tale[i];
    const bool end = tale[i] == '.' || tale[i] == '?' || tale[i] == '!';
    // A mark ends a sentence only before a blank or at the end of the tale, so "3.5" stays whole
    // and "..." splits after its last dot.
    if (end && (i + 1 == tale.size() || tale[i + 1] == ' ')) {
      sentences.push_back(sentence);
      sentence.clear();
    }
  }
  // A tale that ends without a mark keeps its last words as a sentence; leftover blanks alone are
  // dropped.
  if (sentence.find_first_not_of(' ') != std::string::npos) sentences.push_back(sentence);
  std::vector<std::vector<std::string>> pages;
  std::string page;
  for (const std::string& s : sentences) {
    // Each later sentence still begins with the blank that followed the mark, so joining needs no
    // separator, and wrapping drops that blank at the top of a page.
    const std::string longer = page + s;
    // The whole page is wrapped again with the new sentence, because that sentence may run on in
    // the page's last line; adding up separate line counts would give too many.
    if (!page.empty() && WrapText(longer, width).size() > lines) {
      pages.push_back(WrapText(page, width));
      page = s;
    } else {
      page = longer;
    }
    // This can only be true when the page holds a single sentence, since a longer page has just
    // passed the same test.
    if (WrapText(page, width).size() > lines)
      throw std::logic_error("a sentence of the tale is longer than a page: " + s);
  }
  if (!page.empty()) pages.push_back(WrapText(page, width));
  return pages;
}

void WriteSheets(const std::filesystem::path& gameDir) {
  const auto& cs = Characters();
  // Only the first six characters get sheets, and their order must match that of the page counts.
  for (int k = 0; k < 6; ++k) {
    const auto& c = cs[k];
    const common::StartingMember& start = c.Start();
    const int pages = common::kStatSheetPageCounts[k];
    // Page 1 shows the numbers, the later pages the character's tale below a blank line.
    const auto tale = TalePages(c.story, 18, 15);
    // The 1 is the page of numbers: a tale of three pages needs a sheet of at least four.
    if (tale.size() + 1 > static_cast<size_t>(pages))
      throw std::logic_error("the tale of " + c.name + " needs more pages than the sheet has");
    for (int p = 1; p <= pages; ++p) {
      // Both kinds of page come to 18 lines: the numbers fill them exactly, and a tale page has
      // name, title, a blank line and up to 15 lines of text. Adding a line to either means
      // changing these figures together. Sheet pages beyond the end of the tale show name and
      // title only.
      std::vector<std::string> lines{c.name, c.title};
      if (p == 1) {
        auto add = [&](const std::string& s) { lines.push_back(s); };
        add("");
        add("HP: " + std::to_string(start.hp));
        add("AP: " + std::to_string(start.ap));
        add("Intelligence: " + std::to_string(start.intelligence));
        add("Agility: " + std::to_string(start.agility));
        add("Attack: " + std::to_string(start.attack));
        add("Defence: " + std::to_string(start.defence));
        add("");
        add("Weapon:");
        add(" " + std::string(start.weapon));
        add("Armour:");
        add(" " + std::string(start.armour));
        add("");
        add("Gold: " + std::to_string(start.gold));
        add("Next level:");
        add(" " + std::to_string(start.nextExp) + " EXP");
      } else if (static_cast<size_t>(p - 2) < tale.size()) {
        lines.push_back("");
        for (const std::string& line : tale[p - 2]) lines.push_back(line);
      }
      while (lines.size() < 18) lines.push_back("");
      WriteGameFile(gameDir, c.name + std::to_string(p) + ".STS", StringLinesText(lines));
    }
    // Heading and blank line plus two lines for each ability: six abilities fill the 14 lines
    // exactly. The padding below only adds lines, so a seventh would make the sheet longer.
    std::vector<std::string> skills{"ABILITIES", ""};
    for (std::string_view name : start.abilities) {
      for (const auto& a : Abilities()) {
        // A starting ability is found by its exact name; one that matches no entry leaves no line
        // on the sheet.
        if (a.name != name) continue;
        std::string line = a.name;
        // Sets the name to exactly 9 characters so that the costs line up: a name of 4 letters
        // gets 5 blanks, and one of more than 9 is cut.
        line.resize(9, ' ');
        line += std::to_string(a.apCost) + " AP";
        skills.push_back(line);
        skills.push_back(" " + a.what);
      }
    }
    while (skills.size() < 14) skills.push_back("");
    WriteGameFile(gameDir, c.name + "S.STS", StringLinesText(skills));
  }
}

void WriteAbilityAndItemTables(const std::filesystem::path& gameDir) {
  {
    common::RecordWriter w;
    for (const auto& a : Abilities())
      w.Str(a.name).Int(a.apCost).Int(0).Str(std::string(1, a.kind)).Str(a.effect).EndLine();
    WriteGameFile(gameDir, "Ability.sav", w.Text());
  }
  {
    common::RecordWriter w;
    for (const auto& i : Items())
      w.Str(i.name).Int(i.price).Str(std::string(1, i.kind)).Str(i.effect).Int(0).EndLine();
    WriteGameFile(gameDir, "Equipmnt.sav", w.Text());
  }
  {
    // Entry k of the item store sells inventory slot k - 1.
    common::RecordWriter w;
    // Runs over the same list in the same order as the equipment table above, so entries at the
    // same place in both files mean the same item. Sorting or filtering just one of them would
    // break that.
    for (const auto& i : Items())
      w.Int(i.minLevel).Str(i.shownName).Int(i.price).Str(i.name).Int(0).Int(0).Int(0).EndLine();
    WriteGameFile(gameDir, "Items.EQP", w.Text());
  }
}

void WriteSaveSlots(const std::filesystem::path& gameDir) {
  // Every file that a new game deletes and writes again must already be there: the slots are
  // shipped empty, with the files of a fresh game behind them.
  for (int n = 1; n <= 3; ++n) {
    const std::string slot = std::to_string(n);
    WriteStateFile(
        gameDir, "Game" + slot + ".sav",
        common::RecordWriter().Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).EndLine().Text());
    // Each slot gets its own copy of every starting member's record and abilities, told apart by
    // the slot number passed to the file name.
    for (const common::StartingMember& c : common::kStartingMembers) {
      WriteStateFile(gameDir, common::StartingMemberFileName(c, n),
                     common::MemberRecordText(common::StartingRecord(c)));
      WriteStateFile(gameDir, common::StartingAbilityFileName(c, n),
                     common::StartingAbilitiesText(c));
    }
    WriteStateFile(gameDir, "Item" + slot + ".SAV", common::StartingItemsText());
    const auto zeros = common::RecordWriter()
                           .Int(0)
                           .Int(0)
                           .Int(0)
                           .Int(0)
                           .Int(0)
                           .Int(0)
                           .Int(0)
                           .Int(0)
                           .EndLine()
                           .Text();
    WriteStateFile(gameDir, "Daithen" + slot + ".SAV", zeros);
  }
  // The last three files carry no slot number and are written once for all slots.
  WriteStateFile(gameDir, "clip.brd", common::RecordWriter().Int(1).EndLine().Text());
  WriteStateFile(gameDir, "TownName.Dat",
                 common::RecordWriter().Str("Fasdar").Str("Daithen").EndLine().Text());
  WriteStateFile(gameDir, "CutScene.Dat",
                 common::RecordWriter().Str("None").Int(0).EndLine().Text());
}

}  // namespace content
