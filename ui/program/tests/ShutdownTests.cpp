// The studio ending with Python in it, as scripts and the user end it: a
// script's menu handler and docked panel, a quit from a wx.CallLater, a
// wx.CallLater still waiting, the Exit command with unsaved changes answered
// Yes, and a Python thread still issuing commands, in command-line mode,
// through the launcher and in the windowed studio. Each run must end with
// the script's status, print no fatal Python error or Gdk critical, leave
// no crash log, and its studio log must end with the shut-down in order:
// the windows and the audio first, Python after them. A run that does
// abort never returns 0 and leaves a whole crash report or none. A damaged
// settings file is reported and the run still ends by itself.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "app/tests/MvTempFolder.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/mainwin/MvMainWindowCommandIds.h"
#include "ui/program/testing/MvMenuRowState.h"
#include "ui/program/testing/MvProgramProcess.h"

namespace fs = std::filesystem;
using MvTesting::MvFirstLine;
using MvTesting::MvShellOutput;
using MvTesting::MvTempFolder;
using MvTesting::MvXdotool;

namespace {

// A thread of the script that keeps issuing commands after the script has
// ended (refused ones raise once the studio shuts down).
const char* const kBusyThread =
    "import threading, MvStudio\n"
    "def work():\n"
    "    for n in range(3000):\n"
    "        try:\n"
    "            MvStudio.issueCommand('animgroup -create -group \"G%d\"' % n)\n"
    "        except RuntimeError:\n"
    "            pass\n"
    "threading.Thread(target=work, daemon=True).start()\n";

bool WaitFor(const std::function<bool()>& done, int limitSeconds)
{
    for (int i = 0; i < limitSeconds * 20; ++i)
    {
        if (done())
            return true;
        ::usleep(50 * 1000);
    }
    return false;
}

// The last lines of a text.
std::string Tail(const std::string& text, int lines)
{
    size_t at = text.size();
    while (lines-- > 0 && at > 0)
    {
        const size_t found = text.rfind('\n', at - 1);
        at = found == std::string::npos ? 0 : found;
    }
    return text.substr(at);
}

// How a run is started and what it must show.
enum class Mode
{
    Script,    // movara-studio script.py
    Launcher,  // movara-studio-console script.py
    Windowed,  // movara-studio -nosplash -guiexec script.py
};

class Shutdown : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(folder.Path() + "home");
        const std::string empty = folder.Write("empty.mvl", "\n");
        ASSERT_EQ(MvTesting::MvRunProgram({MV_STUDIO_PATH, empty}, Environment()), 0);
    }

    void TearDown() override
    {
        if (studio > 0)
            MvTesting::MvWaitForProgram(studio, 0);
    }

    bool HasDisplayAndXdotool() const
    {
        return std::getenv("DISPLAY") && std::system("command -v xdotool >/dev/null 2>&1") == 0;
    }

    std::vector<std::string> Environment(const std::string& fault = std::string()) const
    {
        std::vector<std::string> env{"HOME=" + folder.Path() + "home", "PATH=/usr/bin:/bin", "GDK_BACKEND=x11",
                                     "ALSOFT_DRIVERS=null", "MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0"};
        for (const std::string& entry : MvTesting::MvDisplayEnvironment())
            env.push_back(entry);
        if (!fault.empty())
            env.push_back("MOVARA_STUDIO_TEST_FAULT=" + fault);
        return env;
    }

    fs::path UserFolder() const
    {
        for (const auto& entry : fs::directory_iterator(folder.Path() + "home/Documents"))
            return entry.path();
        return {};
    }

    // Starts the script with its standard error kept in a file.
    void Start(Mode mode, const std::string& script, const std::string& fault = std::string())
    {
        std::string program = MV_STUDIO_PATH;
        if (mode == Mode::Launcher)
            program = fs::path(program).parent_path() / "movara-studio-console";
        // The shell becomes the program: its process id is the studio's.
        std::vector<std::string> args{"sh", "-c", "exec \"$@\" 2>\"$0\"", folder.Path() + "stderr.txt", program};
        if (mode == Mode::Windowed)
        {
            args.push_back("-nosplash");
            args.push_back("-guiexec");
        }
        args.push_back(script);
        studio = MvTesting::MvSpawnProgram(args, Environment(fault));
        ASSERT_GT(studio, 0);
    }

    int Wait()
    {
        const int status = MvTesting::MvWaitForProgram(studio, 300);
        studio = -1;
        return status;
    }

    // The studio's message box with that title, given the key until it goes.
    void Answer(const std::string& key)
    {
        std::string box;
        ASSERT_TRUE(WaitFor([&] {
            return !(box = MvFirstLine(MvXdotool("search --onlyvisible --pid " + std::to_string(studio) +
                                             " --name '^Movara Studio$'"))).empty();
        }, 120)) << "no save prompt";
        // The box may take the key only once it has the focus: press again
        // while it is still there. A box that closes on the press makes
        // xdotool fail before the release, and a key left held down would
        // repeat into the next window: it is released each time.
        ASSERT_TRUE(WaitFor([&] {
            MvXdotool("windowfocus --sync " + box);
            MvXdotool("key --window " + box + " " + key);
            MvXdotool("keyup " + key);
            return MvFirstLine(MvXdotool("search --onlyvisible --pid " + std::to_string(studio) +
                                     " --name '^Movara Studio$'")).empty();
        }, 60)) << "the save prompt stayed open";
    }

    // The run ended cleanly: its status, nothing fatal on standard error,
    // no crash log, and the log's last lines are the shut-down in order.
    void ExpectCleanEnd(int status, const std::vector<std::string>& before)
    {
        EXPECT_EQ(status, 0);
        const std::string errors = MvTempFolder::Read(folder.Path() + "stderr.txt");
        EXPECT_EQ(errors.find("Fatal Python error"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("Gdk-CRITICAL"), std::string::npos) << errors;
        for (const auto& entry : fs::directory_iterator(UserFolder() / "Logs"))
            EXPECT_EQ(entry.path().string().find("crash-log"), std::string::npos) << entry.path();
        const std::string log = MvTesting::MvReadLastStudioLog(UserFolder() / "Logs");
        size_t at = 0;
        std::vector<std::string> order = before;
        for (const char* line : {"Shutting down MvAudioLib...", "Shutting down MvPython..."})
            order.push_back(line);
        for (const std::string& line : order)
        {
            const size_t found = log.find(line, at);
            ASSERT_NE(found, std::string::npos) << line << "\n" << Tail(log.substr(at), 30);
            at = found + 1;
        }
        // Python is the last thing that speaks: the engine and the log follow.
        EXPECT_NE(Tail(log, 3).find("Shutting down MvPython..."), std::string::npos) << Tail(log, 30);
    }

    MvTempFolder folder;
    pid_t studio = -1;
};

