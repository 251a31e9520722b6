#!/usr/bin/env bash
# Configures (once) and builds a preset: "default" into build/, any other into build-NAME/.
# Usage: tools/build.sh [--preset NAME] [--warnings-as-errors] [arguments for cmake --build]
# Every preset warns with -Wshadow -Wpedantic on top of -Wall -Wextra. --warnings-as-errors
# (what ./test asks for) makes them fatal and configures the folder every time, so that it
# builds what the preset says now even if it was made by an older one; otherwise a folder keeps
# what it was configured with and a new one leaves warnings non-fatal, so ./run still builds the
# game with a compiler that warns about more than ours does.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
fatal=0
while [ $# -gt 0 ]; do
  case $1 in
    --preset) preset=$2; shift 2 ;;
    --warnings-as-errors) fatal=1; shift ;;
    *) break ;;
  esac
done
folder=build
[ "$preset" = default ] || folder=build-$preset

cache=$folder/CMakeCache.txt
if [ "$fatal" = 1 ]; then
  cmake --preset "$preset" -DSIEGE_STRICT_WARNINGS=ON -DSIEGE_WARNINGS_AS_ERRORS=ON >&2
elif [ ! -f "$cache" ]; then
  cmake --preset "$preset" >&2
fi
cmake --build "$folder" -j "${SIEGE_JOBS:-$(nproc)}" "$@"
