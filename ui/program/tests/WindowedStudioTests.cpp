// The windowed studio as a user starts it, in a fresh HOME on a display:
// the main window built, its banner in the studio log, the pictures of
// every tab written once the start-up script has run, then "quit" closes
// it in order (output window off, options with the placement saved) and
// the program exits 0.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/settings.h>

#include "app/tests/MvTempFolder.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/mainwin/MvMainWindowMenuModel.h"
#include "ui/program/testing/MvMenuRowState.h"
#include "ui/program/testing/MvProgramProcess.h"

namespace fs = std::filesystem;
using MvTesting::MvTempFolder;
using MvTesting::MvDisplayEnvironment;
using MvTesting::MvReadLastStudioLog;
using MvTesting::MvRunProgram;
using MvTesting::MvFirstLine;
using MvTesting::MvShellOutput;
using MvTesting::MvXdotool;

namespace {

// Fixture for the windowed runs. Tests start the studio as a separate process with the variables
// from Environment(), then judge it by its exit code and by the files it leaves under the
// temporary folder. The test framework builds a new fixture object for each test, so no home, log
// or settings file is carried from one test to the next.
class WindowedStudio : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The skip returns from SetUp at once: the folders below are not made and the test body
        // does not run, so a machine without a display reports a skip and not a failure.
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display";
        // The names are appended straight to Path(), here and in the rest of the tests, which
        // relies on it ending in a separator.
        fs::create_directories(folder.Path() + "home");
        fs::create_directories(folder.Path() + "pictures");
    }

    // Builds the variables for one run, with HOME inside the temporary folder so that the settings
    // and logs land where UserFolder() looks. With `pictures` set, the studio is also told where
    // to write the tab pictures.
    std::vector<std::string> Environment(bool pictures) const
    {
        // GDK_BACKEND=x11 keeps GTK on X11 even in a Wayland session, which the xdotool steps
        // depend on. ALSOFT_DRIVERS=null selects OpenAL Soft's silent output, so no sound device
        // is needed.
        std::vector<std::string> env{"HOME=" + folder.Path() + "home", "PATH=/usr/bin:/bin", "GDK_BACKEND=x11",
                                     "ALSOFT_DRIVERS=null", "MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0"};
        for (const std::string& entry : MvDisplayEnvironment())
            env.push_back(entry);
        // The picture test alone passes true. The other tests end through a quit, a close, a menu
        // choice or a signal of their own.
        if (pictures)
            env.push_back("MOVARA_STUDIO_PICTURES=" + folder.Path() + "pictures");
        return env;
    }

    // The user folder's tree and clientspec, made by a first run without a
    // window, as after a first start.
    void MakeUserFolder()
    {
        // The script holds a single empty line, so the run does nothing beyond its own start and
        // exit.
        const std::string script = folder.Write("empty.mvl", "\n");
        // A script given as a bare argument, without -guiexec, runs without a window. The exit
        // code has to be 0, because later steps read and write inside the folder this run makes.
        ASSERT_EQ(MvRunProgram({MV_STUDIO_PATH, script}, Environment(false)), 0);
    }

    // An actor named "Own" saved at `actor` by a run without a window.
    void MakeOwnActor(const std::string& actor)
    {
        // The name "Own" is what a later test reads back through getActorName(), so the two have
        // to change together. The path stands between double quotes in the script, which lets it
        // hold spaces.
        const std::string script =
            folder.Write("make.mvl", "newactor -name \"Own\";\nsaveactor -file \"" + actor + "\";\n");
        ASSERT_EQ(MvRunProgram({MV_STUDIO_PATH, script}, Environment(false)), 0);
    }

    // Finds the user folder without knowing its name: the loop returns on its first pass, so it
    // relies on Documents holding that one entry. Call MakeUserFolder() first, since the iterator
    // throws when Documents does not exist.
    fs::path UserFolder() const
    {
        for (const auto& entry : fs::directory_iterator(folder.Path() + "home/Documents"))
            return entry.path();
        // Reached when Documents is empty. Joined with "Logs", an empty path gives the relative
        // path "Logs", which would be looked up in the test's working directory.
        return {};
    }

    // As a member it outlives TearDown, so a studio that is stopped there still has its home and
    // script files while it ends.
    MvTempFolder folder;
};

// The start-up script builds an unsaved actor and has no quit of its own. The run still has to end
// with 0, with a picture for each tab, a "quit;" in the log and the window size in the settings
// file.
TEST_F(WindowedStudio, ShowsEveryTabWithTheStartupScriptsActorAndQuitsInOrder)
{
    MakeUserFolder();
    // The order matters: the group has to exist before an animation is added to it, and both
    // before they are selected. The last line is also one of the texts looked for in the log
    // below.
    const std::string script = folder.Write("start.mvl",
                                            "newactor -name \"Face\";\n"
                                            "animgroup -create -group \"Speech\";\n"
                                            "anim -add -group \"Speech\" -name \"Hello\";\n"
                                            "select -type \"animgroup\" -names \"Speech\";\n"
                                            "select -type \"anim\" -names \"Hello\";\n");
    // timeout ends a studio that hangs after 300 seconds and then returns 124, so a hang shows up
    // here as a wrong exit code and does not block the test run.
    ASSERT_EQ(MvRunProgram({"timeout", "300", MV_STUDIO_PATH, "-nosplash", "-guiexec", script}, Environment(true)), 0);

    // The test process needs the toolkit itself to decode the pictures. It is started after the
    // studio has ended and is shut down when this object leaves scope.
    wxInitializer toolkit;
    // Without the handler LoadFile cannot read a PNG. wxImage takes ownership of the handler and
    // deletes it at toolkit shutdown, so there is no delete here.
    wxImage::AddHandler(new wxPNGHandler());
    // The captions double as file names, spaces included: "Face Graph" is read from "Face
    // Graph.png". A renamed tab has to be changed here too.
    for (const char* tab : {"Preview", "Face Graph", "Curves", "Phonemes", "Events", "Mapping", "Logs"})
    {
        SCOPED_TRACE(tab);
        const std::string path = folder.Path() + "pictures/" + tab + ".png";
        wxImage picture;
        ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG)) << path;
        // The same 1024 by 768 is expected in the saved settings at the end of the test.
        EXPECT_EQ(picture.GetSize(), wxSize(1024, 768));
        // A set keeps one entry per distinct colour, so its size tells a drawn tab from a blank
        // one: a picture filled with one colour gives 1.
        std::set<unsigned long> colours;
        // Sampling every fifth pixel both ways takes 205 x 154 = 31570 samples of a 1024 by 768
        // picture, not 786432. The three channels are packed into one number, so red 1, green 2,
        // blue 3 becomes 0x010203.
        for (int y = 0; y < picture.GetHeight(); y += 5)
            for (int x = 0; x < picture.GetWidth(); x += 5)
                colours.insert((picture.GetRed(x, y) << 16) | (picture.GetGreen(x, y) << 8) | picture.GetBlue(x, y));
        // At least four colours are needed. The bound is low on purpose of being independent of
        // theme and fonts; it tells a drawn tab from an empty one and does not check what was
        // drawn.
        EXPECT_GT(colours.size(), 3u);
    }

    const std::string log = MvReadLastStudioLog(UserFolder() / "Logs");
    // Start of the next search. Since it moves to the latest hit, the texts have to appear in the
    // listed order, not just somewhere in the log.
    size_t at = 0;
    // The list follows the run: the start-up banner, the script's last command, then the closing
    // steps. "quit;" comes before the discarded changes, and the output window is switched off
    // after both. Texts that vary by machine are cut short, such as "Using wxWidgets 3." and
    // "Memory: ".
    for (const char* line : {"Using wxWidgets 3.", "OS Version: Linux", "Memory: ", "Command Line Mode: no",
                             "Remote Desktop: no", "Movara Studio initialized properly.",
                             "select -type \"anim\" -names \"Hello\";", "quit;",
                             "Changes to Face discarded.",
                             "Set console variable \"py_enableoutputwindow\" to \"0\""})
    {
        const size_t found = log.find(line, at);
        // On a miss the message prints the log from the last hit onwards, which is the stretch
        // where the line was expected.
        ASSERT_NE(found, std::string::npos) << line << "\n" << log.substr(at);
        at = found;
    }
    // Read after the process has ended, since the placement is written while the window closes.
    const std::string options = MvTempFolder::Read((UserFolder() / "Settings/MvStudioConfig.ini").string());
    EXPECT_NE(options.find("[MainWnd]"), std::string::npos) << options;
    EXPECT_NE(options.find("Width=1024"), std::string::npos) << options;
    EXPECT_NE(options.find("Height=768"), std::string::npos) << options;
}

