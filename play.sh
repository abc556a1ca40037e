#!/bin/bash
# Builds the game (installing the Debian packages it needs when they are missing) and starts it
# in a window. The game folder is build/game: the programs, the data set and your save slots.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure_packages.sh build-essential cmake ninja-build pkg-config libsdl2-dev libpng-dev \
  libgtest-dev console-data
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(game_programs)
ninja -C build -t query game_data >/dev/null 2>&1 && targets+=(game_data)
ninja -C build "${targets[@]}"
cd build/game
exec ./GAME
