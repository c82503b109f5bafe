# Run inside the windowed studio by bench/view-paint-bench.sh (as its
# -guiexec script): on the README job's actor, with the generated test head
# as its render asset and the analysed animation at a moment of speech, the
# time of a switch to each tab of the main window (the switch and the paint
# it brings) and of each view's paint (refreshed and painted at once), the
# least of a number of repeats each (what the work costs when the shared
# machine leaves it alone), written to the file the environment
# names as "<case>\t<milliseconds>" lines. The actor is the file
# MV_BENCH_ACTOR names.
import os
import time

import wx
import MvStudio

REPEATS = int(os.environ.get('MV_BENCH_REPEATS', '12'))
TABS = ['Preview', 'Face Graph', 'Curves', 'Phonemes', 'Events', 'Mapping', 'Logs']

main = MvStudio.getMainWindow()


def windows(top):
    yield top
    for child in top.GetChildren():
        yield from windows(child)


def find(top, test):
    for window in windows(top):
        if test(window):
            return window
    return None


def settle():
    for _ in range(3):
        wx.SafeYield()


def least_ms(body, before=None):
    times = []
    for _ in range(REPEATS):
        if before:
            before()
        settle()
        start = time.perf_counter()
        body()
        times.append((time.perf_counter() - start) * 1000.0)
    return min(times)


def paint(window):
    window.Refresh()
    window.Update()


def switch(title):
    MvStudio.selectTabInMainWindowNotebook(title)
    main.Update()


def measure():
    results = []
    for title in TABS:
        previous = 'Curves' if title == 'Preview' else 'Preview'
        results.append(('tab switch to ' + title,
                        least_ms(lambda: switch(title), lambda: MvStudio.selectTabInMainWindowNotebook(previous))))
    for title in TABS:
        MvStudio.selectTabInMainWindowNotebook(title)
        settle()
        page = MvStudio.getTabWindowInMainWindowNotebook(title)
        results.append(('paint ' + title, least_ms(lambda: paint(page))))
    MvStudio.selectTabInMainWindowNotebook('Curves')
    settle()
    play = find(main, lambda w: w.GetToolTipText() == 'Play/Pause' and w.IsShownOnScreen())
    if play is not None:
        timeline = play.GetParent()
        results.append(('paint timeline', least_ms(lambda: paint(timeline))))
    results.append(('paint main window', least_ms(lambda: paint(main))))
    return results


def set_up(line):
    # The set-up must do what it says before a figure counts.
    if not MvStudio.issueCommand(line):
        raise RuntimeError('set-up failed: %s (%s)' % (line, MvStudio.getLastCommandResult()))


def run():
    set_up('set -name g_unattended -value 1')
    set_up('loadactor -file "%s"' % os.environ['MV_BENCH_ACTOR'])
    MvStudio.setRenderAssetName('MvTestHead')
    for line in ('select -type "animgroup" -names "hello-speech"', 'select -type "anim" -names "Hello"',
                 'select -type "curve" -names "open|W|PBM|FV|wide"', 'currentTime -new 1.1'):
        set_up(line)
    if MvStudio.getSelectedAnimation() != ('hello-speech', 'Hello') or not MvStudio.getKeys('hello-speech', 'Hello', 'open'):
        raise RuntimeError('set-up: the analysed Hello is not selected, or its curve open has no keys')
    if sorted(MvStudio.getSelectedCurves()) != sorted(['open', 'W', 'PBM', 'FV', 'wide']):
        raise RuntimeError('set-up: selected curves %r' % (MvStudio.getSelectedCurves(),))
    settle()
    # One walk first, so that what each view makes once is not counted.
    for title in TABS:
        switch(title)
        settle()
    figures = measure()
    with open(os.environ['MV_BENCH_RESULT'] + '.tmp', 'w') as result:
        for name, value in figures:
            result.write('%s\t%.4f\n' % (name, value))
    os.rename(os.environ['MV_BENCH_RESULT'] + '.tmp', os.environ['MV_BENCH_RESULT'])
    MvStudio.issueCommand('quit')


# After the start-up's own work, from the main loop.
wx.CallLater(500, run)
