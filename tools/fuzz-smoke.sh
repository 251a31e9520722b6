#!/usr/bin/env bash
# Builds the libFuzzer targets listed in fuzz/targets.txt when clang with libFuzzer is
# present, and runs each over its seed corpus (the inputs that once broke a reader among them)
# plus a bounded number of new inputs. Prints why it skips otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' >"$probe/p.cpp"
if ! command -v clang++ >/dev/null 2>&1 || ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
  echo "== fuzz targets skipped: no clang++ with libFuzzer here" >&2
  exit 0
fi

echo "== fuzz targets: seed corpus, then new inputs (20000 or 10 seconds' worth) each" >&2
# Configured every time, so that a target added since the last run is known to the build.
cmake --preset fuzz >/dev/null
names=() corpora=() dicts=()
while read -r line; do
  read -r name _source _libs corpus dict <<<"${line%%#*}" || true
  [ -n "${name:-}" ] || continue
  names+=("$name") corpora+=("$corpus") dicts+=("${dict:-}")
done <fuzz/targets.txt
# Inputs may be long enough to nest far deeper than any reader allows, and each run starts from
# one that nests deep enough to overflow the stack of a reader that recursed once per level.
max_len=262144
deep=$(printf '%*s' 100000 '' | tr ' ' '[')$(printf '%*s' 100000 '' | tr ' ' ']')
cmake --build build-fuzz -j "${SIEGE_JOBS:-$(nproc)}" --target "${names[@]}" >&2
for i in "${!names[@]}"; do
  name=${names[$i]}
  work=$(mktemp -d)
  cp -r fuzz/corpus/"${corpora[$i]}"/. "$work"/
  printf '%s' "$deep" >"$work"/nested-too-deep
  dict=()
  [ -n "${dicts[$i]}" ] && dict=(-dict=fuzz/"${dicts[$i]}")
  build-fuzz/bin/"$name" "${dict[@]}" -seed=1 -runs=20000 -max_total_time=10 -max_len="$max_len" "$work" >"$probe/$name.log" 2>&1 || {
    cat "$probe/$name.log" >&2
    rm -rf "$work"
    echo "fuzz target $name found a failure" >&2
    exit 1
  }
  rm -rf "$work"
  echo "$name: ok" >&2
done
