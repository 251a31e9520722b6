#!/usr/bin/env bash
# Checks the C++ sources against the committed .clang-format and names every file that
# clang-format would change; exits 1 if there is any. --fix rewrites them in place instead.
# CLANG_FORMAT picks the binary, SIEGE_JOBS caps the parallel runs.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
if ! command -v "$clang_format" >/dev/null; then
  echo "check-format: $clang_format not found (tools/ensure-deps.sh installs it)" >&2
  exit 2
fi
if [ "${1:-}" = --fix ]; then
  mode=(-i)
else
  mode=(--dry-run --Werror)
fi

mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- \
  'engine/*.h' 'engine/*.cpp' 'src/*.h' 'src/*.cpp' 'app/*.h' 'app/*.cpp' \
  'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp' 'tools/*.cpp')
export clang_format
changed=$(printf '%s\0' "${files[@]}" | xargs -0 -n 8 -P "${SIEGE_JOBS:-$(nproc)}" sh -c '
  for f in "$@"; do "$clang_format" --style=file '"${mode[*]}"' "$f" >/dev/null 2>&1 || echo "$f"; done' _ | sort)

if [ "${1:-}" = --fix ]; then
  echo "clang-format: ${#files[@]} files formatted" >&2
elif [ -n "$changed" ]; then
  echo "$changed" >&2
  echo "clang-format would change $(wc -l <<<"$changed") of ${#files[@]} files; tools/check-format.sh --fix rewrites them" >&2
  exit 1
else
  echo "clang-format: all ${#files[@]} files are formatted" >&2
fi
