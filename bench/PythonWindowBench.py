# Run inside the windowed studio by bench/python-window-bench.sh (as its
# -guiexec script): the scripts' palette and notebook methods measured
# against plain Python, alternated in one run, with the figures written to
# the file the environment names.
#
# getColorPalette(): the dictionary of the 34 live palette colours against
# building a pure-Python dictionary of 34 (r, g, b) tuples.
# Docking: 100 cycles of docking a wx.Panel into the main window's notebook
# and undocking it again, with the process's resident memory before and
# after a second 100 (it stays flat when nothing leaks per cycle; the first
# 100 let the toolkit fill its caches).
import os
import time

import wx
import MvStudio

ROUNDS = 20000
CYCLES = 100


def resident_kib():
    with open('/proc/self/statm') as statm:
        return int(statm.read().split()[1]) * os.sysconf('SC_PAGE_SIZE') // 1024


def palette_ratio():
    names = list(MvStudio.getColorPalette())
    source = [(name, (i, 2 * i, 3 * i)) for i, name in enumerate(names)]
    measured = baseline = 0.0
    for _ in range(ROUNDS):
        t0 = time.perf_counter()
        MvStudio.getColorPalette()
        t1 = time.perf_counter()
        {name: (r, g, b) for name, (r, g, b) in source}
        t2 = time.perf_counter()
        measured += t1 - t0
        baseline += t2 - t1
    return len(names), measured / ROUNDS, baseline / ROUNDS


def dock_cycles():
    notebook = MvStudio.getMainWindowNotebook()
    panel = wx.Panel(notebook)
    # One cycle first, so what the notebook allocates once is not counted.
    MvStudio.dockInMainWindowNotebook(panel, 'Mine')
    MvStudio.undockFromMainWindowNotebook(panel)
    def cycles():
        for _ in range(CYCLES):
            if not MvStudio.dockInMainWindowNotebook(panel, 'Mine', True):
                raise RuntimeError('dock failed')
            if not MvStudio.undockFromMainWindowNotebook(panel):
                raise RuntimeError('undock failed')
        wx.SafeYield()
    # A first round lets the toolkit fill its caches (fonts, styles).
    cycles()
    before = resident_kib()
    start = time.perf_counter()
    cycles()
    taken = (time.perf_counter() - start) / CYCLES
    after = resident_kib()
    panel.Destroy()
    return taken, before, after


count, palette, plain = palette_ratio()
cycle, before, after = dock_cycles()
with open(os.environ['MV_BENCH_RESULT'], 'w') as result:
    result.write('getColorPalette (%d entries): %.2f us, pure-Python dict of %d tuples: %.2f us, ratio %.2f\n'
                 % (count, palette * 1e6, count, plain * 1e6, palette / plain))
    result.write('dock and undock: %.3f ms per cycle over %d cycles; resident memory %d KiB before, %d KiB after '
                 '(%+d KiB)\n' % (cycle * 1e3, CYCLES, before, after, after - before))
MvStudio.issueCommand('set -n "g_unattended" -v "1"')
MvStudio.issueCommand('quit')
