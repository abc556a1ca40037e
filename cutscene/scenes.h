// The story's scenes, one for each request the world and the dungeons write: when the story stands
// where a scene belongs, which StoryValues it moves on (they open the next gates of the world),
// what it shows and which program comes after it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/story_progress.h"

namespace cutscene {

// StoryValue `index` (1..8) and a value; index 0 is an unused place of a short list.
struct StoryValue {
  int16_t index = 0;
  int16_t value = 0;
};

// What the picture is composed over: the dungeon the PlaceRequest names (its floor, with the one
// the party met and the party itself), or the world screen the party stands on.
enum class Stage { Dungeon, World };

struct Scene {
  std::string_view sceneId;
  int16_t sceneNumber;
  std::array<StoryValue, 2> dueWhen;  // every value as given: the scene is due
  std::array<StoryValue, 2> sets;
  std::string_view next;  // empty: the story ends, the closing pages follow and the game ends
  Stage stage;
  int16_t figure;  // the dungeon TileCode of the one the party met; 0: none
  std::string_view text;
  int16_t pages;
};

std::span<const Scene> Scenes();
// The closing pages after the final scene, over the party on a black screen.
inline constexpr std::string_view kClosingText = "Ending";
inline constexpr int16_t kClosingPages = 8;

// The scene of the request, or null when the game has no such scene.
const Scene* FindScene(std::string_view sceneId, int16_t sceneNumber);
// False for a request whose scene the story has already passed or not yet reached.
bool SceneIsDue(const Scene& scene, const common::StoryValueTable& values);
void ApplyScene(const Scene& scene, common::StoryValueTable& values);

}  // namespace cutscene
