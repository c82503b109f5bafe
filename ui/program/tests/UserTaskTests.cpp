// A user's tasks end to end on the real windowed studio: the README job's
// analysed actor opened in the studio, real X input (pointer, keys) where
// the program's own Python says its controls are, and the result read from
// the studio log, the saved file and the studio's Python.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ui/program/testing/MvProgramProcess.h"
#include "ui/program/testing/MvStudioTask.h"

namespace {

namespace fs = std::filesystem;
using MvTesting::MvScreenRect;
using MvTesting::MvStudioDriver;

// Where the views are, as the studio's Python finds them (see
// MvStudioDriver.h): the animation selector's two choices hold the group
// and animation names; the timeline's buttons and the tool bar's carry
// their tool tips; the console's command input is the MvCommandLine.
constexpr const char* kGroupChoice = "mvFind(cls='MvChoice', item='Greetings')";
constexpr const char* kAnimChoice = "mvFind(cls='MvChoice', item='<New Animation...>')";
constexpr const char* kPlayButton = "mvFind(cls='MvButton', tip='Play/Pause')";
constexpr const char* kCommandInput = "mvFind(cls='MvCommandLine')";

// What the actor holds: its name, groups and animations, every curve's keys
// and the face graph's nodes.
constexpr const char* kActorContents =
    "(MvStudio.getActorName(), MvStudio.getAnimationNames(),"
    " [(g, a, c, MvStudio.getKeys(g, a, c)) for g, anims in MvStudio.getAnimationNames() for a in anims"
    "  for c in MvStudio.getCurveNames(g, a)],"
    " sorted(MvStudio.getFaceGraphNodeNames()))";

class UserTask : public MvTesting::MvStudioTask
{
};

TEST_F(UserTask, SelectAnAnimationAndPlayIt)
{
    // The actor opens on the animation it was saved with.
    ASSERT_EQ(studio.Python("MvStudio.getSelectedAnimation()"), "('hello-speech', 'Hello')");

    studio.MarkLog();
    Choose(kGroupChoice, "Greetings");
    ASSERT_TRUE(WaitForPython("'Wave' in " + std::string(kAnimChoice) + ".GetStrings()", "True")) << last;
    Choose(kAnimChoice, "Wave");
    EXPECT_TRUE(WaitForPython("MvStudio.getSelectedAnimation()", "('Greetings', 'Wave')")) << last;
    EXPECT_NE(studio.LogSinceMark().find("select -type \"animgroup\" -names \"Greetings\";"), std::string::npos)
        << studio.LogSinceMark();

    studio.MarkLog();
    Choose(kGroupChoice, "hello-speech");
    Choose(kAnimChoice, "Hello");
    EXPECT_TRUE(WaitForPython("MvStudio.getSelectedAnimation()", "('hello-speech', 'Hello')")) << last;
    EXPECT_NE(studio.LogSinceMark().find("select -type \"anim\" -names \"Hello\";"), std::string::npos)
        << studio.LogSinceMark();

    // Play: the current time moves on by itself.
    const double start = std::stod(studio.Python("MvStudio.getCurrentTime()"));
    const MvScreenRect play = studio.ScreenRect(kPlayButton);
    ASSERT_FALSE(play.Empty());
    studio.Click(play.Centre());
    EXPECT_TRUE(WaitForPython("MvStudio.getCurrentTime() > " + std::to_string(start + 0.2), "True")) << last;
    EXPECT_TRUE(studio.Running());
    EXPECT_EQ(studio.Quit(), 0);
}

TEST_F(UserTask, TypeAConsoleCommandAndPressReturn)
{
    ASSERT_NO_FATAL_FAILURE(TypeCommand("animgroup -create -group \"Typed\""));
    EXPECT_TRUE(WaitForPython("'Typed' in [g for g, anims in MvStudio.getAnimationNames()]", "True")) << last;
    // The input is emptied for the next line.
    EXPECT_EQ(studio.Python(std::string(kCommandInput) + ".GetValue()"), "");
    EXPECT_EQ(studio.Quit(), 0);
}

TEST_F(UserTask, SaveCloseAndReopenTheActor)
{
    // An edit of the user's own first, typed into the console.
    ASSERT_NO_FATAL_FAILURE(TypeCommand("renameActor -name \"Saved Face\""));
    ASSERT_TRUE(WaitForPython("MvStudio.getActorName()", "Saved Face")) << last;
    const std::string before = studio.Python(kActorContents);
    ASSERT_EQ(before.find("Error"), std::string::npos) << before;
    // The sample's keyed curve and the analysed animation's curves are in it.
    ASSERT_NE(before.find("('Greetings', 'Wave', 'open', ((0.0, 0.0"), std::string::npos) << before;
    ASSERT_NE(before.find("('hello-speech', 'Hello', '"), std::string::npos) << before;
    const auto written = fs::last_write_time(actor);

    studio.MarkLog();
    studio.Key("ctrl+s");
    ASSERT_TRUE(studio.WaitForLog("saveActor -file \"" + actor + "\";")) << studio.LogSinceMark();
    EXPECT_TRUE(WaitForPython("MvStudio.containsUnsavedChanges()", "False")) << last;
    EXPECT_NE(fs::last_write_time(actor), written);

    ChooseFromMenu("File", 2);  // Close Actor
    ASSERT_TRUE(studio.WaitForLog("closeActor;")) << studio.LogSinceMark();
    EXPECT_TRUE(WaitForPython("MvStudio.isActorLoaded()", "False")) << last;

    // Reopened from the File menu's recent files: its first row is the
    // actor.
    ChooseFromMenu("File", 12);  // Recent Files
    ASSERT_TRUE(WaitForPython("len(mvMenus())", "2")) << "the submenu did not open: " << last;
    studio.Click(studio.ScreenRect("mvMenuRow(0)").At(0.3, 0.5));
    ASSERT_TRUE(studio.WaitForLog("loadActor -file \"" + actor + "\";")) << studio.LogSinceMark();
    ASSERT_TRUE(WaitForPython("MvStudio.isActorLoaded()", "True")) << last;
    EXPECT_EQ(studio.Python(kActorContents), before);
    EXPECT_EQ(studio.Quit(), 0);
}

// The main window's paints, noted by the studio's Python: each paint of a
// window below it, while the analysis's progress window (the one that
// shows mvBusyLabel) is up, notes the number of moves of the progress
// windows made so far (the test writes it to the file mvMovesFile).
constexpr const char* kPaintProbe = R"PY(
mvBusyMoves = set()
def mvNotePaint(event):
    busy = [t for t in wx.GetTopLevelWindows() if t is not main and t.IsShown() and
            any(isinstance(c, wx.StaticText) and c.GetLabel() == mvBusyLabel for c in t.GetChildren())]
    if busy:
        try:
            with open(mvMovesFile) as f:
                mvBusyMoves.add(int(f.read() or 0))
        except (OSError, ValueError):
            pass
    event.Skip()
for w in mvWindows():
    w.Bind(wx.EVT_PAINT, mvNotePaint)
)PY";

