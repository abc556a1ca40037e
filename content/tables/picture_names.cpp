/*
 * Lists pictures the game needs by file stem, kind and a description of what each shows, and turns
 * a list entry into the file names that belong to it. A caller takes the list from PictureNames
 * and passes its entries one at a time to PictureFiles, which looks at the kind to choose the
 * endings and at the stem for the rest. The stems are the link to the other tables: the enemy
 * records and the ability and item tables name their pictures by the same strings, so a stem
 * changed on one side must be changed on the other.
 */
#include "content/tables/picture_names.h"

namespace content {

namespace {

using K = PictureKind;

// One row stands for one picture, however many records use it: "Bandit" serves the grassland,
// desert and snow bandits of enemy_tables.cpp, and "Potion" serves both Healing Water and Healing
// Salve. A second enemy, boss or effect row with the same stem would yield the same file names
// again. The levels in the descriptions are plain text; the enemy records take theirs from the
// Species rows. Not every effect stem of game_data.cpp has a row here: "Fire" and "Revive", for
// instance, have none, so this list alone is not the full set of effect pictures.
const PictureName kPictures[] = {
    // World enemies: grassland ("grasenem.ene", TileCodes 1 and 5; also "grdsenem.ene" and
    // "grsnenem.ene" on the mixed borders).
    {"Slime", K::Enemy, "green jelly blob with two eyes; grassland, level 1-3"},
    {"GiantRat", K::Enemy, "big brown rat with a long tail; grassland, level 1-4"},
    {"Bee", K::Enemy, "giant yellow-black wasp with wings; grassland, level 2-6"},
    {"Wolf", K::Enemy, "grey wolf, snarling, side view; grassland and forest, level 3-8"},
    {"Bandit", K::Enemy, "hooded man in brown with a short blade; grass roads, level 3-10"},
    {"Boar", K::Enemy, "dark brown wild boar with white tusks; forest, level 4-10"},
    {"Orc", K::Enemy, "green-skinned brute with a club; grassland, level 6-14"},
    {"Treant", K::Enemy, "walking tree with a face in the bark; forest, level 8-16"},
    {"Ogre", K::Enemy, "huge tan giant in a loincloth; hills, level 10-20"},
    {"Griffin", K::Enemy, "eagle-headed winged lion; high grassland, level 14-24"},
    {"Troll", K::Enemy, "hunched mossy-green troll; grassland late game, level 18-30"},
    // Desert ("destenem.ene", TileCodes 2 and 8; also "grdsenem.ene").
    {"Scorpio", K::Enemy, "red desert scorpion with raised stinger; desert, level 1-5"},
    {"Lizard", K::Enemy, "sand-coloured lizard man with a spear; desert, level 2-7"},
    {"Vulture", K::Enemy, "bald-headed vulture, wings spread; desert, level 3-8"},
    {"Cactoid", K::Enemy, "walking cactus with angry eyes; cactus fields, level 4-10"},
    {"Nomad", K::Enemy, "desert raider in white robes with a scimitar; desert, level 6-14"},
    {"Mummy", K::Enemy, "bandaged undead, arms forward; desert ruins, level 8-16"},
    {"SandWorm", K::Enemy,
     "giant tan worm rising from the sand, ringed mouth; desert, level 12-22"},
    {"Djinn", K::Enemy, "blue genie with a smoke tail, arms crossed; desert, level 16-26"},
    {"Sphinx", K::Enemy, "lion body with a pharaoh head; deep desert, level 20-30"},
    // Snow ("snowenem.ene", TileCodes 3 and 6; also "grsnenem.ene").
    {"IceSlime", K::Enemy, "pale blue translucent jelly; snowfield, level 1-3"},
    {"SnowHare", K::Enemy, "white hare with red eyes and fangs; snowfield, level 1-5"},
    {"FrostBat", K::Enemy, "icy blue bat, wings spread; snow forest, level 3-8"},
    {"SnowWolf", K::Enemy, "white wolf with blue eyes; snowfield, level 4-10"},
    {"Yeti", K::Enemy, "white-furred ape giant; snow mountains, level 8-16"},
    {"IceWitch", K::Enemy, "pale witch in a blue robe with an ice wand; north, level 10-18"},
    {"Mammoth", K::Enemy, "woolly brown mammoth with curved tusks; tundra, level 12-22"},
    {"IceGiant", K::Enemy, "blue-skinned giant with a frost club; far north, level 18-30"},
    // Dungeons ("Dungenem.ene").
    {"Bat", K::Enemy, "black cave bat with red eyes; every dungeon, level 1-4"},
    {"Rat", K::Enemy, "grey sewer rat; every dungeon, level 1-4"},
    {"Spider", K::Enemy, "big black spider with a red mark; caves, level 2-8"},
    {"Skeleton", K::Enemy, "white skeleton with a rusty sword; caves and ruins, level 3-10"},
    {"Zombie", K::Enemy, "green-grey rotting man in rags; ruins, level 5-12"},
    {"Ghost", K::Enemy, "pale floating sheet-like spirit; towers, level 6-14"},
    {"Imp", K::Enemy, "small red winged devil with a fork; towers, level 8-16"},
    {"Golem", K::Enemy, "grey stone golem, blocky; ruins, level 10-20"},
    {"Gargoyle", K::Enemy, "dark grey winged stone beast; towers, level 12-22"},
    {"Minotaur", K::Enemy, "bull-headed giant with an axe; deep caves, level 14-24"},
    {"DarkKnt", K::Enemy, "black-armoured knight with a red plume; castles, level 16-28"},
    {"Lich", K::Enemy, "robed skeleton mage with a purple glow; deep towers, level 20-30"},
    {"Wyvern", K::Enemy, "green two-legged dragon with a barbed tail; deep caves, level 22-32"},
    // Bosses ("Boss.ene", records 1..5).
    {"BZodiac", K::Boss, "Zodiac, robed sorcerer with a star-covered cloak; Zodiac Cave boss"},
    {"BRobot", K::Boss, "steel war robot with a red eye; The Apocalypse boss"},
    {"BMasrth", K::Boss, "Masreth, great red dragon head and wings; Masreth's Cave boss"},
    {"BViira", K::Boss, "Viira, sorceress in violet with a serpent staff; Viira's Tower boss"},
    {"BZodiac2", K::Boss, "Zodiac's second form, horned demon in a star cloak; Tower of Infinite"},
    // Effects of "Ability.sav" (stems of our own).
    {"Heal", K::Effect, "ability Heal: soft green sparkles rising (restores HP +25)"},
    {"Cure", K::Effect, "ability Cure: light blue cross with sparkles (restores HP +50)"},
    {"Restore", K::Effect, "ability H Restr: bright white-gold halo (restores HP +100)"},
    {"Quicken", K::Effect, "ability Quicken: yellow speed lines around a figure"},
    {"Silence", K::Effect, "ability Silence: grey speech bubble crossed out"},
    {"Slash", K::Effect, "ability A Slash / Db Slsh: white diagonal blade arc"},
    {"Spear", K::Effect, "ability Db Sper / Bv Chrg: two thrusting spear points"},
    {"FlnAxe", K::Effect, "ability Fln Axe: spinning flaming axe"},
    {"FlnSwd", K::Effect, "ability Fln Swd: sword wrapped in flame"},
    {"ElkCrg", K::Effect, "ability Elk Crg: charging antlers, brown dust"},
    {"TndSpin", K::Effect, "ability Tnd Spn: whirling spin kick, curved motion lines"},
    {"VineTngl", K::Effect, "ability Vn Tngl: green vines coiling (paralyses)"},
    {"MaceTrw", K::Effect, "ability Mce Trw: flying spiked mace"},
    {"JumpStk", K::Effect, "ability Jmp Stk: figure diving down with a blade"},
    {"Headbutt", K::Effect, "ability Dwv Hdb: helmet with impact star"},
    {"DAShot", K::Effect, "ability DA Shot: two arrows side by side"},
    {"BowHit", K::Effect, "ability Bow Hit: bow with a glowing arrow"},
    {"CntKick", K::Effect, "ability Cnt Kck: hoof print with impact star"},
    {"Suplex", K::Effect, "ability Suplex: arching throw, dizzy stars (paralyses)"},
    {"SharpStr", K::Effect, "ability Shp Str: thin bright stab line"},
    {"BackBrk", K::Effect, "ability Bck Brk: cracked bone icon (paralyses)"},
    {"BlkHole", K::Effect, "ability Blk Hol: black swirling disc with purple rim (slays)"},
    {"ZorvLgt", K::Effect, "ability Zrv Lgt: white-violet beam of light on all enemies"},
    {"SixStr", K::Effect, "ability 6Str At: six short slash marks"},
    {"Fly", K::Effect, "ability Fly: white wings (escape; shown nowhere in battle)"},
    // Effects of "Equipmnt.sav" (attack scrolls; the nine "N" items use the fixed stems or
    // these).
    {"Herb", K::Effect, "item Herb: green leaf (HP +30)"},
    {"Potion", K::Effect, "items Hlg W / Hlg S / Elixr: red potion bottle (healing)"},
    {"Recover", K::Effect, "items Rcv F / Rcv R: blue potion bottle (AP restore)"},
    {"FireScrl", K::Effect, "item Fre S: scroll bursting into flame (fire on all enemies)"},
    {"EarthScr", K::Effect, "item Eth S: scroll with falling rocks (earth on all enemies)"},
    {"WindScrl", K::Effect, "item Wnd S: scroll with a green gust (wind on all enemies)"},
    {"LightScr", K::Effect, "item Ltn S: scroll with a lightning bolt (on all enemies)"},
    // Harbours: "Harbour" + Id + ".Spr"; the Ids are the terrain letters, so these are the
    // world tiles "HarbourG.SPR", "HarbourS.SPR", "HarbourD.SPR" (no extra file).
    {"G", K::Harbour, "harbour in grassland: same file as world tile 53 HarbourG.SPR"},
    {"S", K::Harbour, "harbour in snow: same file as world tile 54 HarbourS.SPR"},
    {"D", K::Harbour, "harbour in desert: same file as world tile 55 HarbourD.SPR"},
    // Side figures of "Init.DAT" (Stem + R/L), the 17 characters.
    {"Guard", K::Character, "Daithen, young captain of the guard, blue tunic, axe"},
    {"Elk", K::Character, "elk-man warrior with antlers, wooden sword"},
    {"Amazon", K::Character, "amazon woman in green with a spear"},
    {"Mage", K::Character, "mage in a red robe and pointed hat, staff"},
    {"Ninja", K::Character, "ninja in black with a sword"},
    {"Zorv", K::Character, "Zorv, old sage in violet with a wand"},
    {"Knight", K::Character, "knight in silver armour with a spear"},
    {"Dwarf", K::Character, "bearded dwarf with an axe"},
    {"Warrior", K::Character, "muscular warrior with a short sword"},
    {"Wizard", K::Character, "wizard in a blue robe with an iron staff"},
    {"Friar", K::Character, "friar in a brown habit with a staff"},
    {"Elf", K::Character, "elf archer in green with a bow"},
    {"Centaur", K::Character, "centaur with a spear"},
    {"Fighter", K::Character, "bare-fisted fighter in a red gi"},
    {"Dragon", K::Character, "small friendly green dragon with claws"},
    {"Cleric", K::Character, "cleric in white with a mace"},
    {"Goblin", K::Character, "goblin thief in rags with a dagger"},
};

}  // namespace

// Returns a fresh copy of the whole table on each call, so a caller may sort or filter its list
// without changing the table, and one that needs it often does better to keep the result. The
// table is built at program start and not on the first call, as those of game_data.cpp are, so
// this is to be called only once main is running.
std::vector<PictureName> PictureNames() {
  // The length comes from the array itself, so a new row needs no count to be changed anywhere
  // here.
  return std::vector<PictureName>(std::begin(kPictures), std::end(kPictures));
}

// Gives bare file names with no folder in front, and does not look at the disk, so a name in the
// result says nothing about whether the file exists. The number of names depends on the kind: four
// for a character, one for a harbour and two for the others. Callers should walk the list and not
// assume a picture with its mask. The stem is used as it stands, so an empty one would give names
// such as ".SPR".
std::vector<std::string> PictureFiles(const PictureName& picture) {
  // Only the two kinds that differ from the plain pair have a case of their own. A kind added to
  // PictureKind later would fall into the default without a compiler warning, so check here
  // whether a pair is right for it.
  switch (picture.kind) {
    case PictureKind::Character:
      // A character is drawn facing both ways, so the letter R or L goes between stem and ending:
      // "Guard" gives GuardR.SPR, GuardR.MSK, GuardL.SPR and GuardL.MSK. The right side comes
      // first and each picture stands just before its mask, which matters to a caller that takes
      // the names by position.
      return {picture.stem + "R.SPR", picture.stem + "R.MSK", picture.stem + "L.SPR",
              picture.stem + "L.MSK"};
    case PictureKind::Harbour:
      // The stem is a single terrain letter and the fixed word goes in front of it: "G" gives
      // HarbourG.Spr, with no mask. The ending is spelt .Spr here and .SPR in the other cases, so
      // a comparison that minds case tells this name apart from the world tile HarbourG.SPR that
      // it shares.
      return {"Harbour" + picture.stem + ".Spr"};
    default:
      // Enemies, bosses and effects come here: "Slime" gives Slime.SPR and then its mask
      // Slime.MSK.
      return {picture.stem + ".SPR", picture.stem + ".MSK"};
  }
}

}  // namespace content
