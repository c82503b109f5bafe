#!/usr/bin/env bash
# Builds the loader fuzz targets with clang (libFuzzer + AddressSanitizer) in
# their own build directory. For each target it first replays the committed
# seed corpus, then fuzzes a fixed number of runs from a fixed seed, so a
# run is repeatable and fails only for a real finding.
#   tools/fuzz-loaders.sh [runs per target] [target...]
# Without a run count each target runs its own, about 15 seconds of work.
# A finding is written to build-fuzz/<target>-crash-... (or -leak-, -timeout-)
# and replays with: build-fuzz/<path of the target> <that file>
set -euo pipefail
cd "$(dirname "$0")/.."

override=${1:-}
shift || true
build=build-fuzz

# name  binary (below the build directory)  corpus  longest input  runs
all_targets=(
  "archive runtime/core/fuzz/mv_archive_fuzz runtime/core/fuzz/corpus 65536 150000"
  "actor runtime/sdk/fuzz/mv_actor_fuzz runtime/sdk/fuzz/corpus 65536 100000"
  "anim_set runtime/animation/fuzz/mv_anim_set_fuzz runtime/animation/fuzz/corpus-animset 65536 200000"
  "phoneme_list runtime/animation/fuzz/mv_phoneme_list_fuzz runtime/animation/fuzz/corpus-phonemes 16384 200000"
  "dictionary analysis/languages/fuzz/mv_dictionary_fuzz analysis/languages/fuzz/corpus 16384 4000"
  "transcript analysis/text/fuzz/mv_transcript_fuzz analysis/text/fuzz/corpus 8192 20000"
  "audio analysis/audio/fuzz/mv_audio_fuzz analysis/audio/fuzz/corpus 16384 100000"
)

selected=("$@")
chosen=()
binaries=()
for entry in "${all_targets[@]}"; do
  read -r name binary corpus maxlen runs <<<"$entry"
  if [ ${#selected[@]} -eq 0 ] || [[ " ${selected[*]} " == *" $name "* ]]; then
    chosen+=("$entry")
    binaries+=("mv_${name}_fuzz")
  fi
done

bash tools/install-deps.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMV_FUZZ=ON -DMV_BUILD_TESTS=OFF -DMV_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${binaries[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan-fuzz-suppressions.txt
for entry in "${chosen[@]}"; do
  read -r name binary corpus maxlen runs <<<"$entry"
  runs=${override:-$runs}
  echo "== fuzzing $name: replaying $corpus, then $runs runs"
  options=(-timeout=10 -rss_limit_mb=2048 -max_len="$maxlen" -artifact_prefix="$build/$name-")
  # ICU has no frame pointers: suppressing a leak inside it needs the slow
  # unwinder to see its frames.
  unwind=
  if [ "$name" = dictionary ]; then
    unwind=:fast_unwind_on_malloc=0
  fi
  # The committed seeds alone first: a failure here is not the fuzzer's luck.
  ASAN_OPTIONS=$ASAN_OPTIONS$unwind "$build/$binary" "${options[@]}" -runs=0 "$corpus" >"$work/$name.log" 2>&1 ||
    { cat "$work/$name.log"; exit 1; }
  # New inputs go to a scratch folder; the committed seeds stay as they are.
  mkdir -p "$work/$name"
  status=0
  ASAN_OPTIONS=$ASAN_OPTIONS$unwind "$build/$binary" "${options[@]}" -seed=1 -runs="$runs" -print_final_stats=1 \
    "$work/$name" "$corpus" >"$work/$name.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$work/$name.log"
    exit "$status"
  fi
  grep -E "^(#[0-9]+[[:space:]]+DONE|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))" "$work/$name.log"
done
