// The studio under a window manager (openbox), as users run it: the main
// window opens wholly on the screen, centred at a first start and moved
// back onto it from a stored placement partly below its edge; the Python
// shell's window opens below it, wholly on the screen; starting and
// resizing it (the manager's resize, maximise, full screen) prints no
// toolkit complaint; closing it with an unsaved change, answered No, ends it.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ui/program/testing/MvProgramProcess.h"
#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvScreenRect;
using MvTesting::MvShellOutput;
using MvTesting::MvWindowManager;

// The main window's frame as the X server has it: the client window's
// place and size and the extents of the manager's frame around it.
MvScreenRect FrameOnTheServer(const std::string& window)
{
    const std::string info = MvShellOutput("xwininfo -id " + window);
    const std::string extents = MvShellOutput("xprop -id " + window + " _NET_FRAME_EXTENTS");
    auto field = [&](const std::string& name) {
        const size_t at = info.find(name);
        return at == std::string::npos ? 0 : std::stoi(info.substr(at + name.size()));
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    const size_t equals = extents.find(" = ");
    if (equals != std::string::npos)
    {
        std::istringstream numbers(extents.substr(equals + 3));
        char comma;
        numbers >> left >> comma >> right >> comma >> top >> comma >> bottom;
    }
    return {field("Absolute upper-left X:") - left, field("Absolute upper-left Y:") - top,
            field("Width:") + left + right, field("Height:") + top + bottom};
}

std::string Text(const MvScreenRect& r)
{
    return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.width) + " " +
           std::to_string(r.height);
}

// How the save prompt is answered No: a click on No, or Alt+N to the window
// the manager gave the focus (GTK's box takes no plain N).
enum class AnswerBy
{
    ClickNo,
    AltN,
};

// File > Exit's row in the File menu.
constexpr int kExitRow = 14;

class WindowManagerTask : public MvTesting::MvStudioTask
{
protected:
    bool StartsAtSetUp() const override { return false; }
    MvWindowManager WindowManager() const override { return MvWindowManager::Openbox; }

