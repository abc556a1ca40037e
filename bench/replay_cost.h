// The whole replay of the test player as a benchmark: its length on the virtual clock against the
// CPU time the game's executable takes to replay it, and the battles of every stage of the story
// with their outcome, fought by the real battle code for the party the replay has there.
#pragma once

namespace bench {

// gameFolder: a generated game folder (it is copied, never written).
int ReplayCost(const char* gameFolder);

}  // namespace bench
