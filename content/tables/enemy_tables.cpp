#include "content/tables/enemy_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/text_record.h"
#include "content/tables/game_files.h"

namespace content {

namespace {

// One kind of creature, met at four (or three) strengths under as many names.
struct Species {
  const char* picture;
  std::vector<const char*> names;  // weakest first
  int16_t minLevel, maxLevel;
  const char* ability1;
  const char* ability2;
};

struct Enemy {
  std::string name;
  int16_t level;
  std::string picture, ability1, ability2;
  bool dungeon;
};

const std::vector<Species> kGrass = {
    {"Slime", {"Slime", "Jelly", "Ooze", "Blob"}, 1, 4, "", ""},
    {"GiantRat", {"Rat", "BigRat", "Gnawer", "RatKing"}, 1, 6, "Gbl Bte", ""},
    {"Bee", {"Bee", "Hornet", "Wasp", "Queen"}, 2, 8, "Gbl Bte", ""},
    {"Wolf", {"Wolf", "DireWlf", "WarWolf", "Fenrir"}, 3, 12, "Gbl Bte", "Kick"},
    {"Bandit", {"Bandit", "Thief", "Brigand", "Outlaw"}, 3, 13, "Punch", "Kick"},
    {"Boar", {"Boar", "Tusker", "Razorbk", "Gorer"}, 4, 13, "Kick", ""},
    {"Orc", {"Orc", "OrcBrut", "OrcChf", "Warboss"}, 6, 16, "Punch", "Erth Qk"},
    {"Treant", {"Treant", "OldOak", "Thornwd", "Elder"}, 8, 18, "Wind", "Erth Qk"},
    {"Ogre", {"Ogre", "Brute", "OgreLrd", "Titan"}, 10, 22, "Punch", "Canyon"},
    {"Griffin", {"Griffin", "Gryphon", "SkyLion", "Stormcl"}, 14, 26, "Wind", "Tornado"},
    {"Troll", {"Troll", "HillTrl", "Warlord", "TrollKg"}, 17, 30, "Erth Qk", "Hurrcne"},
};
const std::vector<Species> kDesert = {
    {"Scorpio", {"Scorpio", "Stinger", "RedClaw", "Emperor"}, 1, 8, "Gbl Bte", ""},
    {"Lizard", {"Lizard", "Sandman", "Raptor", "Basilsk"}, 1, 10, "Stf Trw", ""},
    {"Vulture", {"Vulture", "Buzzard", "Carrion", "Condor"}, 2, 10, "Wind", ""},
    {"Cactoid", {"Cactoid", "Spiker", "Needler", "Thorny"}, 3, 12, "Kick", ""},
    {"Bandit", {"Robber", "Cutthrt", "Slaver", "Khan"}, 4, 14, "Punch", "Stf Trw"},
    {"Nomad", {"Nomad", "Raider", "Corsair", "Sheikh"}, 5, 15, "Kick", "Fire"},
    {"Mummy", {"Mummy", "Wrapped", "Pharaoh", "Ancient"}, 7, 17, "Punch", "Canyon"},
    {"SandWorm", {"Worm", "Sandwrm", "Burrowr", "Wyrm"}, 10, 22, "Erth Qk", ""},
    {"Djinn", {"Djinn", "Efreet", "Marid", "Sultan"}, 13, 25, "Fire", "Tornado"},
    {"Sphinx", {"Sphinx", "Riddler", "Guardn", "Oracle"}, 16, 28, "Lightng", "Meteor"},
};
const std::vector<Species> kSnow = {
    {"IceSlime", {"IceBlob", "Frostjl", "Glacier", "Icecore"}, 1, 5, "Ice", ""},
    {"SnowHare", {"SnowHar", "Biter", "Frosthr", "Ghosthr"}, 1, 6, "Gbl Bte", "Kick"},
    {"FrostBat", {"IceBat", "Frostbt", "Chiller", "Vampbat"}, 2, 9, "Ice", "Gbl Bte"},
    {"SnowWolf", {"SnowWlf", "Icefang", "Wintrwf", "Frostkg"}, 3, 12, "Gbl Bte", "Ice"},
    {"Wolf", {"Timber", "Packldr", "Howler", "Alpha"}, 4, 14, "Gbl Bte", "Kick"},
    {"Bandit", {"Poacher", "Trapper", "Hunter", "Ranger"}, 5, 15, "Punch", "Stf Trw"},
    {"Yeti", {"Yeti", "Bigfoot", "Sasqtch", "YetiKng"}, 8, 18, "Punch", "Freeze"},
    {"IceWitch", {"Witch", "Icewtch", "Hexer", "Snowqn"}, 9, 20, "Ice", "Freeze"},
    {"Mammoth", {"Mammoth", "Woolly", "Stomper", "Behmoth"}, 11, 22, "Kick", "Erth Qk"},
    {"IceGiant", {"IceGnt", "Frostgt", "Jotun", "Ymir"}, 16, 30, "Freeze", "Ice Bth"},
};
const std::vector<Species> kDungeon = {
    {"Bat", {"Bat", "CaveBat", "Vampire"}, 1, 8, "Gbl Bte", ""},
    {"Rat", {"SewrRat", "Plague", "Ratman"}, 1, 7, "Gbl Bte", ""},
    {"Spider", {"Spider", "Widow", "Broodmt"}, 2, 12, "Gbl Bte", "Nnj Flp"},
    {"Skeleton", {"Bones", "Bonewar", "Dthknt"}, 3, 16, "Stf Trw", "Punch"},
    {"Zombie", {"Zombie", "Ghoul", "Revennt"}, 5, 15, "Punch", ""},
    {"Ghost", {"Ghost", "Spectre", "Wraith"}, 6, 18, "Ice", "Electric"},
    {"Imp", {"Imp", "Fiend", "Demon"}, 8, 20, "Fire", "Lightng"},
    {"Golem", {"Golem", "IronGlm", "StoneGd"}, 10, 22, "Punch", "Erth Qk"},
    {"Gargoyle", {"Gargoyl", "Grotesq", "Nightgt"}, 12, 24, "Wind", "Fire"},
    {"Minotaur", {"Minotau", "Bullhrn", "Mazelrd"}, 14, 26, "Kick", "Canyon"},
    {"DarkKnt", {"DarkKnt", "Blackgd", "Doomknt"}, 16, 28, "Meteor", "Lightng"},
    {"Lich", {"Lich", "Necro", "Archlch"}, 20, 30, "Freeze", "Hurrcne"},
    {"Wyvern", {"Wyvern", "Drake", "Wyrmlng"}, 22, 32, "Fre Bth", "Lgt Bth"},
};

std::vector<Enemy> Expand(const std::vector<Species>& species, bool dungeon) {
  std::vector<Enemy> out;
  for (const auto& s : species) {
    const int n = static_cast<int>(s.names.size());
    for (int v = 0; v < n; ++v) {
      const int level = s.minLevel + (s.maxLevel - s.minLevel) * v / (n - 1);
      out.push_back(
          {s.names[v], static_cast<int16_t>(level), s.picture, s.ability1, s.ability2, dungeon});
    }
  }
  // Weakest first, so the first records of a file hold the easy ones.
  std::stable_sort(out.begin(), out.end(),
                   [](const Enemy& a, const Enemy& b) { return a.level < b.level; });
  return out;
}

std::vector<Enemy> Interleave(const std::vector<Enemy>& a, const std::vector<Enemy>& b) {
  std::vector<Enemy> out;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (i < a.size()) out.push_back(a[i]);
    if (i < b.size()) out.push_back(b[i]);
  }
  return out;
}

int16_t Clamp16(double v) {
  return static_cast<int16_t>(std::clamp(v, 0.0, 32767.0));
}

void Record(common::RecordWriter& w, const Enemy& e) {
  // The party's blows and armour grow with the store stock of its level; the enemies keep pace.
  const double l = e.level, boost = e.dungeon ? 1.1 : 1.0;
  const int attack = static_cast<int>((6 + 5 * l) * boost);
  const int agility = static_cast<int>(48 + 2 * l);
  const int defence = static_cast<int>((1 + 3 * l) * boost);
  const int hp = static_cast<int>((10 + 10 * l + l * l / 4) * boost);
  // Experience grows by three tenths more a level past the ninth, where the levels the hero needs
  // grow steeply: the battles met on the way keep him ready for the next dungeon with little
  // roaming.
  const double pace = std::pow(1.3, std::max(0.0, l - 9));
  const int16_t exp = Clamp16(6 * std::pow(l, 2.5) * boost * pace);
  // Gold keeps up with the store prices of the level, which grow a little faster than the square:
  // a lone hero who fights what he meets pays for the next grade of his weapon and armour within
  // a dozen battles or so.
  const int16_t gold = Clamp16(10 + 20 * l + 7.5 * l * l);
  w.Str(e.name).Int(e.level).Int(0).Int(attack).Int(agility).Int(defence).Int(hp).Int(0);
  w.Str(e.picture).Str(e.ability1).Str(e.ability2).Int(exp).Int(gold).EndLine();
}

void WriteFile(const std::filesystem::path& dir, const char* name, const std::vector<Enemy>& list,
               size_t count) {
  common::RecordWriter w;
  for (size_t i = 0; i < count && i < list.size(); ++i) Record(w, list[i]);
  WriteGameFile(dir, name, w.Text());
}

}  // namespace