    // The frame once the manager has placed it: the same in two reads a
    // moment apart and equal to the wanted one, or the last read.
    std::string SettledFrame(const std::string& wanted) { return SettledFrame(studio.MainWindow(), wanted); }
    std::string SettledFrame(const std::string& window, const std::string& wanted)
    {
        std::string now;
        for (int i = 0; i < 600; ++i)
        {
            const std::string before = now;
            now = Text(FrameOnTheServer(window));
            if (now == before && now == wanted)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return now;
    }

    // No toolkit complaint on stderr so far.
    void ExpectQuietStderr(const char* when)
    {
        const std::string errors = studio.Stderr();
        for (const char* complaint : {"-CRITICAL", "drawing failure"})
            EXPECT_EQ(errors.find(complaint), std::string::npos) << when << "\n" << errors;
    }

    // The save prompt comes and is answered No; the studio then ends, as
    // the log's last lines tell.
    void ExpectTheStudioEndsWhenTheSavePromptIsAnsweredNo(AnswerBy answer)
    {
        const std::string box = studio.WaitForWindowTitled("Movara Studio");
        ASSERT_FALSE(box.empty()) << "no save prompt";
        // The box may take the answer only once it is placed and has the
        // focus: given again while it is still shown.
        auto shown = [&] {
            for (const std::string& window : studio.VisibleWindows())
                if (window == box)
                    return true;
            return false;
        };
        for (int i = 0; i < 120 && studio.Running() && shown(); ++i)
        {
            switch (answer)
            {
            case AnswerBy::ClickNo:
            {
                // GTK's box puts its buttons in a row along its bottom, No first.
                const MvScreenRect place = FrameOnTheServer(box);
                studio.Click({place.x + place.width / 6, place.y + place.height - 16});
                break;
            }
            case AnswerBy::AltN: studio.KeyToFocus("alt+n"); break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        EXPECT_EQ(studio.WaitForExit(120), 0) << studio.LogSinceMark();
        const std::string log = studio.Log();
        EXPECT_NE(log.find("Shutting down MvPython..."), std::string::npos)
            << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    }
};

// The driver's screen is 1600 by 1200; the frame with the manager's border
// is 1024 by 768.
struct PlacementCase
{
    const char* name;
    const char* stored;  // the settings file's /MainWnd group, or none
    const char* frame;
};

class WindowManagerPlacement : public WindowManagerTask, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(WindowManagerPlacement, TheMainWindowOpensWhollyOnTheScreen)
{
    const PlacementCase& c = GetParam();
    if (c.stored)
    {
        std::ofstream settings(studio.UserFolder() + "/Settings/MvStudioConfig.ini");
        settings << "[MainWnd]\n" << c.stored << "Maximized=0\n";
    }
    StartStudio();
    EXPECT_EQ(SettledFrame(c.frame), c.frame);
    ExpectQuietStderr("after the start");
    EXPECT_EQ(studio.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , WindowManagerPlacement,
    ::testing::Values(PlacementCase{"FirstStartCentred", nullptr, "288 216 1024 768"},
                      PlacementCase{"StoredBelowTheEdgeMovedUp", "Top=600\nLeft=798\nWidth=1024\nHeight=768\n",
                                    "576 432 1024 768"}),
    [](const auto& info) { return std::string(info.param.name); });

// The shell's window goes below the centred main window, where the room
// beside it is too narrow; openbox put it in the screen's corner.
TEST_F(WindowManagerTask, ThePythonShellOpensBelowTheMainWindow)
{
    StartStudio();
    ASSERT_EQ(SettledFrame("288 216 1024 768"), "288 216 1024 768");
    const std::string shell = studio.WaitForWindowTitled("Python Shell");
    ASSERT_FALSE(shell.empty()) << "no Python shell window";
    EXPECT_EQ(SettledFrame(shell, "288 984 1024 216"), "288 984 1024 216");
    EXPECT_EQ(studio.Quit(), 0);
}

TEST_F(WindowManagerTask, ResizingTheMainWindowPrintsNoToolkitComplaint)
{
    StartStudio();
    const std::string window = studio.MainWindow();
    ExpectQuietStderr("after the start");
    for (const char* size : {"1400 1000", "1024 768", "1600 1150"})
    {
        MvTesting::MvXdotool("windowsize --sync " + window + " " + size);
        ASSERT_EQ(studio.Python("main.GetSize().width > 0"), "True");
    }
    for (const char* maximize : {"True", "False", "True", "False"})
        ASSERT_EQ(studio.Python("main.Maximize(" + std::string(maximize) + ")"), "None");
    // Full screen and back, with the studio's own key.
    for (int i = 0; i < 2; ++i)
    {
        studio.Key("F11");
        ASSERT_EQ(studio.Python("main.GetSize().width > 0"), "True");
    }
    ExpectQuietStderr("after the resizes");
    EXPECT_EQ(studio.Quit(), 0);
}

// Ending the studio with an unsaved change, the save prompt answered No, as
// users do it: File > Exit, the manager's close (Alt+F4, the title bar's
// close button), the box answered by a click on No or by Alt+N to the
// window the manager gave the focus. The studio ends, whatever the window
// manager does with the closing box.
enum class CloseBy
{
    FileExit,
    AltF4,
    CloseButton,
};

struct ExitCase
{
    const char* name;
    CloseBy close;
    AnswerBy answer;
};

class WindowManagerExit : public WindowManagerTask, public ::testing::WithParamInterface<ExitCase>
{
};

TEST_P(WindowManagerExit, AnsweredNoEndsTheStudio)
{
    const ExitCase& c = GetParam();
    StartStudio();
    Command("animgroup -create -group \"Unsaved\"");
    ASSERT_TRUE(WaitForPython("'*' in main.GetTitle()", "True")) << last;
    const MvScreenRect frame = FrameOnTheServer(studio.MainWindow());
    switch (c.close)
    {
    case CloseBy::FileExit: ChooseFromMenu("File", kExitRow); break;
    case CloseBy::AltF4:
        studio.FocusMainWindow();
        studio.KeyToFocus("alt+F4");
        break;
    // Openbox's close button ends the title bar on the right.
    case CloseBy::CloseButton: studio.Click({frame.x + frame.width - 12, frame.y + 10}); break;
    }
    ExpectTheStudioEndsWhenTheSavePromptIsAnsweredNo(c.answer);
    if (c.close == CloseBy::FileExit)
    {
        EXPECT_NE(studio.Log().find("quit;"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(, WindowManagerExit,
                         ::testing::Values(ExitCase{"FileExitClickNo", CloseBy::FileExit, AnswerBy::ClickNo},
                                           ExitCase{"FileExitAltN", CloseBy::FileExit, AnswerBy::AltN},
                                           ExitCase{"AltF4ClickNo", CloseBy::AltF4, AnswerBy::ClickNo},
                                           ExitCase{"AltF4AltN", CloseBy::AltF4, AnswerBy::AltN},
                                           ExitCase{"CloseButtonClickNo", CloseBy::CloseButton, AnswerBy::ClickNo}),
                         [](const auto& info) { return std::string(info.param.name); });

// The animation selector's list opened and closed as a user did before
// File > Exit: opened, Escape, opened again, Escape, opened again, Ctrl+S,
// then closed by a click in the editor beside it; the window maximised.
// File > Exit answered No ends the studio whatever the list left behind.
TEST_F(WindowManagerTask, FileExitAnsweredNoEndsTheStudioAfterTheAnimationListWasUsed)
{
    StartStudio();
    ASSERT_NE(studio.Python("mvTab('Phonemes')"), "None");
    const std::string choice = "mvFind(item='<New Animation...>')";
    const MvScreenRect box = studio.ScreenRect(choice);
    ASSERT_FALSE(box.Empty());
    const std::string open = "bool(mvFind(cls='MvChoicePopupTransientWindow', top=" + choice + "))";
    // Opened again at once, as the user did: the press after Escape came
    // within the double-click time, as the toolkit's double click alone.
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        studio.Click(box.Centre());
        ASSERT_TRUE(WaitForPython(open, "True")) << "the list did not open";
        if (i < 2)
        {
            studio.KeyToFocus("Escape");
            ASSERT_TRUE(WaitForPython(open, "False")) << "Escape left the list open";
        }
    }
    // The list takes Ctrl+S as any other key; a click beside it closes it.
    studio.KeyToFocus("ctrl+s");
    ASSERT_EQ(studio.Python(open), "True");
    studio.Click(studio.ScreenRect("mvFind(cls='MvAudioWidget')").At(0.5, 0.5));
    ASSERT_TRUE(WaitForPython(open, "False")) << "the list stayed open";
    ASSERT_EQ(studio.Python("main.Maximize(True)"), "None");
    ASSERT_TRUE(WaitForPython("main.IsMaximized()", "True")) << last;
    Command("animgroup -create -group \"Unsaved\"");
    ASSERT_TRUE(WaitForPython("'*' in main.GetTitle()", "True")) << last;
    studio.MarkLog();
    ChooseFromMenu("File", kExitRow);
    ExpectTheStudioEndsWhenTheSavePromptIsAnsweredNo(AnswerBy::ClickNo);
    EXPECT_NE(studio.Log().find("quit;"), std::string::npos);
}

}  // namespace
