#!/bin/bash
# Runs one fuzz target for a few seconds over its seed corpus, as a test: any crash, leak or
# broken promise fails it, and the input that shows it is kept in the build folder.
#   run_fuzz_target.sh TARGET CORPUS SECONDS
set -euo pipefail
target=$1 corpus=$2 seconds=$3
# New inputs go to a scratch corpus, so the corpus kept in the tree changes only by hand.
# A folder in memory where there is one: the targets write files, and a flush there costs nothing.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
  -print_final_stats=1 -artifact_prefix="$(pwd)/$(basename "$target")-" "$found" "$corpus"
