#pragma once
// Test helper: the real windowed studio driven as a user drives it. It
// starts `movara-studio` with its main window on an actor, in a fresh HOME,
// on the display the test runs on (xvfb-run), with no window manager or
// under openbox started on that display for the run, sends real
// X input through XTest (xdotool), and reads back what happened: the studio
// log, the process's exit, and values from the studio's own Python.
//
// The channel into the studio's Python: the start-up script (written by the
// driver) loads the actor, then polls a request file from a wx.Timer on the
// main thread, runs the request and writes the reply (both written to a
// temporary name and renamed). A reply therefore also says the main loop came
// back to idle after whatever input came before it.
//
// Finding the views from Python. Requests run in one namespace that holds
// `wx`, `MvStudio` and these helpers of the start-up script:
//   main                      MvStudio.getMainWindow(), the wx.Frame
//   mvWindows(top=None)       every window below `top` (the main window
//                             by default), depth first, top included
//   mvFind(cls=None, name=None, label=None, tip=None, item=None,
//          shown=True, top=None)
//                             the first such window shown on screen:
//                             `cls` the class name, Python's or the
//                             toolkit's (w.GetClassName(): the studio's
//                             controls register theirs, "MvChoice",
//                             "MvButton", "MvCommandLine", "MvMenubar",
//                             "MvCurveWidget", "MvPhonemeWidget"; most
//                             views' own panels are plain "wxWindow"),
//                             `name` GetName() ("MvMappingWidget",
//                             "MvFaceGraphSelectWidget"), `label`
//                             GetLabel(), `tip` the tool tip (every tool
//                             and timeline button has one: "Play/Pause",
//                             "Save actor"), `item` one of a choice's
//                             items (the animation selector's choices hold
//                             the group and animation names)
//   mvTab(title)              MvStudio.selectTabInMainWindowNotebook and
//                             the tab's window
//   mvChoiceRow(choice, item) the item's row in the choice's open list
//   mvMenuTitle(title)        a menu bar title (the bar's own layout rule
//                             over its font)
//   mvMenus(), mvMenuRow(row) the open menus, each after the one it opened
//                             from; a row of the newest (separators count)
//   mvRect(w)                 "x y width height" of w.GetScreenRect(), or
//                             the text one of the helpers above gave
// ScreenRect takes any of these expressions.
//
// Waiting: every wait is on something the program says (a reply, a log line,
// a window, the exit); the limits only stop a hang (300 s for a start, 60 s
// for a reply, as for a machine ten times slower).

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

#include "app/tests/MvTempFolder.h"

namespace MvTesting {

struct MvScreenPoint
{
    int x = 0;
    int y = 0;
};

struct MvScreenRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    MvScreenPoint Centre() const { return {x + width / 2, y + height / 2}; }
    // A point at the fractions of the width and height (0..1) from the
    // top left corner.
    MvScreenPoint At(double fx, double fy) const
    {
        return {x + static_cast<int>(fx * width), y + static_cast<int>(fy * height)};
    }
};

// Who manages the studio's windows: nobody (X focus moves only when a
// program or the test moves it), or openbox, as on a user's desktop (it
// gives a new or raised window the focus, places and frames windows).
enum class MvWindowManager
{
    None,
    Openbox,
};

// "none", "openbox": a parameterised test's name.
const char* MvWindowManagerName(MvWindowManager manager);

class MvStudioDriver
{
public:
    // Makes the fresh HOME with its user folder (a first command-line run).
    MvStudioDriver();
    // A studio still running is killed (a failed test leaves none behind);
    // then the folder goes.
    ~MvStudioDriver();
    MvStudioDriver(const MvStudioDriver&) = delete;
    MvStudioDriver& operator=(const MvStudioDriver&) = delete;

    // Empty when the driver can run here, else why not (no display, no
    // xdotool): tests skip with it.
    static std::string WhyUnavailable();

    // The README job's analysed actor (an espeak-ng clip with its
    // transcript analysed by samples/hello.mvl: groups Greetings/Wave and
    // hello-speech/Hello, the generated test head as its face), built once
    // per test binary and copied into this driver's folder with the head;
    // returns the copy's path, empty when it could not be built.
    std::string HelloActor();