// The stored window rectangle as the settings file holds it after a run.
std::string StoredRect(const std::string& options)
{
    // Collects the four entries in the order of the key list below, whatever their order in the
    // file, so that one string comparison covers the rectangle.
    std::string rect;
    for (const char* key : {"Left=", "Top=", "Width=", "Height="})
    {
        // The leading newline ties the key to the start of a line, so "Width=" does not match
        // inside a longer key such as "MinWidth=". A key on the very first line would not be
        // found, but there the section header stands.
        const size_t at = options.find(std::string("\n") + key);
        // Takes the text between two newlines. In "[MainWnd]\nTop=5000\n" the match is at 9 and
        // the next newline at 18, so 18 - 9 - 1 = 8 characters from 10 on give "Top=5000". With no
        // newline after the entry the length is huge and substr stops at the end of the text. An
        // absent key becomes "?".
        rect += at == std::string::npos ? std::string("?") : options.substr(at + 1, options.find('\n', at + 1) - at - 1);
        // A space follows the last entry as well, so an expected string has to end with one.
        rect += " ";
    }
    return rect;
}

// Two runs start from the same stored placement, one normal and one with -safe, and the placement
// each writes back on closing shows whether it was used.
TEST_F(WindowedStudio, AStoredPlacementOffEveryScreenIsPulledBackAndSafeModeIgnoresIt)
{
    MakeUserFolder();
    const std::string script = folder.Write("quit.mvl", "quit;\n");
    // The settings folder has to exist before the file is written, which the run in
    // MakeUserFolder() takes care of.
    const std::string settings = (UserFolder() / "Settings/MvStudioConfig.ini").string();
    // The size, 1100 by 800, differs from the 1024 by 768 of a start without a stored placement.
    // That difference is what shows below whether the entry was read.
    const std::string offScreen = "[MainWnd]\nTop=5000\nLeft=6000\nWidth=1100\nHeight=800\nMaximized=0\n";

    // Write() is given names relative to the temporary folder, while the settings path is
    // absolute, so the path is turned into a relative one first.
    folder.Write(fs::relative(settings, folder.Path()).string(), offScreen);
    ASSERT_EQ(MvRunProgram({"timeout", "120", MV_STUDIO_PATH, "-nosplash", "-guiexec", script}, Environment(false)), 0);
    // The position is moved to 0, 0 while the stored size is kept. A start that ignored the entry
    // would show 1024 by 768 here.
    EXPECT_EQ(StoredRect(MvTempFolder::Read(settings)), "Left=0 Top=0 Width=1100 Height=800 ");

    // The first run has overwritten the file with the corrected position. Without writing it
    // again, the second run would start from a placement that is already on the screen.
    folder.Write(fs::relative(settings, folder.Path()).string(), offScreen);
    ASSERT_EQ(MvRunProgram({"timeout", "120", MV_STUDIO_PATH, "-nosplash", "-safe", "-guiexec", script},
                         Environment(false)),
              0);
    const std::string safe = StoredRect(MvTempFolder::Read(settings));
    // The default size shows that the stored 1100 by 800 was ignored. The position is left
    // unchecked in this case.
    EXPECT_NE(safe.find("Width=1024 Height=768"), std::string::npos) << safe;
}

// A windowed start through the launcher: the launcher returns as soon as
// the windows can open, and what the studio writes to its standard output
// and error afterwards (toolkit warnings, a script's print) still reaches
// the launcher's own output, not the pipe the launcher no longer reads.
TEST_F(WindowedStudio, LinesWrittenAfterTheLauncherReturnedReachItsOutput)
{
    // The test and the script take turns through files: the test writes "launched.go" once the
    // launcher has returned, and the script answers with "launched.done" after its two writes.
    MakeUserFolder();
    // Common start of the five file names used here: .go, .tmp and .done for the exchange, .out
    // and .err for the redirected output.
    const std::string base = folder.Path() + "launched";
    // The script polls with wx.CallLater, so it returns to the event loop between looks and the
    // window stays alive. It writes to descriptors 1 and 2 directly, which reports a broken pipe
    // as an OSError on the spot. The answer is written under a .tmp name and then renamed, so the
    // test cannot read it half written.
    const std::string script = folder.Write(
        "late.py", "import os, wx, MvStudio\n"
                   "def later():\n"
                   "    if not os.path.exists('" + base + ".go'):\n"
                   "        wx.CallLater(50, later)\n"
                   "        return\n"
                   "    lost = []\n"
                   "    for fd, text in ((1, b'late output\\n'), (2, b'late error\\n')):\n"
                   "        try:\n"
                   "            os.write(fd, text)\n"
                   "        except OSError as e:\n"
                   "            lost.append(str(e))\n"
                   "    with open('" + base + ".tmp', 'w') as f:\n"
                   "        f.write('%d\\n%s' % (os.getpid(), ' '.join(lost)))\n"
                   "    os.rename('" + base + ".tmp', '" + base + ".done')\n"
                   "    MvStudio.issueCommand('quit')\n"
                   "wx.CallLater(50, later)\n");
    // The launcher is looked up in the folder of the studio program, so both have to be built into
    // the same place.
    const std::string launcher = (fs::path(MV_STUDIO_PATH).parent_path() / "movara-studio-console").string();
    // In sh -c the first argument after the command becomes $0, here the base name for the two
    // output files, and the rest becomes "$@", the launcher with its options. exec replaces the
    // shell, so the exit code is the launcher's own.
    ASSERT_EQ(MvRunProgram({"sh", "-c", "exec \"$@\" >\"$0.out\" 2>\"$0.err\"", base, launcher, "-nosplash",
                            "-guiexec", script},
                           Environment(false)),
              0);
    // The studio runs on after the launcher: told that the launcher has
    // returned, the script writes, says so and quits.
    folder.Write("launched.go", "\n");
    std::string done;
    // 2400 rounds of 50 ms allow 120 seconds. The answer begins with a process id, so a non-empty
    // string means that it has arrived.
    for (int i = 0; i < 2400 && done.empty(); ++i)
    {
        if (fs::exists(base + ".done"))
            done = MvTempFolder::Read(base + ".done");
        else
            ::usleep(50 * 1000);
    }
    ASSERT_FALSE(done.empty()) << "the studio never wrote after the launcher returned";
    // The answer's first line is the studio's process id. stoi stops at the newline, so "4321\n"
    // gives 4321.
    const pid_t studio = std::stoi(done);
    // The launcher started the studio, so it is not a child the test could wait for. Signal 0
    // delivers nothing and succeeds as long as the process exists, which lets the loop wait up to
    // 120 seconds for its end before the output is read.
    for (int i = 0; i < 2400 && ::kill(studio, 0) == 0; ++i)
        ::usleep(50 * 1000);
    // What follows the first newline is the list of failed writes, empty when both went through.
    // The two checks below then show that the text also reached the files.
    EXPECT_EQ(done.substr(done.find('\n') + 1), "") << "writes that failed";
    EXPECT_NE(MvTempFolder::Read(base + ".out").find("late output"), std::string::npos);
    EXPECT_NE(MvTempFolder::Read(base + ".err").find("late error"), std::string::npos);
}

