#!/usr/bin/env python3
"""Memory of a long analysis as a user runs it: the built studio in
command-line mode runs `analyze -audio <clip> -language "USEnglish"
-overwrite` on a clip espeak-ng speaks (about 580 s by default) in a fresh
HOME, and the studio's resident memory is read from /proc every 50 ms.
Prints, per build: what the recognition stage holds (the most resident
memory between the analysis's start and its phonetic stage, the audio's
loading left out), the whole run's peak (VmHWM) and the peak's ratio to the
recognition stage. Given two builds it runs them in turn in each round
(before, after).

  bench/AnalysisMemoryBench.py [--rounds N] [--sentences N] <build> [<build> ...]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import threading
import time

SENTENCES = ["The morning train left the station before the sun came up over the hills.",
             "Nobody on the platform noticed the small brown dog waiting by the gate.",
             "She carried a bag of apples and a map of the old town in her coat.",
             "When the bells rang at noon every window in the square was open.",
             "Later that evening the river turned silver under a quiet sky."]


def status_kib(pid, field):
    with open('/proc/%d/status' % pid) as status:
        for line in status:
            if line.startswith(field + ':'):
                return int(line.split()[1])
    return 0


def run(build, clip, work):
    home = tempfile.mkdtemp(dir=work)
    script = os.path.join(work, 'long.mvl')
    with open(script, 'w') as out:
        out.write('newactor -name "Long";\nanalyze -audio "%s" -language "USEnglish" -overwrite;\n' % clip)
    launcher = os.path.join(build, 'app', 'movara-studio-console')
    env = dict(os.environ, HOME=home)
    process = subprocess.Popen([launcher, script], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env,
                               text=True)
    start = time.time()
    marks = {}

    def read():
        for line in process.stdout:
            for key in ('Processing audio analysis', 'Processing phonetic analysis', 'AnalyzeFile: [END]'):
                if key in line and key not in marks:
                    marks[key] = time.time() - start
            if 'AnalyzeFile: [END]' in line and 'success' not in line:
                sys.exit('the analysis failed: ' + line.strip())

    reader = threading.Thread(target=read)
    reader.start()
    studio = None
    samples = []
    while process.poll() is None:
        try:
            if studio is None:
                children = subprocess.run(['pgrep', '-P', str(process.pid)], capture_output=True,
                                          text=True).stdout.split()
                studio = int(children[0]) if children else None
            if studio is not None:
                samples.append((time.time() - start, status_kib(studio, 'VmRSS'), status_kib(studio, 'VmHWM')))
        except (OSError, ValueError, IndexError):
            pass
        time.sleep(0.05)
    reader.join()
    if 'Processing phonetic analysis' not in marks:
        sys.exit('the analysis did not reach its phonetic stage')
    begin, phonetic = marks['Processing audio analysis'], marks['Processing phonetic analysis']
    recognition = max(rss for t, rss, hwm in samples if begin <= t <= phonetic)
    peak = max(hwm for t, rss, hwm in samples)
    return recognition / 1024.0, peak / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--rounds', type=int, default=3)
    parser.add_argument('--sentences', type=int, default=160, help='sentences spoken (160: about 580 s)')
    parser.add_argument('builds', nargs='+')
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        text = os.path.join(work, 'long.txt')
        with open(text, 'w') as out:
            out.write(' '.join(SENTENCES[i % len(SENTENCES)] for i in range(args.sentences)))
        clip = os.path.join(work, 'long.wav')
        subprocess.run(['espeak-ng', '-f', text, '-w', clip], check=True)
        os.remove(text)
        results = {build: [] for build in args.builds}
        for _ in range(args.rounds):
            for build in args.builds:
                results[build].append(run(os.path.abspath(build), clip, work))
        for build, runs in results.items():
            recognition = sorted(r for r, p in runs)[len(runs) // 2]
            peak = sorted(p for r, p in runs)[len(runs) // 2]
            print('%s: recognition stage %.0f MiB, peak %.0f MiB, peak / recognition %.2f (medians of %d)' %
                  (build, recognition, peak, peak / recognition, len(runs)))


if __name__ == '__main__':
    main()
