#!/usr/bin/env bash
# The scripts' palette and notebook methods in the windowed studio
# (bench/PythonWindowBench.py): usage bench/python-window-bench.sh <build>.
# Runs in a private HOME; without a display it opens a virtual screen.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
printf '\n' > "$work/empty.mvl"
# A first run without a window makes the user folder.
HOME="$work/home" MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0 "$build/app/movara-studio" "$work/empty.mvl" >/dev/null
studio=(env HOME="$work/home" GDK_BACKEND=x11 ALSOFT_DRIVERS=null MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0
        MV_BENCH_RESULT="$work/result.txt"
        "$build/app/movara-studio" -nosplash -guiexec "$root/bench/PythonWindowBench.py")
if [ -n "${DISPLAY:-}" ]; then
  "${studio[@]}" >/dev/null 2>&1
else
  xvfb-run -a -s "-screen 0 1600x1200x24" "${studio[@]}" >/dev/null 2>&1
fi
cat "$work/result.txt"
