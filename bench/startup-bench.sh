#!/usr/bin/env bash
# Start-up to the first idle main window: the real windowed studio
# (movara-studio -nosplash, the 2 s pause before the show left out) against
# a bare frame with one notebook, in C++ (build/bench/
# mv_startup_bench_bare_frame, of the last build) and in wxPython
# (bench/StartupBenchBareFrame.py), run in turn in each round so that noise
# on a shared machine falls on all alike. Each time runs from the program's
# start to the first idle event of its frame (bench/StartupBench.py marks it
# in the studio). Prints each program's median, least and greatest time,
# and each build's ratio to each bare frame: of the medians, and the least
# and greatest ratio of a round. Given two builds it runs both in each round
# (before, after), so a change can be compared too.
#
#   bench/startup-bench.sh [rounds] <build> [<build> ...]
#
# All runs share one display; without one it opens a virtual screen.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"
fi
rounds=7
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  rounds=$1
  shift
fi
[ $# -ge 1 ] || { echo "usage: $0 [rounds] <build> [<build> ...]" >&2; exit 2; }
builds=()
for build in "$@"; do builds+=("$(cd "$build" && pwd)"); done

# The bare frame needs a Python with wxPython; the driver only the standard library.
wxpython=""
for candidate in python3 /usr/bin/python3; do
  if "$candidate" -c 'import wx' 2>/dev/null; then wxpython="$candidate"; break; fi
done
[ -n "$wxpython" ] || { echo "no Python with wxPython found" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "load before: $(uptime)"
bare="${builds[${#builds[@]}-1]}/bench/mv_startup_bench_bare_frame"
[ -x "$bare" ] || { echo "build the target mv_startup_bench_bare_frame first ($bare)" >&2; exit 1; }
/usr/bin/env python3 - "$root" "$work" "$rounds" "$wxpython" "$bare" "${builds[@]}" <<'PY'
import os, signal, statistics, subprocess, sys, time

root, work, rounds, wxpython, bare_program = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5]
builds = sys.argv[6:]
HANG_SECONDS = 600  # only stops a hang: a slow machine waits on the result file


def home_of(index):
    return os.path.join(work, 'home-%d' % index)


def prepare(index, build):
    # The user folder's first run, without a window, is not measured.
    home = home_of(index)
    os.makedirs(home)
    empty = os.path.join(work, 'empty.mvl')
    with open(empty, 'w') as script:
        script.write('\n')
    env = dict(os.environ, HOME=home, MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS='0')
    subprocess.run([os.path.join(build, 'app', 'movara-studio'), empty], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=HANG_SECONDS)


def timed(command, env, result, attempts=3):
    """Seconds from the program's start to the time it writes at its first idle."""
    # On a loaded machine a program now and then fails to open the display:
    # it is started again, and said so.
    for attempt in range(attempts):
        seconds = timed_once(command, env, result)
        if seconds is not None:
            return seconds
        print('no first idle from %s (attempt %d)' % (' '.join(command), attempt + 1), file=sys.stderr)
    sys.exit('no first idle from: %s' % ' '.join(command))


def timed_once(command, env, result):
    if os.path.exists(result):
        os.remove(result)
    start = time.time()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    waited = 0.0
    while not os.path.exists(result) and process.poll() is None and waited < HANG_SECONDS:
        time.sleep(0.05)
        waited += 0.05
    try:
        process.wait(timeout=60)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    if not os.path.exists(result):
        return None
    with open(result) as text:
        return float(text.read().split()[0]) - start


def run_studio(index, build):
    env = dict(os.environ, HOME=home_of(index), GDK_BACKEND='x11', ALSOFT_DRIVERS='null',
               MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS='0', MV_BENCH_RESULT=os.path.join(work, 'studio.txt'))
    command = [os.path.join(build, 'app', 'movara-studio'), '-nosplash', '-guiexec',
               os.path.join(root, 'bench', 'StartupBench.py')]
    return timed(command, env, env['MV_BENCH_RESULT'])


def run_bare(command):
    result = os.path.join(work, 'bare.txt')
    env = dict(os.environ, GDK_BACKEND='x11')
    return timed(command + [result], env, result)


BARE = [('bare C++ frame with one notebook', [bare_program]),
        ('bare wxPython frame with one notebook', [wxpython, os.path.join(root, 'bench', 'StartupBenchBareFrame.py')])]
for index, build in enumerate(builds):
    prepare(index, build)
bare, studio = [[] for _ in BARE], [[] for _ in builds]
for round_number in range(1, rounds + 1):
    for times, (name, command) in zip(bare, BARE):
        times.append(run_bare(command))
    for index, build in enumerate(builds):
        studio[index].append(run_studio(index, build))
    print('round %d: bare %s; studio %s' % (round_number, ', '.join('%.0f' % (t[-1] * 1e3) for t in bare),
                                            ', '.join('%.0f' % (t[-1] * 1e3) for t in studio)), file=sys.stderr)


def row(name, times):
    print('%-44s %9.0f %9.0f %9.0f' % (name, statistics.median(times) * 1e3, min(times) * 1e3, max(times) * 1e3))


print('%-44s %9s %9s %9s' % ('start to first idle (ms)', 'median', 'least', 'greatest'))
for times, (name, _) in zip(bare, BARE):
    row(name, times)
for build, times in zip(builds, studio):
    row(build, times)
for build, times in zip(builds, studio):
    for base, (name, _) in zip(bare, BARE):
        ratios = [s / b for s, b in zip(times, base)]
        print('%s against the %s: %.2f (rounds %.2f to %.2f)' % (build, name, statistics.median(times) /
              statistics.median(base), min(ratios), max(ratios)))
PY
echo "load after: $(uptime)"