// Windowed scripts that leave Python behind in the toolkit, each ending
// with quit: the close must not stop Python under it.
struct WindowedCase
{
    const char* name;
    const char* script;
    const char* firstLine;  // the log line that starts the shut-down
};

const WindowedCase kWindowedCases[] = {
    {"a menu handler and a docked panel's button handler",
     "import wx, MvStudio\n"
     "main = MvStudio.getMainWindow()\n"
     "menu = MvStudio._new_Menu()\n"
     "MvStudio._Menu_appendItem(menu, 30001, 'Bake')\n"
     "MvStudio._addMenuToMenuBar(menu, 'My Tools')\n"
     "main.Bind(wx.EVT_MENU, lambda e: MvStudio.issueCommand('print -m \"baked\"'), id=30001)\n"
     "panel = wx.Panel(MvStudio.getMainWindowNotebook())\n"
     "button = wx.Button(panel, -1, 'Bake')\n"
     "button.Bind(wx.EVT_BUTTON, lambda e: MvStudio.issueCommand('print -m \"pressed\"'))\n"
     "MvStudio.dockInMainWindowNotebook(panel, 'Mine')\n"
     "MvStudio.issueCommand('quit')\n",
     "quit;"},
    {"quit from a wx.CallLater callback",
     "import wx, MvStudio\n"
     "wx.CallLater(100, lambda: MvStudio.issueCommand('quit'))\n",
     "quit;"},
    {"a wx.CallLater still waiting, and one due right after the quit",
     "import wx, MvStudio\n"
     "waiting = wx.CallLater(600000, lambda: MvStudio.issueCommand('print -m \"too late\"'))\n"
     "wx.CallLater(1, lambda: MvStudio.issueCommand('print -m \"soon\"'))\n"
     "MvStudio.issueCommand('quit')\n",
     "quit;"},
    // A quit that comes while a modal dialog runs its loop (here the
    // script's own, from a timer): the dialog ends cancelled, the script
    // returns, then the studio closes.
    {"quit from a timer under the script's modal dialog",
     "import wx, MvStudio\n"
     "wx.CallLater(500, lambda: MvStudio.issueCommand('quit'))\n"
     "dialog = wx.Dialog(MvStudio.getMainWindow(), title='Modal')\n"
     "MvStudio.issueCommand('print -m \"answered %d\"' % dialog.ShowModal())\n",
     "quit;"},
    // The close runs after the script's exec has put g_unattended back: it
    // is as unattended as the quit was, so nobody is asked about the change.
    {"an unattended script's quit with unsaved changes",
     "import MvStudio\n"
     "MvStudio.issueCommand('set -n \"g_unattended\" -v \"1\"')\n"
     "MvStudio.issueCommand('newactor -name \"Face\"')\n"
     "MvStudio.issueCommand('animgroup -create -group \"G\"')\n"
     "MvStudio.issueCommand('quit')\n",
     "Changes to Face discarded."},
};

