# Run inside the windowed studio by bench/editor-time-bench.sh (after its
# start-up script has loaded the README job's actor and selected its
# analysed animation): on each tab, a current-time change through the
# console command with the paints it causes, against a full repaint of the
# tab's page, alternated in one run; the figures go to the file the
# environment names. A change should cost at most 0.1 of a full repaint in
# the editors (the 3D preview renders its new face either way).
import os
import time

import wx
import MvStudio

ROUNDS = 60
TABS = ['Curves', 'Phonemes', 'Events', 'Preview']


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
except Exception as error:
    lines.append('stopped: %r\n' % (error,))
with open(os.environ['MV_BENCH_RESULT'], 'w') as result:
    result.writelines(lines)
MvStudio.issueCommand('set -n "g_unattended" -v "1"')
MvStudio.issueCommand('quit')
