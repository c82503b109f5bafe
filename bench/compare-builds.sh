#!/usr/bin/env bash
# Runs one benchmark program of two builds in turn (before, after, before,
# ...) and prints the ratio after/before of the summed real times, so a
# change can be shown to cost nothing on a noisy machine:
#
#   bench/compare-builds.sh <before-binary> <after-binary> [rounds] [benchmark filter]
set -euo pipefail
before=$1 after=$2 rounds=${3:-3} filter=${4:-.}

# Real time in ms of one run (the sum over the benchmarks that match).
run() { "$1" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null |
          awk -F, 'NR > 1 && $1 ~ /^"/ { t += ($5 == "ns" ? $3 / 1e6 : $5 == "us" ? $3 / 1e3 : $5 == "s" ? $3 * 1e3 : $3) } END { print t }'; }

sum_before=0 sum_after=0
for ((i = 1; i <= rounds; ++i)); do
    b=$(run "$before"); a=$(run "$after")
    echo "round $i: before ${b} ms, after ${a} ms"
    sum_before=$(awk -v s="$sum_before" -v t="$b" 'BEGIN { print s + t }')
    sum_after=$(awk -v s="$sum_after" -v t="$a" 'BEGIN { print s + t }')
done
awk -v b="$sum_before" -v a="$sum_after" 'BEGIN { printf "after/before: %.3f\n", a / b }'
