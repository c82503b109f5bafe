#!/usr/bin/env bash
# The whole CI: builds everything and runs every test; builds again with
# clang under AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# test again; then replays and briefly fuzzes each loader (tools/fuzz-loaders.sh).
# Tests run with a temporary folder of their own, which must be empty after.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
python3 tools/check-layers.py  # no include points up the layer order

jobs=$(nproc)
start=$SECONDS
stage() { echo "== $1 ($((SECONDS - start)) s so far)"; }

# Runs the tests of a build directory; fails when they leave anything in
# the temporary folder.
run_tests() {
  local build=$1
  local tmp
  tmp=$(mktemp -d)
  TMPDIR=$tmp ctest --test-dir "$build" --output-on-failure -j "$jobs"
  local left
  left=$(find "$tmp" -mindepth 1 -maxdepth 1)
  rm -rf "$tmp"
  if [ -n "$left" ]; then
    echo "the tests left behind in the temporary folder:" >&2
    echo "$left" >&2
    return 1
  fi
}

stage "build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
run_tests build

stage "sanitizer build and tests"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMV_SANITIZE=ON -DMV_BUILD_BENCHMARKS=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$PWD/tools/lsan-suppressions.txt run_tests build-asan

stage "fuzzing"
bash tools/fuzz-loaders.sh

stage "done"
