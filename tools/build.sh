#!/usr/bin/env bash
# Configures (once) and builds a preset: "default" into build/, any other into build-NAME/.
# Usage: tools/build.sh [--preset NAME] [--warnings-as-errors [--unity]] [arguments for cmake --build]
# Every preset warns with -Wshadow -Wpedantic on top of -Wall -Wextra. --warnings-as-errors
# (what ./test asks for) makes them fatal and configures the folder every time, so that it
# builds what the preset says now even if it was made by an older one; otherwise a folder keeps
# what it was configured with and a new one leaves warnings non-fatal, so ./run still builds the
# game with a compiler that warns about more than ours does. --unity (with --warnings-as-errors)
# makes it a unity build, eight sources to a file; without it such a configuration compiles each
# source alone.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
fatal=0
unity=OFF
while [ $# -gt 0 ]; do
  case $1 in
    --preset) preset=$2; shift 2 ;;
    --warnings-as-errors) fatal=1; shift ;;
    --unity) unity=ON; shift ;;
    *) break ;;
  esac
done
folder=build
[ "$preset" = default ] || folder=build-$preset

cache=$folder/CMakeCache.txt
if [ "$fatal" = 1 ]; then
  cmake --preset "$preset" -DSIEGE_STRICT_WARNINGS=ON -DSIEGE_WARNINGS_AS_ERRORS=ON \
    -DSIEGE_UNITY_BUILD=$unity >&2
elif [ ! -f "$cache" ]; then
  cmake --preset "$preset" >&2
fi
cmake --build "$folder" -j "${SIEGE_JOBS:-$(nproc)}" "$@"