void WriteEnemyTables(const std::filesystem::path& gameDir) {
  const auto grass = Expand(kGrass, false), desert = Expand(kDesert, false);
  const auto snow = Expand(kSnow, false), dungeon = Expand(kDungeon, true);
  WriteFile(gameDir, "grasenem.ene", grass, 43);
  WriteFile(gameDir, "destenem.ene", desert, 40);
  WriteFile(gameDir, "snowenem.ene", snow, 40);
  WriteFile(gameDir, "grdsenem.ene", Interleave(grass, desert), 58);
  WriteFile(gameDir, "grsnenem.ene", Interleave(grass, snow), 59);
  WriteFile(gameDir, "Dungenem.ene", dungeon, 37);

  // The bosses, in the order the dungeon program reads them: the Zodiac, the robot, the
  // dragon, Viira, and the Zodiac's second form. Their rewards are paid as they stand.
  struct Boss {
    const char* name;
    int16_t level, attack, agility, defence, hp;
    const char* picture;
    const char* ability1;
    const char* ability2;
    int16_t exp, gold;
  };
  const Boss bosses[] = {
      {"Zodiac", 4, 28, 60, 10, 150, "BZodiac", "Fire", "Lightng", 300, 300},
      {"Robot", 7, 45, 62, 22, 400, "BRobot", "Elc Shk", "Erth Qk", 1500, 800},
      {"Masreth", 11, 70, 66, 35, 900, "BMasrth", "Fre Bth", "Lgt Bth", 6000, 2000},
      {"Viira", 14, 85, 72, 45, 1500, "BViira", "Freeze", "Hurrcne", 15000, 4000},
      {"Zodiac", 17, 85, 74, 48, 1800, "BZodiac2", "Meteor", "Canyon", 30000, 9000},
  };
  common::RecordWriter w;
  for (const auto& b : bosses) {
    w.Str(b.name).Int(b.level).Int(0).Int(b.attack).Int(b.agility).Int(b.defence).Int(b.hp).Int(0);
    w.Str(b.picture).Str(b.ability1).Str(b.ability2).Int(b.exp).Int(b.gold).EndLine();
  }
  WriteGameFile(gameDir, "Boss.ene", w.Text());
}

}  // namespace content
