#!/usr/bin/env bash
# Runs one benchmark script in the windowed studio and waits for its
# figures: a first run without a window makes the user folder in the given
# HOME, then the studio runs the start script with the result file named in
# MV_BENCH_RESULT (and any more NAME=value settings). Without a display it
# opens a virtual screen. A studio that does not close by itself soon after
# its figures are written is ended; the limits only stop a hang.
#
#   bench/run-studio-bench.sh <build> <home> <start script> <result file> [NAME=value ...]
set -euo pipefail
build="$1" home="$2" start="$3" result="$4"
shift 4
mkdir -p "$home"
empty="$(mktemp --suffix=.mvl)"
trap 'rm -f "$empty"' EXIT
printf '\n' > "$empty"
HOME="$home" MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0 "$build/app/movara-studio" "$empty" >/dev/null 2>&1
studio=(env HOME="$home" GDK_BACKEND=x11 ALSOFT_DRIVERS=null MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0
        MV_BENCH_RESULT="$result" "$@" "$build/app/movara-studio" -nosplash -guiexec "$start")
if [ -z "${DISPLAY:-}" ]; then
  studio=(xvfb-run -a -s "-screen 0 1600x1200x24" "${studio[@]}")
fi
setsid "${studio[@]}" >/dev/null 2>&1 &
pid=$! t=0
while [ ! -s "$result" ] && kill -0 "$pid" 2>/dev/null && ((t++ < 1200)); do sleep 0.5; done
t=0
while kill -0 "$pid" 2>/dev/null && ((t++ < 60)); do sleep 0.5; done
kill -- -"$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ -s "$result" ] || { echo "no figures from $build" >&2; exit 1; }
