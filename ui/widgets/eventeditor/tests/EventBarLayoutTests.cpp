// The lanes of one row's bars: the sweep against the pairwise layout it
// replaced, on a table of rows, and that no two bars of a lane ever meet.
// The runtime (for interned names) is started by the core's tests' global
// environment in the same program.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "runtime/animation/MvChildEvent.h"
#include "ui/widgets/eventeditor/MvEventBarLayout.h"

using namespace KelbruEnt::Mien;

namespace {

// Builds rows of child events from plain start and duration pairs, lays them out with
// MvLayoutEventBars and compares lanes and rectangles with slower checks that look at pairs of
// bars or at the whole row. Events makes the events, OneRow puts them as bars into a one-row
// model, and the tests then read the placed bars back. OneRow hands AddBar the address of an
// element, so a test keeps the event vector in a named local for as long as it uses the model.
// Pans go through MvShiftEventBars, after which positions are read with Place.
constexpr int kTrackTop = 40;

struct Span
{
    // Both are in seconds. A negative duration gives a reversed bar, whose end lies left of its
    // start.
    float start, duration;
};

// 100 pixels a second; no animation, so a duration scale is seconds.
int TimeToX(float time)
{
    // The cast truncates toward zero, so 1.5 s gives 150. Both layouts are given this same
    // function, so rounding cannot make them differ.
    return static_cast<int>(time * 100.0f);
}

std::vector<MvChildEvent> Events(const std::vector<Span>& spans)
{
    std::vector<MvChildEvent> events;
    for (const Span& s : spans)
    {
        MvChildEvent event("Gestures", "Nod");
        // Minimum and maximum are equal, so a bar has a single start and a single end. The
        // blend-out of -1 leaves that position unset, which the shift test relies on.
        event.SetStartRange(s.start, s.start);
        event.SetDurationRange(s.duration, s.duration);
        event.SetBlendOutRange(-1.0f, -1.0f);
        events.push_back(event);
    }
    return events;
}

MvEventTrackModel OneRow(const std::vector<MvChildEvent>& events)
{
    MvEventTrackModel model;
    // The names match those that Events gives its events, so the bars belong in this one row.
    model.AddRow("Gestures", "Nod");
    for (const MvChildEvent& event : events)
        model.AddBar(&event);
    return model;
}

// The layout as it was: bars in order of left edge (equal edges in row
// order), then two passes over every pair, a bar meeting an earlier one
// going one lane below it.
void PairwiseLayout(MvEventTrackModel& model)
{
    // Lane zero is found with the same track top and the same 0 that the sweep receives, which
    // makes the y values of both layouts comparable.
    const int top = MvEventLaneZeroTop(model, 0, 0, kTrackTop, 0);
    MvEventAnimRow& row = model.GetGroupRow(0).animRows[0];
    // These point into row.bars, which is not resized below, so sorting the pointers leaves the
    // bars themselves in row order for the comparison.
    std::vector<MvEventBar*> ordered;
    for (MvEventBar& bar : row.bars)
    {
        MvLayoutEventBar(bar, top, row, MvEventViewMode::Template, TimeToX);
        // The search reads rect.x, so the bar has to be laid out first. An upper bound inserts
        // after equal edges, which is what keeps them in row order.
        const auto at = std::upper_bound(ordered.begin(), ordered.end(), bar.laidOut.rect.x,
                                         [](int x, const MvEventBar* other) { return x < other->laidOut.rect.x; });
        ordered.insert(at, &bar);
    }
    // One pass is not enough, because a bar pushed down can land on one it was already compared
    // with. For bars at 0-10, 5-30, 15-20 and 18-25, the first pass gives lanes 0, 1, 0 and 1. The
    // second finds the last bar meeting the second one in lane 1 and moves it to lane 2.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t q = 0; q < ordered.size(); ++q)
            for (size_t p = q + 1; p < ordered.size(); ++p)
                if (ordered[q]->laidOut.rect.Intersects(ordered[p]->laidOut.rect))
                {
                    ordered[p]->lane = ordered[q]->lane + 1;
                    ordered[p]->laidOut.rect.y = top + kMvEventLaneHeight * ordered[p]->lane;
                }
}

TEST(EventBarLayout, SweepGivesThePairwiseLanes)
{
    const struct
    {
        const char* name;
        std::vector<Span> spans;
    } cases[] = {
        {"apart", {{0.0f, 1.0f}, {2.0f, 1.0f}, {4.0f, 0.5f}}},
        {"touching edges share a pixel", {{0.0f, 1.0f}, {1.0f, 1.0f}}},
        {"a chain of overlaps", {{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}, {1.5f, 1.0f}, {2.6f, 1.0f}}},
        {"equal starts", {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.2f}, {0.0f, 3.0f}}},
        {"zero lengths widened", {{0.0f, 0.0f}, {0.05f, 0.0f}, {0.2f, 0.0f}, {0.2f, 0.0f}}},
        {"nested", {{0.0f, 5.0f}, {1.0f, 1.0f}, {3.0f, 1.0f}, {1.5f, 2.0f}}},
        {"out of order in the row", {{2.0f, 1.0f}, {0.0f, 3.0f}, {1.0f, 0.5f}, {2.5f, 0.1f}}},
        {"a lane freed below a busy one", {{0.0f, 0.1f}, {0.05f, 0.25f}, {0.15f, 0.05f}, {0.18f, 0.07f}}},
        {"reversed", {{1.0f, -0.5f}, {0.4f, 0.3f}, {1.2f, 0.5f}}},
        {"one bar", {{0.3f, 0.3f}}},
        {"none", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<MvChildEvent> events = Events(c.spans);
        MvEventTrackModel sweep = OneRow(events);
        // Two models over the same events, so that neither layout sees lanes or rectangles written
        // by the other.
        MvEventTrackModel pairwise = OneRow(events);
        MvLayoutEventBars(sweep, kTrackTop, 0, MvEventViewMode::Template, TimeToX);
        PairwiseLayout(pairwise);
        const auto& got = sweep.GetGroupRow(0).animRows[0].bars;
        const auto& want = pairwise.GetGroupRow(0).animRows[0].bars;
        // The loop below indexes both vectors with one counter, so a difference in size has to
        // stop the test here.
        ASSERT_EQ(got.size(), want.size());
        for (size_t k = 0; k < got.size(); ++k)
        {
            SCOPED_TRACE(k);
            EXPECT_EQ(got[k].lane, want[k].lane);
            EXPECT_EQ(got[k].laidOut.rect.x, want[k].laidOut.rect.x);
            EXPECT_EQ(got[k].laidOut.rect.y, want[k].laidOut.rect.y);
            EXPECT_EQ(got[k].laidOut.rect.width, want[k].laidOut.rect.width);
        }
        // The row's height comes from its deepest lane, kept by the layout
        // and dropped with its bars.
        int deepest = 0;
        // The expected depth is taken from the pairwise lanes, not from the sweep that is being
        // tested. An empty row leaves it at 0, which still gives the height of one lane.
        for (const MvEventBar& bar : want)
            deepest = std::max(deepest, bar.lane);
        const MvEventAnimRow& row = sweep.GetGroupRow(0).animRows[0];
        EXPECT_EQ(row.deepestLane, deepest);
        // With a deepest lane of 2, a label line of 12 and lanes of 14 pixels this is 28 + 12 + 14
        // = 54.
        EXPECT_EQ(row.GetHeight(12), kMvEventLaneHeight * deepest + 12 + kMvEventLaneHeight);
        sweep.ClearBars();
        EXPECT_EQ(sweep.GetGroupRow(0).animRows[0].GetHeight(12), 12 + kMvEventLaneHeight);
    }
}

TEST(EventBarLayout, BarsOfOneLaneNeverMeetAndTakeTheLowestFreeLane)
{
    // A fixed seed repeats the same rows at each run. 300 bars of one second on average over 20 s
    // put about 15 on top of each other at a time.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> start(0.0f, 20.0f), length(0.0f, 2.0f);
    for (int round = 0; round < 20; ++round)
    {
        std::vector<Span> spans(300);
        for (Span& s : spans)
            s = {start(random), length(random)};
        const std::vector<MvChildEvent> events = Events(spans);
        MvEventTrackModel model = OneRow(events);
        MvLayoutEventBars(model, kTrackTop, 0, MvEventViewMode::Template, TimeToX);
        const auto& bars = model.GetGroupRow(0).animRows[0].bars;
        for (size_t p = 0; p < bars.size(); ++p)
        {
            // Indexed by lane: n bars need at most n lanes, so a lane number fits.
            std::vector<bool> taken(bars.size() + 1, false);
            for (size_t q = 0; q < bars.size(); ++q)
            {
                // Across lanes the rectangles lie apart: compare the spans.
                if (q == p || bars[q].laidOut.rect.x > bars[p].laidOut.rect.Right() || bars[p].laidOut.rect.x > bars[q].laidOut.rect.Right())
                    continue;
                ASSERT_NE(bars[q].lane, bars[p].lane) << "round " << round << ", bars " << p << " and " << q;
                // The lanes below p's are held by bars that start before it.
                const bool earlier = bars[q].laidOut.rect.x < bars[p].laidOut.rect.x || (bars[q].laidOut.rect.x == bars[p].laidOut.rect.x && q < p);
                // Equal left edges are ordered by row position, as in the layout. A later bar must
                // not count here, since it could not have kept p out of a lane.
                if (earlier)
                    taken[static_cast<size_t>(bars[q].lane)] = true;
            }
            // A bar in lane 2 needs earlier bars that meet it in both lane 0 and lane 1. A gap
            // would mean it was put lower than necessary.
            for (int lane = 0; lane < bars[p].lane; ++lane)
                ASSERT_TRUE(taken[static_cast<size_t>(lane)]) << "round " << round << ", bar " << p;
        }
    }
}

// The bars a span of pixels finds by binary search are those a look at
// every bar finds, in row order, before and after pans.
TEST(EventBarLayout, BarsMeetingASpanAreThoseEveryBarWouldGive)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<float> start(0.0f, 30.0f), length(0.0f, 3.0f);
    std::uniform_int_distribution<int> edge(-200, 3200), shift(-500, 500);
    for (int round = 0; round < 10; ++round)
    {
        std::vector<Span> spans(200);
        for (Span& s : spans)
            s = {start(random), length(random)};
        // Long ones, reversed ones and instants among them.
        spans[3] = {1.0f, 20.0f};
        spans[5] = {12.0f, -2.0f};
        spans[7] = {8.0f, 0.0f};
        const std::vector<MvChildEvent> events = Events(spans);
        MvEventTrackModel model = OneRow(events);
        MvLayoutEventBars(model, kTrackTop, 0, MvEventViewMode::Template, TimeToX);
        const MvEventAnimRow& row = model.GetGroupRow(0).animRows[0];
        for (int pan = 0; pan < 3; ++pan)
        {
            for (int query = 0; query < 20; ++query)
            {
                int left = edge(random), right = edge(random);
                // Every fifth query is a span one pixel wide. The other edges are drawn
                // independently, hence the swap below.
                if (query % 5 == 0)
                    right = left;
                if (right < left)
                    std::swap(left, right);
                std::vector<uint32_t> expected;
                for (size_t k = 0; k < row.bars.size(); ++k)
                {
                    const MvEventRect rect = model.Place(row.bars[k]).rect;
                    // Both ends are inclusive, so a bar whose right edge is exactly the span's
                    // left pixel is expected.
                    if (rect.x <= right && rect.Right() >= left)
                        expected.push_back(static_cast<uint32_t>(k));
                }
                std::vector<uint32_t> found;
                model.BarsMeeting(row, left, right, found);
                ASSERT_EQ(found, expected) << "round " << round << ", pan " << pan << ", " << left << " to " << right;
            }
            // The shift comes after the queries: the first round checks the fresh layout and the
            // next two check shifts that add up.
            MvShiftEventBars(model, shift(random), 0);
        }
    }
}

