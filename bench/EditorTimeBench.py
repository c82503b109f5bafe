# Run inside the windowed studio by bench/editor-time-bench.sh (after its
# start-up script has loaded the README job's actor and selected its
# analysed animation): on each tab, a current-time change through the
# console command with the paints it causes, against a full repaint of the
# tab's page, alternated in one run; the figures go to the file the
# environment names. A change should cost at most 0.1 of a full repaint in
# the editors (the 3D preview renders its new face either way). Then
# 10,000 keys go into the selected curves, inside the view, and each tab
# plays the animation looped: the figure is how often a second the
# studio's current time moves while the toolkit runs its loop (at least
# 30 wanted).
import os
import time

import wx
import MvStudio

ROUNDS = 60
TABS = ['Curves', 'Phonemes', 'Events', 'Preview']
CURVES = ['open', 'W', 'PBM', 'FV', 'wide']
KEYS = 10000
PLAY_SECONDS = 3.0


def settle():
    for _ in range(5):
        wx.SafeYield()


def measure(tab):
    MvStudio.selectTabInMainWindowNotebook(tab)
    notebook = MvStudio.getMainWindowNotebook()
    settle()
    # The notebook comes as a plain window: its page is the child shown.
    shown = [child for child in notebook.GetChildren() if child.IsShownOnScreen()]
    if not shown:
        return None
    page = max(shown, key=lambda child: child.GetSize().GetWidth() * child.GetSize().GetHeight())
    top = wx.GetTopLevelParent(notebook)
    app = wx.GetApp()
    settle()
    change = repaint = 0.0
    for i in range(ROUNDS):
        t0 = time.perf_counter()
        MvStudio.issueCommand('currentTime -new %.3f' % (0.2 + 0.01 * (i % 100)))
        top.Update()
        app.Yield(True)
        t1 = time.perf_counter()
        page.Refresh()
        top.Update()
        app.Yield(True)
        t2 = time.perf_counter()
        change += t1 - t0
        repaint += t2 - t1
    return change / ROUNDS, repaint / ROUNDS


def run_loop(seconds):
    # The loop runs as in the studio; the time is read between its turns.
    app = wx.GetApp()
    moves = 0
    last = None
    end = time.perf_counter() + seconds
    while time.perf_counter() < end:
        app.Yield(True)
        now = MvStudio.getCurrentTime()
        if now != last:
            moves += 1
            last = now
        time.sleep(0.001)
    return moves


def insert_keys():
    # Inserted while the curve editor is hidden, spread over the animation.
    MvStudio.selectTabInMainWindowNotebook('Phonemes')
    settle()
    per = KEYS // len(CURVES)
    for curve in CURVES:
        for i in range(per):
            MvStudio.issueCommand('key -i -cn "%s" -t %.5f -v %.3f'
                                  % (curve, 0.01 + 1.9 * i / per, (i % 7) / 7.0))
    return per * len(CURVES)


def playback(tab):
    MvStudio.selectTabInMainWindowNotebook(tab)
    settle()
    MvStudio.issueCommand('play -loop')
    run_loop(0.5)
    moves = run_loop(PLAY_SECONDS)
    MvStudio.issueCommand('stop')
    run_loop(0.3)
    return moves / PLAY_SECONDS


lines = []
try:
    for tab in TABS:
        figures = measure(tab)
        if figures is None:
            lines.append('%s: no such tab\n' % tab)
            continue
        change, repaint = figures
        lines.append('%s: time change %.2f ms, full repaint %.2f ms, ratio %.3f\n'
                     % (tab, change * 1e3, repaint * 1e3, change / repaint))
    keys = insert_keys()
    for tab in TABS:
        lines.append('%s: playback with %d more keys, %.0f time updates/s\n' % (tab, keys, playback(tab)))
except Exception as error:
    lines.append('stopped: %r\n' % (error,))
with open(os.environ['MV_BENCH_RESULT'], 'w') as result:
    result.writelines(lines)
MvStudio.issueCommand('set -n "g_unattended" -v "1"')
MvStudio.issueCommand('quit')
