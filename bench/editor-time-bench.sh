#!/usr/bin/env bash
# A time change from a timeline drag, and from the console's currentTime
# command, against the editor drawn anew, on each editor's tab of the
# windowed studio, then with 10,000 more keys and 10,000 more events, then
# playback
# (bench/EditorTimeBench.py), on the README job's analysed actor
# (build/Hello.movara; run tools/run.sh first): usage
# bench/editor-time-bench.sh <build>. Runs in a private HOME; without a
# display it opens a virtual screen.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The speech beside it, so the Phonemes tab shows its waveform.
cp -r "$build/Hello.movara" "$build/hello-speech" "$work/"
cat > "$work/start.mvl" <<MVL
loadactor -file "$work/Hello.movara";
select -type "animgroup" -names "hello-speech";
select -type "anim" -names "Hello";
select -type "curve" -names "open|W|PBM|FV|wide";
exec -file "$root/bench/EditorTimeBench.py";
MVL
"$root/bench/run-studio-bench.sh" "$build" "$work/home" "$work/start.mvl" "$work/result.txt"
cat "$work/result.txt"
