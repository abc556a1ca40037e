#include "content/tables/game_data.h"

namespace content {

const std::vector<CharacterData>& Characters() {
  static const std::vector<CharacterData> characters = {
      {1, "Daithen", "Guard", "GuardA", 30, 10, 65, 70, 9, 13, "Throwing Axe", "Leather Armour", 200, 100, 3,
       {"Fire", "Db Slsh", "Boost", "A Slash", "Meteor", "Fln Axe"}, "Guard Captain",
       "Daithen is the young captain of the guard of Fasdar, the castle on the cold northern coast. "
       "He was raised in the barracks after his father fell defending the king, and the old king "
       "has treated him as a son ever since. "
       "He is steady with the throwing axe and knows a little fire magic taught by the court mage. "
       "Now the king lies sick, and the doctor can find no cure. "
       "Dark things stir in the Zodiac Cave beyond Frostby, and Daithen has sworn to find out what "
       "has fallen upon the land before it reaches Fasdar."},
      {2, "Brannoc", "Elk", "ElkA", 25, 15, 70, 65, 10, 7, "Wooden Sword", "Cloth Armour", 50, 75, 4,
       {"Db Slsh", "Boost", "Cure", "Tnd Spn", "Fln Swd", "Elk Crg"}, "Elk Warden",
       "Brannoc is one of the elk folk of the northern woods, tall and quiet, with antlers that he "
       "wears with pride. His people guard the old forests around Elkwood. "
       "He fights with a wooden sword cut from a fallen heartwood tree, and his charge can knock "
       "down a grown ogre. "
       "The elk folk have a little healing magic, drawn from the moss and the springs. "
       "Brannoc knows how to cure wounds and how to make his blade burn. "
       "When the wolves of the north began to hunt in packs of dozens, the elders sent him south "
       "to learn why. "
       "He does not trust towns. He trusts his own eyes, his sword and the forest. "
       "Yet he has learned that the trouble of the forest is the trouble of the whole world."},
      {3, "Ysolde", "Amazon", "AmazonA", 23, 5, 65, 68, 7, 7, "Wooden Spear", "Cloth Armour", 50, 115, 9,
       {"Punch", "Kick", "Db Sper", "A Slash", "Tnd Spn", "Vn Tngl"}, "Amazon",
       "Ysolde comes from Sylvania, the green land of the amazons in the west. "
       "She hunts with the spear and fights with her fists and feet when the spear is gone. "
       "Her people know the vines of the deep forest; she can call them up to bind a foe. "
       "She left her home to prove herself and has never lost a fight she chose. "
       "She is quick to laugh, quicker to anger, and she never forgets a friend."},
      {4, "Orvane", "Mage", "MageA", 23, 25, 70, 50, 7, 7, "Wooden Staff", "Heavy Cloak", 200, 75, 6,
       {"Meteor", "Canyon", "Cure", "Fly", "Stf Trw", "Revive"}, "Mage of Arcanum",
       "Orvane studied the old books in the library of Arcanum until his eyes grew weak. "
       "He can pull stones from the sky and split the ground under his enemies. "
       "He is weak in the arm and slow on his feet, but few enemies live long enough to reach him. "
       "He knows the spell of flight, which has saved him more often than his fire. "
       "He seeks the lost writings of the Zodiac, which he believes are the key to an older magic."},
      {5, "Kaito", "Ninja", "NinjaA", 30, 15, 80, 75, 10, 5, "Wooden Sword", "Ninja Cloth", 300, 65, 4,
       {"Punch", "Kick", "Db Slsh", "Nnj Flp", "Tnd Spn", "6Str At"}, "Ninja",
       "Kaito was trained in silence at Kagemori, the hidden castle on the eastern isle. "
       "He strikes faster than the eye can follow; his six-fold strike is the pride of his school. "
       "He wears no armour, only the black cloth of his order. "
       "He was sent across the sea to watch the lords of the mainland, and found worse than lords. "
       "He speaks little, and when he speaks he means it."},
      {6, "Vorzan", "Zorv", "ZorvA", 30, 30, 80, 60, 10, 7, "Weapon Wand", "Cloth Cape", 100, 200, 11,
       {"H Restr", "Quicken", "Shield", "Boost", "Blk Hol", "Zrv Lgt"}, "Lord of Dravimor",
       "Vorzan is the last of the old Zorv line, master of the castle of Dravimor. "
       "His wand holds the light of his fathers, and his black hole can swallow a whole host. "
       "He is old and proud and knows more than he says. "
       "Some say the Zodiac was once his pupil."},
      {7, "Aldric", "Knight", "KnightA", 30, 5, 60, 65, 7, 7, "Wooden Spear", "Cloth Armour", 150, 210, 9,
       {"Db Sper", "A Slash", "Tnd Spn", "H Restr", "Meteor", "Bv Chrg"}, "Knight", ""},
      {8, "Thorgrim", "Dwarf", "DwarfA", 25, 7, 63, 60, 9, 7, "Throwing Axe", "Cloth Armour", 200, 120, 3,
       {"Punch", "Kick", "A Slash", "H Restr", "Dwv Hdb", "Fln Axe"}, "Dwarf", ""},
      {9, "Ragnar", "Warrior", "WarrA", 25, 10, 65, 57, 13, 13, "Short Sword", "Leather Armour", 100, 200, 4,
       {"Punch", "Kick", "Db Slsh", "Boost", "A Slash", "Canyon"}, "Warrior", ""},
      {10, "Meleth", "Wizard", "WizardA", 20, 20, 70, 55, 10, 7, "Iron Staff", "Cloak", 500, 105, 6,
       {"Lightng", "Elc Shk", "Tornado", "Hurrcne", "Erth Qk", "H Restr"}, "Wizard", ""},
      {11, "Tobias", "Friar", "FriarA", 20, 20, 75, 50, 10, 5, "Iron Staff", "Cloak", 150, 80, 6,
       {"Heal", "Cure", "H Restr", "Revive", "Shield", "Stf Trw"}, "Friar", ""},
      {12, "Lirael", "Elf", "ElfA", 21, 7, 70, 60, 7, 6, "Wooden Arrow", "Elven Cloth", 150, 55, 10,
       {"DA Shot", "Fire", "Shield", "Cure", "Silence", "Bow Hit"}, "Elf", ""},
      {13, "Sagitar", "Centaur", "CentA", 25, 8, 65, 73, 10, 13, "Short Spear", "Leather Armour", 150, 100, 9,
       {"Db Sper", "Heal", "Cure", "Meteor", "Freeze", "Cnt Kck"}, "Centaur", ""},
      {14, "Brok", "Fighter", "FightA", 25, 10, 75, 70, 10, 7, "Wooden Sword", "Cloth Armour", 200, 80, 4,
       {"Suplex", "Wind", "Shp Str", "Erth Qk", "Canyon", "Bck Brk"}, "Fighter", ""},
      {15, "Ember", "Dragon", "DragonA", 30, 10, 65, 55, 9, 8, "Claws", "Dragon Scales", 250, 75, 7,
       {"Heal", "Cure", "Shield", "Fre Bth", "Ice Bth", "Lgt Bth"}, "Dragon", ""},
      {16, "Seraph", "Cleric", "ClericA", 23, 10, 75, 62, 8, 13, "Short Mace", "Leather", 100, 60, 8,
       {"Heal", "Cure", "Ice", "Revive", "Tnd Spn", "Mce Trw"}, "Cleric", ""},
      {17, "Snig", "Goblin", "GoblinA", 21, 11, 60, 63, 8, 7, "Dagger", "Cloth Armour", 300, 125, 4,
       {"Punch", "Kick", "Heal", "Tnd Spn", "Jmp Stk", "Gbl Bte"}, "Goblin", ""},
  };
  return characters;
}

const std::vector<AbilityData>& Abilities() {
  static const std::vector<AbilityData> abilities = {
      {"Heal", 3, 'N', "Heal", "restores 25 HP"},
      {"Cure", 6, 'N', "Cure", "restores 50 HP"},
      {"H Restr", 12, 'N', "Restore", "restores 100 HP"},
      {"Revive", 15, 'N', "Revive", "brings back the fallen"},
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
      {"Tnd Spn", 5, 'A', "TndSpin", "spins into all foes"},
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

const std::vector<ItemData>& Items() {
  static const std::vector<ItemData> items = {
      {"Herb", 'N', "Herb", "Herb (30 HP)", 1, 15, 3},
      {"Hlg W", 'N', "Potion", "Healing Water (60 HP)", 3, 40, 0},
      {"Hlg S", 'N', "Potion", "Healing Salve (90 HP)", 6, 90, 0},
      {"Elixr", 'N', "Recover", "Elixir (20 AP)", 1, 30, 2},
      {"Rcv F", 'N', "Recover", "Recovery Flask (50 AP)", 5, 80, 0},
      {"Rcv R", 'N', "Recover", "Recovery Root (85 AP)", 9, 160, 0},
      {"Rev M", 'N', "Revive", "Revival Medicine", 4, 200, 0},
      {"Shd M", 'N', "Shield", "Shield Medicine", 3, 60, 0},
      {"Bst M", 'N', "Boost", "Boost Medicine", 3, 60, 0},
      {"Fre S", 'A', "FireScrl", "Fire Scroll", 2, 50, 0},
      {"Eth S", 'A', "EarthScr", "Earth Scroll", 5, 120, 0},
      {"Wnd S", 'A', "WindScrl", "Wind Scroll", 8, 250, 0},
      {"Ltn S", 'A', "LightScr", "Lightning Scroll", 11, 450, 0},
  };
  return items;
}

}  // namespace content
