#!/bin/bash
# Measures what an idle program costs (in a window under a virtual X server, and headless), what
# a hand-over costs, what the world program's reads cost on a walk, and what the whole replay of
# the story costs. Targets: an idle program costs under 1 % of one core; the walk with padded
# files no more than a few times the plain one; the replay's CPU time at most a thousandth of its
# length on the virtual clock.
#   ./bench/run.sh [SECONDS]      (default 5 seconds per window measure)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
build=build-bench

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" zorv_bench >/dev/null
bench="$build/bench/zorv_bench"

# A virtual X server of our own, so that its CPU time can be read too.
display=""
for n in $(seq 90 120); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

server_cpu() {  # user + system ticks of the X server
  awk '{ print $14 + $15 }' "/proc/$xvfb/stat"
}
ticks=$(getconf CLK_TCK)

echo "== idle program and hand-over, $(nproc) cores, $(uname -m)"
before=$(server_cpu)
start=$(date +%s.%N)
DISPLAY="$display" SDL_VIDEODRIVER=x11 "$bench" sdl-idle "$seconds"
end=$(date +%s.%N)
after=$(server_cpu)
awk -v t="$((after - before))" -v hz="$ticks" -v s="$start" -v e="$end" 'BEGIN {
  printf "%-34s %8.3f s CPU in %7.3f s wall = %6.2f %% of one core\n",
         "X server, both window measures", t / hz, e - s, 100 * t / hz / (e - s) }'
# The real start program, once its opening is over and it waits at its menu.
if ninja -C "$build" -t query game_data >/dev/null 2>&1; then
  ninja -C "$build" game_programs game_data >/dev/null
  folder=$(mktemp -d)
  cp -a "$build/game/." "$folder"
  (cd "$folder" && DISPLAY="$display" SDL_VIDEODRIVER=x11 exec ./GAME >/dev/null 2>&1) &
  game=$!
  sleep 8
  game_cpu() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
  before=$(game_cpu)
  sleep "$seconds"
  after=$(game_cpu)
  kill "$game"
  wait "$game" 2>/dev/null || true
  rm -rf "$folder"
  awk -v t="$((after - before))" -v hz="$ticks" -v s="$seconds" 'BEGIN {
    printf "%-34s %8.3f s CPU in %7.3f s wall = %6.2f %% of one core\n",
           "GAME at its menu, in the window", t / hz, s, 100 * t / hz / s }'
  # What the world program's reads cost: the walk into the first town, plain and with 50 MB
  # appended to the tile list and "clip.brd", and one walker step.
  "$bench" walk "$build/game" 2000
  # The whole story played by the test player, and its keys replayed by the executable.
  "$bench" replay "$build/game"
fi
"$bench" headless-idle
"$bench" hand-over 20000