// A kill while the windowed start-up script runs (it opened an actor,
// edited it and runs on for minutes): the script stops at its next line,
// the edit is kept in the recovery copy and the run ends by the signal.
// The sleep outlasts the wait: a studio that waited for it fails here.
TEST_F(WindowedStudio, AKillDuringTheStartupScriptKeepsItsEdit)
{
    // The test steps in at a moment it can prove: the script creates the "ready" file after its
    // edit, and the signal is sent once that file exists. What was kept is then read by a second
    // studio.
    MakeUserFolder();
    const std::string actor = folder.Path() + "own.movara";
    // An assertion that fails inside a helper returns from the helper alone. This wrapper makes
    // the test body stop as well.
    ASSERT_NO_FATAL_FAILURE(MakeOwnActor(actor));
    const std::string ready = folder.Path() + "ready";
    // The order is the point: load the actor, edit it, then create the "ready" file. If the file
    // came before the edit, the signal could arrive while there was nothing to keep. The sleep of
    // 600 seconds is far longer than the 120 allowed for the end of the run.
    const std::string script = folder.Write("long.py", "import MvStudio, time\n"
                                                       "MvStudio.issueCommand('loadactor -file \"" + actor + "\"')\n"
                                                       "MvStudio.issueCommand('animgroup -create -group \"Kept\"')\n"
                                                       "open('" + ready + "', 'w').write('1')\n"
                                                       "time.sleep(600)\n");
    // Spawned and not run, because the test has to act while the studio is still going. There is
    // no timeout in front, so the process id is the studio's own and the signal goes straight to
    // it.
    const pid_t studio = MvTesting::MvSpawnProgram({MV_STUDIO_PATH, "-nosplash", "-guiexec", script}, Environment(false));
    ASSERT_GT(studio, 0);
    // 6000 rounds of 50 ms, 300 seconds in total. The loop also ends when the time is up, so the
    // file is checked again afterwards.
    for (int i = 0; i < 6000 && !fs::exists(ready); ++i)
        ::usleep(50 * 1000);
    ASSERT_TRUE(fs::exists(ready));
    ASSERT_EQ(::kill(studio, SIGTERM), 0);
    // A run ended by a signal is reported as 128 plus the signal's number, as a shell does:
    // SIGTERM is 15 on Linux, so 143 is expected.
    EXPECT_EQ(MvTesting::MvWaitForProgram(studio, 120), 128 + SIGTERM);
    std::vector<fs::path> copies;
    // With an error code the iterator does not throw when the Recovery folder does not exist. The
    // loop then sees no entries and the count below fails with the studio's log as its message.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(UserFolder() / "Recovery", error))
        copies.push_back(entry.path());
    // Exactly one copy: none would mean that the edit was lost, and with several the check below
    // could read the wrong one.
    ASSERT_EQ(copies.size(), 1u) << MvReadLastStudioLog(UserFolder() / "Logs");
    const std::string groups = folder.Path() + "groups.txt";
    // A second run without a window loads the recovery copy and writes down its animation names,
    // so the test checks what the studio can read back and not just that a file exists.
    ASSERT_EQ(MvRunProgram({MV_STUDIO_PATH,
                            folder.Write("groups.py", "import MvStudio\n"
                                                      "MvStudio.issueCommand('loadactor -file \"" +
                                                          copies[0].string() +
                                                          "\"')\n"
                                                          "open('" + groups +
                                                          "', 'w').write(repr(MvStudio.getAnimationNames()))\n")},
                           Environment(false)),
              0);
    // The quotes belong to the text that Python's repr gives for the name, so a longer name that
    // merely contains Kept does not match.
    EXPECT_NE(MvTempFolder::Read(groups).find("'Kept'"), std::string::npos) << MvTempFolder::Read(groups);
}

// An actor and a start-up script on one command line: the actor opens,
// then the script runs on it, whichever of the two comes first.
TEST_F(WindowedStudio, AnActorAndAStartupScriptOnOneLineAreBothHonoured)
{
    // The script writes the name of the actor it finds. "Own" in that file proves both that the
    // script ran and that the actor had been opened before it.
    MakeUserFolder();
    const std::string actor = folder.Path() + "own.movara";
    ASSERT_NO_FATAL_FAILURE(MakeOwnActor(actor));
    const std::string seen = folder.Path() + "seen.txt";
    const std::string script = folder.Write("s.py", "import MvStudio\n"
                                                    "open('" + seen + "', 'w').write(MvStudio.getActorName())\n"
                                                    "MvStudio.issueCommand('quit')\n");
    // The same three arguments in both orders, each order in a run of its own.
    const std::vector<std::vector<std::string>> lines = {{"-guiexec", script, actor}, {actor, "-guiexec", script}};
    for (const std::vector<std::string>& line : lines)
    {
        // The first argument names the failing order: "-guiexec" for the script first, the actor's
        // path for the actor first.
        SCOPED_TRACE(line[0]);
        // Without this the second round could pass on the file that the first round left behind.
        fs::remove(seen);
        std::vector<std::string> args{"timeout", "120", MV_STUDIO_PATH, "-nosplash"};
        args.insert(args.end(), line.begin(), line.end());
        // A wrong exit code does not stop the round, so the output still tells whether the script
        // ran and which actor it saw.
        EXPECT_EQ(MvRunProgram(args, Environment(false)), 0);
        ASSERT_TRUE(fs::exists(seen)) << "the script did not run";
        EXPECT_EQ(MvTempFolder::Read(seen), "Own");
    }
}

