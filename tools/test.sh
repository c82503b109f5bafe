#!/usr/bin/env bash
# The whole CI: builds everything and runs every test; builds again with
# clang under AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# test again; then replays and briefly fuzzes each loader (tools/fuzz-loaders.sh).
# Tests run with a temporary folder of their own, which must be empty after.
# The sanitizer tree builds while the first tests run, the fuzz targets
# while the second ones run.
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

# A build in the background, in a process group of its own at the lowest
# priority: it takes the cores the tests leave idle (most of them while their
# longest run) and never slows a test. Its output goes to a log.
logs=$(mktemp -d)
pending=
background_build() {
  local name=$1
  shift
  setsid nice -n 19 "$@" >"$logs/$name.log" 2>&1 &
  pending=$!
}
# Waits for the background build at full priority again and shows its log.
finish_build() {
  local name=$1
  renice -n 0 -g "$pending" >/dev/null 2>&1 || true
  local status=0
  wait "$pending" || status=$?
  pending=
  cat "$logs/$name.log"
  return "$status"
}
stop_build() {
  if [ -n "$pending" ]; then
    kill -- -"$pending" 2>/dev/null || true
  fi
  rm -rf "$logs"
}
trap stop_build EXIT

stage "build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
background_build asan bash -c "cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMV_SANITIZE=ON \
  -DMV_BUILD_BENCHMARKS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ && cmake --build build-asan -j $jobs"
run_tests build

stage "sanitizer build and tests"
finish_build asan
background_build fuzz bash tools/fuzz-loaders.sh --build-only
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$PWD/tools/lsan-suppressions.txt run_tests build-asan

stage "fuzzing"
finish_build fuzz
bash tools/fuzz-loaders.sh

stage "done"
