// What a hand-over from one program to the next costs.
#pragma once

namespace bench {

int HandOverCost(int handOvers);

}  // namespace bench