TEST_F(Shutdown, WindowedScriptsThatLeavePythonInTheToolkitQuitCleanly)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    for (const WindowedCase& each : kWindowedCases)
    {
        SCOPED_TRACE(each.name);
        Start(Mode::Windowed, folder.Write("windowed.py", each.script));
        ExpectCleanEnd(Wait(), {each.firstLine, "Set console variable \"py_enableoutputwindow\" to \"0\""});
        const std::string log = MvTesting::MvReadLastStudioLog(UserFolder() / "Logs");
        EXPECT_EQ(log.find("too late"), std::string::npos);
    }
}

// The File menu's title and its Exit row, where the menu bar lays them out:
// the titles from x 8, each its text's width in the GUI font and 20 more;
// rows of 18 pixels below a 22-pixel bar.
int FileTitleCentre()
{
    wxBitmap bitmap(8, 8);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    return 8 + (dc.GetTextExtent("File").x + 20) / 2;
}
constexpr int kExitRow = 14;

TEST_F(Shutdown, FileExitByTheMouseWithAScriptsHandlersEndsCleanly)
{
    if (!HasDisplayAndXdotool())
        GTEST_SKIP() << "no display or no xdotool";
    const std::string ready = folder.Path() + "ready";
    Start(Mode::Windowed, folder.Write("handlers.py", MvTesting::MvMenuRowStateScript(folder.Path()) +
                                                      std::string(kWindowedCases[0].script).substr(
                                                          0, std::string(kWindowedCases[0].script).rfind("MvStudio.issueCommand('quit')")) +
                                                          "open('" + ready + "', 'w').close()\n"));
    ASSERT_TRUE(WaitFor([&] { return fs::exists(ready); }, 180)) << "the start-up script did not run";
    const std::string window = MvFirstLine(MvXdotool("search --sync --all --onlyvisible --pid " + std::to_string(studio) +
                                                 " --name ' - Movara Studio'"));
    ASSERT_FALSE(window.empty());
    const std::string geometry = MvXdotool("getwindowgeometry --shell " + window);
    const int x = std::atoi(geometry.substr(geometry.find("X=") + 2).c_str());
    const int y = std::atoi(geometry.substr(geometry.find("Y=") + 2).c_str());
    ASSERT_TRUE(KelbruEnt::Mien::MvStartGuiToolkit());
    const auto visible = [&] { return MvXdotool("search --onlyvisible --pid " + std::to_string(studio) + " ."); };
    const std::string before = visible();
    MvXdotool("windowfocus --sync " + window);
    MvXdotool("mousemove --sync " + std::to_string(x + FileTitleCentre()) + " " + std::to_string(y + 11) + " click 1");
    ASSERT_TRUE(WaitFor([&] { return visible() != before; }, 30)) << "the File menu did not open";
    // The menu enables its rows as the main window's rules say.
    ASSERT_TRUE(MvTesting::MvWaitForMenuRowEnabled(folder.Path(), KelbruEnt::Mien::MvMainWindowIds::kExit))
        << "the Exit row stayed disabled";
    MvXdotool("mousemove --sync " + std::to_string(x + 68) + " " + std::to_string(y + 22 + 18 * kExitRow + 9) +
            " click 1");
    ExpectCleanEnd(Wait(), {"quit;", "Set console variable \"py_enableoutputwindow\" to \"0\""});
}

