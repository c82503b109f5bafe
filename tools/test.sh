#!/usr/bin/env bash
# Builds everything and runs every test, then the runtime tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a minute of fuzzing
# of the archive loader.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
python3 tools/check-layers.py  # no include points up the layer order

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMV_SANITIZE=ON -DMV_BUILD_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L "runtime|console|commands|launcher|session|ui"

# A bounded run of the archive fuzzer over its seed corpus.
bash tools/fuzz-archive.sh 60
