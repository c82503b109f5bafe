# Run in command-line mode by bench/command-path-bench.sh, with every module
# of the studio listening as in the window, after its start-up script has
# loaded the README job's analysed actor: the two ways a script builds in
# bulk, each by the command path, from Python (MvStudio.issueCommand per
# line) and from a script (a .mvl run by exec):
#
# - face-graph node adds into a new actor, 8,000 against 4,000, alternated
#   in each round; each count ends with a read of the compiled graph (the
#   node names), so the compile the adds put off is in the figure. Each add
#   should cost about the same whatever the graph's size: at most 2.5.
# - "event -add" into a new animation whose events play the analysed
#   Hello, the animation selected (so the preview plays it): 1,200 adds in
#   blocks of 100, the last block's time against the first's. An add should
#   not redo work over the events already there: at most 1.5.
#
# Every set-up is checked before its figure counts: the node count, the
# template's event count and the take's events playing Hello are what the
# adds say, else the run stops with the reason. The figures go to the file
# the environment names.
import os
import time

import MvStudio

ACTOR = os.environ['MV_BENCH_ACTOR']
WORK = os.environ['MV_BENCH_WORK']
ROUNDS = int(os.environ.get('MV_BENCH_ROUNDS', '3'))
NODES = [int(n) for n in os.environ.get('MV_BENCH_NODES', '8000,4000').split(',') if n]
EVENTS = int(os.environ.get('MV_BENCH_EVENTS', '1200'))
BLOCK = 100
GROUP = 'hello-speech'


def run(line):
    if not MvStudio.issueCommand(line):
        raise RuntimeError('failed: %s (%s)' % (line, MvStudio.getLastCommandResult()))


def write_script(name, lines):
    path = os.path.join(WORK, name)
    with open(path, 'w') as out:
        out.write('\n'.join(lines) + '\n')
    return path


def node_line(i):
    return ('graph -addnode -nodetype "MvCombinerNode" -name "node_%d" -nodex %d -nodey %d'
            % (i, i % 40 * 100, i // 40 * 60))


def node_adds(count, script):
    run('newactor -name "Adds"')
    start = time.perf_counter()
    if script:
        run('exec -file "%s"' % script)
    else:
        for i in range(count):
            run(node_line(i))
    # Reads the compiled graph: what the adds put off is compiled here.
    names = MvStudio.getFaceGraphNodeNames()
    took = time.perf_counter() - start
    if len(names) != count or names[-1] != 'node_%d' % (count - 1):
        raise RuntimeError('set-up: %d nodes after %d adds' % (len(names), count))
    run('closeactor')
    return took


def event_line(anim, i):
    return ('event -add -group "%s" -anim "%s" -eventgroup "%s" -eventanim "Hello" -start %.3f'
            % (GROUP, anim, GROUP, (i % 1000) * 0.01))


def event_adds(round_, script):
    anim = 'Adds%d%s' % (round_, 's' if script else 'p')
    run('anim -add -group "%s" -name "%s"' % (GROUP, anim))
    run('select -type "anim" -group "%s" -names "%s"' % (GROUP, anim))
    if MvStudio.getSelectedAnimation() != (GROUP, anim):
        raise RuntimeError('set-up: %s is not the selected animation' % anim)
    blocks = []
    for b in range(EVENTS // BLOCK):
        lines = [event_line(anim, b * BLOCK + i) for i in range(BLOCK)]
        path = write_script('events%d.mvl' % b, lines) if script else None
        start = time.perf_counter()
        if script:
            run('exec -file "%s"' % path)
        else:
            for line in lines:
                run(line)
        blocks.append(time.perf_counter() - start)
    template = MvStudio.getEventTemplate(GROUP, anim)
    added = sum(len(group) for group in template)
    playing = sum(1 for event in MvStudio.getEventTake(GROUP, anim) if event[1] == 'Hello')
    if added != EVENTS or playing != EVENTS:
        raise RuntimeError('set-up: %d template events and %d take events playing Hello after %d adds'
                           % (added, playing, EVENTS))
    return blocks[0], blocks[-1]


lines = []
try:
    run('set -name g_unattended -value 1')
    # Node adds (none when the sizes are empty).
    scripts = {count: write_script('nodes%d.mvl' % count, [node_line(i) for i in range(count)]) for count in NODES}
    figures = {(way, count): [] for way in ('python', 'script') for count in NODES}
    for r in range(ROUNDS):
        for way in ('python', 'script'):
            for count in NODES:
                figures[(way, count)].append(node_adds(count, scripts[count] if way == 'script' else None))
    for way in ('python', 'script') if NODES else ():
        big, small = NODES[0], NODES[-1]
        ratios = ['%.2f' % (b / s) for b, s in zip(figures[(way, big)], figures[(way, small)])]
        lines.append('node adds from %s: %d in %s s, %d in %s s; ratio per round %s; of the sums %.2f\n'
                     % (way, big, ' '.join('%.2f' % t for t in figures[(way, big)]), small,
                        ' '.join('%.2f' % t for t in figures[(way, small)]), ' '.join(ratios),
                        sum(figures[(way, big)]) / sum(figures[(way, small)])))
    # Event adds, on the job's actor.
    run('loadactor -file "%s"' % ACTOR)
    for r in range(ROUNDS):
        for way in ('python', 'script'):
            first, last = event_adds(r, way == 'script')
            lines.append('event adds from %s, round %d: first %d %.3f s, last %d %.3f s, ratio %.2f\n'
                         % (way, r, BLOCK, first, BLOCK, last, last / first))
except Exception as error:
    lines.append('stopped: %r\n' % (error,))
with open(os.environ['MV_BENCH_RESULT'], 'w') as result:
    result.writelines(lines)