    // Before Start: under openbox, the window manager is started on the
    // display first and waited for until it manages the screen; it is
    // stopped after the studio. None by default.
    void SetWindowManager(MvWindowManager manager) { m_manager = manager; }
    MvWindowManager WindowManager() const { return m_manager; }

    // Starts the studio on the actor (empty: no actor) and waits until the
    // channel answers with the actor loaded. False (with the reason in
    // Failure()) when it did not come up.
    bool Start(const std::string& actorPath);

    // Runs Python in the studio: an expression gives str() of its value,
    // statements give "". An exception gives "Error: <type>: <text>", no
    // reply within 60 s "Error: no reply".
    std::string Python(const std::string& code, int limitSeconds = 60);
    // The screen rectangle of the window the Python expression gives (empty
    // when it gives None or fails).
    MvScreenRect ScreenRect(const std::string& windowExpression);

    // Real X input. Before keys the main window is given the X input focus
    // (without a window manager nothing else gives it). The pointer arrives at a
    // point with two moves, as a hand's does: menus and lists highlight on
    // a move.
    void FocusMainWindow();
    void Move(MvScreenPoint at);
    void Click(MvScreenPoint at, int button = 1);
    void DoubleClick(MvScreenPoint at, int button = 1);
    // Button down at `from`, `steps` moves on the way, button up at `to`.
    void Drag(MvScreenPoint from, MvScreenPoint to, int steps = 8, int button = 1);
    void Wheel(MvScreenPoint at, bool up, int count = 1);
    // xdotool key names: "Return", "ctrl+z", "space".
    void Key(const std::string& keys);
    void Type(const std::string& text);
    // The studio's visible top-level X windows (xdotool's ids), the main
    // window among them: a dialog it opens shows up here.
    std::vector<std::string> VisibleWindows();
    // An X window's title (empty for a popup, which has none).
    std::string WindowTitle(const std::string& window) const;
    // The visible top-level X window with that title, empty when none shows.
    std::string VisibleWindowTitled(const std::string& title);
    // The same, waited for while the studio runs (a minute only stops a hang).
    std::string WaitForWindowTitled(const std::string& title);
    // The X window that holds the input focus (xdotool's id), empty when
    // none of a program's does (the root window, or none).
    std::string FocusedWindow() const;
    // The main window's X id, once started.
    const std::string& MainWindow() const { return m_mainWindow; }
    // Makes the window the active one as a user does without a click:
    // under openbox through the window manager (as Alt+Tab does), without
    // one by giving it the X input focus.
    void ActivateWindow(const std::string& window);
    // Gives that window the X input focus, then the keys.
    void KeyInWindow(const std::string& window, const std::string& keys);
    // The keys alone, to whichever window holds the X input focus, as a
    // keyboard sends them: a click is what gave it the focus, or nothing.
    void KeyToFocus(const std::string& keys);
    // The text typed so, into a dialog given the focus before.
    void TypeToFocus(const std::string& text);

    // The studio log of the run (the newest one), as ASCII.
    std::string Log() const;
    // Marks the log's end now; LogSinceMark is what came after it.
    void MarkLog();
    std::string LogSinceMark() const;
    // Waits until the text is in the log after the mark.
    bool WaitForLog(const std::string& text, int limitSeconds = 60) const;

    bool Running();
    // The exit code (128 + signal when killed), -2 when it was still
    // running after the limit (then it is killed), -1 for no process.
    int WaitForExit(int limitSeconds = 300);
    // `quit` through the channel with g_unattended 1; the exit status.
    int Quit();

    const std::string& Folder() const { return m_folder.Path(); }
    std::string UserFolder() const;
    std::string StderrPath() const;
    std::string Stderr() const;
    // Where to look when a test failed: the stderr and log paths and what
    // went wrong last.
    std::string Failure() const;

private:
    std::vector<std::string> Environment() const;
    std::string Xdotool(const std::string& arguments) const;
    bool StartWindowManager();
    void StopWindowManager();

    MvTempFolder m_folder;
    MvWindowManager m_manager = MvWindowManager::None;
    pid_t m_windowManager = -1;
    pid_t m_studio = -1;
    int m_exit = -1;
    std::string m_mainWindow;
    size_t m_mark = 0;
    int m_request = 0;
    std::string m_failure;
};

}  // namespace MvTesting