TEST(EventBarLayout, AShiftMovesEveryPositionButAMissingBlendOut)
{
    std::vector<MvChildEvent> events = Events({{0.5f, 1.0f}, {0.6f, 1.0f}});
    events[1].SetBlendOutRange(0.2f, 0.3f);
    MvEventTrackModel model = OneRow(events);
    MvLayoutEventBars(model, kTrackTop, 0, MvEventViewMode::Template, TimeToX);
    // A copy, since the model's own bars are shifted and laid out again below.
    const std::vector<MvEventBar> before = model.GetGroupRow(0).animRows[0].bars;
    MvShiftEventBars(model, -30, 7);
    MvShiftEventBars(model, 5, 0);
    const auto& after = model.GetGroupRow(0).animRows[0].bars;
    for (size_t k = 0; k < after.size(); ++k)
    {
        SCOPED_TRACE(k);
        // Straight after a layout the view shift is zero, so laidOut is the screen position. After
        // the shifts the position has to come from Place. The two shifts add up to -30 + 5 = -25
        // across and 7 + 0 = 7 down.
        const MvEventBarPlace was = before[k].laidOut;
        const MvEventBarPlace now = model.Place(after[k]);
        EXPECT_EQ(after[k].lane, before[k].lane);
        EXPECT_EQ(now.rect.x, was.rect.x - 25);
        EXPECT_EQ(now.rect.y, was.rect.y + 7);
        EXPECT_EQ(now.rect.width, was.rect.width);
        EXPECT_EQ(now.minStartX, was.minStartX - 25);
        EXPECT_EQ(now.latestEndX, was.latestEndX - 25);
    }
    // -1 marks a missing blend-out and is no pixel, so it must not turn into -26.
    EXPECT_EQ(model.Place(after[0]).firstBlendOutStartX, -1);
    EXPECT_EQ(model.Place(after[1]).firstBlendOutStartX, before[1].laidOut.firstBlendOutStartX - 25);
    // A layout starts again from the screen's pixels.
    MvLayoutEventBars(model, kTrackTop, 0, MvEventViewMode::Template, TimeToX);
    EXPECT_EQ(model.Place(after[0]).rect.x, before[0].laidOut.rect.x);
}

}  // namespace
