# Run inside the windowed studio by bench/editor-time-bench.sh (after its
# start-up script has loaded the README job's actor and selected its
# analysed animation): on each editor's tab, a time change from a drag on
# the timeline (a motion with the button held, handled and painted, end to
# end) against the editor's own full redraw (its picture drawn anew, as a
# resize makes it), alternated in one run (medians of the rounds); the
# console's currentTime command is measured the same way; then the same
# with 10,000 more keys in the selected curves, and on the Events tab with
# 10,000 more events (the set-up checked: the curves hold the keys, the
# template and take the events, else the run stops with the reason). A
# change should cost at most 0.1 of the full redraw.
# The loop's idle pass after a drag's event is given on its own (it is the
# same whatever changed). Then each tab plays the animation looped: the
# figure is how often a second the studio's current time moves while the
# toolkit runs its loop (at least 30 wanted). The figures go to the file
# the environment names.
import os
import statistics
import time

import wx
import MvStudio

ROUNDS = 200
TABS = ['Curves', 'Phonemes', 'Events', 'Preview']
CURVES = ['open', 'W', 'PBM', 'FV', 'wide']
KEYS = 10000
EVENTS = 10000
PLAY_SECONDS = 3.0


def settle():
    for _ in range(5):
        wx.SafeYield()


EDITORS = {
    'Curves': ['MvCurveWidget'],
    'Phonemes': ['MvAudioWidget', 'MvPhonemeWidget'],
    'Events': [],
}
# A point inside the timeline's ruler, where a drag moves the current time.
RULER_Y = 10
RULER_X = (160, 560)


def descendants(window):
    for child in window.GetChildren():
        yield child
        yield from descendants(child)


def shown_page():
    # The tab's page: the largest shown window under the notebook's tab
    # strip's parent that is not a tab strip.
    shown = [w for w in descendants(MvStudio.getMainWindowNotebook())
             if w.IsShownOnScreen() and w.GetClassName() not in ('wxAuiTabCtrl', 'wxAuiNotebook')
             and w.GetParent().GetClassName() == 'wxAuiNotebook']
    return max(shown, key=lambda w: w.GetSize().GetWidth() * w.GetSize().GetHeight()) if shown else None


def shown_editors(tab):
    top = wx.GetTopLevelParent(MvStudio.getMainWindowNotebook())
    names = EDITORS[tab]
    if not names:
        # A view of no class of its own: the page is the editor.
        page = shown_page()
        return [page] if page else []
    return [w for w in descendants(top) if w.GetClassName() in names and w.IsShownOnScreen()]


def timeline():
    # The main splitter's second pane.
    return wx.FindWindowByName('MainSplitter').GetWindow2()


def mouse(window, kind, x, left):
    event = wx.MouseEvent(kind)
    event.SetPosition(wx.Point(x, RULER_Y))
    event.SetLeftDown(left)
    event.SetEventObject(window)
    window.GetEventHandler().ProcessEvent(event)


def measure(tab):
    MvStudio.selectTabInMainWindowNotebook(tab)
    settle()
    editors = shown_editors(tab)
    if not editors or len(editors) < len(EDITORS[tab]):
        return None
    top = wx.GetTopLevelParent(MvStudio.getMainWindowNotebook())
    line = timeline()
    app = wx.GetApp()
    sizes = [editor.GetSize() for editor in editors]
    span = RULER_X[1] - RULER_X[0]

    def drag(i):
        mouse(line, wx.wxEVT_MOTION, RULER_X[0] + 3 * i % span, True)

    def command(i):
        MvStudio.issueCommand('currentTime -new %.3f' % (0.2 + 0.01 * (i % 100)))

    def alternate(change):
        figures = {'change': [], 'redraw': [], 'idle': []}
        for i in range(ROUNDS):
            t0 = time.perf_counter()
            change(i)
            top.Update()
            t1 = time.perf_counter()
            app.Yield(True)
            t2 = time.perf_counter()
            for editor, size in zip(editors, sizes):
                editor.SetSize(size.GetWidth() - i % 2, size.GetHeight())
            for editor in editors:
                editor.Update()
            t3 = time.perf_counter()
            # What the resize left (the strip it bared, the layout) goes
            # before the next figure.
            top.Update()
            app.Yield(True)
            figures['change'].append(t1 - t0)
            figures['idle'].append(t2 - t1)
            figures['redraw'].append(t3 - t2)
        # Medians: a shared machine's stalls fall on a few rounds.
        return {name: statistics.median(times) for name, times in figures.items()}

    mouse(line, wx.wxEVT_LEFT_DOWN, RULER_X[0], True)
    settle()
    before = MvStudio.getCurrentTime()
    dragged = alternate(drag)
    moved = MvStudio.getCurrentTime() != before
    mouse(line, wx.wxEVT_LEFT_UP, RULER_X[0], False)
    settle()
    commanded = alternate(command)
    for editor, size in zip(editors, sizes):
        editor.SetSize(size)
    settle()
    return (dragged if moved else None), commanded


