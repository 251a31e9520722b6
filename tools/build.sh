#!/usr/bin/env bash
# Configures (once) and builds the default preset into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
  cmake --preset default >&2
fi
cmake --build build -j "${SIEGE_JOBS:-$(nproc)}" "$@"
