/*
 * Runs the built studio as a child process on the X display and lets a test use it much as a
 * person would. Pointer and keyboard input goes through xdotool, while a Python timer inside the
 * studio answers questions through a request file and a reply file. The constructor prepares a
 * home folder, Start launches the studio and finds its main window, and input and Python calls can
 * then be mixed freely. What goes wrong is kept in m_failure, which Failure joins with the logs.
 * The destructor ends and reaps whatever is still running.
 */
#include "ui/program/testing/MvStudioDriver.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/tests/MvHungProgram.h"
#include "app/tests/MvInheritedEnvironment.h"
#include "ui/program/testing/MvProgramProcess.h"

extern char** environ;

namespace MvTesting {

namespace fs = std::filesystem;

namespace {

// Bounds three waits: for the window manager, for the studio's first reply and for its main
// window. Each ends as soon as its condition holds, so a large value costs nothing on a good run.
constexpr int kStartLimitSeconds = 300;

// Polls until done() or the limit; the limit only stops a hang.
bool WaitUntil(const std::function<bool()>& done, int limitSeconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    while (!done())
    {
        // The clock is read after done(), so the condition is asked at least once even with a
        // limit of 0, which Quit relies on through WaitForExit(0).
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// A program's standard output (xdotool's window ids), run with this
// process's environment (the display).
std::string Output(const std::vector<std::string>& args)
{
    // The child gets the write end as its standard output and closes both original ends; this
    // process reads from the other end.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    ::posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<std::string> argText = args;
    std::vector<char*> argv;
    for (std::string& arg : argText)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const bool started = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // This process has closed its own write end by now. Were it still open, read would never
    // report the end of the output and the loop below would hang.
    std::string output;
    char buffer[512];
    for (ssize_t got; started && (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(got));
    ::close(pipeEnds[0]);
    // Reaped after the pipe has been drained: a child with more output than the pipe holds would
    // block on writing while this side waited for its exit.
    if (started)
        MvWaitForProgram(pid);
    return output;
}

// A search can print several window ids, one to a line, and this takes the first. Text without a
// newline comes back whole, since find then gives npos.
std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// Written beside the target and renamed, so the other side never reads half
// a file.
void WriteAtomically(const fs::path& path, const std::string& text)
{
    const fs::path temporary = path.string() + ".tmp";
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // closed and complete before the rename.
    std::ofstream(temporary, std::ios::binary) << text;
    fs::rename(temporary, path);
}

// Makes a Python literal in single quotes: a'b becomes 'a\'b'. Backslashes and single quotes are
// the characters escaped, so the text must not contain a newline.
std::string PythonString(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
    {
        if (c == '\\' || c == '\'')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

// Steps back from the end one newline at a time, lines + 1 times, because the first step normally
// just finds the newline that closes the text. For "a\nb\nc\n" and 1 line the position goes 6, 5,
// 3 and the result is "c\n". Text with fewer lines is returned whole, and text without a closing
// newline yields one line more.
std::string Tail(const std::string& text, size_t lines)
{
    size_t at = text.size();
    for (size_t n = 0; n <= lines && at != std::string::npos && at > 0; ++n)
        at = text.rfind('\n', at - 1);
    return at == std::string::npos || at >= text.size() ? text : text.substr(at + 1);
}

// The start-up script: loads the actor, then answers requests from a timer
// on the main thread. Each request is "<number>\n<code>"; the reply
// "<number>\n<text>".
constexpr const char* kChannelScript = R"PY(
import ctypes, os, sys, wx, MvStudio

main = MvStudio.getMainWindow()
MENU_TITLES = ['File', 'Edit', 'View', 'Actor', 'Animation', 'Tools', 'Help']

try:
    _gdk = ctypes.CDLL('libgdk-3.so.0')
    _gdk.gdk_events_pending.restype = ctypes.c_int
except OSError:
    _gdk = None

def mvInputPending():
    # X events the toolkit has not handled yet (GDK's own queue and the
    # display connection's).
    return bool(_gdk is not None and _gdk.gdk_events_pending())

def mvWindows(top=None):
    found = []
    def walk(window):
        found.append(window)
        for child in window.GetChildren():
            walk(child)
    walk(top or main)
    return found

def mvFind(cls=None, name=None, label=None, tip=None, item=None, shown=True, top=None):
    for window in mvWindows(top):
        if cls is not None and type(window).__name__ != cls and window.GetClassName() != cls:
            continue
        if name is not None and window.GetName() != name:
            continue
        if label is not None and window.GetLabel() != label:
            continue
        if tip is not None and window.GetToolTipText() != tip:
            continue
        if item is not None and not (isinstance(window, wx.ItemContainerImmutable) and item in window.GetStrings()):
            continue
        if shown and not window.IsShownOnScreen():
            continue
        return window
    return None

def mvTab(title):
    MvStudio.selectTabInMainWindowNotebook(title)
    return MvStudio.getTabWindowInMainWindowNotebook(title)

def mvChoiceRow(choice, item):
    # The open list of a themed choice: its rows are as tall as its
    # virtual height shared by the items.
    popup = mvFind(cls='MvChoicePopupTransientWindow', top=choice)
    if popup is None or not popup.GetChildren():
        return None
    rows = popup.GetChildren()[0]
    height = rows.GetVirtualSize().height // max(1, choice.GetCount())
    top = height * choice.FindString(item)
    if top < 0 or top + height > rows.GetClientSize().height:
        return None
    corner = rows.ClientToScreen(wx.Point(0, top))
    return '%d %d %d %d' % (corner.x, corner.y, rows.GetClientSize().width, height)

def mvMenuTitle(title):
    # The menu bar lays its titles out from x 8, each as wide as its text
    # in the bar's font and 20 more.
    bar = mvFind(cls='MvMenubar')
    dc = wx.ClientDC(bar)
    dc.SetFont(bar.GetFont())
    x = 8
    for each in MENU_TITLES:
        width = dc.GetTextExtent(each).width + 20
        if each == title:
            corner = bar.ClientToScreen(wx.Point(x, 0))
            return '%d %d %d %d' % (corner.x, corner.y, width, bar.GetClientSize().height)
        x += width
    return None

def mvMenus():
    # The open menus, each after the one it opened from.
    return [w for w in mvWindows() if isinstance(w, wx.PopupWindow) and w.IsShown() and
            w.GetClassName() != 'MvChoicePopupTransientWindow']

def mvMenuRow(row):
    # The newest open menu's rows, 18 pixels each from its top (separators
    # count).
    shown = mvMenus()
    if not shown:
        return None
    rect = shown[-1].GetScreenRect()
    return '%d %d %d %d' % (rect.x, rect.y + 18 * row, rect.width, 18)

def mvRect(window):
    # A window, or a rectangle text from the helpers above.
    if window is None or isinstance(window, str):
        return window
    rect = window.GetScreenRect()
    return '%d %d %d %d' % (rect.x, rect.y, rect.width, rect.height)

# A window's picture as the X server shows it, read with XGetImage on a
# connection of its own (the toolkit's screen DC can hand back an earlier
# copy), optionally with its child windows blanked so that a window's
# picture is its own drawing; the columns and rows where two pictures
# differ; and a picture's number of colours.
_x11 = ctypes.CDLL('libX11.so.6')
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.c_void_p
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.c_void_p]

class _XImage(ctypes.Structure):
    _fields_ = [(n, ctypes.c_int) for n in ('width', 'height', 'xoffset', 'format')] + \
               [('data', ctypes.c_void_p)] + \
               [(n, ctypes.c_int) for n in ('byte_order', 'bitmap_unit', 'bitmap_bit_order', 'bitmap_pad',
                                            'depth', 'bytes_per_line', 'bits_per_pixel')]

_x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XDefaultScreen.argtypes = [ctypes.c_void_p]

_display = _x11.XOpenDisplay(None)

def mvShot(w, children=True):
    # Only the part on the screen can be read (the server refuses a
    # rectangle outside its root window); none at all is an error here,
    # not a crash of the studio.
    screen = _x11.XDefaultScreen(_display)
    r = w.GetScreenRect().Intersect(wx.Rect(0, 0, _x11.XDisplayWidth(_display, screen),
                                            _x11.XDisplayHeight(_display, screen)))
    if r.width <= 0 or r.height <= 0:
        raise ValueError('mvShot: %s is not on the screen (%s)' % (w.GetName(), w.GetScreenRect()))
    image = _x11.XGetImage(_display, _x11.XDefaultRootWindow(_display), r.x, r.y, r.width, r.height,
                           0xffffffff, 2)
    if not image:
        raise ValueError('mvShot: the X server gave no picture of %s at %s' % (w.GetName(), r))
    fields = _XImage.from_address(image)
    step, line = fields.bits_per_pixel // 8, fields.bytes_per_line
    data = ctypes.string_at(fields.data, line * r.height)
    _x11.XDestroyImage(image)
    rows = [bytearray(data[y * line:y * line + r.width * step]) for y in range(r.height)]
    if not children:
        for c in w.GetChildren():
            if c.IsShown() and not c.IsTopLevel():
                cr = c.GetScreenRect()
                x0, x1 = max(0, cr.x - r.x), min(r.width, cr.x - r.x + cr.width)
                for y in range(max(0, cr.y - r.y), min(r.height, cr.y - r.y + cr.height)):
                    rows[y][x0 * step:x1 * step] = bytes((x1 - x0) * step)
    return (r.width, step, b''.join(rows))

def mvDiff(a, b):
    width, step, pa = a
    pb = b[2]
    if len(pa) != len(pb):
        return None
    columns, rows = set(), set()
    for i in range(0, len(pa), step):
        if pa[i:i + step] != pb[i:i + step]:
            columns.add((i // step) % width)
            rows.add((i // step) // width)
    return (sorted(columns), sorted(rows))

def mvColours(a):
    step, data = a[1], a[2]
    return len(set(data[i:i + step] for i in range(0, len(data), step)))

def mvPicture(w, path):
    # A window's picture as the X server shows it, saved as a PNG.
    if w is None:
        return ''
    width, step, data = mvShot(w)
    height = len(data) // (width * step)
    rgb = bytearray(width * height * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = data[2::step], data[1::step], data[0::step]
    wx.Image(width, height, bytes(rgb)).SaveFile(path, wx.BITMAP_TYPE_PNG)
    return ''

class MvDriverChannel(wx.Timer):
    def __init__(self, folder):
        wx.Timer.__init__(self)
        self.folder = folder
        self.busy = False
        self.deferred = 0
        self.names = {'wx': wx, 'MvStudio': MvStudio, 'main': main, 'mvWindows': mvWindows,
                      'mvFind': mvFind, 'mvTab': mvTab, 'mvRect': mvRect, 'mvChoiceRow': mvChoiceRow,
                      'mvMenuTitle': mvMenuTitle, 'mvMenus': mvMenus, 'mvMenuRow': mvMenuRow,
                      'mvShot': mvShot, 'mvDiff': mvDiff, 'mvColours': mvColours,
                      'mvPicture': mvPicture}

    def reply(self, number, text):
        path = os.path.join(self.folder, 'reply.txt')
        with open(path + '.tmp', 'w') as f:
            f.write(number + '\n' + text)
        os.rename(path + '.tmp', path)

    def Notify(self):
        # A request that opens a modal box would see the timer again inside
        # the box's loop.
        if self.busy:
            return
        path = os.path.join(self.folder, 'request.txt')
        if not os.path.exists(path):
            return
        # The test's last input may still wait in the toolkit's queue, and
        # a timer can come before it: the answer waits until it has been
        # handled (a few ticks at most, as playback keeps the queue busy).
        if mvInputPending() and self.deferred < 20:
            self.deferred += 1
            return
        self.deferred = 0
        with open(path) as f:
            number, _, code = f.read().partition('\n')
        os.remove(path)
        if code == '<quit>':
            self.Stop()
            self.reply(number, '')
            MvStudio.issueCommand('set -name g_unattended -value 1')
            MvStudio.issueCommand('quit')
            return
        self.busy = True
        try:
            try:
                compiled = compile(code, '<request>', 'eval')
            except SyntaxError:
                compiled = None
            if compiled is not None:
                text = str(eval(compiled, self.names))
            else:
                exec(compile(code, '<request>', 'exec'), self.names)
                text = ''
        except Exception as e:
            text = 'Error: %s: %s' % (type(e).__name__, e)
        self.busy = False
        self.reply(number, text)

if ACTOR:
    MvStudio.issueCommand('loadactor -file "%s"' % ACTOR)
sys.modules['MvStudio'].mvDriverChannel = MvDriverChannel(FOLDER)
sys.modules['MvStudio'].mvDriverChannel.Start(50)
)PY";

// The window manager's check window, once it manages the screen: openbox
// takes the root window's redirection first and then names itself on the
// root. A name left by an openbox that has gone names a window that is gone
// too, so its own name is read back.
bool OpenboxManagesScreen()
{
    // xprop prints the property as "... window id # 0x20000a", so the id is the first word after
    // the hash. When the property is not set there is no hash, and the screen counts as not
    // managed.
    const std::string check = MvShellOutput("xprop -root _NET_SUPPORTING_WM_CHECK");
    const size_t hash = check.find('#');
    if (hash == std::string::npos)
        return false;
    std::istringstream text(check.substr(hash + 1));
    std::string id;
    if (!(text >> id))
        return false;
    // xprop prints the name in double quotes. For a window that is gone it reports an error on
    // stderr, which MvShellOutput drops, so the search fails as it should.
    return MvShellOutput("xprop -id " + id + " _NET_WM_NAME").find("\"Openbox\"") != std::string::npos;
}

// The built actor shared by the drivers of one test process. An empty actor path with tried set
// means that the build failed and is not to be repeated.
struct HelloCache
{
    MvTempFolder folder;
    bool tried = false;
    std::string actor;
};

}  // namespace

const char* MvWindowManagerName(MvWindowManager manager)
{
    return manager == MvWindowManager::Openbox ? "openbox" : "none";
}

// A failed preparation is recorded in m_failure instead of being thrown, and Start then refuses to
// run.
MvStudioDriver::MvStudioDriver()
{
    // File names are joined to Folder() with a plain +, so its text has to end in a slash.
    fs::create_directories(Folder() + "home");
    fs::create_directories(Folder() + "tmp");
    fs::create_directories(Folder() + "channel");
    // The user folder's tree and clientspec, as after a first start without
    // a window (the windowed start would otherwise stop at its notice).
    const std::string script = m_folder.Write("empty.mvl", "\n");
    if (MvRunProgram({MV_STUDIO_PATH, script}, Environment()) != 0)
        m_failure = "the first command-line run (the user folder) failed";
}

// The order matters here: the report is printed first, because it reads files in the driver's
// folder, then the studio is ended, and the window manager goes last.
MvStudioDriver::~MvStudioDriver()
{
    if (::testing::Test::HasFailure())
        std::cerr << Failure() << std::endl;
    // Running also reaps a studio that has already exited and clears its id, so the signals below
    // go to a process that is still ours.
    if (Running())
    {
        // A failed test's studio may be the hang that failed it.
        if (::testing::Test::HasFailure())
            MvPrintStacksAndKill(m_studio, "the studio of a failed test");
        else
            ::kill(m_studio, SIGKILL);
        MvWaitForProgram(m_studio);
    }
    StopWindowManager();
}

// Gives the reason why the studio cannot be driven here, or an empty string when the display
// variable is set and xdotool is found. The display itself is not opened.
std::string MvStudioDriver::WhyUnavailable()
{
    if (!std::getenv("DISPLAY"))
        return "no display";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        return "no xdotool";
    return {};
}

// Returns true once openbox manages the screen. On failure the reason, with openbox's own output,
// is in m_failure and m_windowManager is back at -1, so that a later Start would try again.
bool MvStudioDriver::StartWindowManager()
{
    if (std::system("command -v openbox >/dev/null 2>&1 && command -v xprop >/dev/null 2>&1") != 0)
    {
        m_failure = "openbox or xprop is not installed";
        return false;
    }
    // In the driver's HOME (its own settings and cache), without a session
    // manager; its output goes to a file beside the studio's.
    m_windowManager = MvSpawnProgram({"/bin/sh", "-c", "exec openbox --sm-disable >\"$0\" 2>&1",
                                      Folder() + "openbox-output.txt"},
                                     Environment());
    // waitpid gives 0 while openbox lives. The first call after its end reaps it and returns its
    // id, and later calls return -1, so the answer stays false from then on.
    auto running = [&] { return m_windowManager > 0 && ::waitpid(m_windowManager, nullptr, WNOHANG) == 0; };
    // The wait also ends when openbox exits, so a failed start does not use up the whole limit.
    // running() is asked once more afterwards, because an openbox that has exited is a failure
    // whatever the check window said.
    if (m_windowManager <= 0 ||
        !WaitUntil([&] { return OpenboxManagesScreen() || !running(); }, kStartLimitSeconds) || !running())
    {
        m_failure = "openbox did not come to manage the screen: " +
                    MvTempFolder::Read(Folder() + "openbox-output.txt");
        if (m_windowManager > 0 && running())
            ::kill(m_windowManager, SIGKILL);
        // If running() has already reaped the process, this returns -1 at once and does no harm.
        if (m_windowManager > 0)
            MvWaitForProgram(m_windowManager);
        m_windowManager = -1;
        return false;
    }
    return true;
}

void MvStudioDriver::StopWindowManager()
{
    if (m_windowManager <= 0)
        return;
    // The next test's openbox must find the screen free: this one is gone
    // before the driver is.
    ::kill(m_windowManager, SIGTERM);
    // Gives openbox 30 seconds to act on SIGTERM; after that the wait itself kills and reaps it.
    MvWaitForProgram(m_windowManager, 30);
    m_windowManager = -1;
}

// The complete environment of the studio and of openbox. Nothing is inherited unless it is added
// here, so a variable that the studio comes to need must be listed.
std::vector<std::string> MvStudioDriver::Environment() const
{
    // GDK is held to X11 because xdotool and the script's XGetImage both work through the X
    // server. OpenAL's null driver lets sound play without a device.
    std::vector<std::string> env{"HOME=" + Folder() + "home", "TMPDIR=" + Folder() + "tmp",
                                 "PATH=/usr/bin:/bin", "GDK_BACKEND=x11", "ALSOFT_DRIVERS=null",
                                 "MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0"};
    // G_DEBUG=fatal-criticals stops a replayed soak at its critical line,
    // with the crash log's stack.
    for (std::string& entry : MvInheritedEnvironment({"LIBGL_ALWAYS_SOFTWARE", "G_DEBUG"}))
        env.push_back(std::move(entry));
    for (std::string& entry : MvDisplayEnvironment())
        env.push_back(std::move(entry));
    return env;
}

// Gives the path of this driver's own copy of the sample actor, or an empty string when it could
// not be made.
std::string MvStudioDriver::HelloActor()
{
    // Built once per test binary; the folder goes when the binary ends.
    static HelloCache cache;
    if (!cache.tried)
    {
        // Set before the build is tried, so after a failure the later drivers in this process
        // report it at once instead of running the speech and studio steps again.
        cache.tried = true;
        const std::string& at = cache.folder.Path();
        // The same words go into the text file and to the speech program, so the transcript
        // matches the recorded clip.
        const std::string transcript = "Hello there. Welcome to Movara Studio.";
        cache.folder.Write("hello-speech/Hello.txt", transcript + "\n");
        fs::create_directories(at + "home");
        fs::create_directories(at + "tmp");
        // No sound server: espeak-ng would leave a PulseAudio client's
        // folder behind in /tmp though it only writes a file.
        const std::vector<std::string> env{"HOME=" + at + "home", "TMPDIR=" + at + "tmp", "PATH=/usr/bin:/bin",
                                           "PULSE_SERVER=unix:/nonexistent"};
        // The sample script finds its clip and saves the actor relative to
        // where it runs.
        if (MvRunProgram({"espeak-ng", "-w", at + "hello-speech/Hello.wav", transcript}, env) == 0 &&
            MvRunProgram({"/bin/sh", "-c", "cd \"$0\" && exec \"$1\" \"$2\" >/dev/null", at, MV_STUDIO_PATH,
                          MV_HELLO_SCRIPT},
                         env) == 0 &&
            fs::exists(at + "Hello.movara"))
            cache.actor = at + "Hello.movara";
    }
    if (cache.actor.empty())
    {
        m_failure = "the README job's actor could not be built (espeak-ng and samples/hello.mvl)";
        return {};
    }
    // Each driver works on copies in its own folder, so a test that saves over the actor does not
    // change it for the tests that follow.
    const fs::path source = fs::path(cache.actor).parent_path();
    std::error_code error;
    fs::copy(source / "hello-speech", Folder() + "hello-speech", fs::copy_options::recursive, error);
    fs::copy_file(cache.actor, Folder() + "Hello.movara", fs::copy_options::overwrite_existing, error);
    // The face the sample names, which the job provides: beside the actor,
    // the actor's folder is one of the engine's resource folders.
    for (const char* extension : {".scene", ".mesh", ".skeleton", ".material"})
        if (!error)
            fs::copy_file(std::string(MV_TEST_HEAD_FOLDER "/MvTestHead") + extension,
                          Folder() + "MvTestHead" + extension, fs::copy_options::overwrite_existing, error);
    return error ? std::string() : Folder() + "Hello.movara";
}

// Brings the studio up in a fixed order: window manager, script, process, first reply, main
// window. Each step needs the one before it, and a false return leaves the reason in m_failure. An
// empty actorPath starts the studio without an actor.
bool MvStudioDriver::Start(const std::string& actorPath)
{
    if (!m_failure.empty())
        return false;
    // openbox must manage the screen before the studio maps its first window. One left from an
    // earlier Start of this driver is used again.
    if (m_manager == MvWindowManager::Openbox && m_windowManager <= 0 && !StartWindowManager())
        return false;
    const std::string channel = Folder() + "channel";
    // The script is two assignments, ACTOR and FOLDER, followed by the fixed channel code that
    // reads them. Both paths go through PythonString, so a quote in a folder name does not end the
    // literal early.
    const std::string script = m_folder.Write("driver.py", "ACTOR = " + PythonString(actorPath) + "\nFOLDER = " +
                                                               PythonString(channel) + "\n" + kChannelScript);
    // The shell only sends stderr to its file and becomes the studio, in
    // the driver's folder: the actor's audio path is relative to where the
    // studio runs, as in the README job.
    m_studio = MvSpawnProgram({"/bin/sh", "-c", "cd \"${0%/*}\" && exec \"$@\" >\"$0.out\" 2>\"$0\"", StderrPath(),
                               MV_STUDIO_PATH, "-nosplash", "-guiexec", script},
                              Environment());
    if (m_studio <= 0)
    {
        m_failure = "the studio did not start";
        return false;
    }
    // This request is written before the studio can read it, and the file waits in the folder. The
    // script loads the actor first and starts its timer afterwards, so a reply shows that start-up
    // and loading are both over.
    const std::string answer = Python("MvStudio.isActorLoaded()", kStartLimitSeconds);
    // The channel replies with Python's str() of the value, hence the words "True" and "False".
    // With an empty path the script skips loading, so "False" is the right answer.
    if (answer != (actorPath.empty() ? "False" : "True"))
    {
        m_failure = "the studio did not come up with the actor: " + answer;
        return false;
    }
    // A window that goes while xdotool walks the tree (the start's own
    // windows) ends its search with BadWindow: the search is made again.
    WaitUntil(
        [&] {
            // With --all a window has to match the process id and the title together, which leaves
            // out the studio's other windows and another studio on the same display.
            m_mainWindow = FirstLine(Xdotool("search --all --onlyvisible --pid " + std::to_string(m_studio) +
                                             " --name ' - Movara Studio'"));
            // A studio that has ended also stops the wait; the empty id is then reported below.
            return !m_mainWindow.empty() || !Running();
        },
        kStartLimitSeconds);
    if (m_mainWindow.empty())
    {
        m_failure = "no main window on the display";
        return false;
    }
    return true;
}

// Runs code in the studio's main thread and returns its result as text. An expression gives its
// str(), statements give an empty string, and an exception comes back as "Error: type: message".
// For "1+1" as request 3, the request file holds "3\n1+1", the reply "3\n2", and the caller gets
// "2".
std::string MvStudioDriver::Python(const std::string& code, int limitSeconds)
{
    const fs::path folder = Folder() + "channel";
    // The number ties a reply to its request. It goes up with each call and is not used again by
    // this driver.
    const std::string number = std::to_string(++m_request);
    WriteAtomically(folder / "request.txt", number + "\n" + code);
    std::string reply;
    const bool answered = WaitUntil(
        [&] {
            std::error_code error;
            // Without a reply file the wait goes on as long as the studio lives. When it has ended
            // this gives true with reply still empty, which the check after the wait turns into a
            // failure.
            if (!fs::exists(folder / "reply.txt", error))
                return !Running();
            reply = MvTempFolder::Read((folder / "reply.txt").string());
            // Removed as soon as it is read, so the next reply file found is a new one.
            fs::remove(folder / "reply.txt", error);
            // A late reply to a request that timed out is passed over.
            return reply.substr(0, reply.find('\n')) == number;
        },
        limitSeconds);
    const size_t newline = reply.find('\n');
    // answered alone is not enough, since it is also true when the studio ended without replying.
    if (!answered || newline == std::string::npos || reply.substr(0, newline) != number)
    {
        // A request that was not picked up is withdrawn, so the studio does not run it after the
        // caller has given up.
        fs::remove(folder / "request.txt");
        m_failure = "no reply to: " + code;
        // Quit compares with this exact text, so the two must change together.
        return "Error: no reply";
    }
    return reply.substr(newline + 1);
}

// The expression may give a window or the rectangle text of a script helper, which mvRect passes
// through. For mvMenuRow(2) on a menu at 100, 50 that is 160 wide, the text is "100 86 160 18", as
// each row is 18 high.
MvScreenRect MvStudioDriver::ScreenRect(const std::string& windowExpression)
{
    std::istringstream text(Python("mvRect(" + windowExpression + ")"));
    MvScreenRect rect;
    // "None" and "Error: ..." do not start with a number, so a window that was not found gives a
    // default rectangle.
    if (!(text >> rect.x >> rect.y >> rect.width >> rect.height))
        return {};
    return rect;
}

// Returns when xdotool has ended, which means the input was sent but not that the studio has
// handled it. The channel script makes up for this by putting off its answer while X events are
// pending, for up to 20 ticks.
std::string MvStudioDriver::Xdotool(const std::string& arguments) const
{
    // xdotool's own arguments are parsed from one line by the shell;
    // the texts are ours.
    return Output({"/bin/sh", "-c", "exec timeout 30 xdotool " + arguments});
}

// Does nothing before Start has found the main window. With --sync, xdotool returns once the focus
// has arrived, so keys sent next go to the right window.
void MvStudioDriver::FocusMainWindow()
{
    if (!m_mainWindow.empty())
        Xdotool("windowfocus --sync " + m_mainWindow);
}

namespace {

// Unsynchronised: X keeps the order of the moves, and xdotool's wait for a
// move to where the pointer already is would never end.
std::string MoveTo(MvScreenPoint at)
{
    return "mousemove " + std::to_string(at.x) + " " + std::to_string(at.y);
}

// A hand on a mouse arrives with more than one move: the last one lands
// inside the window under the pointer even when the first went to a window
// that held the pointer (an open menu lets it go on a move outside), and
// menus and lists highlight what is under the pointer on a move. The last
// move is waited for; it always moves, as the first went elsewhere.
std::string ArriveAt(MvScreenPoint at)
{
    // For 100, 50 this gives "mousemove 98 50 mousemove --sync 100 50".
    return MoveTo({at.x - 2, at.y}) + " mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y);
}

}  // namespace

void MvStudioDriver::Move(MvScreenPoint at)
{
    Xdotool(ArriveAt(at));
}

// Move and click are one xdotool command, so no other call of the driver can come between them.
void MvStudioDriver::Click(MvScreenPoint at, int button)
{
    Xdotool(ArriveAt(at) + " click " + std::to_string(button));
}

void MvStudioDriver::DoubleClick(MvScreenPoint at, int button)
{
    // Both clicks come from one xdotool run, 60 ms apart, so the gap does not depend on how long a
    // second process would take to start.
    Xdotool(ArriveAt(at) + " click --repeat 2 --delay 60 " + std::to_string(button));
}

// Presses at the first point, moves in equal parts and releases at the last. With steps at 0 there
// is no move, and the button is released where it was pressed.
void MvStudioDriver::Drag(MvScreenPoint from, MvScreenPoint to, int steps, int button)
{
    std::string line = ArriveAt(from) + " mousedown " + std::to_string(button);
    // Multiplying before dividing keeps the rounding small and makes the last step land exactly on
    // the target: from 10 to 20 in 4 steps gives 12, 15, 17 and 20.
    for (int step = 1; step <= steps; ++step)
        line += " " + MoveTo({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
    Xdotool(line + " mouseup " + std::to_string(button));
}

void MvStudioDriver::Wheel(MvScreenPoint at, bool up, int count)
{
    // X reports wheel turns as buttons, 4 for up and 5 for down, so count is the number of
    // notches.
    Xdotool(ArriveAt(at) + " click --repeat " + std::to_string(count) + " --delay 30 " + (up ? "4" : "5"));
}

// Takes xdotool's key names, several of them separated by spaces. They go into a shell line
// unquoted, so they must not contain characters that the shell treats specially.
void MvStudioDriver::Key(const std::string& keys)
{
    FocusMainWindow();
    Xdotool("key --clearmodifiers " + keys);
}

// Pulls the focus to the main window first; for text meant for a dialog or another window that
// already has the focus, use TypeToFocus.
void MvStudioDriver::Type(const std::string& text)
{
    FocusMainWindow();
    TypeToFocus(text);
}

void MvStudioDriver::TypeToFocus(const std::string& text)
{
    std::string quoted = "'";
    // Inside single quotes the shell takes everything literally except the quote itself, which is
    // written by closing, escaping and opening again: it's becomes 'it'\''s'.
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    // The -- keeps a text that starts with a dash from being read as an option.
    Xdotool("type --clearmodifiers --delay 20 -- " + quoted + "'");
}

std::vector<std::string> MvStudioDriver::VisibleWindows()
{
    std::vector<std::string> windows;
    // Running sets m_studio to -1 once the studio has ended, and a search with that id would make
    // no sense.
    if (!Running())
        return windows;
    std::istringstream lines(Xdotool("search --all --onlyvisible --pid " + std::to_string(m_studio)));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            windows.push_back(line);
    return windows;
}

// Compares the whole title, whereas xdotool's own name search would match a part of it. A window
// that closes between the listing and this question has no title to report and is passed over.
std::string MvStudioDriver::VisibleWindowTitled(const std::string& title)
{
    for (const std::string& window : VisibleWindows())
        if (WindowTitle(window) == title)
            return window;
    return {};
}

std::string MvStudioDriver::WaitForWindowTitled(const std::string& title)
{
    // Looks at least once and gives up after a minute or when the studio ends. An empty result is
    // the sole sign of that, as m_failure is left alone.
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    std::string window = VisibleWindowTitled(title);
    while (window.empty() && Running() && std::chrono::steady_clock::now() < end)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        window = VisibleWindowTitled(title);
    }
    return window;
}

std::string MvStudioDriver::WindowTitle(const std::string& window) const
{
    return FirstLine(Xdotool("getwindowname " + window));
}

// Goes through MvXdotool because it drops stderr, which Xdotool would pass on to the test's own
// output. The result is empty when no window has the focus.
std::string MvStudioDriver::FocusedWindow() const
{
    // Without a window manager the focus may be the pointer's root, which
    // xdotool reports on stderr only.
    return MvFirstLine(MvXdotool("getwindowfocus"));
}

void MvStudioDriver::ActivateWindow(const std::string& window)
{
    // windowactivate is a request to a window manager and cannot work without one; in that case
    // the focus is set directly.
    if (m_manager == MvWindowManager::Openbox)
        Xdotool("windowactivate --sync " + window);
    else
        Xdotool("windowfocus --sync " + window);
}

void MvStudioDriver::KeyInWindow(const std::string& window, const std::string& keys)
{
    // No --sync: a popup without a window manager may never report the
    // focus, and X handles the focus request before the keys anyway.
    Xdotool("windowfocus " + window + " key --clearmodifiers " + keys);
}

// Sends the keys to whatever has the focus, such as an open dialog, where Key would take the focus
// to the main window first.
void MvStudioDriver::KeyToFocus(const std::string& keys)
{
    Xdotool("key --clearmodifiers " + keys);
}

std::string MvStudioDriver::UserFolder() const
{
    std::error_code error;
    // Takes the first entry in Documents, in whatever order the file system lists them. This
    // relies on the home folder being the driver's own, with the user folder as the one thing in
    // it.
    for (auto entry = fs::directory_iterator(Folder() + "home/Documents", error); !error && entry != fs::end(entry);
         entry.increment(error))
        return entry->path().string();
    return {};
}

std::string MvStudioDriver::Log() const
{
    return MvReadLastStudioLog(UserFolder() + "/Logs");
}

void MvStudioDriver::MarkLog()
{
    // The mark is an offset into the decoded text, which has one character for each UTF-16 unit
    // and so stays valid while the log grows. It belongs to the newest log: after another start
    // has made a new one, mark again.
    m_mark = Log().size();
}

std::string MvStudioDriver::LogSinceMark() const
{
    const std::string log = Log();
    // A log that has not grown, or is shorter than the mark, gives an empty string instead of an
    // out-of-range error from substr.
    return m_mark < log.size() ? log.substr(m_mark) : std::string();
}

// Finds text written after the last MarkLog, so mark before the action whose line is awaited. The
// log file is read again on each poll.
bool MvStudioDriver::WaitForLog(const std::string& text, int limitSeconds) const
{
    return WaitUntil([&] { return LogSinceMark().find(text) != std::string::npos; }, limitSeconds);
}

// More than a question: the call that finds the studio ended also reaps it, stores its exit code
// and clears m_studio. An exit status can be collected just once, so other code must read m_exit
// and not wait for the process again.
bool MvStudioDriver::Running()
{
    if (m_studio <= 0)
        return false;
    int status = 0;
    const pid_t ended = ::waitpid(m_studio, &status, WNOHANG);
    if (ended == 0)
        return true;
    if (ended == m_studio)
        m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Given up at once, because after reaping the system may hand the same id to another process,
    // which a later kill would hit.
    m_studio = -1;
    return false;
}

// Gives the exit code, 128 plus the signal number for a studio that was killed, or -2 when the
// limit passed and it had to be stopped here.
int MvStudioDriver::WaitForExit(int limitSeconds)
{
    if (!WaitUntil([&] { return !Running(); }, limitSeconds))
    {
        // The wait failed because Running was still true, so m_studio is a live child. It is
        // reaped directly, without Running, and m_exit keeps its earlier value.
        MvPrintStacksAndKill(m_studio, "the studio did not exit");
        MvWaitForProgram(m_studio);
        m_studio = -1;
        m_failure = "the studio did not exit";
        return -2;
    }
    return m_exit;
}

int MvStudioDriver::Quit()
{
    // "<quit>" is not Python: the channel script compares it before compiling. It stops its timer
    // and replies before it issues the quit command, so the reply is there even if the studio goes
    // at once. Without a reply the studio gets no more time, and a limit of 0 collects its exit
    // code if it has ended or stops it.
    if (Python("<quit>") == "Error: no reply")
        return WaitForExit(0);
    return WaitForExit();
}

// Start also passes this path to its shell as $0, which takes the working folder from it and adds
// ".out" for the file with standard output. Moving this file therefore moves the folder the studio
// runs in.
std::string MvStudioDriver::StderrPath() const
{
    return Folder() + "studio-stderr.txt";
}

std::string MvStudioDriver::Stderr() const
{
    return MvTempFolder::Read(StderrPath());
}

std::string MvStudioDriver::Failure() const
{
    // The folder goes with the driver, so the ends of the files are shown.
    std::string text = "studio driver: " + (m_failure.empty() ? std::string("no failure of its own") : m_failure);
    text += std::string("\nwindow manager: ") + MvWindowManagerName(m_manager);
    // The exit code is added once the studio has been reaped; -1 means that none was recorded.
    if (m_studio <= 0 && m_exit != -1)
        text += "\nthe studio ended with " + std::to_string(m_exit);
    // A crashed studio's own report comes first: its stack names the fault.
    std::error_code error;
    // If the folder cannot be read, the error code form gives an empty range, so a report made
    // before any log exists still comes out.
    for (const fs::directory_entry& entry : fs::directory_iterator(UserFolder() + "/Logs", error))
        if (entry.path().filename().string().ends_with("crash-log.txt"))
            text += "\ncrash log " + entry.path().string() + ":\n" + MvTempFolder::Read(entry.path().string());
    // The last 40 lines of each keep the report readable, and the number of characters shows where
    // the mark was.
    return text + "\nstderr " + StderrPath() + " ends:\n" + Tail(Stderr(), 40) + "\nstudio log " + UserFolder() +
           "/Logs since the mark (" + std::to_string(m_mark) + " characters in):\n" + Tail(LogSinceMark(), 40);
}

}  // namespace MvTesting