// What an analysed animation holds: its phonemes and every curve's keys.
std::string AnimationContents(const std::string& group, const std::string& anim)
{
    const std::string g = "'" + group + "'", a = "'" + anim + "'";
    return "repr((MvStudio.getPhonemeList(" + g + ", " + a + "), [(c, MvStudio.getKeys(" + g + ", " + a +
           ", c)) for c in MvStudio.getCurveNames(" + g + ", " + a + ")]))";
}

// The lines of the log from the file's analysis's start to its end, without
// their times and without the hash of the animation's bytes (which two runs
// in command-line mode do not share either).
std::string AnalysisLines(const std::string& log)
{
    const size_t begin = log.find("AnalyzeFile: [BEGIN]");
    const size_t end = log.find('\n', log.find("AnalyzeFile: [END]", begin == std::string::npos ? 0 : begin));
    if (begin == std::string::npos || end == std::string::npos)
        return "(no analysis in the log)";
    std::string lines;
    for (size_t at = log.rfind('\n', begin) + 1; at < end;)
    {
        const size_t next = log.find('\n', at);
        const std::string line = log.substr(at, next - at);
        const size_t text = line.find(": ", line.find(':', line.find(':') + 1) + 1);
        const std::string untimed = text == std::string::npos ? line : line.substr(text + 2);
        if (untimed.rfind("OriginalBytesHash:", 0) != 0)
            lines += untimed + "\n";
        at = next + 1;
    }
    return lines;
}

// A command that analyses a long clip, typed in the console, and the label
// of the progress window that is up while the clip is analysed.
struct AnalysisRoad
{
    const char* name;
    const char* command;  // %s: the clip's folder
    const char* busyLabel;
};

class UserAnalysisTask : public UserTask, public ::testing::WithParamInterface<AnalysisRoad>
{
};

