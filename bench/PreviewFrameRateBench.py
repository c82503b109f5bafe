# Run inside the windowed studio by bench/preview-frame-rate-bench.sh (as
# its -guiexec script): on the README job's actor with the generated test
# head as its render asset, the Preview tab's 3D view is sized to the
# width and height MV_BENCH_SIZE names ("1280x720"), and its frames per
# second are measured for a time change through the currentTime command,
# stepping as playback does (30 steps a second of animation); each step
# renders the view. The figure is the best of a number of runs of many
# frames (what the work costs when the shared machine leaves it alone),
# written as "<case>\t<value>" lines to the file MV_BENCH_RESULT names.
# The actor is the file MV_BENCH_ACTOR names.
import os
import time

import wx
import MvStudio

FRAMES = int(os.environ.get('MV_BENCH_FRAMES', '60'))
RUNS = int(os.environ.get('MV_BENCH_RUNS', '5'))
WIDTH, HEIGHT = (int(n) for n in os.environ.get('MV_BENCH_SIZE', '1280x720').split('x'))

main = MvStudio.getMainWindow()


def windows(top):
    yield top
    for child in top.GetChildren():
        yield from windows(child)


def settle():
    for _ in range(3):
        wx.SafeYield()


def render_window():
    # The engine's window: the largest window of the Preview page without children.
    page = MvStudio.getTabWindowInMainWindowNotebook('Preview')
    leaves = [w for w in windows(page) if not w.GetChildren() and w.IsShownOnScreen()]
    return max(leaves, key=lambda w: w.GetClientSize().x * w.GetClientSize().y)


def size_view():
    for _ in range(4):
        view = render_window()
        size = view.GetClientSize()
        if (size.x, size.y) == (WIDTH, HEIGHT):
            return view
        frame = main.GetSize()
        main.SetSize(frame.x + WIDTH - size.x, frame.y + HEIGHT - size.y)
        main.Layout()
        settle()
    return render_window()


def best_fps(body):
    best = 0.0
    for _ in range(RUNS):
        settle()
        start = time.perf_counter()
        for frame in range(FRAMES):
            body(frame)
        best = max(best, FRAMES / (time.perf_counter() - start))
    return best


def set_up(line):
    # The set-up must do what it says before a figure counts.
    if not MvStudio.issueCommand(line):
        raise RuntimeError('set-up failed: %s (%s)' % (line, MvStudio.getLastCommandResult()))


def run():
    set_up('set -name g_unattended -value 1')
    set_up('loadactor -file "%s"' % os.environ['MV_BENCH_ACTOR'])
    MvStudio.setRenderAssetName('MvTestHead')
    for line in ('select -type "animgroup" -names "hello-speech"', 'select -type "anim" -names "Hello"',
                 'currentTime -new 0.5'):
        set_up(line)
    if MvStudio.getSelectedAnimation() != ('hello-speech', 'Hello') or not MvStudio.getKeys('hello-speech', 'Hello', 'open'):
        raise RuntimeError('set-up: the analysed Hello is not selected, or its curve open has no keys')
    MvStudio.selectTabInMainWindowNotebook('Preview')
    settle()
    view = size_view()
    size = view.GetClientSize()

    def step(frame):
        MvStudio.issueCommand('currentTime -new %.4f' % (0.5 + (frame % 60) / 30.0))

    # One round first, so that what the engine makes once is not counted.
    for frame in range(FRAMES):
        step(frame)
    figures = [('view size', '%dx%d' % (size.x, size.y)),
               ('time change frames/s', '%.2f' % best_fps(step))]
    with open(os.environ['MV_BENCH_RESULT'] + '.tmp', 'w') as result:
        for name, value in figures:
            result.write('%s\t%s\n' % (name, value))
    os.rename(os.environ['MV_BENCH_RESULT'] + '.tmp', os.environ['MV_BENCH_RESULT'])
    MvStudio.issueCommand('quit')


# After the start-up's own work, from the main loop.
wx.CallLater(500, run)
