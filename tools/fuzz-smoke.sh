#!/usr/bin/env bash
# Builds the libFuzzer targets listed in fuzz/targets.txt in build-fuzz/ when clang with
# libFuzzer is present, and runs each over its seed corpus (the inputs that once broke a reader
# among them) plus a bounded number of new inputs. Prints why it skips otherwise. ./test has
# built them already with the sanitizer tests of the same folder, so it only runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! tools/has-libfuzzer.sh; then
  echo "== fuzz targets skipped: no clang++ with libFuzzer here" >&2
  exit 0
fi
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

echo "== fuzz targets: seed corpus, then new inputs (20000 or 10 seconds' worth) each" >&2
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
# The folder keeps how it was configured (./test makes its warnings fatal); the build reads
# fuzz/targets.txt again when it changes.
tools/build.sh --preset fuzz --target "${names[@]}" >&2
for i in "${!names[@]}"; do
  name=${names[$i]}
  work=$(mktemp -d)
  cp -r fuzz/corpus/"${corpora[$i]}"/. "$work"/
  printf '%s' "$deep" >"$work"/nested-too-deep
  dict=()
  [ -n "${dicts[$i]}" ] && dict=(-dict=fuzz/"${dicts[$i]}")
  build-fuzz/bin/"$name" "${dict[@]}" -seed=1 -runs=20000 -max_total_time=10 -max_len="$max_len" "$work" >"$logs/$name.log" 2>&1 || {
    cat "$logs/$name.log" >&2
    rm -rf "$work"
    echo "fuzz target $name found a failure" >&2
    exit 1
  }
  rm -rf "$work"
  echo "$name: ok" >&2
done
