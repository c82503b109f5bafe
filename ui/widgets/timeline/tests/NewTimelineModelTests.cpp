// The timeline's decisions: where a new current time goes, the end of a
// time drag, the range rules, the speed entries and the preview strip.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimCurve.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/widgets/timeline/MvNewTimelineModel.h"

namespace {

using namespace KelbruEnt::Mien;

using Lines = std::vector<std::string>;

// The model keeps the engine it is given, so engine is declared before model and outlives it; the
// tests read the issued command lines back from engine.lines.
class NewTimelineModelTest : public ::testing::Test
{
protected:
    NewTimelineModelTest() : model(&engine) {}
    MvRecordingCommandEngine engine;
    MvNewTimelineModel model;
};

// The rows overlap so that they fix the order of the rules. The broadcast row is also loaded yet
// issues no command, so a broadcast comes before the undoable command. The last row is loaded and
// broadcast too, yet tells nothing, so an unset time comes before both.
TEST_F(NewTimelineModelTest, SetCurrentTimeTellsTheSessionInTheFirstWayThatApplies)
{
    const struct
    {
        const char* name;
        bool loaded;
        bool drag;
        bool broadcast;
        float time;
        MvTimelineTimeTell tell;
        Lines lines;
    } cases[] = {
        {"loaded: undoable command", true, false, false, 0.5f, MvTimelineTimeTell::Command, {"currentTime -new 0.500000"}},
        {"broadcast goes live", true, false, true, 0.5f, MvTimelineTimeTell::Session, {}},
        {"a drag goes live", true, true, false, 0.5f, MvTimelineTimeTell::Session, {}},
        {"nothing loaded", false, false, false, 0.5f, MvTimelineTimeTell::Nothing, {}},
        {"broadcast without animation", false, false, true, 0.5f, MvTimelineTimeTell::Session, {}},
        {"unset time", true, false, true, MvNewTimelineModel::kNoTime, MvTimelineTimeTell::Nothing, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MvRecordingCommandEngine lines;
        MvNewTimelineModel m(&lines);
        m.SetLoaded(c.loaded, c.loaded);
        m.TakeTime(0.25f, 0.3f);
        if (c.drag)
            m.BeginTimeDrag();
        EXPECT_EQ(m.SetCurrentTime(c.time, c.time + 0.04f, c.broadcast), c.tell);
        EXPECT_EQ(lines.lines, c.lines);
        // Both times are recorded whatever the session is told, even in the rows that answer
        // Nothing. The last row compares kNoTime with itself, so kNoTime cannot be a NaN.
        EXPECT_EQ(m.GetPreviousTime(), 0.25f);
        EXPECT_EQ(m.GetCurrentTime(), c.time);
    }
}

// The moves to 0.75 and 1.5 s go out live and leave no line. EndTimeDrag then writes a single one
// for the last time, and its -prev is 0.25 s, where the drag began, not the 0.75 s just before.
TEST_F(NewTimelineModelTest, ADragIssuesOneCommandWithItsStart)
{
    model.SetLoaded(true, true);
    model.TakeTime(0.25f, 0.29f);
    model.BeginTimeDrag();
    EXPECT_EQ(model.SetCurrentTime(0.75f, 0.79f, false), MvTimelineTimeTell::Session);
    EXPECT_EQ(model.SetCurrentTime(1.5f, 1.54f, false), MvTimelineTimeTell::Session);
    EXPECT_TRUE(engine.lines.empty());
    model.EndTimeDrag();
    EXPECT_EQ(engine.lines, Lines({"currentTime -new 1.500000 -prev 0.250000 -noeval"}));
    EXPECT_FALSE(model.IsTimeDragRunning());
}

TEST_F(NewTimelineModelTest, ADragEndingWhereItBeganForgetsItsStart)
{
    model.SetLoaded(true, true);
    model.TakeTime(0.25f, 0.29f);
    model.BeginTimeDrag();
    model.SetCurrentTime(0.75f, 0.79f, false);
    // Back at 0.25 s the drag has no change to report. Its start must still be dropped: while a
    // drag runs, SetCurrentTime answers Session, and the 2 s set below would not become a command.
    model.SetCurrentTime(0.25f, 0.29f, false);
    model.EndTimeDrag();
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_FALSE(model.IsTimeDragRunning());
    // A typed time afterwards is an undoable command, not a broadcast.
    EXPECT_EQ(model.SetCurrentTime(2.0f, 2.04f, false), MvTimelineTimeTell::Command);
    EXPECT_EQ(engine.lines, Lines({"currentTime -new 2.000000"}));
}

TEST_F(NewTimelineModelTest, ScrubSnippetLengthAndRate)
{
    EXPECT_EQ(MvNewTimelineModel::ScrubLength(0.01f), 0.2f);
    EXPECT_EQ(MvNewTimelineModel::ScrubLength(0.5f), 0.5f);
    // With 10 as the second argument, each 0.1 moved adds a level, from 1 up to 6. The sign does
    // not count: -0.25 holds two full steps and gives level 3. A value right on a step, such as
    // 0.3, already has the higher level.
    const struct
    {
        float moved;
        int32_t level;
    } cases[] = {{0.0f, 1}, {0.09f, 1}, {0.1f, 2}, {-0.25f, 3}, {0.3f, 4}, {0.45f, 5}, {0.5f, 6}, {7.0f, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(MvNewTimelineModel::ScrubRateLevel(c.moved, 10.0f), c.level) << c.moved;
    EXPECT_EQ(MvNewTimelineModel::ScrubRateLevel(5.0f, 0.0f), 1);
}

TEST_F(NewTimelineModelTest, AnimationSpanTakesZeroAndThePhonemes)
{
    MvAnim anim;
    MvAnimCurve curve;
    curve.SetName("open");
    curve.InsertKey(MvAnimKey(0.5f, 0.0f, 0.0f, 0.0f));
    curve.InsertKey(MvAnimKey(2.0f, 1.0f, 0.0f, 0.0f));
    anim.AddAnimCurve(curve);
    anim.FindBounds();
    // The first key is at 0.5 s, yet the span starts at 0.
    EXPECT_EQ(MvNewTimelineModel::AnimationSpan(anim), MvRange(0.0f, 2.0f));
    anim.GetPhonWordList().AppendPhoneme(MvPhoneme(1), 0.0f, 1.0f);
    anim.GetPhonWordList().AppendPhoneme(MvPhoneme(2), 1.0f, 2.75f);
    EXPECT_EQ(MvNewTimelineModel::AnimationSpan(anim), MvRange(0.0f, 2.75f));
    anim.GetAnimCurve(0).InsertKey(MvAnimKey(-0.5f, 0.0f, 0.0f, 0.0f));
    anim.FindBounds();
    // Zero is included in the span but is no floor: a key at -0.5 s pulls the start below it.
    EXPECT_EQ(MvNewTimelineModel::AnimationSpan(anim).min, -0.5f);
}

// The result tells whether the visible range moved, not the extent: the first row shrinks the
// extent from 0 to 10 down to 0 to 4 and still answers false. A maximum not above the minimum
// becomes the minimum plus 1. A view wholly past the new end, as 5 to 6 against 0 to 2, ends at 2
// and starts one second earlier.
TEST_F(NewTimelineModelTest, SetExtentPullsTheVisibleRangeIn)
{
    const struct
    {
        const char* name;
        MvRange visible;
        float min, max;
        MvRange extent, expectedVisible;
        bool changed;
    } cases[] = {
        {"inside: untouched", {1, 2}, 0, 4, {0, 4}, {1, 2}, false},
        {"maximum typed below the visible maximum", {1, 3}, 0, 2.5f, {0, 2.5f}, {1, 2.5f}, true},
        {"minimum above the visible minimum", {1, 3}, 1.5f, 4, {1.5f, 4}, {1.5f, 3}, true},
        {"maximum not above the minimum", {1, 3}, 2, 2, {2, 3}, {2, 3}, true},
        {"extent below the whole visible range", {5, 6}, 0, 2, {0, 2}, {1, 2}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MvNewTimelineModel m;
        m.ResetRanges(MvRange(0, 10));
        m.SetVisibleRange(c.visible.min, c.visible.max);
        EXPECT_EQ(m.SetExtent(c.min, c.max), c.changed);
        EXPECT_EQ(m.GetExtent(), c.extent);
        EXPECT_EQ(m.GetVisible(), c.expectedVisible);
    }
}

// A maximum at or below the minimum becomes the minimum plus 1, so 2, 1 gives 2 to 3; one that is
// above it but too close moves to 0.01 away. Here the visible range wins over the extent and
// widens it, where SetExtent cuts the visible range.
TEST_F(NewTimelineModelTest, SetVisibleRangeKeepsASpanAndGrowsTheExtent)
{
    const struct
    {
        const char* name;
        float min, max;
        MvRange visible, extent;
    } cases[] = {
        {"inside", 1, 2, {1, 2}, {0, 4}},
        {"maximum not above the minimum", 2, 1, {2, 3}, {0, 4}},
        {"0.01 s is the smallest span", 1, 1.001f, {1, 1.01f}, {0, 4}},
        {"beyond the extent grows it", -1, 5, {-1, 5}, {-1, 5}},
        {"10,000 s", 0, 10000, {0, 10000}, {0, 10000}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MvNewTimelineModel m;
        m.ResetRanges(MvRange(0, 4));
        m.SetVisibleRange(c.min, c.max);
        EXPECT_EQ(m.GetVisible(), c.visible);
        EXPECT_EQ(m.GetExtent(), c.extent);
    }
    MvNewTimelineModel unset;
    unset.SetVisibleRange(1, 2);
    EXPECT_EQ(unset.GetExtent(), MvRange(1, 2));
}

// The proposal is corrected in place, against an extent of 0 to 10 and a view of 2 to 4. An end
// outside the extent is pulled back to it, and the other end may not cut into the view: rule 3
// turns -1 to 3 into 0 to 4 because 3 falls short of the visible 4, while rule 4 keeps its 6.
// Rules 5 and 6 mirror this with the visible start.
TEST_F(NewTimelineModelTest, PendingChangesStayInTheExtent)
{
    const struct
    {
        const char* rule;
        float min, max;
        float expectedMin, expectedMax;
    } cases[] = {
        {"1 at least 0.01 s", 1, 1, 1, 1.01f},
        {"2 over both ends", -1, 11, 0, 10},
        {"3 before the start, ending before the visible end", -1, 3, 0, 4},
        {"4 before the start, ending after the visible end", -1, 6, 0, 6},
        {"5 after the end, starting after the visible start", 3, 12, 2, 10},
        {"6 after the end, starting before the visible start", 1, 12, 1, 10},
        {"7 inside", 1, 9, 1, 9},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rule);
        MvNewTimelineModel m;
        m.ResetRanges(MvRange(0, 10));
        m.SetVisibleRange(2, 4);
        float min = c.min;
        float max = c.max;
        m.VerifyPendingTimeChange(min, max);
        EXPECT_FLOAT_EQ(min, c.expectedMin);
        EXPECT_FLOAT_EQ(max, c.expectedMax);
    }
    // Unset ranges leave a proposal alone.
    MvNewTimelineModel empty;
    float min = 3;
    float max = 5;
    empty.VerifyPendingTimeChange(min, max);
    EXPECT_EQ(min, 3);
    EXPECT_EQ(max, 5);
}

// The calls build on one model, so their order matters. True means the view was reset, but false
// does not mean that nothing changed: the last call answers false and still widens the extent.
TEST_F(NewTimelineModelTest, FittingChangedBoundsResetsOnlyAWholeView)
{
    MvNewTimelineModel m;
    EXPECT_TRUE(m.FitRanges(MvRange(0, 2)));  // nothing set yet
    EXPECT_EQ(m.GetVisible(), MvRange(0, 2));
    EXPECT_TRUE(m.FitRanges(MvRange(0, 3)));  // whole extent shown, covered
    EXPECT_EQ(m.GetVisible(), MvRange(0, 3));
    EXPECT_FALSE(m.FitRanges(MvRange(0.5f, 2)));  // does not cover: extent stays
    EXPECT_EQ(m.GetExtent(), MvRange(0, 3));
    m.SetVisibleRange(1, 2);
    EXPECT_FALSE(m.FitRanges(MvRange(-1, 5)));  // zoomed in: the extent grows
    EXPECT_EQ(m.GetExtent(), MvRange(-1, 5));
    EXPECT_EQ(m.GetVisible(), MvRange(1, 2));
}

// A value between two entries takes the lower one, so 1.49 shares index 2 with 1.0, and values
// beyond the list go to its ends. Comparisons with a NaN are false, so it needs a defined result
// too, index 0.
TEST_F(NewTimelineModelTest, SpeedEntryIsTheLargestNotAboveTheValue)
{
    const struct
    {
        float value;
        int32_t index;
    } cases[] = {{1.2f, 2}, {0.3f, 0}, {2.0f, 4}, {0.75f, 1}, {1.0f, 2}, {1.49f, 2}, {9.0f, 4}, {-1.0f, 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MvNewTimelineModel::SpeedIndexFor(c.value), c.index) << c.value;
}

TEST_F(NewTimelineModelTest, PreviewSettingsShowTheStripOnlyForAListedName)
{
    MvPreviewAnimationSettings settings;
    settings.SetAnimName(MvString("wave"));
    settings.SetStart(0.5f);
    settings.SetLength(0.0f);
    settings.SetLoop(true);
    // The asset's length stands in for the zero length in the settings, which is why 1.25 is read
    // back below.
    const float assetLength = 1.25f;
    EXPECT_TRUE(model.ApplyPreviewSettings(settings, true, &assetLength));
    EXPECT_TRUE(model.IsPreviewShown());
    EXPECT_EQ(model.GetMainHeight(), 45);
    EXPECT_EQ(model.GetBestHeight(), 85);
    EXPECT_EQ(model.GetPreviewSettings().GetLength(), 1.25f);
    EXPECT_EQ(model.GetPreviewSettings().GetStart(), 0.5f);

    // A name the choice does not list hides the strip and forgets the rest.
    EXPECT_FALSE(model.ApplyPreviewSettings(settings, false, &assetLength));
    EXPECT_FALSE(model.IsPreviewShown());
    EXPECT_EQ(model.GetMainHeight(), 30);
    EXPECT_EQ(model.GetBestHeight(), 70);
    EXPECT_TRUE(model.GetPreviewSettings().GetAnimName().IsEmpty());
    EXPECT_FALSE(model.GetPreviewSettings().GetLoop());
    EXPECT_EQ(model.GetPreviewSettings().GetStart(), 0.0f);
}

TEST_F(NewTimelineModelTest, PreviewOfNoLengthIsDrawnOneFrameLong)
{
    MvPreviewAnimationSettings settings;
    settings.SetAnimName(MvString("wave"));
    model.ApplyPreviewSettings(settings, true, nullptr);
    // Neither the settings nor an asset gives a length here, so one frame at 25 a second is drawn:
    // 1 / 25 = 0.04 s.
    EXPECT_FLOAT_EQ(model.PreviewDrawLength(25.0f), 0.04f);
    settings.SetLength(2.0f);
    model.ApplyPreviewSettings(settings, true, nullptr);
    EXPECT_EQ(model.PreviewDrawLength(25.0f), 2.0f);
}

TEST_F(NewTimelineModelTest, LoopMarksRepeatInsideTheVisibleRange)
{
    const struct
    {
        const char* name;
        float start, length;
        MvRange visible;
        std::vector<float> marks;
    } cases[] = {
        {"from a visible start", 0.5f, 1.0f, {0, 3}, {1.5f, 2.5f}},
        {"from a start before the view", -0.3f, 1.0f, {1, 3.5f}, {1.7f, 2.7f}},
        {"length 0 never advances: no marks", 0.5f, 0.0f, {0, 3}, {}},
        {"negative length: no marks", 0.5f, -1.0f, {0, 3}, {}},
        {"unset visible range", 0.5f, 1.0f, MvRange::Unset(), {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The stale 99 must be gone afterwards: the function replaces the list and does not append
        // to it.
        std::vector<float> marks{99.0f};
        MvNewTimelineModel::PreviewLoopMarks(c.start, c.length, c.visible, marks);
        ASSERT_EQ(marks.size(), c.marks.size());
        for (size_t i = 0; i < marks.size(); ++i)
            EXPECT_NEAR(marks[i], c.marks[i], 1e-5f);
    }
    // A length below the float step at the view's times stops at once.
    std::vector<float> marks;
    // Near 5000 neighbouring floats are about 0.0005 apart, so adding 1e-9 changes nothing, and a
    // loop that waits for the time to advance would not end.
    MvNewTimelineModel::PreviewLoopMarks(0.0f, 1e-9f, MvRange(5000.0f, 9000.0f), marks);
    EXPECT_LE(marks.size(), 1u);
}

}  // namespace
