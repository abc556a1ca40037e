/*
 * Holds three fixed tables, the characters, the abilities and the items, and hands each out
 * through a function of its own. A table is built inside its function on the first call and every
 * later call returns a reference to that same vector, so callers share one read-only copy that
 * lasts until the program ends. The functions do not depend on each other and can be called in any
 * order. Position carries meaning in all three, so rows must not be sorted or moved for looks.
 */
#include "content/tables/game_data.h"

namespace content {

// Character n stands at index n - 1, so number 7 is Characters()[6]. The number in the row must
// agree with its place, because Start() looks up the starting member by the number and not by the
// index. A new character therefore needs a starting member under the same number as well as a row
// here.
const std::vector<CharacterData>& Characters() {
  // Each tale is one string: the compiler joins neighbouring literals with nothing between them,
  // so a piece that is followed by another must end in its own space. Rows 7 to 17 have an empty
  // story, since only the first six characters have a stat sheet that shows one.
  static const std::vector<CharacterData> characters = {
      {1, "Daithen", "Guard Captain",
       "Daithen is the young captain of the guard of Fasdar, the castle on the cold north coast. "
       "He grew up in the barracks after his father fell for the king, who has raised him as a "
       "son. "
       "He is steady with the throwing axe and knows a little fire magic. "
       "Now the king lies sick, and no doctor can cure him. "
       "Dark things stir in the Zodiac Cave beyond Frostby, and Daithen has sworn to find out "
       "what has fallen upon the land."},
      {2, "Brannoc", "Elk Warden",
       "Brannoc is one of the elk folk of the northern woods, tall and quiet, with antlers that he "
       "wears with pride. His people guard the old forests around Elkwood. "
       "He fights with a wooden sword cut from a fallen heartwood tree, and his charge can knock "
       "down a grown ogre. "
       "He knows the healing magic of the elk folk, drawn from the moss and the springs, and "
       "can make his blade burn. "
       "When the wolves of the north began to hunt in packs of dozens, the elders sent him south "
       "to learn why. "
       "He does not trust towns. He trusts his own eyes, his sword and the forest. "
       "Yet he has learned that the trouble of the forest is the trouble of the whole world."},
      {3, "Ysolde", "Amazon",
       "Ysolde comes from Sylvania, the green land of the amazons in the west. "
       "She hunts with the spear and fights with her fists and feet when the spear is gone. "
       "Her people know the vines of the deep forest; she can call them up to bind a foe. "
       "She left her home to prove herself and has never lost a fight she chose. "
       "She is quick to laugh, quicker to anger, and she never forgets a friend."},
      {4, "Orvane", "Arcanum mage",
       "Orvane studied the old books in the library of Arcanum until his eyes grew weak. "
       "He can pull stones from the sky and split the ground under his enemies. "
       "He is weak in the arm and slow on his feet, but few enemies live long enough to reach him. "
       "He knows the spell of flight, which has saved him more often than his fire. "
       "He seeks the lost writings of the Zodiac, which he believes are the key to an older "
       "magic."},
      {5, "Kaito", "Ninja",
       "Kaito was trained in silence at Kagemori, the hidden castle on the eastern isle. "
       "He strikes faster than the eye can follow; his six-fold strike is the pride of his school. "
       "He wears no armour, only the black cloth of his order. "
       "He was sent across the sea to watch the lords of the mainland, and found worse than lords. "
       "He speaks little, and when he speaks he means it."},
      {6, "Vorzan", "Dravimor lord",
       "Vorzan is the last of the old Zorv line, master of the castle of Dravimor. "
       "His wand holds the light of his fathers, and his black hole can swallow a whole host. "
       "He is old and proud and knows more than he says. "
       "Some say the Zodiac was once his pupil."},
      {7, "Aldric", "Knight", ""},
      {8, "Thorgrim", "Dwarf", ""},
      {9, "Ragnar", "Warrior", ""},
      {10, "Meleth", "Wizard", ""},
      {11, "Tobias", "Friar", ""},
      {12, "Lirael", "Elf", ""},
      {13, "Sagitar", "Centaur", ""},
      {14, "Brok", "Fighter", ""},
      {15, "Ember", "Dragon", ""},
      {16, "Seraph", "Cleric", ""},
      {17, "Snig", "Goblin", ""},
  };
  return characters;
}

const std::vector<AbilityData>& Abilities() {
  // The letter after the cost is the kind, and it is not a count of blows: '2' marks the double
  // attacks but also 6Str At, which strikes six times. The next field is a picture stem, not a
  // label, so its spelling has to match the picture files letter for letter, as in "Lightnig" or
  // "EarthQua". Abilities may share a stem: A Slash and Db Slsh both use "Slash". No name here is
  // longer than seven characters and no stem longer than eight.
  static const std::vector<AbilityData> abilities = {
      {"Heal", 3, 'N', "Heal", "restores 25 HP"},
      {"Cure", 6, 'N', "Cure", "restores 50 HP"},
      {"H Restr", 12, 'N', "Restore", "restores 100 HP"},
      {"Revive", 15, 'N', "Revive", "wakes the fallen"},
      {"Boost", 4, 'N', "Boost", "strikes harder"},
      {"Shield", 4, 'N', "Shield", "wards off blows"},
      {"Quicken", 5, 'N', "Quicken", "makes escape sure"},
      {"Silence", 5, 'N', "Silence", "stops enemy magic"},
      {"Fly", 2, 'E', "Fly", "flies from battle"},
      {"6Str At", 10, '2', "SixStr", "strikes six times"},
      {"A Slash", 6, 'A', "Slash", "slashes all foes"},
      {"Db Slsh", 4, '2', "Slash", "slashes twice"},
      {"Db Sper", 4, '2', "Spear", "thrusts twice"},
      {"DA Shot", 4, '2', "DAShot", "shoots twice"},
      {"Fire", 2, 'I', "Fire", "burns one foe"},
      {"Punch", 1, 'I', "Punch", "a hard punch"},
      {"Kick", 2, 'I', "Kick", "a flying kick"},
      {"Ice", 3, 'I', "Ice", "freezes one foe"},
      {"Lightng", 4, 'I', "Lightnig", "a bolt from above"},
      {"Elc Shk", 5, 'I', "Electric", "a shock of power"},
      {"Wind", 4, 'I', "Wind", "a cutting wind"},
      {"Gbl Bte", 3, 'I', "GobBite", "a nasty bite"},
      {"Stf Trw", 3, 'I', "Stafftrw", "hurls the staff"},
      {"Mce Trw", 3, 'I', "MaceTrw", "hurls the mace"},
      {"Fln Axe", 5, 'I', "FlnAxe", "a flaming axe"},
      {"Fln Swd", 5, 'I', "FlnSwd", "a flaming sword"},
      {"Bow Hit", 3, 'I', "BowHit", "an aimed arrow"},
      {"Jmp Stk", 4, 'I', "JumpStk", "leaps and stabs"},
      {"Dwv Hdb", 4, 'I', "Headbutt", "a dwarven headbutt"},
      {"Cnt Kck", 4, 'I', "CntKick", "a centaur kick"},
      {"Shp Str", 4, 'I', "SharpStr", "a sharp strike"},
      {"Elk Crg", 6, 'I', "ElkCrg", "an antler charge"},
      {"Bv Chrg", 6, 'I', "Spear", "a brave charge"},
      {"Suplex", 5, 'P', "Suplex", "stuns one foe"},
      {"Bck Brk", 6, 'P', "BackBrk", "stuns one foe"},
      {"Nnj Flp", 4, 'P', "NinjFlip", "stuns one foe"},
      {"Vn Tngl", 4, 'P', "VineTngl", "binds one foe"},
      {"Freeze", 5, 'P', "Freeze", "freezes a foe still"},
      {"Tnd Spn", 5, 'A', "TndSpin", "spins at all foes"},
      {"Meteor", 8, 'A', "Meteor", "rains stones"},
      {"Canyon", 10, 'A', "Canyon", "splits the ground"},
      {"Erth Qk", 9, 'A', "EarthQua", "shakes all foes"},
      {"Tornado", 8, 'A', "Tornado", "a storm on all"},
      {"Hurrcne", 12, 'A', "Hurrican", "a great storm"},
      {"Fre Bth", 6, 'A', "FireBreh", "breathes fire"},
      {"Ice Bth", 7, 'A', "IceBreth", "breathes frost"},
      {"Lgt Bth", 8, 'A', "LightBre", "breathes lightning"},
      {"Zrv Lgt", 14, 'A', "ZorvLgt", "the light of Zorv"},
      {"Blk Hol", 16, 'K', "BlkHole", "swallows the foes"},
  };
  return abilities;
}

// The index is the inventory slot, so moving a row would make a slot stand for another item. The
// kind letters are two of those used for abilities: 'N' for the nine medicines and 'A' for the
// four scrolls, whose effects strike all enemies.
const std::vector<ItemData>& Items() {
  // The last two numbers are the lowest level and then the price: Healing Water asks for level 3
  // and costs 40. The amounts in brackets are only part of the shown text, so changing "(60 HP)"
  // alters the label and no other field.
  static const std::vector<ItemData> items = {
      {"Herb", 'N', "Herb", "Herb (30 HP)", 1, 15},
      {"Hlg W", 'N', "Potion", "Healing Water (60 HP)", 3, 40},
      {"Hlg S", 'N', "Potion", "Healing Salve (90 HP)", 6, 90},
      {"Elixr", 'N', "Recover", "Elixir (20 AP)", 1, 30},
      {"Rcv F", 'N', "Recover", "Recovery Flask (50 AP)", 5, 80},
      {"Rcv R", 'N', "Recover", "Recovery Root (85 AP)", 9, 160},
      {"Rev M", 'N', "Revive", "Revival Medicine", 4, 200},
      {"Shd M", 'N', "Shield", "Shield Medicine", 3, 60},
      {"Bst M", 'N', "Boost", "Boost Medicine", 3, 60},
      {"Fre S", 'A', "FireScrl", "Fire Scroll", 2, 50},
      {"Eth S", 'A', "EarthScr", "Earth Scroll", 5, 120},
      {"Wnd S", 'A', "WindScrl", "Wind Scroll", 8, 250},
      {"Ltn S", 'A', "LightScr", "Lightning Scroll", 11, 450},
  };
  return items;
}

}  // namespace content
