// A tool bar's tooltip and the modal dialog opened over it: the tooltip
// that was showing goes when the dialog opens, and tooltips come back after
// it closes.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvScreenRect;

class ToolTipTask : public MvTesting::MvStudioTask
{
protected:
    // The studio's shown windows without a title of their own: the
    // toolkit's tooltip (its title is the program's name).
    int ToolTipsShown()
    {
        int shown = 0;
        for (const std::string& window : studio.VisibleWindows())
            shown += studio.WindowTitle(window) == "movara-studio";
        return shown;
    }
    // Waits, on what the screen shows, until that many are shown; the
    // limit (the toolkit shows a tooltip after half a second) only stops a
    // hang.
    bool WaitForToolTips(int count, int limitSeconds = 60)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
        while (std::chrono::steady_clock::now() < end)
        {
            if (ToolTipsShown() == count)
                return true;
            studio.Python("1");
        }
        return false;
    }
    std::string dialog = "[w for w in wx.GetTopLevelWindows() if w.IsShown() and w.GetTitle() == "
                         "'Movara Studio Options']";
};

TEST_F(ToolTipTask, AModalDialogPutsTheToolBarsTooltipAway)
{
    const MvScreenRect save = studio.ScreenRect("wx.FindWindowById(6003)");
    ASSERT_FALSE(save.Empty());
    ASSERT_EQ(studio.Python("wx.FindWindowById(6003).GetToolTipText()"), "Save actor");
    studio.Move(save.Centre());
    ASSERT_TRUE(WaitForToolTips(1)) << "no tooltip over the tool";
    // Tools > Application Options, as its accelerator or menu row sends it.
    studio.Python("wx.CallAfter(lambda: main.ProcessEvent(wx.CommandEvent(wx.wxEVT_MENU, 6047)))");
    ASSERT_TRUE(WaitForPython("len(" + dialog + ")", "1")) << last;
    EXPECT_TRUE(WaitForToolTips(0)) << "the tooltip stayed over the dialog";
    studio.Python("wx.CallAfter(lambda: " + dialog + "[0].EndModal(wx.ID_CANCEL))");
    ASSERT_TRUE(WaitForPython("len(" + dialog + ")", "0")) << last;
    studio.Move({save.x - 30, save.y + save.height / 2});
    studio.Move(save.Centre());
    EXPECT_TRUE(WaitForToolTips(1)) << "tooltips did not come back";
}

}  // namespace
