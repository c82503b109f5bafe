#!/usr/bin/env bash
# The scripts' palette and notebook methods in the windowed studio
# (bench/PythonWindowBench.py): usage bench/python-window-bench.sh <build>.
# Runs in a private HOME; without a display it opens a virtual screen.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$root/bench/run-studio-bench.sh" "$build" "$work/home" "$root/bench/PythonWindowBench.py" "$work/result.txt"
cat "$work/result.txt"
