#!/bin/bash
# Checks that every C++ file is formatted by .clang-format, builds the game twice, as it ships and
# with the address and undefined-behaviour sanitizers, warnings as errors in both, and runs every
# test on each (installing what is missing first). A file out of format fails the run, as a
# failing test does, without stopping the builds. The first build also makes the fuzz targets of
# the readers with clang and runs each for a few seconds; they carry the sanitizers themselves,
# so the second build leaves them out.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure_packages.sh build-essential cmake ninja-build pkg-config libsdl2-dev libpng-dev \
  libgtest-dev console-data xvfb xauth clang-format clang
# libFuzzer's runtime is only recommended by clang, in a package named after its version.
clang_major=$(clang++ -dumpversion | cut -d. -f1)
if apt-cache show "libclang-rt-$clang_major-dev" >/dev/null 2>&1; then
  tools/ensure_packages.sh "libclang-rt-$clang_major-dev"
fi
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
run build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORV_SANITIZE=OFF -DZORV_FUZZ=ON
run build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZORV_SANITIZE=ON -DZORV_FUZZ=OFF
exit $failed
