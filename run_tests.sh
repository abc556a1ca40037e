#!/bin/bash
# Checks that every C++ file is formatted by .clang-format, builds the game twice, as it ships and
# with the address and undefined-behaviour sanitizers, warnings as errors in both, and runs every
# test on each (installing what is missing first). A file out of format fails the run, as a
# failing test does, without stopping the builds.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure_packages.sh build-essential cmake ninja-build pkg-config libsdl2-dev libpng-dev \
  libgtest-dev console-data xvfb xauth clang-format
jobs=$(nproc)
failed=0
echo "=== format"
tools/check_format.sh || failed=1
run() {  # folder, then the configuration's options
  local folder=$1
  shift
  echo "=== $folder: $*"
  cmake -S . -B "$folder" -G Ninja -DZORV_WERROR=ON "$@"
  ninja -C "$folder"
  (cd "$folder" && ctest --output-on-failure -j"$jobs") || failed=1
}
run build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORV_SANITIZE=OFF
run build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZORV_SANITIZE=ON
exit $failed