// After a crash the render-system marker puts the 3D view on the software
// rasteriser: the start names no render system that does not exist here,
// and the engine still makes its GL window.
TEST_F(WindowedStudio, TheCrashRecoveryMarkerKeepsTheGLRendererWithoutAnError)
{
    // The marker is an extra file in the Settings folder, so the folder has to be made by a first
    // run before the marker can be put there.
    MakeUserFolder();
    folder.Write(fs::relative(UserFolder() / "Settings/rendersystem-override", folder.Path()).string(), "\n");
    const std::string script = folder.Write("quit.mvl", "quit;\n");
    ASSERT_EQ(MvRunProgram({"timeout", "120", MV_STUDIO_PATH, "-nosplash", "-guiexec", script}, Environment(false)), 0);
    const std::string log = MvReadLastStudioLog(UserFolder() / "Logs");
    // These three checks ask for texts that must not be in the log, so they would also pass on an
    // empty one. The search for "quit;" at the end shows that a real log was read and that the run
    // got as far as its script.
    EXPECT_EQ(log.find("does not exist"), std::string::npos) << log;
    EXPECT_EQ(log.find("direct3d"), std::string::npos) << log;
    EXPECT_EQ(log.find("Rendering has been disabled"), std::string::npos) << log;
    EXPECT_NE(log.find("quit;"), std::string::npos) << log;
}

// The scripts' results: each attempt's value, or its exception's kind and
// text, collected in "out".
constexpr const char* kAttempt = "out = []\n"
                                 "def attempt(call):\n"
                                 "    try:\n"
                                 "        return repr(call())\n"
                                 "    except Exception as e:\n"
                                 "        return type(e).__name__ + ': ' + str(e)\n";

