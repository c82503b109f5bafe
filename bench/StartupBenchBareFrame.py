# The baseline of bench/startup-bench.sh: a bare wxPython frame of the main
# window's size holding one notebook with one page; at the frame's first
# idle event it writes the wall-clock time to the file named on its
# command line and closes.
import os
import sys
import time

import wx

result = sys.argv[1]
app = wx.App(False)
frame = wx.Frame(None, title='bare', size=(1024, 768))
notebook = wx.Notebook(frame)
notebook.AddPage(wx.Panel(notebook), 'Page')
seen = []


def on_idle(event):
    event.Skip()
    if seen:
        return
    seen.append(True)
    now = time.time()
    with open(result + '.tmp', 'w') as out:
        out.write('%.6f\n' % now)
    os.rename(result + '.tmp', result)
    wx.CallAfter(frame.Close)


frame.Bind(wx.EVT_IDLE, on_idle)
frame.Show()
app.MainLoop()
