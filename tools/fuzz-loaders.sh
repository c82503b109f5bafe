#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer + AddressSanitizer) in their
# own build directory: the loaders, and what else reads outside input (command
# lines and scripts through the engine, the XML actor round trip, clipboard
# bytes, templates, analysis configurations, the launcher's channel decoder,
# the restricted unpickler, actor files through the session with the
# workspace block, scene documents, the client folder file, the settings file). For
# each target it first replays the committed seed corpus, then fuzzes a
# fixed number of runs from a new random seed each time, printed at the
# start: MV_FUZZ_SEED=<seed> replays a run with the same inputs. A fixed seed
# would only ever try the same inputs, and pass by its luck.
#   tools/fuzz-loaders.sh [runs per target] [target...]
#   tools/fuzz-loaders.sh --build-only [target...]
# Without a run count each target runs its own, a few seconds to 30 seconds
# of work; the targets run side by side, one a core.
# A finding is written to build-fuzz/<target>-crash-... (or -leak-, -timeout-)
# and replays with: build-fuzz/<path of the target> <that file>
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=
if [ "${1:-}" = --build-only ]; then
  build_only=1
  shift
  override=
else
  override=${1:-}
  shift || true
fi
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
  "command_line commands/fuzz/mv_command_line_fuzz commands/fuzz/corpus-lines 4096 150"
  "script commands/fuzz/mv_script_fuzz commands/fuzz/corpus-scripts 4096 150"
  "actorxml commands/xml/fuzz/mv_actorxml_fuzz commands/xml/fuzz/corpus 16384 1500"
  "clipboard session/fuzz/mv_clipboard_fuzz session/fuzz/corpus-clipboard 16384 50000"
  "template session/fuzz/mv_template_fuzz session/fuzz/corpus-template 16384 50000"
  "analysis_config session/fuzz/mv_analysis_config_fuzz session/fuzz/corpus-config 4096 8000"
  "channel_decoder launcher/fuzz/mv_channel_decoder_fuzz launcher/fuzz/corpus 4096 200000"
  "unpickler python/fuzz/mv_unpickler_fuzz python/fuzz/corpus 4096 60"
  "workspace_actor workspace/fuzz/mv_workspace_actor_fuzz workspace/fuzz/corpus 65536 300"
  "scene OgreSupport/fuzz/mv_scene_fuzz OgreSupport/fuzz/corpus 16384 30000"
  "client_folder_file app/fuzz/mv_client_folder_file_fuzz app/fuzz/corpus-client-folder-file 8192 50000"
  "settings_file app/fuzz/mv_settings_file_fuzz app/fuzz/corpus-settings 16384 15000"
)

# Targets that run only when named, until what they find is mended (none
# now).
held=()

selected=("$@")
chosen=()
binaries=()
for entry in "${all_targets[@]}"; do
  read -r name binary corpus maxlen runs <<<"$entry"
  if { [ ${#selected[@]} -eq 0 ] && [[ " ${held[*]} " != *" $name "* ]]; } ||
    [[ " ${selected[*]} " == *" $name "* ]]; then
    chosen+=("$entry")
    binaries+=("mv_${name}_fuzz")
  fi
done

bash tools/install-deps.sh

seed=${MV_FUZZ_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
# libFuzzer takes 0 as "choose one yourself", which it would not print here.
[ "$seed" != 0 ] || seed=1
echo "fuzz seed $seed (MV_FUZZ_SEED=$seed replays it)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMV_FUZZ=ON -DMV_BUILD_TESTS=OFF -DMV_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${binaries[@]}"
[ -z "$build_only" ] || exit 0

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
# The targets' scratch folders go with the work folder, also after a finding.
export TMPDIR=$work
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan-fuzz-suppressions.txt

# One target: the committed seeds replayed, then its seeded runs; the log
# and the status go to the work folder.
fuzz_target() {
  local name=$1 binary=$2 corpus=$3 maxlen=$4 runs=$5
  local log=$work/$name.log
  local options=(-timeout=10 -rss_limit_mb=2048 -max_len="$maxlen" -artifact_prefix="$build/$name-")
  # ICU and libpython have no frame pointers: suppressing a leak inside them
  # needs the slow unwinder to see their frames.
  local unwind=
  if [ "$name" = dictionary ] || [ "$name" = unpickler ]; then
    unwind=:fast_unwind_on_malloc=0
  elif [ "$name" = client_folder_file ] || [ "$name" = settings_file ]; then
    # The application layer brings the interpreter's default of the slow
    # unwinder, which these targets, running no Python, do not need.
    unwind=:fast_unwind_on_malloc=1
  fi
  # The committed seeds alone first, each named (a folder with -runs=0
  # would run none of them): a failure here is not the fuzzer's luck.
  local status=0
  ASAN_OPTIONS=$ASAN_OPTIONS$unwind "$build/$binary" "${options[@]}" "$corpus"/* >"$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    # New inputs go to a scratch folder; the committed seeds stay as they are.
    mkdir -p "$work/$name"
    ASAN_OPTIONS=$ASAN_OPTIONS$unwind "$build/$binary" "${options[@]}" -seed="$seed" -runs="$runs" -print_final_stats=1 \
      "$work/$name" "$corpus" >"$log" 2>&1 || status=$?
  fi
  echo "$status" >"$work/$name.status"
}

# Each target is one process of its own with the run's seed and run count,
# so they run side by side, one a core, with the same inputs as one by one.
slots=$(nproc)
for entry in "${chosen[@]}"; do
  read -r name binary corpus maxlen runs <<<"$entry"
  while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do
    wait -n || true
  done
  fuzz_target "$name" "$binary" "$corpus" "$maxlen" "${override:-$runs}" &
done
wait

failed=0
for entry in "${chosen[@]}"; do
  read -r name binary corpus maxlen runs <<<"$entry"
  echo "== fuzzing $name: replaying $corpus, then ${override:-$runs} runs from seed $seed"
  status=$(cat "$work/$name.status" 2>/dev/null || echo 1)
  if [ "$status" -ne 0 ]; then
    cat "$work/$name.log"
    [ "$failed" -ne 0 ] || failed=$status
    continue
  fi
  grep -E "^(#[0-9]+[[:space:]]+DONE|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))" "$work/$name.log"
done
exit "$failed"