// The script does its work inside the studio and adds one line per step to a result file, which is
// compared as a whole after the exit. Refused calls are part of the expected text, so the wording
// of the error messages is checked too.
TEST_F(WindowedStudio, AScriptDocksItsPanelAsATabAndQuits)
{
    MakeUserFolder();
    const std::string result = folder.Path() + "result.txt";
    // The script copies the panel's area from 0, 0, 100 by 44, into this file. The button at (10,
    // 20) with size 80 by 24 ends at (90, 44), so it fits completely.
    const std::string buttonPicture = folder.Path() + "button.png";
    // body() runs inside a try, so an unexpected exception becomes a "failed:" line and the script
    // still writes its results and quits. The icon is built by hand: 16 x 16 pixels of 4 bytes
    // make 1024, the mask adds 64, which gives the 1088 in its header, and the image starts at 22,
    // after 6 and 16 bytes of headers. The header's height is 32 because it counts picture and
    // mask together.
    const std::string script = folder.Write("dock.py",
                                            std::string("import wx, MvStudio\n") + kAttempt +
                                            "def body():\n"
                                            "    main = MvStudio.getMainWindow()\n"
                                            "    out.append(str(isinstance(main, wx.Frame)))\n"
                                            "    notebook = MvStudio.getMainWindowNotebook()\n"
                                            "    panel = wx.Panel(notebook)\n"
                                            "    out.append(attempt(lambda: MvStudio.dockInMainWindowNotebook(panel, 'Mine')))\n"
                                            "    out.append(attempt(MvStudio.getTabsInMainWindowNotebook))\n"
                                            "    MvStudio.selectTabInMainWindowNotebook('Mine')\n"
                                            "    out.append(attempt(MvStudio.getSelectedTabInMainWindowNotebook))\n"
                                            "    tab = MvStudio.getTabWindowInMainWindowNotebook('Mine')\n"
                                            "    out.append(str(isinstance(tab, wx.Panel) and tab.GetId() == panel.GetId()))\n"
                                            "    out.append(attempt(lambda: MvStudio.undockFromMainWindowNotebook(panel)))\n"
                                            "    out.append(attempt(MvStudio.getTabsInMainWindowNotebook))\n"
                                            "    out.append(attempt(lambda: MvStudio.dockInMainWindowNotebook(panel, 'Mine', True)))\n"
                                            "    out.append(attempt(MvStudio.getSelectedTabInMainWindowNotebook))\n"
                                            "    out.append(attempt(lambda: MvStudio.dockInMainWindowNotebook(wx.Point(1, 2), 'X')))\n"
                                            "    out.append(attempt(lambda: MvStudio.undockFromMainWindowNotebook('panel')))\n"
                                            "    button = MvStudio.createStyledButton(panel, -1, 'Bake', (10, 20), (80, 24))\n"
                                            "    out.append('%s %s %s' % (type(button).__name__, tuple(button.GetPosition()), tuple(button.GetSize())))\n"
                                            "    for i in range(20):\n"
                                            "        wx.SafeYield()\n"
                                            "    screen = wx.ClientDC(panel)\n"
                                            "    picture = wx.Bitmap(100, 44)\n"
                                            "    memory = wx.MemoryDC(picture)\n"
                                            "    memory.Blit(0, 0, 100, 44, screen, 0, 0)\n"
                                            "    memory.SelectObject(wx.NullBitmap)\n"
                                            "    picture.SaveFile('" + buttonPicture + "', wx.BITMAP_TYPE_PNG)\n"
                                            "    choice = MvStudio.createStyledChoice(panel, -1, (100, 20), (120, 20), ['Happy', 'Sad'])\n"
                                            "    out.append('%s %s' % (tuple(choice.GetPosition()), tuple(choice.GetSize())))\n"
                                            "    out.append(attempt(lambda: MvStudio.createStyledChoice(panel, -1, None, None, ('Happy',))))\n"
                                            "    scrolled = MvStudio.createStyledScrolledWindow(panel, -1, (10, 60), (200, 100))\n"
                                            "    out.append('%s %s' % (tuple(scrolled.GetPosition()), tuple(scrolled.GetSize())))\n"
                                            "    shells = [w for w in wx.GetTopLevelWindows() if w.GetTitle() == 'Python Shell']\n"
                                            "    out.append('%d %s' % (len(shells), shells and shells[0].IsShown()))\n"
                                            "    out.append(attempt(lambda: MvStudio.createStyledButton(panel, -1, 'B', [10, 20])))\n"
                                            "    out.append(attempt(lambda: MvStudio.createStyledButton(panel, -1, 'B', wx.Point(1, 2), (80, 24, 1))))\n"
                                            "    out.append(attempt(lambda: MvStudio.createStyledButton(panel, -1, 'B', wx.Point(1, 2), wx.Size(5, 6)).GetSize()))\n"
                                            "    MvStudio.styledButtonMakeToggle(button)\n"
                                            "    MvStudio.styledButtonSetToggleValue(button, True)\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonGetToggleValue(button)))\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonSetToggleValue(button, 1)))\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonGetToggleValue(wx.Button(panel))))\n"
                                            "    icon = wx.Icon()\n"
                                            "    icon.CopyFromBitmap(wx.Bitmap(16, 16))\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonSetIcon(button, icon, icon)))\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonSetIcon(button, icon, 'icon')))\n"
                                            "    import struct\n"
                                            "    pixels = b'\\x00\\x80\\xff\\xff' * 256\n"
                                            "    bitmap = struct.pack('<IiiHHIIiiII', 40, 16, 32, 1, 32, 0, 1088, 0, 0, 0, 0) + pixels + bytes(64)\n"
                                            "    ico = '" + folder.Path() + "on.ico'\n"
                                            "    with open(ico, 'wb') as f:\n"
                                            "        f.write(struct.pack('<HHHBBBBHHII', 0, 1, 1, 16, 16, 0, 0, 1, 32, len(bitmap), 22) + bitmap)\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonSetIconByPath(button, ico, ico)))\n"
                                            "    out.append(attempt(lambda: MvStudio.styledButtonSetIconByPath(button, ico, ico + 'x')))\n"
                                            "    palette = MvStudio.getColorPalette()\n"
                                            "    keys = list(palette)\n"
                                            "    out.append('%d %s %s %s' % (len(palette), keys[0], keys[-1], all(isinstance(c, wx.Colour) for c in palette.values())))\n"
                                            "    menu = MvStudio._new_Menu()\n"
                                            "    sub = MvStudio._new_Menu()\n"
                                            "    MvStudio._Menu_appendItem(menu, 30001, 'Bake Visemes\\tCtrl+Shift+B')\n"
                                            "    MvStudio._Menu_appendSubmenu(menu, 30002, 'More', sub)\n"
                                            "    MvStudio._Menu_appendItem(sub, 30003, 'Again')\n"
                                            "    MvStudio._addMenuToMenuBar(menu, 'My Tools')\n"
                                            "    out.append(attempt(lambda: MvStudio._addMenuToMenuBar(MvStudio._new_Menu(), 'My Tools')))\n"
                                            "    out.append(attempt(lambda: MvStudio._delete_Menu(sub)))\n"
                                            "    out.append(attempt(lambda: MvStudio._removeMenuFromMenuBar('File')))\n"
                                            "    out.append(attempt(lambda: MvStudio._removeMenuFromMenuBar('My Tools')))\n"
                                            "    out.append(attempt(lambda: MvStudio._Menu_checkItem(menu, 30001, True)))\n"
                                            "    out.append(attempt(lambda: MvStudio._Menu_removeItemByCaption(menu, 'Again')))\n"
                                            "    out.append(attempt(lambda: MvStudio._Menu_removeItemByCaption(menu, 'Again')))\n"
                                            "    out.append(attempt(lambda: MvStudio._delete_Menu(menu)))\n"
                                            "    out.append(attempt(lambda: MvStudio._Menu_appendItem(sub, 1, 'Gone')))\n"
                                            "    MvStudio._Menu_appendItem(MvStudio.getImportMenu(), 30004, 'My Format...')\n"
                                            "    out.append(attempt(lambda: MvStudio._delete_Menu(MvStudio.getExportMenu())))\n"
                                            "try:\n"
                                            "    body()\n"
                                            "except Exception as e:\n"
                                            "    out.append('failed: %r' % e)\n"
                                            "with open('" + result + "', 'w') as f:\n"
                                            "    f.write('\\n'.join(out) + '\\n')\n"
                                            "MvStudio.issueCommand('quit')\n");
    ASSERT_EQ(MvRunProgram({"timeout", "120", MV_STUDIO_PATH, "-nosplash", "-guiexec", script}, Environment(false)), 0);
    // Each line answers one out.append in the script, in order, so a new step needs its line at
    // the same place. The menu lines follow ownership: a submenu cannot be deleted while it sits
    // in its parent, the parent can be once it has left the menu bar, and the submenu goes with
    // it, so the later append to it fails. 'Again' is found through the parent although it lies in
    // the submenu.
    EXPECT_EQ(MvTempFolder::Read(result),
              "True\n"
              "True\n"
              "['Preview', 'Face Graph', 'Curves', 'Phonemes', 'Events', 'Mapping', 'Logs', 'Mine']\n"
              "'Mine'\n"
              "True\n"
              "True\n"
              "['Preview', 'Face Graph', 'Curves', 'Phonemes', 'Events', 'Mapping', 'Logs']\n"
              "True\n"
              "'Mine'\n"
              "RuntimeError: dockInMainWindowNotebook: passed in window was not a wx.Window!\n"
              "RuntimeError: undockFromMainWindowNotebook: passed in window was not a wx.Window!\n"
              "Window (10, 20) (80, 24)\n"
              "(100, 20) (120, 20)\n"
              "TypeError: createStyledChoice: choices must be of type list!\n"
              "(10, 60) (200, 100)\n"
              "1 True\n"
              "RuntimeError: createStyledButton: passed in pos can not be converted to wxPoint!\n"
              "RuntimeError: createStyledButton: size tuple was not exactly 2 items in size!\n"
              "wx.Size(5, 6)\n"
              "True\n"
              "TypeError: styledButtonSetToggleValue: value must be of type bool!\n"
              "RuntimeError: styledButtonGetToggleValue: could not read button wrapper!\n"
              "None\n"
              "RuntimeError: styledButtonSetIcon: could not read icon wrapper!\n"
              "None\n"
              "RuntimeError: styledButtonSetIconByPath: disabled_icon_path does not exist!\n"
              "34 BaseColour1 UITextHighlightColour True\n"
              "RuntimeError: _addMenuToMenuBar: could not add menu - duplicate caption!\n"
              "RuntimeError: _delete_Menu: the menu already belongs to a menu or the menu bar!\n"
              "RuntimeError: _removeMenuFromMenuBar: could not remove menu - caption not found or doesn't belong to "
              "a plugin menu!\n"
              "None\n"
              "None\n"
              "None\n"
              "RuntimeError: _Menu_removeItemByCaption: no menu item with that caption exists!\n"
              "None\n"
              "RuntimeError: _Menu_appendItem: could not read menu wrapper!\n"
              "RuntimeError: _delete_Menu: the menu already belongs to a menu or the menu bar!\n");

    // The styled button at (10, 20), 80 by 24, as the script's panel shows it.
    wxInitializer toolkit;
    // The toolkit started above belongs to the test process, so it needs its own PNG handler; the
    // one in the studio's process has ended with it.
    wxImage::AddHandler(new wxPNGHandler());
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(buttonPicture.c_str()), wxBITMAP_TYPE_PNG)) << buttonPicture;
    // The picture is compared with the reference called "styled_button". A change to the button's
    // look, position or size in the script needs a new reference picture.
    const KelbruEnt::Mien::MvScreenshotResult compared =
        KelbruEnt::Mien::MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "styled_button", MV_FAILURE_FOLDER);
    EXPECT_TRUE(compared.matches) << compared.message;
}

}  // namespace

