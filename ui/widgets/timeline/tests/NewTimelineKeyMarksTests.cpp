// The keys the timeline draws for the selected curves and what it finds
// while drawing them.

#include <gtest/gtest.h>

#include <vector>

#include "runtime/actor/MvFaceGraph.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "session/MvAnimController.h"
#include "session/MvColourMap.h"
#include "ui/widgets/timeline/MvNewTimelineKeyMarks.h"
#include "ui/widgets/timeline/MvNewTimelineLayout.h"

namespace {

using namespace KelbruEnt::Mien;

using Xs = std::vector<int32_t>;

// Holds an animation with three curves, a controller on it, and a strip 200 pixels wide that shows
// 0 to 2 seconds, so a key's column is its time times 100. The tests select keys through the
// controller, run Collect and read the result from marks and from the key handle in layout. Curves
// are numbered in the order SetUp adds them: open 0, jaw 1, blink 2.
class NewTimelineKeyMarksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        anim.CreateEditorOnlyData();
        AddCurve("open", {0.0f, 0.5f, 1.0f, 2.0f, 2.5f});
        AddCurve("jaw", {0.25f, 0.75f});
        AddCurve("blink", {1.5f});
        // Makes jaw the one curve owned by analysis; open and blink count as the user's.
        anim.GetEditorOnlyData()->SetCurveOwnedByAnalysis(MvName("jaw"), true);
        anim.FindBounds();
        controller.SetAnim(&anim);
        controller.SetFaceGraph(&graph);
        strip.y = 14;
        strip.width = 200;
        strip.height = 15;
        layout.Lay(200, 30, false);
    }
    void TearDown() override
    {
        controller.ReleaseEditorMarkers();
        MvColourMap::Shutdown();
    }

    void AddCurve(const char* name, std::initializer_list<float> times)
    {
        MvAnimCurve curve;
        curve.SetName(name);
        for (float t : times)
            curve.InsertKey(MvAnimKey(t, 0.0f, 0.0f, 0.0f));
        anim.AddAnimCurve(curve);
    }
    void Collect(std::initializer_list<const char*> names, const MvAnimController* c)
    {
        MvArray<MvName> curves;
        for (const char* name : names)
            curves.PushBack(MvName(name));
        marks.Collect(anim, c, curves, MvRange(0.0f, 2.0f), strip, layout);
    }

    // Names compare by their table entry: the table must run.
    MvTesting::MvScopedCoreRuntime runtime;
    // Declared after runtime, so it is built later and destroyed earlier, and its names have their
    // table throughout.
    MvAnim anim;
    MvFaceGraph graph;
    MvAnimController controller;
    MvRect strip;
    MvNewTimelineLayout layout;
    MvNewTimelineKeyMarks marks;
};

TEST_F(NewTimelineKeyMarksTest, VisibleKeysOfTheSelectedCurvesEndsIncluded)
{
    Collect({"open", "missing", "jaw"}, &controller);
    ASSERT_EQ(marks.CurveCount(), 2u);
    // The key at 2.5 lies outside the view and is dropped; the one at 2.0 is exactly on the end
    // and still counts, at column 200.
    EXPECT_EQ(marks.Curves()[0].keys, Xs({0, 50, 100, 200}));
    // The missing curve leaves no empty entry, so jaw follows open directly.
    EXPECT_EQ(marks.Curves()[1].keys, Xs({25, 75}));
    EXPECT_FALSE(marks.AllOwnedByAnalysis());
    EXPECT_FALSE(marks.SelectedKeyShown());
}

TEST_F(NewTimelineKeyMarksTest, KeysInOneColumnDrawOneLine)
{
    // At 100 pixels a second the first four keys fall at 100 to 100.4, all in column 100; the
    // fifth is at 150.
    AddCurve("dense", {1.0f, 1.001f, 1.002f, 1.004f, 1.5f});
    anim.FindBounds();
    controller.SetAnim(&anim);
    for (int32_t k = 0; k < 4; ++k)
        controller.SetKeySelected(3, k, true);
    Collect({"dense"}, &controller);
    EXPECT_EQ(marks.Curves()[0].keys, Xs({100, 150}));
    // Four selected keys in one column also give a single mark.
    EXPECT_EQ(marks.Curves()[0].selected, Xs({100}));
    EXPECT_TRUE(marks.SelectedKeyShown());
}

TEST_F(NewTimelineKeyMarksTest, SelectedKeysOfUserCurvesWidenTheHandle)
{
    controller.SetKeySelected(0, 1, true);  // open at 0.5
    controller.SetKeySelected(0, 2, true);  // open at 1.0
    controller.SetKeySelected(1, 0, true);  // jaw: analysis keys never move
    Collect({"open", "jaw"}, &controller);
    EXPECT_EQ(marks.Curves()[0].selected, Xs({50, 100}));
    EXPECT_TRUE(marks.Curves()[1].selected.empty());
    EXPECT_TRUE(marks.SelectedKeyShown());
    // The handle is centred between the outermost selected keys: (50 + 100) / 2 = 75, less half of
    // its width of 20, gives 65. Counting jaw's key at 25 would have pulled it to the left.
    EXPECT_EQ(layout.KeyHandle().x, 65);
    EXPECT_EQ(layout.KeyHandle().width, 20);
}

TEST_F(NewTimelineKeyMarksTest, WhatPaintingFindsAboutOwnership)
{
    const struct
    {
        const char* name;
        std::vector<const char*> curves;
        bool allOwned;
    } cases[] = {
        {"only analysis curves", {"jaw"}, true},
        {"a user curve among them", {"jaw", "blink"}, false},
        {"no curve selected", {}, true},
        {"only curves the animation lacks", {"missing"}, true},
    };
    // The same marks object serves each case, so a true after a false also shows that Collect
    // starts afresh. Only a user curve found in the animation makes the answer false; with no
    // curve found it stays true.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MvArray<MvName> curves;
        for (const char* name : c.curves)
            curves.PushBack(MvName(name));
        marks.Collect(anim, &controller, curves, MvRange(0.0f, 2.0f), strip, layout);
        EXPECT_EQ(marks.AllOwnedByAnalysis(), c.allOwned);
    }
}

TEST_F(NewTimelineKeyMarksTest, AControllerOfAnotherAnimationSelectsNothing)
{
    // The key is selected in the animation's own controller, so an empty selection below comes
    // from the controller passed in.
    controller.SetKeySelected(0, 1, true);
    MvAnim other;
    MvAnimController elsewhere;
    elsewhere.SetAnim(&other);
    elsewhere.SetFaceGraph(&graph);
    Collect({"open"}, &elsewhere);
    EXPECT_FALSE(marks.SelectedKeyShown());
    Collect({"open"}, nullptr);
    EXPECT_FALSE(marks.SelectedKeyShown());
    // Without a controller the keys are still collected: 0, 0.5, 1 and 2 seconds.
    EXPECT_EQ(marks.Curves()[0].keys.size(), 4u);
    // TearDown releases only the fixture's controller, so this local one is released here.
    elsewhere.ReleaseEditorMarkers();
}

}  // namespace
