// The shipped save slots, the hand-over files, the scene texts and the speech files.
#include <set>

#include "content/validate/folder.h"
#include "content/validate/game_rules.h"

namespace content::validate {

// Checks the shipped save slots and the game's texts. CheckSaveSlots goes through three slots,
// testing the member, ability, item and story files for their item counts and for values the game
// can hold. CheckTexts measures scenes and speeches as pages of five lines, using CheckLines for
// width and plain characters and CheckPageEnds for the closing punctuation. In most checks an
// empty item list is passed over, and a file that is too short is still examined as far as it
// goes, except for member files.
void CheckSaveSlots(Checker& c) {
  for (const char* f : {"clip.brd", "TownName.Dat", "CutScene.Dat"})
    if (!c.Exists(f)) c.Fail(f, "missing: it is deleted before it is written");
  for (int n = 1; n <= 3; ++n) {
    const std::string slot = std::to_string(n);
    const auto game = c.Items("Game" + slot + ".SAV");
    if (!game.empty() && game.size() < 6) c.Fail("Game" + slot + ".SAV", "needs the party line");
    for (int k = 0; k < 17; ++k) {
      const std::string f = kStems[k] + slot + ".SAV";
      const auto m = c.Items(f);
      if (m.empty()) continue;
      if (m.size() < 15) {
        c.Fail(f, "a member file holds 15 items");
        // The tests below index up to item 14, so a short member file must not get that far, and
        // its ability file is then not looked at either.
        continue;
      }
      for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 11, 14}) {
        auto v = Number(m[i]);
        if (!v || *v < -32768 || *v > 32767) c.Fail(f, "a 16-bit value is out of range");
      }
      // Items 13 and 14 have narrower limits of their own; item 14 passes through the 16-bit test
      // above as well.
      auto next = Number(m[13]);
      if (!next || *next < 1) c.Fail(f, "NextExp must be at least 1");
      auto kind = Number(m[14]);
      if (!kind || *kind < 3 || *kind > 11) c.Fail(f, "WeaponKind must be 3..11");
      const std::string af = kAbilityStems[k] + slot + ".SAV";
      // A file that exists but holds nothing fails here too, while an absent one is not reported
      // by this test.
      if (c.Items(af).size() < 6 && c.Exists(af)) c.Fail(af, "an ability file holds six names");
    }
    const auto items = c.Items("Item" + slot + ".SAV");
    if (!items.empty()) {
      if (items.size() < 26) c.Fail("Item" + slot + ".SAV", "13 names and 13 counts");
      // Only the names are compared, by position, because each slot number stands for a fixed
      // item. The counts after them are not examined.
      for (size_t k = 0; k < 13 && k < items.size(); ++k)
        if (items[k] != kItemNames[k])
          c.Fail("Item" + slot + ".SAV",
                 "slot " + std::to_string(k) + " must hold " + kItemNames[k]);
    }
    const auto story = c.Items("Daithen" + slot + ".SAV");
    if (!story.empty() && story.size() < 8) c.Fail("Daithen" + slot + ".SAV", "eight story values");
  }
}

namespace {

bool Printable(const std::string& s) {
  // Read as unsigned so that bytes above 127 are seen as large values whatever the sign of char;
  // the range is printable ASCII.
  for (unsigned char ch : s)
    if (ch < 32 || ch > 126) return false;
  return true;
}

void CheckLines(Checker& c, const std::string& f, const std::vector<std::string>& items,
                size_t count, size_t firstLineRoom) {
  for (size_t i = 0; i < count && i < items.size(); ++i) {
    // Every fifth line opens a page and may be given a room of its own; the others have 37
    // characters.
    const size_t room = i % 5 == 0 ? firstLineRoom : 37;
    if (items[i].size() > room)
      c.Fail(f, "line " + std::to_string(i + 1) + " is wider than the dialogue panel");
    if (!Printable(items[i])) c.Fail(f, "line " + std::to_string(i + 1) + " is not plain text");
  }
}

}  // namespace