// The Exit command from a script with unsaved changes: the prompt answered
// Yes (Return) saves the actor, then the studio ends.
TEST_F(Shutdown, ExitFromAScriptWithUnsavedChangesSavesAndEnds)
{
    if (!HasDisplayAndXdotool())
        GTEST_SKIP() << "no display or no xdotool";
    const std::string actor = folder.Path() + "Face.movara";
    const std::string make = folder.Write("make.mvl", "newactor -name \"Face\";\nsaveActor -file \"" + actor + "\";\n");
    ASSERT_EQ(MvTesting::MvRunProgram({MV_STUDIO_PATH, make}, Environment()), 0);
    int run = 0;
    for (const char* send : {"main.GetEventHandler().ProcessEvent", "wx.PostEvent"})
    {
        SCOPED_TRACE(send);
        const std::string group = "Unsaved" + std::to_string(++run);
        const std::string script = folder.Write("exit.py", std::string("import wx, MvStudio\n"
                                                                       "MvStudio.issueCommand('loadactor -file \"") +
                                                               actor + "\"')\n"
                                                               "MvStudio.issueCommand('animgroup -create -group \"" + group +
                                                               "\"')\n"
                                                               "main = MvStudio.getMainWindow()\n" +
                                                               send + "(" +
                                                               (std::string(send) == "wx.PostEvent" ? "main, " : "") +
                                                               "wx.CommandEvent(wx.wxEVT_MENU, 5006))\n");
        Start(Mode::Windowed, script);
        Answer("Return");
        // The prompt's save runs within the Exit command (logged as quit
        // once it has returned), before the close.
        ExpectCleanEnd(Wait(), {"animgroup -create -group \"" + group + "\";",
                                "saveActor -file \"" + actor + "\";", "quit;",
                                "Set console variable \"py_enableoutputwindow\" to \"0\""});
    }
}

