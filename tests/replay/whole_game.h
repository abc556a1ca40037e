// The runs of the game that make up the whole replay, in order, each started from the start
// program: what the player does in it and how it must end.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/replay/campaign.h"

namespace replay {

struct Session {
  std::string program;
  int exitCode;
  std::function<void(Campaign&)> moves;
};

std::vector<Session> WholeGame();

// Where the replay's game folders are made: in memory when the machine has a folder there. The
// replay rewrites the save slot's files thousands of times within minutes, and on a disk file
// system creating the rewrites' new files and flushing them costs more CPU than the whole game.
std::filesystem::path ScratchRoot();

// Plays the sessions one after the other; stops after the first that fails or ends otherwise
// than it must.
std::vector<RunResult> PlaySessions(Player& player, Campaign& campaign,
                                    const std::vector<Session>& sessions);

}  // namespace replay