// A script that closes the main window itself: the close waits until the
// script has returned, so the interpreter it runs in is not stopped under
// it, and the program ends in order.
TEST_F(WindowedStudio, AScriptClosingTheMainWindowEndsTheProgramAfterItReturns)
{
    // The script issues no quit, so the exit code 0 within the time limit has to come from the
    // Close() call alone.
    MakeUserFolder();
    // Written by the script after its Close() call, so its content shows that the script ran on to
    // its end.
    const std::string result = folder.Path() + "after.txt";
    // The variable is set before the close, so that it already holds when the close is carried
    // out. The file is written last: had the close taken the interpreter down at once, it would
    // not be there.
    const std::string script = folder.Write("close.py",
                                            "import MvStudio\n"
                                            "MvStudio.issueCommand('set -n \"g_unattended\" -v \"1\"')\n"
                                            "MvStudio.getMainWindow().Close()\n"
                                            "with open('" + result + "', 'w') as f:\n"
                                            "    f.write('returned')\n");
    ASSERT_EQ(MvRunProgram({"timeout", "120", MV_STUDIO_PATH, "-nosplash", "-guiexec", script}, Environment(false)), 0);
    EXPECT_EQ(MvTempFolder::Read(result), "returned");
    EXPECT_NE(MvReadLastStudioLog(UserFolder() / "Logs").find("Movara Studio initialized properly."), std::string::npos);
}

namespace {

// The menu bar's titles as it lays them out: from x 8, each as wide as its
// text in the toolkit's GUI font and 20 more; the menu opens below its
// title's left edge, 18 pixels a row (separators included).
struct MenuPlace
{
    // Where to click to open the menu, in pixels from the main window's left edge.
    int titleCentre = 0;
    // The title's left edge, which is also where the popup's rows begin.
    int left = 0;
};

// Adds up title widths until the wanted one is reached. If "File" measured 24 pixels, it would
// take 44 from x 8, with its centre at 30, and "Edit" would start at 52. The toolkit has to be
// running in the test process before this is called, because the text is measured here.
MenuPlace PlaceOfMenu(const std::string& title)
{
    // Has to hold the titles in the order of the menu bar: a title left out or misplaced shifts
    // the places computed for the ones after it.
    static const char* const titles[] = {"File", "Edit", "View", "Actor", "Animation", "Tools", "Help"};
    // A memory context needs a bitmap selected into it before it can measure text. Nothing is
    // drawn, so its size does not matter.
    wxBitmap bitmap(8, 8);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    int x = 8;
    for (const char* each : titles)
    {
        const int width = dc.GetTextExtent(each).x + 20;
        if (title == each)
            return {x + width / 2, x};
        x += width;
    }
    // An unknown title gives zeros, and a click there opens no menu, so Choose() fails with its
    // own message.
    return {};
}

// The command of a menu's row as the popup shows it (separators are rows,
// a submenu's own rows are not), -1 for none.
int CommandOfRow(const std::string& title, int row)
{
    using Kind = KelbruEnt::Mien::MvMainWindowMenuRow::Kind;
    for (const auto& menu : KelbruEnt::Mien::MvMainWindowMenus())
    {
        if (title != menu.title)
            continue;
        // Number of rows counted so far at the menu's own level. `depth` says how many submenus
        // the current entry lies in.
        int shown = 0;
        int depth = 0;
        for (const auto& entry : menu.rows)
        {
            // The end mark closes a level but is no row of the popup, so it is not counted.
            if (entry.kind == Kind::EndSubmenu)
            {
                --depth;
                continue;
            }
            // The depth test comes first, so a submenu's own rows do not advance the counter. With
            // the entries A, Submenu, X, EndSubmenu, B, row 0 is A, row 1 the submenu and row 2 is
            // B.
            if (depth == 0 && shown++ == row)
                return entry.id;
            // Done after the row check, so the submenu's entry itself still counts as a row of the
            // menu that holds it.
            if (entry.kind == Kind::Submenu)
                ++depth;
        }
    }
    return -1;
}

// Drives a running studio from outside with xdotool. A test spawns the studio and stores its
// process id, the main window and that window's origin; Choose() and Answer() then work from
// these. The helpers wait for a visible result after each step, since the studio handles the input
// in its own time.
class MenuWalk : public WindowedStudio
{
protected:
    void SetUp() override
    {
        // A skip in the base returns from the base's SetUp alone, so the check below is still
        // made. The test stays skipped either way.
        WindowedStudio::SetUp();
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "no xdotool";
    }

    // A studio left running by a failed step goes with the test.
    void TearDown() override
    {
        // A positive id means that the studio has not been waited for yet. Tests set it back to -1
        // once they have its exit code, so that an id that may have been given to another process
        // is not touched.
        if (studio > 0)
            MvTesting::MvWaitForProgram(studio, 0);
        WindowedStudio::TearDown();
    }

    // The main window keeps the X input focus (there is no window manager
    // to give it): a menu's focus handler closes the menu when it goes.
    void Focus(const std::string& window) { MvXdotool("windowfocus --sync " + window); }

    // Takes a point relative to the main window and adds the window's origin on the screen: with
    // the origin at 100, 50 the point 30, 11 is clicked at 130, 61. The origin has to be read
    // before the first click.
    void Click(int x, int y)
    {
        // --sync waits until the pointer has arrived, so the click does not happen at its old
        // place.
        MvXdotool("mousemove --sync " + std::to_string(originX + x) + " " + std::to_string(originY + y) + " click 1");
    }

    // Visible windows of the studio: the menus are windows of their own.
    std::set<std::string> VisibleWindows()
    {
        // The pattern "." accepts a window with any non-empty name, so the process id does the
        // choosing.
        const std::string list = MvXdotool("search --onlyvisible --pid " + std::to_string(studio) + " .");
        std::set<std::string> ids;
        size_t start = 0;
        // Cuts the output at its newlines: "111\n222\n" gives the ids 111 and 222. Empty output
        // gives an empty set.
        for (size_t end; (end = list.find('\n', start)) != std::string::npos; start = end + 1)
            ids.insert(list.substr(start, end - start));
        return ids;
    }

    // Ten seconds by default; a start-up under the sanitizers on a loaded
    // machine is given longer.
    bool WaitFor(const std::function<bool()>& done, int limitSeconds = 10)
    {
        // Twenty looks a second with 50 ms between them. The time that done() takes comes on top,
        // so a condition that calls xdotool can wait longer than the limit says.
        for (int i = 0; i < limitSeconds * 20; ++i)
        {
            // The condition is tried before the first sleep, so something already true costs no
            // time.
            if (done())
                return true;
            ::usleep(50 * 1000);
        }
        return false;
    }

