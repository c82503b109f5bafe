// A user's tasks end to end on the real windowed studio: the README job's
// analysed actor opened in the studio, real X input (pointer, keys) where
// the program's own Python says its controls are, and the result read from
// the studio log, the saved file and the studio's Python.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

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
