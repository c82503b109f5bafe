// A script walking the studio's windows as a plug-in looking for a control
// does: every item container answers its entries, and a handle kept on a
// control of a closed viewport refuses the call instead of crashing the
// studio.

#include <gtest/gtest.h>

#include <string>

#include "ui/program/testing/MvStudioTask.h"

namespace {

using MvTesting::MvStudioTask;

class ScriptWindowTreeTask : public MvStudioTask
{
protected:
    // The entries of every item container below every top-level window,
    // each as a list: "ok" when each gave one.
    const std::string everyEntry =
        "(lambda lists: 'ok %d' % len(lists) if all(isinstance(l, list) for l in lists) else repr(lists))("
        "[w.GetStrings() for t in wx.GetTopLevelWindows() for w in mvWindows(t) if isinstance(w, wx.ItemContainer)])";
    const std::string viewport = "[w for w in wx.GetTopLevelWindows() if w.IsShown() and w.GetTitle() == 'Viewport']";
};

TEST_F(ScriptWindowTreeTask, EveryChoiceAnswersItsEntriesAfterAViewportWasAddedAndClosed)
{
    EXPECT_EQ(studio.Python(everyEntry).rfind("ok ", 0), 0u) << last;
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ChooseFromMenu("View", 6);  // Add Viewport
        ASSERT_TRUE(WaitForPython("len(" + viewport + ")", "1")) << last;
        // A plug-in keeps what it found, the viewport's camera and
        // workspace choices among them.
        studio.Python("globals().__setitem__('kept', [w for w in mvWindows(" + viewport +
                      "[0]) if isinstance(w, wx.ItemContainer)])");
        ASSERT_NE(studio.Python("len(kept)"), "0");
        EXPECT_EQ(studio.Python(everyEntry).rfind("ok ", 0), 0u) << last;
        studio.Python(viewport + "[0].Close()");
        ASSERT_TRUE(WaitForPython("len(" + viewport + ")", "0")) << last;
        EXPECT_EQ(studio.Python(everyEntry).rfind("ok ", 0), 0u) << last;
        // The kept handles name controls that are gone: each call is
        // refused, none reaches freed memory.
        studio.Python("def mvCalls(handles):\n"
                      "    answers = set()\n"
                      "    for w in handles:\n"
                      "        try:\n"
                      "            w.GetStrings()\n"
                      "            answers.add('answered')\n"
                      "        except RuntimeError:\n"
                      "            answers.add('refused')\n"
                      "    return sorted(answers)\n");
        EXPECT_EQ(studio.Python("mvCalls(kept)"), "['refused']");
        ASSERT_TRUE(studio.Running()) << studio.Failure();
    }
}

}  // namespace
