// The picture names the tables of the game folder use: read from the folder itself, so that
// every picture a table names is drawn, whatever the tables hold.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content::art {

struct CharacterPictures {
  std::string stem;  // the front walker Stem + ".SPR" / ".MSK"
  std::string rightPicture, rightMask, leftPicture, leftMask;
};

struct NamedPictures {
  std::vector<CharacterPictures> characters;  // the 17 records of "Init.DAT"
  std::vector<std::string> enemyStems;        // of every enemy file, bosses included
  std::vector<std::string> effectStems;       // of "Ability.sav" and "Equipmnt.sav"
  std::vector<std::string> harbourIds;        // of "Harbour.dat"
};

// The enemy files by terrain, the dungeons' file and the bosses' file.
const std::vector<std::string>& EnemyFileNames();

NamedPictures ReadNamedPictures(const std::filesystem::path& gameDir);

}  // namespace content::art