def report(tab, label, figures):
    if figures is None:
        return '%s%s: no editor on this tab\n' % (tab, label)
    dragged, commanded = figures
    text = '%s%s: ' % (tab, label)
    if dragged is None:
        text += 'the drag moved no time; '
    else:
        text += ('time change by a timeline drag %.3f ms, editor drawn anew %.3f ms, ratio %.3f (idle pass after it %.3f ms); '
                 % (dragged['change'] * 1e3, dragged['redraw'] * 1e3, dragged['change'] / dragged['redraw'],
                    dragged['idle'] * 1e3))
    text += ('by the currentTime command %.3f ms, drawn anew %.3f ms, ratio %.3f\n'
             % (commanded['change'] * 1e3, commanded['redraw'] * 1e3, commanded['change'] / commanded['redraw']))
    return text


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


def run(line):
    if not MvStudio.issueCommand(line):
        raise RuntimeError('set-up failed: %s (%s)' % (line, MvStudio.getLastCommandResult()))


def key_times(curve):
    return [key[0] for key in MvStudio.getKeys('hello-speech', 'Hello', curve)]


def insert_keys():
    # Inserted while the curve editor is hidden, spread over the animation
    # farther apart than the millisecond within which an insert replaces a
    # key. The analysis owns the selected curves, and a key goes only into a
    # curve the user owns: they are handed to the user first.
    MvStudio.selectTabInMainWindowNotebook('Phonemes')
    settle()
    per = KEYS // len(CURVES)
    times = [0.01 + 2.4 * i / per for i in range(per)]
    before = {curve: key_times(curve) for curve in CURVES}
    for curve in CURVES:
        run('curve -edit -group "hello-speech" -anim "Hello" -name "%s" -owner "user"' % curve)
        if MvStudio.isCurveOwnedByAnalysis('hello-speech', 'Hello', curve):
            raise RuntimeError('set-up: the analysis still owns %s' % curve)
    # The selection the Curves tab shows, as the start-up script made it.
    run('select -type "curve" -names "%s"' % '|'.join(CURVES))
    for curve in CURVES:
        for i, t in enumerate(times):
            run('key -i -cn "%s" -t %.5f -v %.3f' % (curve, t, (i % 7) / 7.0))
    for curve in CURVES:
        # An insert within a millisecond of a key the analysis left sets
        # that key instead of adding one (two inserts can meet one such
        # key): every insert must have its key, and all but those few must
        # be new.
        after = sorted(key_times(curve))
        count = len(after)
        landed = 0
        j = 0
        for t in times:
            while j + 1 < count and after[j + 1] <= t:
                j += 1
            near = [after[k] for k in (j, j + 1) if k < count]
            landed += 1 if any(abs(a - t) < 0.0011 for a in near) else 0
        if landed != per or count < per - len(before[curve]):
            raise RuntimeError('set-up: %s has %d keys, %d of the %d inserts landed (%d keys before)'
                               % (curve, count, landed, per, len(before[curve])))
    return per * len(CURVES)


def insert_events():
    # Short blinks one after another over the animation, added while the
    # event editor is hidden.
    MvStudio.selectTabInMainWindowNotebook('Curves')
    settle()
    span = 2.4
    before = sum(len(group) for group in MvStudio.getEventTemplate('hello-speech', 'Hello'))
    for i in range(EVENTS):
        run('event -add -group "hello-speech" -anim "Hello" -eventgroup "Blinks" -eventanim "Blink" '
            '-start %.5f -duration %.5f' % (span * i / EVENTS, 0.5 * span / EVENTS))
    after = sum(len(group) for group in MvStudio.getEventTemplate('hello-speech', 'Hello'))
    blinks = sum(1 for event in MvStudio.getEventTake('hello-speech', 'Hello') if event[1] == 'Blink')
    if after != before + EVENTS or blinks < EVENTS:
        raise RuntimeError('set-up: %d template events (%d before) and %d blinks in the take after %d adds'
                           % (after, before, blinks, EVENTS))
    return EVENTS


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
    for tab in EDITORS:
        lines.append(report(tab, '', measure(tab)))
    keys = insert_keys()
    lines.append(report('Curves', ' with %d more keys' % keys, measure('Curves')))
    events = insert_events()
    lines.append(report('Events', ' with %d more events' % events, measure('Events')))
    for tab in TABS:
        lines.append('%s: playback with %d more keys, %.0f time updates/s\n' % (tab, keys, playback(tab)))
except Exception as error:
    lines.append('stopped: %r\n' % (error,))
with open(os.environ['MV_BENCH_RESULT'], 'w') as result:
    result.writelines(lines)
MvStudio.issueCommand('set -n "g_unattended" -v "1"')
MvStudio.issueCommand('quit')
