// Escape in each popup of the real windowed studio, pressed as a keyboard
// sends it (to whichever X window holds the input focus), under openbox and
// with no window manager: it closes the popup, the next key reaches the
// studio, and the next click on a title opens that title's menu, whose
// row then runs. A popup that did not hold the keyboard left the keys with
// a window that did not pass them on: the popup stayed open, every key was
// dead, and the next title click only closed the popup.

#include <gtest/gtest.h>

#include <string>

#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvScreenRect;
using MvTesting::MvWindowManager;

enum class Popup
{
    MenuAfterDialog,     // a bar menu opened right after Rename Actor's dialog closed
    PhonemeBarMenu,      // the phoneme bar's context menu
    AnimationDropDown,   // the animation selector's list
};

struct PopupCase
{
    const char* name;
    Popup popup;
};

constexpr const char* kAnimationChoice = "mvFind(item='<New Animation...>')";
constexpr const char* kListOpen =
    "wx.GetApp().ProcessPendingEvents() or bool(mvFind(cls='MvChoicePopupTransientWindow', top="
    "mvFind(item='<New Animation...>', shown=False)))";
constexpr const char* kOpenMenus = "wx.GetApp().ProcessPendingEvents() or len(mvMenus())";

class PopupEscapeTask : public MvTesting::MvStudioTask,
                        public ::testing::WithParamInterface<std::tuple<MvWindowManager, PopupCase>>
{
protected:
    MvWindowManager WindowManager() const override { return std::get<0>(GetParam()); }
    void SetUp() override
    {
        MvStudioTask::SetUp();
        if (!IsSkipped() && !HasFatalFailure() && WindowManager() == MvWindowManager::Openbox)
            stderrCheckedFrom = studio.Stderr().size();
    }

    std::string DialogShown(const std::string& title)
    {
        return "any(w.IsShown() and w.GetTitle() == '" + title + "' for w in wx.GetTopLevelWindows())";
    }

    // Opens the popup as a user does; the expression that tells it is open
    // ("True" while it is).
    std::string Open(Popup popup)
    {
        switch (popup)
        {
        case Popup::MenuAfterDialog:
        {
            ChooseFromMenu("Actor", 0);  // Rename Actor...
            EXPECT_TRUE(WaitForPython(DialogShown("Rename Actor"), "True")) << "no dialog";
            studio.KeyToFocus("Escape");
            EXPECT_TRUE(WaitForPython(DialogShown("Rename Actor"), "False")) << "the dialog stayed";
            studio.Click(studio.ScreenRect("mvMenuTitle('Animation')").Centre());
            EXPECT_TRUE(WaitForPython(std::string(kOpenMenus) + " == 1", "True")) << "the menu did not open";
            // The pointer rests on the menu's first row, as a hand's would.
            studio.Move(studio.ScreenRect("mvMenuRow(0)").At(0.3, 0.5));
            return std::string(kOpenMenus) + " == 1";
        }
        case Popup::PhonemeBarMenu:
        {
            EXPECT_NE(studio.Python("mvTab('Phonemes')"), "None");
            const MvScreenRect bar = studio.ScreenRect("mvFind(cls='MvPhonemeWidget')");
            EXPECT_FALSE(bar.Empty());
            studio.Click(bar.Centre(), 3);
            EXPECT_TRUE(WaitForPython(std::string(kOpenMenus) + " == 1", "True")) << "the menu did not open";
            return std::string(kOpenMenus) + " == 1";
        }
        case Popup::AnimationDropDown:
        {
            EXPECT_NE(studio.Python("mvTab('Phonemes')"), "None");
            const MvScreenRect choice = studio.ScreenRect(kAnimationChoice);
            EXPECT_FALSE(choice.Empty());
            studio.Click(choice.Centre());
            EXPECT_TRUE(WaitForPython(kListOpen, "True")) << "the list did not open";
            return kListOpen;
        }
        }
        return "False";
    }
};

TEST_P(PopupEscapeTask, EscapeClosesItAndTheNextKeyAndTitleClickWork)
{
    const PopupCase& c = std::get<1>(GetParam());
    const std::string open = Open(c.popup);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(studio.Python(open), "True");

    studio.KeyToFocus("Escape");
    ASSERT_TRUE(WaitForPython(open, "False")) << "Escape left the popup open";

    // The next key reaches the studio: Ctrl+S saves the actor.
    studio.MarkLog();
    studio.KeyToFocus("ctrl+s");
    EXPECT_TRUE(studio.WaitForLog("saveActor")) << "the key after Escape was lost: " << studio.LogSinceMark();

    // The next click on a title opens its menu, and its row runs.
    studio.Click(studio.ScreenRect("mvMenuTitle('Actor')").Centre());
    ASSERT_TRUE(WaitForPython(std::string(kOpenMenus) + " == 1", "True")) << "the title's menu did not open";
    studio.Click(studio.ScreenRect("mvMenuRow(0)").At(0.3, 0.5));  // Rename Actor...
    ASSERT_TRUE(WaitForPython(DialogShown("Rename Actor"), "True")) << "the row's command did not run";
    studio.KeyToFocus("Escape");
    EXPECT_TRUE(WaitForPython(DialogShown("Rename Actor"), "False")) << "the dialog stayed";
    EXPECT_EQ(studio.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , PopupEscapeTask,
    ::testing::Combine(::testing::Values(MvWindowManager::None, MvWindowManager::Openbox),
                       ::testing::Values(PopupCase{"MenuAfterDialog", Popup::MenuAfterDialog},
                                         PopupCase{"PhonemeBarMenu", Popup::PhonemeBarMenu},
                                         PopupCase{"AnimationDropDown", Popup::AnimationDropDown})),
    [](const auto& info) {
        return std::string(MvTesting::MvWindowManagerName(std::get<0>(info.param))) + "_" +
               std::get<1>(info.param).name;
    });

}  // namespace
