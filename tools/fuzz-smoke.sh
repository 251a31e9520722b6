#!/usr/bin/env bash
# Builds the libFuzzer targets when clang with libFuzzer is present, and runs each over its
# seed corpus plus a bounded number of new inputs. Prints why it skips otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' >"$probe/p.cpp"
if ! command -v clang++ >/dev/null 2>&1 || ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
  echo "== fuzz targets skipped: no clang++ with libFuzzer here" >&2
  exit 0
fi

echo "== fuzz targets: seed corpus and 20000 new inputs each" >&2
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  cmake --preset fuzz >&2
fi
targets=(fuzz-save-reader:save fuzz-cloud-save:save fuzz-input-actions:input fuzz-translations:translations fuzz-scenes:scenes)
names=()
for t in "${targets[@]}"; do names+=("${t%%:*}"); done
cmake --build build-fuzz -j "${SIEGE_JOBS:-$(nproc)}" --target "${names[@]}" >&2
for t in "${targets[@]}"; do
  name=${t%%:*}
  corpus=${t##*:}
  work=$(mktemp -d)
  cp fuzz/corpus/"$corpus"/* "$work"/
  dict=()
  [ -f fuzz/"$corpus".dict ] && dict=(-dict=fuzz/"$corpus".dict)
  build-fuzz/bin/"$name" "${dict[@]}" -seed=1 -runs=20000 -max_len=4096 "$work" >"$probe/$name.log" 2>&1 || {
    cat "$probe/$name.log" >&2
    rm -rf "$work"
    echo "fuzz target $name found a failure" >&2
    exit 1
  }
  rm -rf "$work"
  echo "$name: ok" >&2
done
