#!/usr/bin/env bash
# Succeeds when clang++ can build a libFuzzer target here: then ./test runs the sanitizer tests
# and the fuzz targets from one clang build ("fuzz" preset); otherwise from gcc's ("asan").
set -euo pipefail
command -v clang++ >/dev/null 2>&1 || exit 1
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' >"$probe/p.cpp"
clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1
