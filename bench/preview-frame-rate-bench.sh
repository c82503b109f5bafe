#!/usr/bin/env bash
# The Preview tab's 3D view in the real main window on the README job's
# actor with the generated test head, at a given size (default 1280x720)
# on Mesa's software rasteriser: its frames per second for a time change
# through the command, as playback steps (bench/PreviewFrameRateBench.py).
# Each build runs once per round, in turn, so that noise on a shared
# machine falls on all alike; prints each case's median over the rounds per
# build (each run's figure is its best of several runs of many frames).
#
#   bench/preview-frame-rate-bench.sh [rounds] <build> [<build> ...]
#
# MV_BENCH_SIZE=1920x1080 measures another size. The actor is made once,
# by the last build's console from samples/hello.mvl. Without a display it
# opens a virtual screen big enough for the size.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rounds=3
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  rounds=$1
  shift
fi
[ $# -ge 1 ] || { echo "usage: $0 [rounds] <build> [<build> ...]" >&2; exit 2; }
size=${MV_BENCH_SIZE:-1280x720}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 2400x1600x24" env MV_BENCH_SIZE="$size" "$0" "$rounds" "$@"
fi
builds=()
for build in "$@"; do builds+=("$(cd "$build" && pwd)"); done
last="${builds[${#builds[@]}-1]}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$root/bench/make-job-actor.sh" "$last" "$work"

echo "load before: $(uptime)"
for ((i = 1; i <= rounds; ++i)); do
  for ((b = 0; b < ${#builds[@]}; ++b)); do
    home="$work/home-$b-$i"
    "$root/bench/run-studio-bench.sh" "${builds[$b]}" "$home" "$root/bench/PreviewFrameRateBench.py" \
      "$work/result-$b-$i.txt" MV_BENCH_ACTOR="$work/actor/Hello.movara" MV_BENCH_SIZE="$size" \
      LIBGL_ALWAYS_SOFTWARE=1
  done
  echo "round $i done" >&2
done
echo "load after: $(uptime)"

python3 - "$work" "$rounds" "${builds[@]}" <<'PY'
import statistics, sys
work, rounds, builds = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
for b, build in enumerate(builds):
    cases = {}
    for i in range(1, rounds + 1):
        for line in open('%s/result-%d-%d.txt' % (work, b, i)):
            name, value = line.rstrip('\n').split('\t')
            cases.setdefault(name, []).append(value)
    print(build)
    for name, values in cases.items():
        try:
            numbers = [float(v) for v in values]
            print('  %-24s median %7.2f  (rounds: %s)' % (name, statistics.median(numbers),
                                                       ', '.join('%.1f' % n for n in numbers)))
        except ValueError:
            print('  %-24s %s' % (name, ', '.join(sorted(set(values)))))
PY