// A hundred seconds of speech analysed from a line typed in the console:
// while the analysis runs, its progress windows are moved across the main
// window again and again, and the main window paints what they uncover
// then, not at the end; the console lines and the animation are those of
// the same command in command-line mode.
TEST_P(UserAnalysisTask, TypedInTheConsoleKeepsTheMainWindowPainted)
{
    std::string text;
    for (int i = 0; i < 16; ++i)
        text += "the quick brown fox jumps over the lazy dog near the river bank. "
                "we walked home after the long meeting and talked about the weather. ";
    const std::string folder = studio.Folder() + "long-speech";
    fs::create_directories(folder);
    ASSERT_EQ(MvTesting::MvRunProgram({"espeak-ng", "-w", folder + "/Long.wav", text},
                                      {"PATH=/usr/bin:/bin", "HOME=" + studio.Folder() + "home",
                                       "PULSE_SERVER=unix:/nonexistent"}),
              0);
    std::string command = GetParam().command;
    command.replace(command.find("%s"), 2, folder);
    const std::string moves = studio.Folder() + "moves.txt";
    std::ofstream(moves) << 0;
    ASSERT_EQ(studio.Python("mvMovesFile = '" + moves + "'\nmvBusyLabel = '" + GetParam().busyLabel + "'\n" +
                            kPaintProbe),
              "");

    // The display's top-level windows (a progress window, made while the
    // main thread is kept, carries no process id the driver could find it by).
    const auto topWindows = [] {
        std::vector<std::string> windows;
        std::istringstream lines(MvTesting::MvXdotool("search --onlyvisible --maxdepth 1 --name ''"));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty())
                windows.push_back(line);
        return windows;
    };
    const std::vector<std::string> before = topWindows();
    // Typed and entered; the console shows the line once it has run.
    const MvScreenRect input = studio.ScreenRect(kCommandInput);
    ASSERT_FALSE(input.Empty());
    studio.MarkLog();
    studio.Click(input.Centre());
    studio.Type(command);
    studio.Key("Return");
    // Until the command has run, each progress window that shows (the
    // audio's resampling has one of its own first) is moved again and again.
    const MvScreenRect main = studio.ScreenRect("main");
    int moved = 0;
    for (int look = 0; look < 3000 && studio.Running() && studio.LogSinceMark().find(command + ";") == std::string::npos;
         ++look)
    {
        for (const std::string& window : topWindows())
            if (std::find(before.begin(), before.end(), window) == before.end())
            {
                ++moved;
                std::ofstream(moves) << moved;
                MvTesting::MvXdotool("windowmove " + window + " " + std::to_string(main.x + 40 * (moved % 12)) + " " +
                                     std::to_string(main.y + 30 * (moved % 9)));
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(studio.WaitForLog(command + ";")) << studio.LogSinceMark();
    ASSERT_TRUE(WaitForPython("'Long' in dict(MvStudio.getAnimationNames()).get('long-speech', ())", "True")) << last;
    ASSERT_GE(moved, 6) << "the analysis ended before the progress window could be moved";
    // Paints came after most moves while the analysis ran; before, only
    // when a progress window opened or closed.
    const std::string seen = studio.Python("sorted(m for m in mvBusyMoves if m > 0)");
    EXPECT_GE(3 * MvTesting::MvNumbersIn(seen).size(), static_cast<size_t>(moved)) << seen << " of " << moved << " moves";

    const std::string windowed = studio.Python(AnimationContents("long-speech", "Long"));
    ASSERT_EQ(windowed.find("Error"), std::string::npos) << windowed;
    const std::string windowedLines = AnalysisLines(studio.Log());
    EXPECT_EQ(studio.Quit(), 0);

    // The same command without a window, on the same actor.
    const std::string digest = studio.Folder() + "command-line.txt";
    const std::string py = studio.Folder() + "digest.py";
    std::ofstream(py) << "import MvStudio\nwith open(" << "'" << digest << "', 'w') as f:\n    f.write("
                      << AnimationContents("long-speech", "Long") << ")\n";
    const std::string mvl = studio.Folder() + "analyze.mvl";
    std::ofstream(mvl) << "loadactor -file \"" << actor << "\";\n" << command << ";\nexec -file \"" << py << "\";\n";
    ASSERT_EQ(MvTesting::MvRunProgram({"/bin/sh", "-c", "cd \"$0\" && exec \"$1\" \"$2\" >/dev/null 2>&1",
                                       studio.Folder(), MV_STUDIO_PATH, mvl},
                                      {"PATH=/usr/bin:/bin", "HOME=" + studio.Folder() + "home",
                                       "TMPDIR=" + studio.Folder() + "tmp", "ALSOFT_DRIVERS=null"}),
              0);
    std::ifstream written(digest);
    const std::string commandLine((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(windowed, commandLine);
    EXPECT_EQ(windowedLines, AnalysisLines(studio.Log()));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, UserAnalysisTask,
    ::testing::Values(AnalysisRoad{"AFile", "analyze -audio \"%s/Long.wav\" -language \"USEnglish\" -overwrite",
                                   "Analyzing audio..."},
                      AnalysisRoad{"AFolder", "analyze -directory \"%s\" -language \"USEnglish\" -overwrite",
                                   "Batch processing..."}),
    [](const ::testing::TestParamInfo<AnalysisRoad>& info) { return std::string(info.param.name); });

// A manager dialog opened from the Actor menu, found as a top-level window
// by its title, and the first row of its first list.
constexpr const char* kDialogHelpers = R"PY(
def mvTop(title):
    for w in wx.GetTopLevelWindows():
        if w.IsShown() and w.GetTitle() == title:
            return w
    return None

def mvFirstRow(top):
    lists = [w for w in mvWindows(top) if isinstance(w, wx.ListCtrl) and w.IsShownOnScreen()]
    if not lists or lists[0].GetItemCount() == 0:
        return None
    rect = lists[0].GetItemRect(0)
    corner = lists[0].ClientToScreen(rect.GetTopLeft())
    return '%d %d %d %d' % (corner.x, corner.y, rect.width, rect.height)
)PY";

struct ManagerButton
{
    const char* title;
    int actorMenuRow;  // separators counted
    const char* button;
    const char* prompt;      // the name prompt the button opens, or null
    const char* promptKeys;  // typed there
    const char* command;     // the start of the line it runs
    const char* contents;    // Python: what the edit changed
    const char* edited;      // its value after the edit (undo gives the one before)
};

// The button used goes off with it (the renamed row, the removed curve is
// no longer selected) while it holds the focus; the dialog still closes on
// Escape, the edit stays, and Edit > Undo takes it back.
TEST_F(UserTask, AManagerDialogClosesOnEscapeAfterItsUsedButtonWentOff)
{
    ASSERT_EQ(studio.Python(kDialogHelpers), "");
    const ManagerButton cases[] = {
        {"Animation Manager", 2, "&Rename Animation...", "Rename Animation", "ctrl+a h i Return",
         "anim -rename -group \"hello-speech\" -name \"Hello\" -newname \"hi\";",
         "dict(MvStudio.getAnimationNames())['hello-speech']", "('hi',)"},
        {"Curve Manager", 3, "Remove Selected Curves", nullptr, nullptr,
         "curve -group \"hello-speech\" -anim \"Hello\" -remove -name \"open\";",
         "'open' in MvStudio.getCurveNames('hello-speech', 'Hello')", "False"},
    };
    for (const ManagerButton& step : cases)
    {
        SCOPED_TRACE(step.title);
        const std::string top = std::string("mvTop('") + step.title + "')";
        const std::string before = studio.Python(step.contents);
        ChooseFromMenu("Actor", step.actorMenuRow);
        ASSERT_TRUE(WaitForPython(top + " is not None", "True")) << "the dialog did not open";
        std::string window;
        for (const std::string& each : studio.VisibleWindows())
            if (studio.WindowTitle(each) == step.title)
                window = each;
        ASSERT_FALSE(window.empty());

        const MvScreenRect row = SettledRect("mvFirstRow(" + top + ")");
        ASSERT_FALSE(row.Empty());
        const std::string button = "mvFind(cls='wxButton', label='" + std::string(step.button) + "', top=" + top + ")";
        // Once in a busy run of many the first click on the row selected
        // nothing (cause not found); a second click on the same row keeps
        // it selected, so the row is clicked until the button answers.
        for (int clicks = 0; clicks < 5; ++clicks)
        {
            studio.Click(row.At(0.2, 0.5));
            if (WaitForPython(button + ".IsEnabled()", "True", 10))
                break;
        }
        ASSERT_TRUE(WaitForPython(button + ".IsEnabled()", "True")) << last;
        studio.MarkLog();
        studio.Click(studio.ScreenRect(button).Centre());
        if (step.prompt)
        {
            const std::string prompt = std::string("mvTop('") + step.prompt + "')";
            ASSERT_TRUE(WaitForPython(prompt + " is not None", "True")) << "no name prompt";
            for (const std::string& each : studio.VisibleWindows())
                if (studio.WindowTitle(each) == step.prompt)
                    studio.KeyInWindow(each, step.promptKeys);
            ASSERT_TRUE(WaitForPython(prompt + " is None", "True")) << "the name prompt stayed";
        }
        ASSERT_TRUE(studio.WaitForLog(step.command)) << studio.LogSinceMark();
        ASSERT_TRUE(WaitForPython(button + ".IsEnabled()", "False")) << last;

        studio.KeyInWindow(window, "Escape");
        ASSERT_TRUE(WaitForPython(top + " is None", "True")) << "Escape left the dialog open";
        EXPECT_EQ(studio.Python(step.contents), step.edited);
        ChooseFromMenu("Edit", 2);  // Undo
        EXPECT_TRUE(WaitForPython(step.contents, before)) << last;
    }
    EXPECT_EQ(studio.Quit(), 0);
}

}  // namespace
