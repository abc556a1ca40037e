// The bosses of the dungeons: each shows its scene text, fights the party alone from its record
// in "Boss.ene", and then asks for its cut scene, won or fled. A boss never returns to the walker.
#pragma once

#include <cstdint>
#include <string_view>

#include "dungeon/dungeon_state.h"

namespace dungeon {

struct BossEncounter {
  std::string_view text;  // the scene text before the battle
  int16_t pages;
  int16_t record;            // the boss's record in "Boss.ene", 1..5
  int16_t cell;              // the walker's Cell for the battle's backdrop; -1: where it stands
  bool fadeAfter;            // the screen fades out after the battle
  std::string_view sceneId;  // the cut scene asked for afterwards
  int16_t sceneNumber;
};

inline constexpr BossEncounter kZodiac{"Zodiac", 3, 1, -1, false, "Daithen1", 1};
inline constexpr BossEncounter kZodiacSecondForm{"Zodiac5", 3, 5, 15, false, "Daithen8", 3};
inline constexpr BossEncounter kRobot{"Robot", 7, 2, -1, false, "Daithen4", 1};
inline constexpr BossEncounter kDragon{"Dragon", 7, 3, 10, true, "Daithen6", 2};
inline constexpr BossEncounter kViira{"Viira", 7, 4, -1, false, "Daithen7", 2};

// The Zodiac in its first form, or its second when SecondForm is 1.
[[noreturn]] void ZodiacBoss(Dungeon& d);
[[noreturn]] void RobotBoss(Dungeon& d);
[[noreturn]] void DragonBoss(Dungeon& d);
[[noreturn]] void ViiraBoss(Dungeon& d);

}  // namespace dungeon
