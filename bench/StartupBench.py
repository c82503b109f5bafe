# Run inside the windowed studio by bench/startup-bench.sh (as its -guiexec
# script): at the main window's first idle event it writes the wall-clock
# time to the file MV_BENCH_RESULT names, then closes the studio as quit
# does.
import os
import time

import wx
import MvStudio

main = MvStudio.getMainWindow()
seen = []


def on_idle(event):
    event.Skip()
    if seen:
        return
    seen.append(True)
    now = time.time()
    with open(os.environ['MV_BENCH_RESULT'] + '.tmp', 'w') as result:
        result.write('%.6f\n' % now)
    os.rename(os.environ['MV_BENCH_RESULT'] + '.tmp', os.environ['MV_BENCH_RESULT'])
    wx.CallAfter(lambda: MvStudio.issueCommand('quit'))


main.Bind(wx.EVT_IDLE, on_idle)
