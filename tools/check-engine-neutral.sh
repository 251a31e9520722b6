#!/usr/bin/env bash
# The engine knows nothing of the game it runs: no engine file names the game, its world or
# its build switches. Prints every offending file and line and fails if there is one.
# Usage: tools/check-engine-neutral.sh [FOLDER]   (default: the engine/ of this checkout)
set -uo pipefail
cd "$(dirname "$0")/.."
folder="${1:-engine}"
if [ ! -d "$folder" ]; then
  echo "check-engine-neutral: no folder $folder" >&2
  exit 2
fi
grep -rnIiE 'zombie|gas ?station|refuel|siege' "$folder"
case $? in
  0) echo "check-engine-neutral: the lines above speak of the game; the engine must not" >&2
     exit 1 ;;
  1) exit 0 ;;
  *) echo "check-engine-neutral: grep failed on $folder" >&2
     exit 2 ;;
esac
