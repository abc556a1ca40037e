#!/bin/bash
# Fails, naming the files, when a tracked C++ file is not as the root .clang-format lays it out.
# To put them right: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  # A copy of the tree without its history: every C++ file outside the build folders.
  mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) \
    -print | sort)
fi
# One clang-format for all files; each place it would change is reported as
# "FILE:LINE:COLUMN: error: code should be clang-formatted".
report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1) && exit_code=0 || exit_code=$?
if [ $exit_code -ne 0 ]; then
  unformatted=$(grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u || true)
  echo "Not formatted by .clang-format (clang-format -i puts them right):" >&2
  if [ -n "$unformatted" ]; then
    sed 's/^/  /' <<<"$unformatted" >&2
  else
    echo "$report" >&2  # clang-format itself failed: say why
  fi
  exit 1
fi
echo "All ${#files[@]} C++ files are formatted by .clang-format."
