// The keyboard from the first moment, on the real windowed studio under
// openbox and with no window manager: the main window's keys answer before
// any click (the Preview's 3D keys too), and right after its dialogs and
// panels close; the Python shell takes typed text as soon as it is the
// active window. The toolkit gave the keyboard to no window (a window that
// became active before any of its own took the keyboard, a panel's button
// that hid the panel, a dialog's owner disabled under it), and keys reached
// no accelerator until a click.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvScreenRect;
using MvTesting::MvWindowManager;

constexpr const char* kHelpers = R"PY(
def mvDialog(title):
    for window in wx.GetTopLevelWindows():
        if window.IsShown() and window.GetTitle().startswith(title):
            return window
    return None

def mvInDialog(title, cls, label=None):
    dialog = mvDialog(title)
    if dialog is None:
        return None
    for w in mvWindows(dialog):
        if type(w).__name__ == cls and w.IsShownOnScreen() and (label is None or w.GetLabel() == label):
            return w
    return None

)PY";

class KeyboardTask : public MvTesting::MvStudioTaskUnderEachWindowManager
{
protected:
    KeyboardTask() : MvStudioTaskUnderEachWindowManager(kHelpers) {}

    // The main window made active without a click, then the keys, to
    // whatever holds the keyboard.
    void KeysToMainWindow(const std::string& keys)
    {
        studio.ActivateWindow(studio.MainWindow());
        studio.KeyToFocus(keys);
    }

    // Ctrl+S saves the actor.
    void ExpectCtrlSSaves()
    {
        studio.MarkLog();
        KeysToMainWindow("ctrl+s");
        EXPECT_TRUE(studio.WaitForLog("saveActor -file \"" + actor + "\";")) << studio.LogSinceMark();
    }

    void ClickIn(const std::string& dialog, const std::string& cls, const std::string& label)
    {
        const MvScreenRect rect = SettledRect("mvInDialog('" + dialog + "', '" + cls + "', '" + label + "')");
        ASSERT_FALSE(rect.Empty()) << dialog << " " << label;
        studio.Click(rect.Centre());
    }

    void QuitCleanly()
    {
        EXPECT_EQ(studio.Quit(), 0);
    }
};

TEST_P(KeyboardTask, CtrlOOpensTheActorDialogBeforeAnyClick)
{
    KeysToMainWindow("ctrl+o");
    const std::string dialog = WindowTitled("Open Movara Actor");
    ASSERT_FALSE(dialog.empty()) << "Ctrl+O opened no dialog";
    studio.KeyInWindow(dialog, "Escape");
    QuitCleanly();
}

TEST_P(KeyboardTask, CtrlSSavesBeforeAnyClick)
{
    ExpectCtrlSSaves();
    QuitCleanly();
}

// The Preview is the tab shown at the start: its 3D view's keys (Space
// plays and stops) answer as they do after a click in the view.
TEST_P(KeyboardTask, SpaceBeforeAnyClickPlaysOnThePreviewTab)
{
    ASSERT_EQ(studio.Python("MvStudio.getSelectedTabInMainWindowNotebook()"), "Preview");
    Command("select -type \"animgroup\" -names \"hello-speech\"");
    Command("select -type \"anim\" -names \"Hello\"");
    Command("currentTime -new 0");
    KeysToMainWindow("space");
    EXPECT_TRUE(WaitForPython("MvStudio.getCurrentTime() > 0", "True", 30)) << "Space did not play: " << last;
    QuitCleanly();
}

TEST_P(KeyboardTask, CtrlSSavesRightAfterTheCreateAnimationWizardsFinish)
{
    Command("select -type \"animgroup\" -names \"Greetings\"");
    ChooseFromMenu("Animation", 0);  // Create Animation...
    const std::string wizard = "Create Animation Wizard";
    ASSERT_TRUE(WaitForPython("mvDialog('" + wizard + "') is not None", "True")) << "no wizard";
    // An empty animation: the mode is the choice's own business.
    ASSERT_EQ(studio.Python("mvInDialog('" + wizard + "', 'RadioBox').SetSelection(1)"), "None");
    ClickIn(wizard, "Button", "&Next >");
    ASSERT_TRUE(WaitForPython("mvInDialog('" + wizard + "', 'StaticText', 'Name the animation.') is not None",
                              "True"));
    const MvScreenRect name = SettledRect("mvInDialog('" + wizard + "', 'TextCtrl')");
    ASSERT_FALSE(name.Empty());
    studio.Click(name.Centre());
    studio.TypeToFocus("Blank");
    ASSERT_TRUE(WaitForPython("mvInDialog('" + wizard + "', 'TextCtrl').GetValue()", "Blank")) << last;
    ClickIn(wizard, "Button", "&Finish");
    ASSERT_TRUE(WaitForPython("mvDialog('" + wizard + "') is None", "True")) << "the wizard stayed";
    ASSERT_TRUE(WaitForPython("'Blank' in dict(MvStudio.getAnimationNames())['Greetings']", "True")) << last;
    ExpectCtrlSSaves();
    QuitCleanly();
}

TEST_P(KeyboardTask, CtrlSSavesRightAfterTheAboutBoxsOK)
{
    ChooseFromMenu("Help", 4);  // About Movara Studio...
    ASSERT_TRUE(WaitForPython("mvDialog('About') is not None", "True")) << "no About box";
    ClickIn("About", "Button", "OK");
    ASSERT_TRUE(WaitForPython("mvDialog('About') is None", "True")) << "the About box stayed";
    ExpectCtrlSSaves();
    QuitCleanly();
}

// The smoothing panel's own buttons hide with it, the one clicked holding
// the keyboard.
TEST_P(KeyboardTask, CtrlSSavesRightAfterTheSmoothingPanelCloses)
{
    Command("select -type \"animgroup\" -names \"Greetings\"");
    Command("select -type \"anim\" -names \"Wave\"");
    Command("select -type \"curve\" -names \"open\"");
    ASSERT_EQ(studio.Python("mvTab('Curves') is not None"), "True");
    const struct
    {
        const char* button;
        int id;
    } closes[] = {{"OK", 6142}, {"Cancel", 6143}};
    for (const auto& close : closes)
    {
        SCOPED_TRACE(close.button);
        const MvScreenRect toggle = SettledRect("wx.FindWindowById(6134)");
        ASSERT_FALSE(toggle.Empty());
        studio.Click(toggle.Centre());
        const std::string button = "wx.FindWindowById(" + std::to_string(close.id) + ")";
        ASSERT_TRUE(WaitForPython(button + ".IsShownOnScreen()", "True")) << "the panel did not open";
        studio.Click(SettledRect(button).Centre());
        ASSERT_TRUE(WaitForPython(button + ".IsShown()", "False")) << "the panel stayed";
        ExpectCtrlSSaves();
    }
    QuitCleanly();
}

TEST_P(KeyboardTask, ThePythonShellTakesTypedTextOnceItIsActive)
{
    const std::string shell = studio.VisibleWindowTitled("Python Shell");
    ASSERT_FALSE(shell.empty()) << "no Python shell window";
    studio.ActivateWindow(shell);
    studio.TypeToFocus("import MvStudio; MvStudio.mvTyped = 7\n");
    EXPECT_TRUE(WaitForPython("getattr(MvStudio, 'mvTyped', None)", "7")) << last;
    QuitCleanly();
}

INSTANTIATE_TEST_SUITE_P(, KeyboardTask, ::testing::Values(MvWindowManager::None, MvWindowManager::Openbox),
                         MvTesting::MvWindowManagerParamName);

}  // namespace
