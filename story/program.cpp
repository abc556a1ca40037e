/*
 * Builds the story's state around the machine and hands it to StoryMain.
 */
#include "story/program.h"

#include "story/story_main.h"
#include "story/story_state.h"

namespace story {

void Run(platform::Machine& machine) {
  Story s(machine);
  StoryMain(s);
}

}  // namespace story