// A page ends where a sentence ends: its last line that holds anything ends with a full stop, a
// question or an exclamation mark, perhaps inside closing quotes. The openings that a program
// completes count as the completed line; a page that holds one centred line is a caption.
void CheckPageEnds(Checker& c, const std::string& f, const std::vector<std::string>& items,
                   size_t first, size_t pages, size_t lines) {
  for (size_t p = 0; p < pages; ++p) {
    std::string last;
    int written = 0;
    // Finds the last line of the page that is not blank and counts such lines. With first 2, one
    // page and 16 lines, as for the stat sheets, it looks at items 2 to 17.
    for (size_t i = first + p * lines; i < first + (p + 1) * lines && i < items.size(); ++i)
      if (items[i].find_first_not_of(' ') != std::string::npos) {
        last = items[i];
        ++written;
      }
    if (last.empty() || (written == 1 && last[0] == ' ')) continue;
    // The program finishes these two openings with a name and a full stop, so any word with a full
    // stop can stand in for them here.
    if (last == "You must be " || last == "Welcome to ") last += "them.";
    // Closing quotes and blanks are peeled off first, so a line ending in a full stop and a
    // quotation mark is judged by the full stop.
    while (!last.empty() && (last.back() == ' ' || last.back() == '"' || last.back() == '\''))
      last.pop_back();
    if (last.empty() || (last.back() != '.' && last.back() != '?' && last.back() != '!'))
      c.Fail(f, (pages == 1 ? std::string("the page") : "page " + std::to_string(p + 1)) +
                    " ends in the middle of a sentence");
  }
}

void CheckTexts(Checker& c) {
  auto scene = [&](const std::string& stem, int pages) {
    const std::string f = stem + ".TXT";
    const auto items = c.Items(f);
    if (items.empty()) return;
    if (items.size() < static_cast<size_t>(pages) * 5)
      c.Fail(f, "needs " + std::to_string(pages) + " pages of five lines");
    CheckLines(c, f, items, static_cast<size_t>(pages) * 5, 37);
    CheckPageEnds(c, f, items, 0, static_cast<size_t>(pages), 5);
  };
  for (const auto& [stem, pages] : kScenePages) scene(stem, pages);
  for (const auto& [stem, pages] : kCutScenePages) scene(stem, pages);
  // Speech: the label, a colon and the first line share one panel line; the completions add
  // the leader's name (at most 7 letters) or the place's name (at most 14) and a full stop.
  auto speech = [&](const std::string& f, const std::string& label) {
    const auto items = c.Items(f);
    if (items.empty()) return;
    if (items.size() < 40) c.Fail(f, "a speech file needs eight pages");
    for (size_t p = 0; p < 8 && p * 5 < items.size(); ++p) {
      // The longest possible completion is appended before measuring. "Welcome to " grows to 26
      // characters, and with VILLAGER and the colon the line takes 35 of the 37.
      std::string first = items[p * 5];
      if (first == "You must be ") first += "1234567.";
      if (first == "Welcome to ") first += "12345678901234.";
      if (first == "People like ") first += "1234567";
      if (label.size() + 1 + first.size() > 37)
        c.Fail(f, "page " + std::to_string(p + 1) + ": the first line is wider than the panel");
    }
    // The room for first lines is the full 37 here, because the loop above has already counted the
    // label against them.
    CheckLines(c, f, items, 40, 37);
    CheckPageEnds(c, f, items, 0, 8, 5);
  };
  speech("Hospital.TXT", "NURSE");
  speech("Church.TXT", "VILLAGER");
  speech("Talk.TXT", "VILLAGER");
  speech("Store.TXT", "WORKER");
  const auto init = c.Items("Init.DAT");
  // Speech files are named by a leader's first letter, so leaders who share one also share the
  // files, and the set checks them once.
  std::set<char> initials;
  for (size_t k = 0; k < 6 && k < init.size(); ++k)
    if (!init[k].empty()) initials.insert(init[k][0]);
  for (char x : initials) {
    const std::string p(1, x);
    speech(p + "Guard.TXT", "GUARD");
    speech(p + "King.TXT", "KING");
    speech(p + "Castle.TXT", "SERVANT");
    speech(p + "Peasant.TXT", "PEASANT");
  }
}

}  // namespace content::validate
