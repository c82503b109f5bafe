#!/usr/bin/env bash
# A tab switch and each view's paint in the real main window on the README
# job's actor (bench/ViewPaintBench.py), two builds run in turn (before,
# after, before, ...) so that noise on a shared machine falls on both; prints
# each case's time per build (the median over the rounds of each run's least
# time) and the ratio after/before.
#
#   bench/view-paint-bench.sh <before build> <after build> [rounds]
#
# The actor is made once, by the after build's console from
# samples/hello.mvl, and both builds open the same copy with the generated
# test head beside it. Without a display it opens a virtual screen.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
before="$(cd "$1" && pwd)"
after="$(cd "$2" && pwd)"
rounds=${3:-3}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$root/bench/make-job-actor.sh" "$after" "$work"

one_run() {  # <build> <result file>
  local home="$work/home-$(basename "$2")"
  rm -rf "$home"
  "$root/bench/run-studio-bench.sh" "$1" "$home" "$root/bench/ViewPaintBench.py" "$2" \
    MV_BENCH_ACTOR="$work/actor/Hello.movara"
}

for ((i = 1; i <= rounds; ++i)); do
  one_run "$before" "$work/before-$i.txt"
  one_run "$after" "$work/after-$i.txt"
  echo "round $i done" >&2
done

python3 - "$work" "$rounds" <<'PY'
import statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
def read(kind):
    cases = {}
    for i in range(1, rounds + 1):
        for line in open('%s/%s-%d.txt' % (work, kind, i)):
            name, value = line.rstrip('\n').split('\t')
            cases.setdefault(name, []).append(float(value))
    return cases
b, a = read('before'), read('after')
print('%-28s %12s %12s %8s' % ('case', 'before ms', 'after ms', 'ratio'))
for name in b:
    if name in a:
        mb, ma = statistics.median(b[name]), statistics.median(a[name])
        print('%-28s %12.3f %12.3f %8.3f' % (name, mb, ma, ma / mb))
PY
