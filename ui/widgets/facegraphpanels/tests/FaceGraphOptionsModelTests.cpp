// The options dialog's rules: the colours of the registered link functions
// and the four switches, written only on Apply.

#include <gtest/gtest.h>

#include "runtime/actor/MvLinkFn.h"
#include "session/MvColourMap.h"
#include "ui/widgets/facegraph/tests/FaceGraphTesting.h"
#include "ui/widgets/facegraphpanels/MvFaceGraphOptionsModel.h"

namespace MvTesting {
namespace {

using OptionsTest = FaceGraphFixture;

TEST_F(OptionsTest, ColoursAndSwitchesAreWrittenOnApply)
{
    MvFaceGraphCanvasFlags flags;
    MvFaceGraphOptionsModel options(flags);
    ASSERT_EQ(options.GetFunctionNames().size(), MvLinkFn::GetNumLinkFns());
    EXPECT_EQ(options.GetFunctionNames()[0], MvLinkFn::GetLinkFn(0)->GetNameAsCstr());
    EXPECT_FALSE(options.IsApplyEnabled());
    const MvRgbaColour red(220, 40, 30);
    options.SetColour(1, red);
    EXPECT_TRUE(options.IsApplyEnabled());
    const MvName second(options.GetFunctionNames()[1].c_str());
    EXPECT_NE(MvColourMap::GetColour(second), red);
    options.GetShownFlags().interactiveMode = true;
    options.GetShownFlags().autoFindSelectedNodes = false;
    options.FlagChanged();
    EXPECT_FALSE(flags.interactiveMode);
    options.Apply();
    EXPECT_EQ(MvColourMap::GetColour(second), red);
    EXPECT_TRUE(flags.interactiveMode);
    // Only the dialog's four switches are its own.
    EXPECT_TRUE(flags.autoFindSelectedNodes);
    EXPECT_FALSE(options.IsApplyEnabled());
    options.SetColour(99, red);
    EXPECT_FALSE(options.IsApplyEnabled());
}

}  // namespace
}  // namespace MvTesting
