#!/usr/bin/env bash
# Builds the archive fuzz target with clang (libFuzzer + AddressSanitizer) in
# its own build directory and runs it over the committed seed corpus.
#   tools/fuzz-archive.sh [seconds]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=build-fuzz
corpus=runtime/core/fuzz/corpus
bash tools/install-deps.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMV_FUZZ=ON -DMV_BUILD_TESTS=OFF -DMV_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" >/dev/null
cmake --build "$build" --target mv_archive_fuzz

# New inputs go to a scratch folder; the committed seeds stay as they are.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  "$build/runtime/core/fuzz/mv_archive_fuzz" "$work" "$corpus" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/"