    // Opens the menu by its title and clicks its row; the command may open
    // windows of its own (a floating viewport).
    void Choose(const std::string& title, int row, int opens = 0)
    {
        SCOPED_TRACE(title + " row " + std::to_string(row));
        Focus(mainWindow);
        // Taken before the click, so the windows that were open already, the main window among
        // them, are not mistaken for the menu.
        const std::set<std::string> before = VisibleWindows();
        // The windows that have appeared since `before`, looked up anew at each call.
        const auto added = [&] {
            std::set<std::string> ids;
            for (const std::string& id : VisibleWindows())
                if (!before.count(id))
                    ids.insert(id);
            return ids;
        };
        const MenuPlace place = PlaceOfMenu(title);
        // 11 is half of the 22 pixels that lie above the first row, so the click hits the middle
        // of the menu bar.
        Click(place.titleCentre, 11);
        // Filled by the condition below. When that wait succeeds it holds the popup's window ids,
        // which the last wait needs to see them go.
        std::set<std::string> menu;
        ASSERT_TRUE(WaitFor([&] { return !(menu = added()).empty(); })) << "the menu did not open";
        // The menu enables its rows as the main window's rules say; a slow
        // studio (the sanitizers) would get the click on a row still greyed.
        ASSERT_TRUE(MvTesting::MvWaitForMenuRowEnabled(folder.Path(), CommandOfRow(title, row)))
            << "the row stayed disabled";
        // The middle of the row: the rows start at 22, are 18 high, and 9 is half of one. Row 2 is
        // clicked at 22 + 36 + 9 = 67. The 60 pixels to the right of the title's left edge put the
        // pointer well inside the popup.
        Click(place.left + 60, 22 + 18 * row + 9);
        // The menu's own windows go; the windows the command opens must have
        // come before the next menu, or they take its focus away.
        ASSERT_TRUE(WaitFor([&] {
            // One of the dialogs known to Dialog() is on the screen, so the command has run and
            // there is no need to wait for the window count.
            if (!Dialog().empty())
                return true;
            const std::set<std::string> now = added();
            size_t opened = 0;
            for (const std::string& id : now)
            {
                // Part of the popup is still visible, so the command's own windows cannot be
                // counted yet.
                if (menu.count(id))
                    return false;
                ++opened;
            }
            // With `opens` at 0 this holds as soon as the popup has gone; with 1 a new window has
            // to be visible as well.
            return opened >= static_cast<size_t>(opens);
        })) << "the menu stayed open";
        // The new window is visible by now. The pause lets what follows its opening, such as a
        // change of focus, pass before the next menu is opened.
        if (opens > 0)
            ::usleep(500 * 1000);
    }

    // Returns the id of the first visible window whose name matches, or an empty string. Without a
    // title it looks for the three kinds of dialog that Choose() may run into.
    std::string Dialog(const std::string& title = std::string())
    {
        // The title is used as a pattern, so "About .*" matches whatever follows the word. It is
        // set between single quotes for the command line and must not contain one.
        return MvFirstLine(MvXdotool("search --onlyvisible --name '" + (title.empty() ? std::string("^(Rename Actor|Analysis "
                                 "Actor Error|About .*)$") : title) + "'"));
    }

    // The dialog with the title, found, focused and given the keys.
    void Answer(const std::string& title, const std::vector<std::string>& keys)
    {
        SCOPED_TRACE(title);
        std::string dialog;
        // The condition stores the id it finds, so `dialog` is set when the wait succeeds. A
        // dialog gets 30 seconds, more than the usual ten.
        ASSERT_TRUE(WaitFor([&] { return !(dialog = Dialog(title)).empty(); }, 30)) << "no dialog";
        // The keys go to whichever window has the focus, so the dialog has to have it before the
        // first one is sent.
        Focus(dialog);
        // Each entry is a complete xdotool command, which allows single keys and typed text to be
        // mixed.
        for (const std::string& each : keys)
            MvXdotool(each);
        // The next step clicks in the main window, so the dialog has to be gone first.
        ASSERT_TRUE(WaitFor([&] { return Dialog(title).empty(); })) << "the dialog stayed open";
    }

    // Process id of the studio under test, or -1 when there is none to stop in TearDown.
    pid_t studio = -1;
    // The main window's id as xdotool prints it. Choose() gives this window the focus before it
    // clicks.
    std::string mainWindow;
    // The main window's left edge on the screen, read once after the start. The window must not be
    // moved afterwards, or the clicks miss.
    int originX = 0;
    int originY = 0;
};

// Goes through the menus with real clicks and keys and then checks the log for the commands they
// caused. The row numbers count separators, so a change to a menu's layout has to be followed
// here.
TEST_F(MenuWalk, TheMouseThroughTheMenusRunsACommandOfEach)
{
    MakeUserFolder();
    const std::string actor = folder.Path() + "Walk.movara";
    // The actor is saved to a file beforehand, so that Save Actor later has a path to write to and
    // opens no file dialog.
    const std::string make =
        folder.Write("make.mvl", "newactor -name \"Face\";\nsaveActor -file \"" + actor + "\";\n");
    ASSERT_EQ(MvRunProgram({MV_STUDIO_PATH, make}, Environment(false)), 0);
    const std::string ready = folder.Path() + "ready";
    // The row-state part comes first because Choose() waits on what it reports. The "ready" file
    // is created last, when the actor has been loaded.
    const std::string start = folder.Write("start.py", MvTesting::MvMenuRowStateScript(folder.Path()) +
                                                       "import MvStudio\n"
                                                       "MvStudio.issueCommand('loadactor -file \"" + actor + "\"')\n"
                                                       "open('" + ready + "', 'w').close()\n");
    // PlaceOfMenu() measures the titles in this process, so the toolkit has to be up here and not
    // only in the studio.
    ASSERT_TRUE(KelbruEnt::Mien::MvStartGuiToolkit());
    studio = MvTesting::MvSpawnProgram({MV_STUDIO_PATH, "-nosplash", "-guiexec", start}, Environment(false));
    ASSERT_GT(studio, 0);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(ready); }, 180)) << "the start-up script did not run";
    // --all asks for the process id and the name to match together, so another window of the
    // studio or another studio's main window is not taken. --sync waits until there is a match.
    mainWindow = MvFirstLine(MvXdotool("search --sync --all --onlyvisible --pid " + std::to_string(studio) +
                                   " --name ' - Movara Studio'"));
    ASSERT_FALSE(mainWindow.empty());
    const std::string geometry = MvXdotool("getwindowgeometry --shell " + mainWindow);
    // The output has one NAME=value entry per line. The search finds "X=", the 2 skips it, and
    // atoi stops at the line's end, so "X=120" gives 120.
    originX = std::atoi(geometry.substr(geometry.find("X=") + 2).c_str());
    originY = std::atoi(geometry.substr(geometry.find("Y=") + 2).c_str());

    Choose("Actor", 0);  // Rename Actor...
    // ctrl+a selects the old name, so the typed text replaces it and is not added to it.
    Answer("Rename Actor", {"key --clearmodifiers ctrl+a", "type --delay 20 Walked", "key Return"});
    // Takes the rename back, which the log has to show as an undo of that very command.
    Choose("Edit", 2);  // Undo
    Choose("Animation", 0);  // Create Animation...
    // The build ships its analysis actor: the wizard opens with no error first.
    Answer("Create Animation Wizard", {"key Escape"});
    Choose("Help", 4);  // About
    Answer("About .*", {"key Escape"});
    // A floating viewport opens over the main window, last, so that the
    // dialogs before it are not under it.
    Choose("View", 6, 1);  // Add Viewport
    // Saving right before Exit leaves the actor with no unsaved changes when the program closes.
    Choose("File", 4);  // Save Actor
    Choose("File", 14);  // Exit
    EXPECT_EQ(MvTesting::MvWaitForProgram(studio, 300), 0);
    // The studio has been waited for, so TearDown has nothing left to stop.
    studio = -1;

    const std::string log = MvReadLastStudioLog(UserFolder() / "Logs");
    size_t at = 0;
    // The rename's text is also contained in the undo line. If the log held the undo line alone,
    // the first search would hit inside it, and the second, starting behind its "undo", would
    // fail.
    for (const std::string& line : {std::string("renameActor -name \"Walked\";"),
                                   std::string("undo renameActor -name \"Walked\";"), std::string("ogre -addviewport"),
                                   "saveActor -file \"" + actor + "\";", std::string("quit;")})
    {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << log.substr(at);
        at = found + 1;
    }
}

