#include "cutscene/scenes.h"

namespace cutscene {

namespace {

// The gates of the world open in this order: the Zodiac Cave while SV1 = 0, the Misty Tower once
// SV1 = 1, The Apocalypse once SV2 = 1 (its entrance scene due while SV3 = 1), Aboo's Cavern with
// SV3, the Heftak Ruins while SV4 = 1, Masreth's Cave once SV4 = 3, Rezmus' Ruins once SV5 = 1,
// Viira's Tower once SV6 = 1, the Tower of Infinite once SV7 is set. Aboo and Rezmus move SV3,
// SV4 and SV6 themselves; every other step is a scene's.
constexpr Scene kScenes[] = {
    // The Zodiac beaten in his cave: he flees, and the Misty Tower opens.
    {"Daithen1", 1, {{{1, 0}}}, {{{1, 1}}}, "Zorv.GAM", Stage::Dungeon, 18, "Scene1", 5},
    // The glowing mist at the top of the Misty Tower: The Apocalypse opens, its scene due.
    {"Daithen2",
     1,
     {{{1, 1}, {2, 0}}},
     {{{2, 1}, {3, 1}}},
     "Zorv.GAM",
     Stage::Dungeon,
     38,
     "Scene2",
     6},
    // At the gate of The Apocalypse, on the way in: the dungeon program runs the dungeon the
    // PlaceRequest names.
    {"Daithen3", 1, {{{2, 1}, {3, 1}}}, {{{3, 2}}}, "Cave.GAM", Stage::World, 0, "Scene3", 3},
    // The robot beaten: it names Aboo's Cavern, which is open already.
    {"Daithen4", 1, {{{3, 2}}}, {}, "Zorv.GAM", Stage::Dungeon, 21, "Scene4", 4},
    // The altar of the Heftak Ruins read: back to Aboo.
    {"Daithen5", 2, {{{4, 1}}}, {{{4, 2}}}, "Zorv.GAM", Stage::Dungeon, 41, "Scene5", 5},
    // Masreth beaten: he names Rezmus, whose ruins open.
    {"Daithen6", 2, {{{4, 3}, {5, 0}}}, {{{5, 1}}}, "Zorv.GAM", Stage::Dungeon, 42, "Scene6", 6},
    // Viira beaten: the Zodiac's power flies to the Tower of Infinite, which opens.
    {"Daithen7", 2, {{{6, 1}, {7, 0}}}, {{{7, 1}}}, "Zorv.GAM", Stage::Dungeon, 46, "Scene7", 5},
    // The Zodiac's last shape beaten: the end of the story.
    {"Daithen8", 3, {{{7, 1}, {8, 0}}}, {{{8, 1}}}, "", Stage::Dungeon, 49, "Scene8", 4},
};

}  // namespace

std::span<const Scene> Scenes() {
  return kScenes;
}

const Scene* FindScene(std::string_view sceneId, int16_t sceneNumber) {
  // The ids are compared exactly, as the gates compare the dungeons' names.
  for (const Scene& scene : kScenes)
    if (scene.sceneId == sceneId && scene.sceneNumber == sceneNumber) return &scene;
  return nullptr;
}

bool SceneIsDue(const Scene& scene, const common::StoryValueTable& values) {
  for (const StoryValue& v : scene.dueWhen)
    if (v.index != 0 && values[v.index] != v.value) return false;
  return true;
}

void ApplyScene(const Scene& scene, common::StoryValueTable& values) {
  for (const StoryValue& v : scene.sets)
    if (v.index != 0) values[v.index] = v.value;
}

}  // namespace cutscene
