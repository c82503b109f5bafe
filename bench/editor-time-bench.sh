#!/usr/bin/env bash
# A current-time change against a full repaint on each tab of the windowed
# studio, then playback with 10,000 keys (bench/EditorTimeBench.py), on the
# README job's analysed actor
# (build/Hello.movara; run tools/run.sh first): usage
# bench/editor-time-bench.sh <build>. Runs in a private HOME; without a
# display it opens a virtual screen.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
cp "$build/Hello.movara" "$work/"
printf '\n' > "$work/empty.mvl"
cat > "$work/start.mvl" <<MVL
loadactor -file "$work/Hello.movara";
select -type "animgroup" -names "hello-speech";
select -type "anim" -names "Hello";
select -type "curve" -names "open|W|PBM|FV|wide";
exec -file "$root/bench/EditorTimeBench.py";
MVL
# A first run without a window makes the user folder.
HOME="$work/home" MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0 "$build/app/movara-studio" "$work/empty.mvl" >/dev/null
studio=(env HOME="$work/home" GDK_BACKEND=x11 ALSOFT_DRIVERS=null MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0
        MV_BENCH_RESULT="$work/result.txt"
        "$build/app/movara-studio" -nosplash -guiexec "$work/start.mvl")
if [ -n "${DISPLAY:-}" ]; then
  "${studio[@]}" >/dev/null 2>&1
else
  xvfb-run -a -s "-screen 0 1600x1200x24" "${studio[@]}" >/dev/null 2>&1
fi
cat "$work/result.txt"
