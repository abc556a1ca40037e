// The character table, the sheets, the ability, item, enemy and store tables.
#include <algorithm>
#include <set>

#include "common/start_tables.h"
#include "content/validate/folder.h"
#include "content/validate/game_rules.h"

namespace content::validate {

// Checks the tables that describe characters, abilities, items, enemies and stores. Each checker
// splits its file into items and reads them as records of fixed width, so the position of an item
// is its meaning and a missing item would shift all that follow. The size is tested before records
// are indexed, or the loop bound keeps out an incomplete one. Names that must agree between files
// are held against the shared lists such as kStems, kItemNames and kEnemyAbilities, and the
// pictures they refer to are asked for through the Checker.
void CheckCharacterFiles(Checker& c) {
  const std::string f = "Init.DAT";
  const auto items = c.Items(f);
  if (items.size() < 102) {
    c.Fail(f, "needs 102 items (17 names, four picture columns, 17 stems)");
    return;
  }
  if (Trim(items[0]) != "Daithen") c.Fail(f, "character 1 must be named Daithen");
  std::set<std::string> forbidden{"game", "item"};
  // Everything is put in lower case on both sides, so a leader's name clashes with a stem even if
  // only the capitals differ.
  for (const auto& s : kStems) forbidden.insert(Lower(s));
  for (const auto& s : kAbilityStems) forbidden.insert(Lower(s));
  for (int k = 0; k < 17; ++k) {
    const std::string name = Trim(items[k]);
    const std::string who = "character " + std::to_string(k + 1);
    // The stems follow the 17 names and four picture columns of 17, hence 17 + 68 = 85.
    if (Trim(items[85 + k]) != kStems[k]) c.Fail(f, who + ": the stem must be " + kStems[k]);
    if (name.empty() || name.size() > 8) c.Fail(f, who + ": a name of 1 to 8 letters");
    // Only the first six characters are leaders, and they get the tighter limit of 7 letters
    // besides the general one of 8.
    if (k < 6) {
      if (name.size() > 7 || !FileNameChars(name))
        c.Fail(f, who + ": a leader's name builds file names (at most 7 letters, no blanks)");
      if (forbidden.count(Lower(name)))
        c.Fail(f, who + ": a leader's name must not be another file stem");
    }
    for (int col = 0; col < 4; ++col) {
      // The table is stored column by column: the third picture of character 5 has col 2 and k 4,
      // which gives item 17 + 34 + 4 = 55.
      const std::string pic = Trim(items[17 + col * 17 + k]);
      // Twelve characters are eight for the name, the dot and three for the extension. A name that
      // fails this is not looked up as a file.
      if (pic.empty() || pic.size() > 12)
        c.Fail(f, who + ": picture names are 8.3 names");
      else
        c.NeedPicture(pic, f);
    }
    c.NeedSprite(kStems[k], f + " (front walker)");
  }
  // The stat and skill sheets of the six leaders.
  for (int k = 0; k < 6; ++k) {
    const std::string name = Trim(items[k]);
    // The number of pages differs from leader to leader and comes from the common table, so a page
    // added there needs its .STS file as well.
    for (int p = 1; p <= common::kStatSheetPageCounts[k]; ++p) {
      const std::string sheet = name + std::to_string(p) + ".STS";
      const auto lines = c.Items(sheet);
      if (!lines.empty() && lines.size() < 18) c.Fail(sheet, "a stat sheet needs 18 items");
      // The name and title stand right of the portrait; the lines below it start at the frame.
      for (size_t i = 0; i < lines.size() && i < 18; ++i)
        if (lines[i].size() > (i < 2 ? 14u : 18u))
          c.Fail(sheet, "line " + std::to_string(i + 1) + " runs past the left half of the sheet");
      // The pages after the first tell the character's tale below the name and title.
      if (p > 1) CheckPageEnds(c, sheet, lines, 2, 1, 16);
    }
    const std::string skills = name + "S.STS";
    const auto lines = c.Items(skills);
    if (!lines.empty() && lines.size() < 14) c.Fail(skills, "a skill sheet needs 14 items");
    for (size_t i = 0; i < lines.size() && i < 14; ++i)
      if (lines[i].size() > 18)
        c.Fail(skills, "line " + std::to_string(i + 1) + " runs past the frame");
  }
}

void CheckItemAndAbilityFiles(Checker& c) {
  {
    const std::string f = "Ability.sav";
    const auto items = c.Items(f);
    std::vector<std::string> names;
    // Reading stops after 49 records, so an ability placed later in the file counts as unknown to
    // the search further down.
    for (size_t r = 0; r + 5 <= items.size() && names.size() < 49; r += 5) {
      names.push_back(items[r]);
      const std::string& kind = items[r + 3];
      const std::string& name = items[r];
      if (!Number(items[r + 1])) c.Fail(f, name + ": the AP cost is no number");
      // Binds to the record of this round of the loop and reports a kind other than the wanted
      // one.
      auto forced = [&](const std::string& want) {
        if (kind != want) c.Fail(f, name + ": must be of kind " + want);
      };
      // Some abilities have one permitted kind, matched by their exact name, so renaming one drops
      // it into the general rule at the end. That rule also tests the length, because the search
      // alone would accept a run of letters such as AK.
      if (name == "Fly")
        forced("E");
      else if (name == "6Str At")
        forced("2");
      else if (name == "A Slash")
        forced("A");
      else if (name == "Silence" || name == "Revive" || name == "H Restr" || name == "Cure" ||
               name == "Heal" || name == "Boost" || name == "Shield" || name == "Quicken")
        forced("N");
      else if (std::string("IP2AK").find(kind) == std::string::npos || kind.size() != 1)
        c.Fail(f, name + ": an ability kind is one of I, P, 2, A, K");
      c.NeedSprite(items[r + 4], f);
    }
    // Every ability a character starts with must be among the records read.
    for (int n = 1; n <= 3; ++n)
      for (int k = 0; k < 17; ++k) {
        // The second character's file is spelled out here instead of being taken from the table of
        // ability stems.
        const std::string file =
            (k == 1 ? std::string("ElkA") : kAbilityStems[k]) + std::to_string(n) + ".SAV";
        for (const auto& a : c.Items(file))
          if (std::find(names.begin(), names.end(), a) == names.end())
            c.Fail(f, "the ability " + a + " of " + file + " is not among the first 49 records");
      }
  }
  {
    const std::string f = "Equipmnt.sav";
    const auto items = c.Items(f);
    if (items.size() < 65) c.Fail(f, "needs 13 records of 5 items");
    // The second condition keeps the loop inside a file that is too short, so the records it does
    // have are still checked.
    for (size_t r = 0; r < 13 && r * 5 + 5 <= items.size(); ++r) {
      if (items[r * 5] != kItemNames[r])
        c.Fail(f, "record " + std::to_string(r + 1) + " must be the item " + kItemNames[r]);
      const std::string& kind = items[r * 5 + 2];
      // The first nine records are ordinary items and the last four are scrolls; the split goes by
      // position, so the order of the records matters.
      if (r < 9 && kind != "N") c.Fail(f, kItemNames[r] + ": must be of kind N");
      if (r >= 9 && kind != "A") c.Fail(f, kItemNames[r] + ": an attack scroll is of kind A");
      c.NeedSprite(items[r * 5 + 3], f);
    }
    for (const char* stem : {"Revive", "Boost", "Shield"}) c.NeedSprite(stem, "the item effects");
  }
}

void CheckEnemyFiles(Checker& c) {
  // Starts at a value above any real level. If no dungeon record supplies a number it stays there,
  // and the weakness test for the dungeon enemies is then skipped.
  int lowestDungeon = 1 << 30;
  const auto cave = c.Items("Cave.DAT");
  // Item 0 comes before the records, so they start at 1 and take 13 items each, with the name at
  // offset 1 and the level at offset 11. The two passes do not count towards the lowest level.
  for (size_t r = 1; r + 13 <= cave.size(); r += 13)
    if (auto l = Number(cave[r + 11]);
        l && cave[r + 1] != "Under Pass" && cave[r + 1] != "Dungeon Pass")
      lowestDungeon = std::min<int>(lowestDungeon, static_cast<int>(*l));
  // The reference is the level that at least one record of the file must not exceed; 1 << 30
  // switches that test off, as for the bosses.
  struct File {
    const char* name;
    size_t count;
    int reference;
  };
  // The rewards are paid in 32 bits: the file's 16-bit numbers are the only limit.
  const File files[] = {{"grasenem.ene", 43, 1}, {"destenem.ene", 40, 1},
                        {"grdsenem.ene", 58, 1}, {"snowenem.ene", 40, 1},
                        {"grsnenem.ene", 59, 1}, {"Dungenem.ene", 37, lowestDungeon},
                        {"Boss.ene", 5, 1 << 30}};
  for (const auto& file : files) {
    const auto items = c.Items(file.name);
    if (items.size() < file.count * 13) {
      c.Fail(file.name, "needs " + std::to_string(file.count) + " records of 13 items");
      continue;
    }
    bool easy = false;
    // Only the stated number of records is checked. Records beyond it are ignored and cannot
    // satisfy the search for a weak enemy.
    for (size_t r = 0; r < file.count; ++r) {
      const auto* e = &items[r * 13];
      const std::string who = "record " + std::to_string(r + 1) + " (" + e[0] + ")";
      std::vector<int64_t> v;
      // The numbers are packed into v in this order, so the indexes below differ from the item
      // positions: v[5] is item 6, v[7] is item 11 and v[8] is item 12.
      for (int i : {1, 2, 3, 4, 5, 6, 7, 11, 12}) {
        auto n = Number(e[i]);
        if (!n || *n < -32768 || *n > 32767) c.Fail(file.name, who + ": a 16-bit number is wrong");
        // A value that is no number still takes its place as 0; without that, the later entries of
        // v would move up and be tested as something else.
        v.push_back(n.value_or(0));
      }
      if (v[0] <= file.reference) easy = true;
      if (v[5] < 1) c.Fail(file.name, who + ": MaxHP must be at least 1");
      if (v[7] < 0 || v[8] < 0) c.Fail(file.name, who + ": Exp and Gold may not be negative");
      for (int a : {9, 10}) {
        // An enemy may leave either ability item empty; otherwise it must match a known name
        // exactly.
        bool known = e[a].empty();
        for (const auto& [name, stem] : kEnemyAbilities) known = known || e[a] == name;
        if (!known) c.Fail(file.name, who + ": the ability " + e[a] + " is no enemy ability");
      }
      if (e[8].empty() || e[8].size() > 8)
        c.Fail(file.name, who + ": a picture stem of 1 to 8 letters");
      // Enemies and characters share the naming of their sprite files, so the stem is compared
      // without regard to capitals.
      for (const auto& s : kStems)
        if (Lower(s) == Lower(e[8]))
          c.Fail(file.name, who + ": the picture is a character's walker");
      c.NeedSprite(e[8], file.name);
    }
    if (!easy && file.reference < (1 << 30))
      c.Fail(file.name, "no candidate is weak enough for the lowest reference level " +
                            std::to_string(file.reference) + " (the draw would never end)");
  }
  for (const auto& [name, stem] : kEnemyAbilities) c.NeedSprite(stem, "the enemy abilities");
  for (const auto& stem : kAttackStems) c.NeedSprite(stem, "the attack pictures");
}

void CheckStoreFiles(Checker& c) {
  {
    const std::string f = "Items.EQP";
    const auto items = c.Items(f);
    if (items.size() < 13 * 7) c.Fail(f, "needs 13 entries of 7 items");
    for (size_t k = 0; k + 7 <= items.size() && k < 13 * 7; k += 7) {
      const std::string who = "entry " + std::to_string(k / 7 + 1);
      auto price = Number(items[k + 2]);
      // The level need only be a number, while the price must also fit a 16-bit signed value and
      // may not be negative.
      if (!Number(items[k]) || !price || *price < 0 || *price > 32767)
        c.Fail(f, who + ": level and price 0..32767");
      // Entry k sells the item of inventory slot k - 1, whatever it is called on the list; the
      // item the program drops holds that slot's name, so a list out of order shows here.
      if (items[k + 3] != kItemNames[k / 7])
        c.Fail(f,
               who + ": sells the slot of " + kItemNames[k / 7] + ", so its fourth item is that");
    }
  }
  // Handles weapon and armour pages alike, as both have 13 entries with the price at item 2 and
  // the class names from item 7. A weapon has six classes in items 7 to 12 and its kind in item
  // 13; armour has ten in items 7 to 16, which fills its width of 17.
  auto pages = [&](const char* stem, int count, size_t width, size_t classes) {
    for (int p = 1; p <= count; ++p) {
      const std::string f = stem + std::to_string(p) + ".EQP";
      const auto items = c.Items(f);
      // A short page is reported and skipped, since the loop below reads all 13 entries without
      // further bounds tests.
      if (items.size() < 13 * width) {
        c.Fail(f, "needs 13 entries of " + std::to_string(width) + " items");
        continue;
      }
      for (size_t k = 0; k < 13; ++k) {
        const auto* e = &items[k * width];
        const std::string who = "entry " + std::to_string(k + 1);
        auto price = Number(e[2]);
        if (!price || *price < 0 || *price > 32767) c.Fail(f, who + ": a price of 0..32767");
        if (Trim(e[1]).size() > 22) c.Fail(f, who + ": a name of at most 22 letters");
        for (size_t i = 0; i < classes; ++i) {
          // Blank class places are allowed; a filled one must match a character stem exactly,
          // capitals included.
          const std::string cls = Trim(e[7 + i]);
          if (!cls.empty() && std::find(kStems.begin(), kStems.end(), cls) == kStems.end())
            c.Fail(f, who + ": the class " + cls + " is no character stem");
        }
        // The width tells weapons from armour here, so another table of 14 items would be tested
        // for a weapon kind too.
        if (width == 14) {
          auto kind = Number(e[13]);
          if (!kind || *kind < 3 || *kind > 11) c.Fail(f, who + ": WeaponKind 3..11");
        }
      }
    }
  };
  // The page counts fix the file names: Weapon1.EQP to Weapon10.EQP and Armour1.EQP to
  // Armour6.EQP.
  pages("Weapon", 10, 14, 6);
  pages("Armour", 6, 17, 10);
}

}  // namespace content::validate
