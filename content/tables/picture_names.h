// Every picture stem that the generated tables name and that the game's code does not fix by
// itself: the enemy and boss pictures of the EnemyFiles, the effect pictures of "Ability.sav" and
// "Equipmnt.sav", the side figures of "Init.DAT" and the harbour pictures. The art generator draws
// one picture (and its mask, where one is needed) for each entry; the validator checks that they
// exist.
#pragma once

#include <string>
#include <vector>

namespace content {

enum class PictureKind {
  Enemy,      // Stem.SPR + Stem.MSK, 31 x 31, drawn mask AND, picture OR in the battle screen
  Boss,       // the same, for "Boss.ene"
  Effect,     // Stem.SPR + Stem.MSK, 31 x 31, drawn over a member or an enemy for 250 ms
  Character,  // side figures of "Init.DAT": Stem + "R.SPR"/"R.MSK" and Stem + "L.SPR"/"L.MSK"
  Harbour,    // "Harbour" + HarbourId + ".Spr", 31 x 31, drawn with copy (no mask)
};

struct PictureName {
  std::string stem;  // the file stem, at most 8 characters
  PictureKind kind;
  std::string description;  // what it shows, and where it is met
};

// The full list, in a fixed order. Effect stems that the programs fix themselves ("Revive",
// "Boost", "Shield", the 19 enemy-ability stems, the 11 attack stems) are NOT in it, even where a
// table reuses them.
std::vector<PictureName> PictureNames();

// The file names a stem needs: {Stem.SPR, Stem.MSK} for enemies, bosses and effects; the four side
// files for characters; "Harbour" + Id + ".Spr" for harbours.
std::vector<std::string> PictureFiles(const PictureName& picture);

}  // namespace content