// A machine without wxPython, as the studio sees one when the binding's
// package is replaced by one that refuses to import (in a mount namespace
// of the studio's own): the studio starts with its notice, every method
// that hands windows across raises a RuntimeError saying why, the others
// work, and the script quits the studio in order.
class WithoutWxPython : public MenuWalk
{
protected:
    // Finds the installed wx package, prepares a folder that refuses to be imported, and tries out
    // the mount that puts one over the other. If one of these cannot be had, the test is skipped.
    void SetUp() override
    {
        MenuWalk::SetUp();
        // A skip in MenuWalk::SetUp returns from that method alone, so it has to be asked for here
        // before the work goes on.
        if (IsSkipped())
            return;
        // find_spec locates the package without importing it, so no display or toolkit is needed
        // for the question.
        const std::string located = MvShellOutput(std::string(MV_SYSTEM_PYTHON) + " -c 'import importlib.util as u; "
                                           "print(u.find_spec(\"wx\").submodule_search_locations[0])'");
        // Keeps the first line. When Python finds no package the call fails and prints no path,
        // and the check below skips the test.
        wxFolder = located.substr(0, located.find('\n'));
        if (wxFolder.empty() || !fs::is_directory(wxFolder))
            GTEST_SKIP() << "wxPython is not installed";
        // An empty folder would import as a namespace package.
        hidden = fs::path(folder.Write("no-wx/__init__.py", "raise ImportError('no wxPython here')\n"))
                     .parent_path()
                     .string();
        // A trial run of the mount. It is made in a namespace of its own and disappears with that
        // process, so the installed package stays as it is for the rest of the machine.
        if (MvRunProgram({"unshare", "-m", "mount", "--bind", hidden, wxFolder}, Environment(false)) != 0)
            GTEST_SKIP() << "no mount namespace may be made here (unshare -m needs the privilege)";
    }

    // Folder of the installed wx package, the place that gets covered.
    std::string wxFolder;
    // Folder with the package that raises on import, the one laid over it.
    std::string hidden;
};

// The script tries the import and twelve calls and writes thirteen result lines. The log then has
// to show a complete start, the skipped shell and the quit.
TEST_F(WithoutWxPython, TheWindowMethodsRaiseAndTheStudioCarriesOn)
{
    MakeUserFolder();
    const std::string result = folder.Path() + "result.txt";
    // Plain strings stand in for windows and buttons, because none can be made without wx. Most
    // calls report wxPython before they look at the argument; styledButtonMakeToggle complains
    // about the button, and getTabsInMainWindowNotebook needs no window object and answers
    // normally.
    const std::string script = folder.Write("nowx.py",
                                            std::string("import MvStudio\n") + kAttempt +
                                            "def imported():\n"
                                            "    import wx\n"
                                            "out.append(attempt(imported))\n"
                                            "for call in (MvStudio.getMainWindow, MvStudio.getMainWindowNotebook,\n"
                                            "             lambda: MvStudio.dockInMainWindowNotebook('panel', 'Mine'),\n"
                                            "             lambda: MvStudio.undockFromMainWindowNotebook('panel'),\n"
                                            "             lambda: MvStudio.getTabWindowInMainWindowNotebook('Preview'),\n"
                                            "             MvStudio._openShellWindow, MvStudio.getColorPalette,\n"
                                            "             lambda: MvStudio.createStyledButton('panel', -1, 'Bake'),\n"
                                            "             lambda: MvStudio.createStyledChoice('panel', -1, None, None, ['Happy']),\n"
                                            "             lambda: MvStudio.createStyledScrolledWindow('panel', -1),\n"
                                            "             lambda: MvStudio.styledButtonMakeToggle('button'),\n"
                                            "             MvStudio.getTabsInMainWindowNotebook):\n"
                                            "    out.append(attempt(call))\n"
                                            "with open('" + result + "', 'w') as f:\n"
                                            "    f.write('\\n'.join(out) + '\\n')\n"
                                            "MvStudio.issueCommand('quit')\n");
    // In the inner shell $1 is the refusing folder and $2 the wx folder. After the mount, shift 2
    // drops both, so "$@" starts at timeout, and exec puts it in the shell's place. The exit code
    // that the test waits for is therefore the studio's, passed on by timeout.
    studio = MvTesting::MvSpawnProgram({"unshare", "-m", "sh", "-c", "mount --bind \"$1\" \"$2\" && shift 2 && exec \"$@\"",
                                        "sh", hidden, wxFolder, "timeout", "120", MV_STUDIO_PATH, "-nosplash",
                                        "-guiexec", script},
                                       Environment(false));
    ASSERT_GT(studio, 0);
    // Any other box (an icon the studio could not read without the
    // binding's image readers) would hold the start and the exit code. The
    // notice comes before the main window, late under the sanitizers.
    ASSERT_TRUE(WaitFor([&] { return !Dialog("Movara wxPython Error").empty(); }, 100)) << "no notice";
    // The box holds up the start until it is answered; Return presses its default button.
    Answer("Movara wxPython Error", {"key Return"});
    EXPECT_EQ(MvTesting::MvWaitForProgram(studio), 0);
    studio = -1;
    // The import's own error comes first, then the calls in the order in which the script lists
    // them.
    EXPECT_EQ(MvTempFolder::Read(result),
              "ImportError: no wxPython here\n"
              "RuntimeError: getMainWindow: wxPython is not available!\n"
              "RuntimeError: getMainWindowNotebook: wxPython is not available!\n"
              "RuntimeError: dockInMainWindowNotebook: wxPython is not available!\n"
              "RuntimeError: undockFromMainWindowNotebook: wxPython is not available!\n"
              "RuntimeError: getTabWindowInMainWindowNotebook: wxPython is not available!\n"
              "RuntimeError: _openShellWindow: wxPython is not available!\n"
              "RuntimeError: getColorPalette: wxPython is not available!\n"
              "RuntimeError: createStyledButton: wxPython is not available!\n"
              "RuntimeError: createStyledChoice: wxPython is not available!\n"
              "RuntimeError: createStyledScrolledWindow: wxPython is not available!\n"
              "RuntimeError: styledButtonMakeToggle: could not read button wrapper!\n"
              "['Preview', 'Face Graph', 'Curves', 'Phonemes', 'Events', 'Mapping', 'Logs']\n");

    // The notice's box was answered above; the log says what was skipped.
    const std::string log = MvReadLastStudioLog(UserFolder() / "Logs");
    // Searched in order as in the first test: the start is complete before the shell is skipped,
    // and the quit comes last.
    size_t at = 0;
    for (const char* line : {"Movara Studio initialized properly.",
                             "Skipping iPython shell initialization because wxPython was not initialized properly!",
                             "quit;"})
    {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << log.substr(at);
        at = found;
    }
}

}  // namespace