// A settings file of random bytes: the toolkit's parser would show its own
// box after the main window closed, and an unattended run would never end.
// What it held is kept beside the file written anew.
TEST_F(Shutdown, ADamagedSettingsFileIsReportedOnceAndTheWindowedRunEnds)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    const fs::path settings = UserFolder() / "Settings" / "MvStudioConfig.ini";
    std::string bytes = "[MainWnd]\nWidth=-99999\n";
    unsigned state = 7;
    for (int i = 0; i < 4096; ++i)
        bytes.push_back(static_cast<char>(1 + (state = state * 1103515245u + 12345u) % 255));
    std::ofstream(settings, std::ios::binary) << bytes;
    Start(Mode::Windowed, folder.Write("quit.py", "import MvStudio\nMvStudio.issueCommand('quit')\n"));
    ExpectCleanEnd(Wait(), {"cannot be read", "quit;"});
    const std::string log = MvTesting::MvReadLastStudioLog(UserFolder() / "Logs");
    const size_t first = log.find("cannot be read");
    EXPECT_EQ(log.find("cannot be read", first + 1), std::string::npos) << "reported once";
    const std::string written = MvTempFolder::Read(settings.string());
    EXPECT_EQ(written.rfind("[General]", 0), 0u) << "written anew whole:\n" << written.substr(0, 200);
    EXPECT_EQ(written.find(bytes.substr(24, 32)), std::string::npos);
    EXPECT_EQ(MvTempFolder::Read(settings.string() + ".damaged"), bytes) << "the damaged file is kept beside it";
    // The main window's width is brought into range (the panes' groups keep
    // -1 for "not placed yet").
    const size_t mainWindow = written.find("[MainWnd]");
    ASSERT_NE(mainWindow, std::string::npos) << written;
    const std::string section = written.substr(mainWindow, written.find("\n[", mainWindow + 1) - mainWindow);
    EXPECT_NE(section.find("Width="), std::string::npos) << section;
    EXPECT_EQ(section.find("Width=-"), std::string::npos) << section;
}

// A thread still issuing commands when the script ends.
TEST_F(Shutdown, AThreadStillIssuingCommandsDoesNotOutliveTheStudio)
{
    struct Case
    {
        const char* name;
        Mode mode;
    };
    const Case cases[] = {{"command-line mode", Mode::Script}, {"through the launcher", Mode::Launcher},
                          {"windowed, with quit", Mode::Windowed}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        if (each.mode == Mode::Windowed && !HasDisplayAndXdotool())
            continue;
        std::string script = kBusyThread;
        if (each.mode == Mode::Windowed)
            script += "import time\ntime.sleep(0.2)\nMvStudio.issueCommand('quit')\n";
        Start(each.mode, folder.Write("thread.py", script));
        // The thread's groups made an actor: the close asks, and No ends it.
        if (each.mode == Mode::Windowed)
            Answer("alt+n");
        ExpectCleanEnd(Wait(), {"exec -file"});
    }
}

// Whether a file is a whole zip: it ends with the end-of-directory record.
bool IsWholeZip(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return bytes.size() >= 22 && bytes.rfind(std::string("PK\x05\x06", 4)) != std::string::npos &&
           bytes.rfind(std::string("PK\x05\x06", 4)) + 22 <= bytes.size();
}

// Runs that do abort, while the thread issues commands: the fault raised
// before the script, and the thread's own abort while the main thread
// ends. The status is the fatal one and the report is whole or absent.
TEST_F(Shutdown, ARunThatAbortsNeverReturnsZeroAndLeavesAWholeReportOrNone)
{
    struct Case
    {
        const char* name;
        const char* fault;
        std::string script;
    };
    const Case cases[] = {
        {"the test fault", "SIGABRT", kBusyThread},
        {"the thread aborts as the script ends", "",
         std::string(kBusyThread) + "import os\n"
                                    "threading.Thread(target=os.abort, daemon=True).start()\n"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        for (Mode mode : {Mode::Script, Mode::Launcher})
        {
            Start(mode, folder.Write("abort.py", each.script), each.fault);
            // The fatal status (-2), never 0, and no hang.
            EXPECT_EQ(Wait(), 254);
            const fs::path reports = UserFolder() / "Crash Reports";
            if (!fs::exists(reports))
                continue;
            for (const auto& entry : fs::directory_iterator(reports))
            {
                const std::string name = entry.path().filename().string();
                EXPECT_EQ(name.find(".part"), std::string::npos) << name;
                if (name.size() > 4 && name.compare(name.size() - 4, 4, ".zip") == 0)
                {
                    EXPECT_TRUE(IsWholeZip(entry.path())) << name;
                }
            }
        }
    }
}

}  // namespace
