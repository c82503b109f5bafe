#!/usr/bin/env bash
# Bulk adds by the command path in command-line mode, with every module of
# the studio listening (bench/CommandPathBench.py): face-graph node adds,
# 8,000 against 4,000, and "event -add" into an animation playing the
# README job's analysed Hello, each from Python and from a script. Makes
# the job's actor in a private folder first (bench/make-job-actor.sh).
#
#   bench/command-path-bench.sh <build> [NAME=value ...]
#
# MV_BENCH_ROUNDS (3), MV_BENCH_NODES (8000,4000) and MV_BENCH_EVENTS
# (1200) change the sizes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$root/bench/make-job-actor.sh" "$build" "$work"
cat > "$work/start.mvl" <<MVL
set -name g_unattended -value 1;
exec -file "$root/bench/CommandPathBench.py";
MVL
env HOME="$work/home" MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0 MV_BENCH_RESULT="$work/result.txt" \
    MV_BENCH_ACTOR="$work/actor/Hello.movara" MV_BENCH_WORK="$work" "$@" \
    "$build/app/movara-studio-console" "$work/start.mvl" >/dev/null
[ -s "$work/result.txt" ] || { echo "no figures from $build" >&2; exit 1; }
cat "$work/result.txt"
