// The event editor's decisions without a window: rows, lanes and bars from
// a real actor's template and take, the tools' command lines, the enable
// rules and the pointer gestures, over a linear time axis and a recorder
// of the command lines.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "ui/widgets/eventeditor/MvEventEditArguments.h"
#include "ui/widgets/eventeditor/MvEventEditorCore.h"
#include "ui/widgets/eventeditor/MvEventPanelModel.h"

using namespace KelbruEnt::Mien;

namespace {

// Drives an MvEventEditorCore with pointer events, data notifications and tool calls, then checks
// its rows, bars, selection and drag mode and the command lines it issues. FakeServices stands
// between the core and the world: it maps pixels to times, answers questions about the actor and
// records the lines without running them. The EventEditor fixture builds an actor with four events
// for each test, laid out at 400 pixels a second. The last tests call the region, argument and
// panel functions directly, without a core.
constexpr int kLine = 15;

// Time group 0 shows [min, max] over the area; snapping to 1/30 s when on.
class FakeServices : public MvEventEditorServices
{
public:
    // The line is recorded and not run, so a committed drag leaves the template's events as they
    // were. Tests clear the list between steps to see just the lines of the next one.
    void Execute(const std::string& line) override { lines.push_back(line); }
    float CoordToTime(int x, const MvEventRect& area) override
    {
        // An area without width gives the range's start, which avoids a division by zero.
        return area.width <= 0 ? min : min + float(x - area.x) / float(area.width) * (max - min);
    }
    int TimeToCoord(float time, const MvEventRect& area) override
    {
        // Truncates toward zero. With [0, 2] over 800 pixels, 0.2 s gives 80 and 1.2 s gives 480.
        return area.x + int(area.width * ((time - min) / (max - min)));
    }
    void GetTimeRange(float& lo, float& hi) override { lo = min, hi = max; }
    bool SetTimeRange(float lo, float hi) override
    {
        // Written as a negated condition so that a NaN span is refused too. A refusal leaves min
        // and max untouched, which the wheel test checks.
        if (!(hi - lo > 0.01f && hi - lo < 10000.0f))
            return false;
        min = lo, max = hi;
        return true;
    }
    // Times come back unchanged, so the expected lines follow from the pixels alone: a drag of 40
    // pixels is exactly 0.1 s.
    float SnapTime(float time) override { return time; }
    void BroadcastTime(float time) override { broadcast.push_back(time); }
    // The actor pointer is null until the fixture sets it, so it has to be set before the core
    // asks about groups.
    bool HasAnimGroup(const MvName& group) override { return actor->FindAnimGroup(group) != -1; }
    bool HasAnim(const MvName& group, const MvName& anim) override { return actor->GetAnim(group, anim) != nullptr; }
    bool AskCreateMissingAnimation() override
    {
        // Counted so that a test can tell that the question was asked, whichever answer it has
        // chosen.
        ++questions;
        return answerYes;
    }
    bool ClipboardHasEvents() override { return clipboard; }

    MvActor* actor = nullptr;
    float min = 0.0f, max = 2.0f;
    std::vector<std::string> lines;
    std::vector<float> broadcast;
    int questions = 0;
    bool answerYes = true;
    bool clipboard = false;
};

MvChildEvent Event(const char* group, const char* anim, float start, float duration = 1.0f)
{
    MvChildEvent event(group, anim);
    // Equal bounds put the minimum and maximum handles of a bar on the same pixel. Tests that need
    // them apart widen a range themselves.
    event.SetStartRange(start, start);
    event.SetDurationRange(duration, duration);
    event.SetMagnitudeRange(1.0f, 1.0f);
    event.SetBlendOutRange(-1.0f, -1.0f);
    return event;
}

// Names are interned by the runtime.
class Runtime : public ::testing::Environment
{
public:
    void SetUp() override { MvSDKStartup(&log, 2); }
    void TearDown() override { MvSDKShutdown(); }
    // A member, so the listener is alive from startup until after shutdown.
    MvTesting::MvCaptureListener log;
};
// Registered while globals are initialised, so it is in place before the tests run. GoogleTest
// takes ownership of the object, so nothing here deletes it.
const auto* const kRuntime = ::testing::AddGlobalTestEnvironment(new Runtime);

class EventEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The group Missing is left out on purpose: the event lost refers to it and gives the row
        // of a group that is not found.
        for (const char* group : {"Speech", "Gestures", "Face"})
            actor.AddAnimGroup(group);
        for (auto [group, name] : {std::pair{"Speech", "Talk"}, {"Gestures", "Nod"}, {"Gestures", "Blink"},
                                   {"Face", "Smile"}})
        {
            MvAnim anim;
            anim.SetName(name);
            actor.AddAnim(group, anim);
        }
        services.actor = &actor;
        // AddAnim is given a local, so the animation that the tests change is fetched from the
        // actor.
        talk = actor.GetAnim("Speech", "Talk");
        MvEventTemplate& events = talk->GetEventTemplate();
        // The order of these calls decides the rows: Gestures with Nod and Blink, then Face, then
        // Missing. Lost starts earliest, at 0.1 s, yet comes last because it is added last.
        nod = events.AddEvent(Event("Gestures", "Nod", 0.2f));
        smile = events.AddEvent(Event("Face", "Smile", 0.5f));
        blink = events.AddEvent(Event("Gestures", "Blink", 1.0f));
        lost = events.AddEvent(Event("Missing", "Thing", 0.1f));
        core.SetActor(&actor);
        // 800 wide: 400 pixels a second over [0, 2].
        core.SetClientSize(800, 600);
        core.SetAnimation("Speech", talk, true);
    }

    // The reference points into the model's vectors, so fetch the bar again after a rebuild and do
    // not hold on to it.
    const MvEventBar& Bar(int group, int row, int bar = 0)
    {
        return core.GetModel().GetGroupRow(group).animRows[size_t(row)].bars[size_t(bar)];
    }
    // Where the bar lies on screen.
    MvEventBarPlace Place(int group, int row, int bar = 0)
    {
        return core.GetModel().Place(Bar(group, row, bar));
    }
    // The middle of a bar, where the body is.
    MvEventPointer Middle(const MvEventBar& bar, bool ctrl = false)
    {
        const MvEventBarPlace place = core.GetModel().Place(bar);
        // Halfway between the latest start and the earliest end, clear of the handles: for Nod (80
        // + 480) / 2 = 280. Five pixels down is still inside the 11-pixel height of a bar.
        return {(place.maxStartX + place.earliestEndX) / 2, place.rect.y + 5, ctrl};
    }
    void Click(const MvEventPointer& p)
    {
        // The motion comes first, as when a pointer arrives slowly. Press and release share one
        // point, so this selects without dragging.
        core.Motion(p);
        core.LeftDown(p);
        core.LeftUp(p);
    }

    MvActor actor;
    MvAnim* talk = nullptr;
    int32_t nod = 0, smile = 0, blink = 0, lost = 0;
    // Members are built in order of declaration and destroyed in reverse. The core is constructed
    // from the services, so they must stay above it.
    FakeServices services;
    MvEventEditorCore core{services, kLine};
};

TEST_F(EventEditor, RowsInFirstSeenOrderWithMissingGroupsAndAnimations)
{
    const MvEventTrackModel& model = core.GetModel();
    ASSERT_EQ(model.GetNumGroupRows(), 3);
    EXPECT_STREQ(model.GetGroupRow(0).name.GetAsCstr(), "Gestures");
    EXPECT_STREQ(model.GetGroupRow(1).name.GetAsCstr(), "Face");
    EXPECT_STREQ(model.GetGroupRow(2).name.GetAsCstr(), "Missing");
    ASSERT_EQ(model.GetGroupRow(0).animRows.size(), 2u);
    EXPECT_STREQ(model.GetGroupRow(0).animRows[1].name.GetAsCstr(), "Blink");
    EXPECT_TRUE(model.GetGroupRow(0).found);
    EXPECT_FALSE(model.GetGroupRow(2).found);
    EXPECT_EQ(model.GetGroupRow(2).animRows[0].anim, nullptr);
    // A missing animation lasts 0 to 1 s.
    EXPECT_FLOAT_EQ(model.GetGroupRow(2).animRows[0].GetAnimEndTime(), 1.0f);
    // The header takes 18 pixels and each of the two rows a label line of 15 plus one lane of 14:
    // 18 + 2 * 29 = 76.
    EXPECT_EQ(model.GetGroupRow(0).GetHeight(kLine), 18 + 2 * (kLine + 14));
    // Three headers and four rows: 54 + 116 = 170.
    EXPECT_EQ(model.GetTotalHeight(), 18 * 3 + 4 * (kLine + 14));
    EXPECT_EQ(core.GetAnimName(), "Talk");

    // With no animation the rows go as well, and the name becomes a fixed text.
    core.SetAnimation("", nullptr, true);
    EXPECT_EQ(core.GetAnimName(), kMvNoAnimSelectedText);
    EXPECT_EQ(core.GetModel().GetNumGroupRows(), 0);
}

TEST_F(EventEditor, BarGeometryLanesAndMinimumWidth)
{
    const MvEventBarPlace nodBar = Place(0, 0);
    // Lane-0 top: track top + header + label line.
    const int top = core.GetRegions().trackArea.y + 18 + kLine;
    // The track area starts at y 47, so lane zero begins at 47 + 18 + 15 = 80 and the bar one
    // pixel below it.
    EXPECT_EQ(nodBar.rect.y, top + 1);
    EXPECT_EQ(nodBar.rect.height, 11);
    // At 400 pixels a second Nod's 0.2 s is 80 and its end at 1.2 s is 480. Its unset blend-out
    // stays at -1.
    EXPECT_EQ(nodBar.minStartX, 80);
    EXPECT_EQ(nodBar.earliestEndX, 480);
    EXPECT_EQ(nodBar.firstBlendOutStartX, -1);

    // A second Nod overlapping the first goes one lane down; the row grows.
    talk->GetEventTemplate().AddEvent(Event("Gestures", "Nod", 0.4f));
    // A tiny event is widened to 10 pixels, to the left when reversed.
    talk->GetEventTemplate().AddEvent(Event("Face", "Smile", 1.9f, 0.001f));
    talk->GetEventTemplate().AddEvent(Event("Face", "Smile", 1.5f, -0.001f));
    // True asks for the rebuild at once. With false it waits for RebuildIfPending, and the new
    // bars would not be there yet.
    core.OnDataChanged(0x80, true);
    // The second Nod covers 160 to 560 and the first 80 to 480, so they cannot share a lane.
    EXPECT_EQ(Bar(0, 0, 1).lane, 1);
    EXPECT_EQ(Place(0, 0, 1).rect.y, top + 14);
    EXPECT_EQ(core.GetModel().GetGroupRow(0).animRows[0].GetHeight(kLine), 14 + kLine + 14);
    const MvEventBarPlace tiny = Place(1, 0, 1);
    // 0.001 s is less than half a pixel at this scale, so the width seen here comes from the
    // widening alone.
    EXPECT_EQ(tiny.earliestEndX - tiny.maxStartX, 10);
    const MvEventBarPlace reversed = Place(1, 0, 2);
    EXPECT_TRUE(Bar(1, 0, 2).reversed);
    // The end of a reversed bar lies left of its start, so the difference is taken the other way
    // round.
    EXPECT_EQ(reversed.maxStartX - reversed.earliestEndX, 10);
}

// The column a current-time line repaints, widened to the bars it lights
// and kept over the rows: a time far off the view sits at an end of the int
// range, where the old column's end overflowed.
TEST_F(EventEditor, TimeLineAreaStaysOverTheRows)
{
    const MvEventRect rows = core.GetRegions().refreshArea;
    // The expected columns below are written for rows that start at 0 and are 800 wide, so this is
    // checked first.
    ASSERT_EQ(rows.x, 0);
    ASSERT_EQ(rows.width, 800);
    const struct
    {
        // The line takes one pixel either side, clipped to the rows: 20 gives 19 to 21, 0 loses
        // the column at -1 and 800 keeps just 799. At 790 the line lies on Blink, so the area
        // grows to 398 up to 800, which is 402 wide.
        const char* name;
        int lineX;
        int x, width;  // width 0: nothing to repaint
    } cases[] = {
        {"over no bar", 20, 19, 3},
        {"at the left edge", 0, 0, 2},
        // Blink spans 400 to 800: its outline and the rows' right end.
        {"on a bar reaching the right edge", 790, 398, 402},
        {"just past the right edge", 800, 799, 1},
        {"off the right", 805, 0, 0},
        {"off the left", -5, 0, 0},
        {"at the int range's end", std::numeric_limits<int>::max(), 0, 0},
        {"at the int range's start", std::numeric_limits<int>::min(), 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MvEventRect area = core.GetTimeLineArea(c.lineX);
        EXPECT_EQ(area.y, rows.y);
        EXPECT_EQ(area.height, rows.height);
        EXPECT_EQ(area.width, c.width);
        // With nothing to repaint the exact x does not matter, but the checks below still hold it
        // within the rows.
        if (c.width > 0)
        {
            EXPECT_EQ(area.x, c.x);
        }
        EXPECT_GE(area.x, rows.x);
        // Added up in 64 bits, so that the check cannot overflow on the values it is meant to
        // catch.
        EXPECT_LE(int64_t{area.x} + area.width, int64_t{rows.x} + rows.width);
    }
    // Panned either way, a line at an end of the int range is taken back
    // by the shift without wrapping.
    for (const float by : {0.5f, -1.0f})
    {
        SCOPED_TRACE(by);
        // The first step shows [0.5, 2.5] and moves the bars 200 pixels left, the second shows
        // [-0.5, 1.5] and moves them 200 right.
        services.min += by, services.max += by;
        core.OnVisibleRangeChanged();
        // Without a shift nothing would be subtracted and the loop below would prove nothing.
        // Taking off a negative shift could wrap the largest int, and a positive one the smallest.
        ASSERT_NE(core.GetModel().GetViewShiftX(), 0);
        for (const int lineX : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
            EXPECT_EQ(core.GetTimeLineArea(lineX).width, 0);
    }
}

// A move of the line repaints its two columns and only the bars whose
// look it changes: a bar lit before and after looks the same (the line
// moving along it repainted the whole bar at every step of a drag).
TEST_F(EventEditor, ALineMoveRepaintsItsColumnsAndTheBarsItLightsOrPutsOut)
{
    // Blink spans 400 to 800, its outline from 398.
    const auto covers = [](const std::vector<MvEventRect>& areas, int x) {
        // The right end is exclusive: an area at 19 with width 3 covers 19, 20 and 21.
        for (const MvEventRect& r : areas)
            if (r.x <= x && x < r.x + r.width)
                return true;
        return false;
    };
    const struct
    {
        const char* name;
        int before, after;
        bool barRepainted;
    } cases[] = {
        {"along a lit bar", 500, 503, false},
        {"onto the bar", 300, 500, true},
        {"off the bar", 500, 300, true},
        {"over no bar", 20, 22, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<MvEventRect> areas = core.GetTimeMoveAreas(c.before, c.after);
        EXPECT_TRUE(covers(areas, c.before));
        EXPECT_TRUE(covers(areas, c.after));
        // Pixel 700 lies inside Blink and away from the lines of all cases, so it is covered only
        // when the bar itself is repainted.
        EXPECT_EQ(covers(areas, 700), c.barRepainted);
        // When no bar changes its look, an area may be no wider than the line and its two
        // neighbours. One wide area around both positions would fail here.
        for (const MvEventRect& r : areas)
            EXPECT_TRUE(c.barRepainted || r.width <= 3) << r.x << " " << r.width;
    }
}

TEST_F(EventEditor, CollapsedGroupsAndEmptyRowsKeepTheirPlace)
{
    const int gesturesTop = core.GetRegions().trackArea.y;
    // Double click on the first header collapses it to 18 pixels.
    core.LeftDoubleClick({100, gesturesTop + 5});
    EXPECT_FALSE(core.GetModel().GetGroupRow(0).expanded);
    // Just the header is left, so the next group begins 18 pixels down.
    EXPECT_EQ(core.GetModel().GetGroupRow(0).GetHeight(kLine), 18);
    EXPECT_EQ(core.GetModel().GetGroupRowTop(1), 18);
    core.LeftDoubleClick({100, gesturesTop + 5});
    EXPECT_TRUE(core.GetModel().GetGroupRow(0).expanded);
    // Folding a group is a matter of the view and issues no command.
    EXPECT_TRUE(services.lines.empty());

    // Removing Smile's only event leaves its empty row.
    talk->GetEventTemplate().RemoveEvent(smile);
    core.OnDataChanged(0x80, true);
    // Rows outlive their last event, so the groups below do not jump up. An empty row is as high
    // as a row with one lane, 15 + 14 = 29.
    ASSERT_EQ(core.GetModel().GetNumGroupRows(), 3);
    EXPECT_TRUE(core.GetModel().GetGroupRow(1).animRows[0].bars.empty());
    EXPECT_EQ(core.GetModel().GetGroupRow(1).animRows[0].GetHeight(kLine), kLine + 14);
}

TEST_F(EventEditor, HiddenEditorRebuildsWhenShownWithTheSelectionKeptById)
{
    Click(Middle(Bar(0, 1)));  // Blink
    ASSERT_EQ(core.GetModel().GetSelection().size(), 1u);
    talk->GetEventTemplate().AddEvent(Event("Face", "Smile", 1.5f));
    // False stands for an editor that is not on screen: the change is noted and the rows stay as
    // they were.
    core.OnDataChanged(0x80, false);
    // Nothing rebuilt yet: the new bar is not there.
    EXPECT_EQ(core.GetModel().GetGroupRow(1).animRows[0].bars.size(), 1u);
    core.RebuildIfPending();
    EXPECT_EQ(core.GetModel().GetGroupRow(1).animRows[0].bars.size(), 2u);
    ASSERT_EQ(core.GetModel().GetSelection().size(), 1u);
    // The rebuild replaces the bars, so the selection is found again through the event id and not
    // through a bar or its position.
    EXPECT_EQ(core.GetModel().GetSelection()[0].eventId, blink);
    // A new take drops the selection.
    core.OnDataChanged(0x80 | 0x1000, true);
    EXPECT_TRUE(core.GetModel().GetSelection().empty());
}

TEST_F(EventEditor, ToolsIssueTheirCommandsBracketedOnlyWhenSeveral)
{
    // Added events start at the current time, with minimum and maximum equal.
    core.SetCurrentTime(0.75f);
    core.AddEvent("Face", "Smile");
    // The toggle issues a line of its own, and from here on the core adds a weight to new events.
    // As the recorder runs nothing, this follows from the core's own state.
    core.TogglePickOne(true);
    core.AddEvent("Face", "Smile");
    EXPECT_EQ(services.lines, (std::vector<std::string>{
        "event -group \"Speech\" -anim \"Talk\" -add -eventgroup \"Face\" -eventanim \"Smile\" -minstart 0.750000 "
        "-maxstart 0.750000",
        "event -group \"Speech\" -anim \"Talk\" -groupchildren",
        "event -group \"Speech\" -anim \"Talk\" -add -eventgroup \"Face\" -eventanim \"Smile\" -minstart 0.750000 "
        "-maxstart 0.750000 -weight 1.0"}));

    services.lines.clear();
    // One selected event gives one plain line. The select-all below gives four, framed by batch
    // and execBatch, which makes six.
    Click(Middle(Bar(0, 0)));
    core.RemoveSelected();
    EXPECT_EQ(services.lines, (std::vector<std::string>{"event -group \"Speech\" -anim \"Talk\" -remove -id " +
                                                        std::to_string(nod)}));
    services.lines.clear();
    core.SelectAll();
    core.RemoveSelected();
    ASSERT_EQ(services.lines.size(), 6u);
    EXPECT_EQ(services.lines.front(), "batch");
    EXPECT_EQ(services.lines.back(), "execBatch -changedanimation");

    services.lines.clear();
    // The recorded removals were never carried out, so all four events are still there and still
    // selected.
    core.BakeSelected();
    core.NewTakeOfSelection();
    core.NewTakeOfVisibleRange();
    // The ids follow the rows and not the order of adding: Blink stands in the first group, so it
    // comes before Smile.
    const std::string ids = std::to_string(nod) + "|" + std::to_string(blink) + "|" + std::to_string(smile) + "|" +
                            std::to_string(lost);
    EXPECT_EQ(services.lines, (std::vector<std::string>{
        "event -group \"Speech\" -anim \"Talk\" -bake -ids \"" + ids + "\"",
        "event -group \"Speech\" -anim \"Talk\" -partialtake -ids \"" + ids + "\"",
        "event -group \"Speech\" -anim \"Talk\" -partialtake -mintime 0.000000 -maxtime 2.000000"}));
}

TEST_F(EventEditor, NamesThatWouldChangeTheCommandAreRefused)
{
    // The quote would end the quoted name early and the semicolon could begin a second command.
    // The whole line is dropped, and the name is not altered to fit.
    core.AddEvent("Face", "Sm\"ile; quit");
    EXPECT_TRUE(services.lines.empty());
    EXPECT_EQ(MvEventRemoveCommand({"Bad;group", "Talk"}, 3), "");
    // A refused command is an empty string, and the bracketing leaves such strings out. One real
    // line remains here, so it gets no bracket either.
    EXPECT_EQ(MvBracketEventCommands({"", "event x", ""}), (std::vector<std::string>{"event x"}));
}

TEST_F(EventEditor, TakeViewAllowsOnlyViewingTools)
{
    // Adding needs no selection, whereas removing does.
    EXPECT_TRUE(core.GetToolStates().add);
    EXPECT_FALSE(core.GetToolStates().remove);
    core.SelectAll();
    EXPECT_TRUE(core.GetToolStates().bake);
    EXPECT_TRUE(core.GetToolStates().pickOne);  // four events in the template
    // Paste depends on the clipboard and not on the selection, which is why it stays off after the
    // select-all.
    EXPECT_FALSE(core.GetToolStates().paste);
    services.clipboard = true;
    EXPECT_TRUE(core.GetToolStates().paste);

    core.SwitchView();
    EXPECT_EQ(core.GetViewMode(), MvEventViewMode::Take);
    // The selection does not carry over from one view to the other.
    EXPECT_TRUE(core.GetModel().GetSelection().empty());
    const MvEventToolStates take = core.GetToolStates();
    EXPECT_FALSE(take.add || take.remove || take.cut || take.copy || take.paste || take.pickOne || take.bake ||
                 take.partialTake);
    EXPECT_TRUE(take.showIds && take.switchView && take.newTake);
    // The rule does not rest on disabled buttons alone: the tools called directly issue nothing in
    // this view either.
    core.SelectAll();
    core.RemoveSelected();
    core.BakeSelected();
    EXPECT_TRUE(services.lines.empty());
    std::vector<int32_t> ids;
    float earliest = 0.0f;
    EXPECT_FALSE(core.CollectCopy(ids, earliest));
}

TEST_F(EventEditor, HitTestFindsHandlesWithinTwoPixelsStartMaxFirst)
{
    const MvEventBarPlace bar = Place(0, 0);  // Nod: start 80, end 480
    const int y = bar.rect.y + 5;
    const struct
    {
        // Nod's bar runs from 80 to 480. 82 still reaches the start handle and 83 is the body,
        // while 77 and 483 miss the bar altogether. The minimum and maximum handles share a pixel
        // here, and the maximum start and minimum end win.
        int x;
        MvEventBarPart part;
    } cases[] = {
        {bar.maxStartX + 2, MvEventBarPart::StartMax}, {bar.maxStartX + 3, MvEventBarPart::Body},
        {bar.earliestEndX - 2, MvEventBarPart::EndMin}, {bar.earliestEndX + 3, MvEventBarPart::None},
        {bar.maxStartX - 3, MvEventBarPart::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core.HitTest(c.x, y).part, c.part) << c.x;
    // The label line above the bars maps to lane 0 but hits no bar.
    EXPECT_EQ(core.HitTest(bar.maxStartX + 10, bar.rect.y - 3).event, nullptr);
}

TEST_F(EventEditor, ClickSelectsThenDragMovesAndCommitsRelativeToTheEvent)
{
    Click(Middle(Bar(0, 0)));
    ASSERT_EQ(core.GetModel().GetSelection().size(), 1u);
    // Ctrl adds a second.
    Click(Middle(Bar(0, 1), true));
    ASSERT_EQ(core.GetModel().GetSelection().size(), 2u);

    // Drag by 40 pixels: 0.1 s later.
    const MvEventPointer from = Middle(Bar(0, 0));
    core.Motion(from);
    core.LeftDown(from);
    EXPECT_EQ(core.GetDragMode(), MvEventDragMode::MoveBars);
    // Moves are measured from the press and not added up, so 20 and then 40 pixels shift the bar
    // by 40.
    core.Motion({from.x + 20, from.y});
    core.Motion({from.x + 40, from.y});
    // The bar is already shown at its new place before the release issues a command.
    EXPECT_EQ(Place(0, 0).minStartX, 80 + 40);
    core.LeftUp({from.x + 40, from.y});
    // The 0.1 s goes onto the start of each selected event: Nod from 0.2 to 0.3 and Blink from 1.0
    // to 1.1. Two lines need the bracket.
    EXPECT_EQ(services.lines, (std::vector<std::string>{
        "batch",
        "event -group \"Speech\" -anim \"Talk\" -edit -id " + std::to_string(nod) +
            " -minstart 0.300000 -maxstart 0.300000",
        "event -group \"Speech\" -anim \"Talk\" -edit -id " + std::to_string(blink) +
            " -minstart 1.100000 -maxstart 1.100000",
        "execBatch -changedanimation"}));

    // Dropped back where it started: nothing to commit.
    services.lines.clear();
    // A click without Ctrl replaces the selection, so only Smile is dragged here.
    Click(Middle(Bar(1, 0)));
    const MvEventPointer smilePoint = Middle(Bar(1, 0));
    core.Motion(smilePoint);
    core.LeftDown(smilePoint);
    core.Motion({smilePoint.x + 30, smilePoint.y});
    core.Motion(smilePoint);
    core.LeftUp(smilePoint);
    EXPECT_TRUE(services.lines.empty());
}

TEST_F(EventEditor, AMoveEndsWhereTheButtonIsReleasedThoughTheLastMovesNeverCame)
{
    // The toolkit may deliver the release before the motions that led to it.
    Click(Middle(Bar(0, 0)));
    ASSERT_EQ(core.GetModel().GetSelection().size(), 1u);
    const MvEventPointer from = Middle(Bar(0, 0));
    core.Motion(from);
    core.LeftDown(from);
    ASSERT_EQ(core.GetDragMode(), MvEventDragMode::MoveBars);
    core.Motion({from.x + 20, from.y});
    // The release is 20 pixels past the last motion. Using that motion instead would commit 0.25 s
    // where 0.3 s is expected.
    core.LeftUp({from.x + 40, from.y});
    EXPECT_EQ(services.lines, (std::vector<std::string>{
        "event -group \"Speech\" -anim \"Talk\" -edit -id " + std::to_string(nod) +
            " -minstart 0.300000 -maxstart 0.300000"}));
    EXPECT_EQ(core.GetDragMode(), MvEventDragMode::None);
}

TEST_F(EventEditor, AQuickDragMovesTheBarItWasPressedOn)
{
    // At a quick pace the press comes before the moves that brought the
    // pointer onto the bar: the last move the editor saw lay elsewhere.
    Click(Middle(Bar(0, 0)));
    ASSERT_EQ(core.GetModel().GetSelection().size(), 1u);
    const MvEventPointer body = Middle(Bar(0, 0));
    const MvEventBarPlace place = Place(0, 0);  // Nod: start 80, end 480
    const MvEventPointer endHandle{place.earliestEndX, body.y};
    // 200 pixels right of Nod's end and on the label line, so no bar lies under this point.
    const MvEventPointer empty{place.earliestEndX + 200, place.rect.y - 3};
    struct Case
    {
        const char* name;
        bool movedThereFirst;  // a slow drag: a move over the press point first
        MvEventPointer lastMove;
        MvEventPointer press;
        MvEventDragMode mode;
        std::string line;
    };
    // Ends in a space, so a case appends just its arguments.
    const std::string edit = "event -group \"Speech\" -anim \"Talk\" -edit -id " + std::to_string(nod) + " ";
    const Case cases[] = {
        {"slow, the body", true, body, body, MvEventDragMode::MoveBars, edit + "-minstart 0.300000 -maxstart 0.300000"},
        {"quick, the body", false, empty, body, MvEventDragMode::MoveBars,
         edit + "-minstart 0.300000 -maxstart 0.300000"},
        {"quick, from the end handle", false, body, endHandle, MvEventDragMode::HandleEdit,
         edit + "-minduration 1.100000 -maxduration 1.100000"},
        {"quick, nothing there", false, body, empty, MvEventDragMode::RubberBand, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Rebuilds the bars from the event, so that a case does not begin with the position its
        // predecessor dragged to.
        core.OnDataChanged(0x80, true);
        Click(Middle(Bar(0, 0)));
        services.lines.clear();
        core.Motion(c.lastMove);
        if (c.movedThereFirst)
            core.Motion(c.press);
        core.LeftDown(c.press);
        EXPECT_EQ(core.GetDragMode(), c.mode);
        core.Motion({c.press.x + 20, c.press.y});
        core.Motion({c.press.x + 40, c.press.y});
        core.LeftUp({c.press.x + 40, c.press.y});
        // An empty expected line means no command at all: a rubber band changes the selection, not
        // the events.
        EXPECT_EQ(services.lines, c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        // Puts Nod back at 0.2 s for 1 s, the values that the expected lines are worked out from.
        talk->GetEventTemplate().FindEvent(nod)->SetStartRange(0.2f, 0.2f);
        talk->GetEventTemplate().FindEvent(nod)->SetDurationRange(1.0f, 1.0f);
    }
}

TEST_F(EventEditor, ADragLetGoOutsideTheTrackAreaStillEnds)
{
    // Dragged past the editor's edges the pointer leaves the track area; the
    // release must end the drag there too, or the editor keeps the pointer
    // capture and swallows every later click in the window.
    const MvEventRegions& regions = core.GetRegions();
    ASSERT_FALSE(regions.scrollBarStrip.width <= 0 || regions.timeRuler.height <= 0);
    const struct
    {
        const char* where;
        // A coordinate of 0 means that the case does not set it. The pointer's own value takes its
        // place below.
        MvEventPointer release;
    } places[] = {
        {"left of the editor", {-300, 0}},
        {"below, over the properties", {0, regions.propertiesStrip.y + 5}},
        {"on the ruler", {0, regions.timeRuler.y + 5}},
        {"over the scroll bar", {regions.scrollBarStrip.x + 2, 0}},
    };
    for (const auto& place : places)
    {
        SCOPED_TRACE(place.where);
        talk->GetEventTemplate().FindEvent(nod)->SetStartRange(0.2f, 0.2f);
        core.OnDataChanged(0x80, true);
        Click(Middle(Bar(0, 0)));
        ASSERT_EQ(core.GetModel().GetSelection().size(), 1u);
        services.lines.clear();
        const MvEventPointer from = Middle(Bar(0, 0));
        // Nod's middle is 280, so the motion below goes to 240 and leaves the bar 0.1 s earlier
        // until the release.
        core.Motion(from);
        core.LeftDown(from);
        ASSERT_EQ(core.GetDragMode(), MvEventDragMode::MoveBars);
        // The move follows the pointer off the area; 40 pixels left, 0.1 s.
        core.Motion({from.x - 40, from.y});
        const MvEventPointer release{place.release.x ? place.release.x : from.x - 40,
                                     place.release.y ? place.release.y : from.y};
        // Cases that leave just the height of the area get no motion there, so the release is the
        // first the core hears of that place.
        if (release.x != from.x - 40)
            core.Motion(release);
        core.LeftUp(release);
        EXPECT_EQ(core.GetDragMode(), MvEventDragMode::None);
        // A drag that ended without this going false would leave the window still being asked to
        // hold the pointer.
        EXPECT_FALSE(core.WantsCapture());
        ASSERT_EQ(services.lines.size(), 1u);
        // Searching backwards from position 0 tests for a prefix. The time itself is left open, as
        // it depends on how far left or right the case releases.
        EXPECT_EQ(services.lines[0].rfind("event -group \"Speech\" -anim \"Talk\" -edit -id " + std::to_string(nod) +
                                              " -minstart ",
                                          0),
                  0u)
            << services.lines[0];
    }

    // A handle let go off the area commits what it showed last.
    services.max = 5.0f;
    core.OnVisibleRangeChanged();
    Click(Middle(Bar(1, 0)));
    const int y = Place(1, 0).rect.y + 5;
    services.lines.clear();
    core.Motion({240, y});
    core.LeftDown({240, y});
    ASSERT_EQ(core.GetDragMode(), MvEventDragMode::HandleEdit);
    core.Motion({400, y});
    core.LeftUp({400, regions.propertiesStrip.y + 5});
    EXPECT_EQ(core.GetDragMode(), MvEventDragMode::None);
    // The last motion was at 400, which is 2.5 s. Less the start at 0.5 s this is a duration of
    // 2.0.
    EXPECT_EQ(services.lines, (std::vector<std::string>{"event -group \"Speech\" -anim \"Talk\" -edit -id " +
                                                        std::to_string(smile) +
                                                        " -minduration 2.000000 -maxduration 2.000000"}));

    // A rubber band let go over the scroll bar selects and ends.
    core.Motion({5, regions.trackArea.y + 2});
    core.LeftDown({5, regions.trackArea.y + 2});
    ASSERT_EQ(core.GetDragMode(), MvEventDragMode::RubberBand);
    core.Motion({regions.scrollBarStrip.x + 2, regions.trackArea.y + 200});
    core.LeftUp({regions.scrollBarStrip.x + 2, regions.trackArea.y + 200});
    EXPECT_EQ(core.GetDragMode(), MvEventDragMode::None);
    EXPECT_FALSE(core.GetModel().GetSelection().empty());
}

TEST_F(EventEditor, HandleDragsRescaleTheDurationOrClampTheStart)
{
    // 160 pixels a second: Smile starts at 0.5 s (x 80) and ends at 1.5 s (x 240).
    services.max = 5.0f;
    core.OnVisibleRangeChanged();
    Click(Middle(Bar(1, 0)));
    const int y = Place(1, 0).rect.y + 5;
    const struct
    {
        int fromX;
        // Set on the event before the drag. The maximum start stays at 0.5 s throughout.
        float startMin, durationMin, durationMax;  // of the event before the drag
        int toX;
        std::string expected;
    } cases[] = {
        // EndMin to twice the length: (2, 2).
        {240, 0.5f, 1, 1, 400, " -minduration 2.000000 -maxduration 2.000000"},
        // With (1, 3): only the minimum moves.
        {240, 0.5f, 1, 3, 400, " -minduration 2.000000"},
        // Past the maximum: both.
        {240, 0.5f, 1, 3, 720, " -minduration 4.000000 -maxduration 4.000000"},
        // The minimum-start handle (x 40) stops at the maximum start.
        {40, 0.25f, 1, 1, 300, " -minstart 0.500000"},
    };
    for (const auto& c : cases)
    {
        MvChildEvent* event = talk->GetEventTemplate().FindEvent(smile);
        event->SetDurationRange(c.durationMin, c.durationMax);
        event->SetStartRange(c.startMin, 0.5f);
        // Moves the handles to the values just set. The selection survives by id, so Smile need
        // not be clicked again.
        core.OnDataChanged(0x80, true);
        services.lines.clear();
        core.Motion({c.fromX, y});
        core.LeftDown({c.fromX, y});
        EXPECT_EQ(core.GetDragMode(), MvEventDragMode::HandleEdit);
        core.Motion({c.toX, y});
        core.LeftUp({c.toX, y});
        ASSERT_EQ(services.lines.size(), 1u);
        EXPECT_EQ(services.lines[0],
                  "event -group \"Speech\" -anim \"Talk\" -edit -id " + std::to_string(smile) + c.expected);
    }
}

TEST_F(EventEditor, TimeBandOnTheRulerSelectsOverAllRows)
{
    const int rulerY = core.GetRegions().timeRuler.y + 5;
    // 0.4 s to 0.6 s: Nod (0.2-1.2) and Smile (0.5-1.5), not Blink (1.0-2.0).
    core.LeftDown({160, rulerY});
    EXPECT_EQ(core.GetDragMode(), MvEventDragMode::TimeBand);
    core.Motion({240, rulerY});
    core.LeftUp({240, rulerY});
    std::vector<int32_t> ids;
    for (const MvEventSelectionEntry& entry : core.GetModel().GetSelection())
        ids.push_back(entry.eventId);
    // Lost runs from 0.1 to 1.1 s and is selected as well, though its group does not exist.
    EXPECT_EQ(ids, (std::vector<int32_t>{nod, smile, lost}));
    EXPECT_EQ(core.GetDragMode(), MvEventDragMode::None);
}

// Far from the start the range's floats round each end on their own (here
// the ends lie either side of 1024 s, where the float steps double): the
// span of a pan differs from the laid-out one by that rounding, and the
// bars still only move.
TEST_F(EventEditor, APanFarFromTheStartOnlyMovesTheBars)
{
    services.min = 1010.0f, services.max = 1030.0f;
    core.OnVisibleRangeChanged();
    // The span went from 2 s to 20 s, so the bars were laid out afresh and the shift starts at
    // zero.
    ASSERT_EQ(core.GetModel().GetViewShiftX(), 0);
    const MvEventRect area = core.GetRegions().trackArea;
    const MvEventBarPlace before = Place(0, 0);
    bool rounded = false;
    for (const float min : {1010.00006f, 1009.37006f, 1011.00006f, 1010.5f, 1010.0f})
    {
        SCOPED_TRACE(min);
        services.min = min, services.max = min + 20.0f;
        // Records whether some case really has a rounded span. Without one the loop would pass and
        // show nothing about rounding.
        rounded = rounded || services.max - services.min != 20.0f;
        core.OnVisibleRangeChanged();
        // The laid-out view began at 1010 s, so the place of that time now is the expected shift:
        // with a start of 1010.5 it is 0.5 s at 40 pixels a second, or -20.
        const int moved = services.TimeToCoord(1010.0f, area) - area.x;
        EXPECT_EQ(core.GetModel().GetViewShiftX(), moved);
        EXPECT_EQ(Place(0, 0).minStartX, before.minStartX + moved);
        // The width has to match exactly, as a new layout in the rounded span could change it by a
        // pixel.
        EXPECT_EQ(Place(0, 0).rect.width, before.rect.width);
    }
    EXPECT_TRUE(rounded) << "some span differs from 20 s by rounding";
}

TEST_F(EventEditor, WheelZoomsAroundThePointerAndPanScrubsWithCtrl)
{
    const int y = core.GetRegions().trackArea.y + 40;
    // One notch out makes the span half as long again, from 2 s to 3 s. The pointer is in the
    // middle, so 0.5 s is added at either end.
    core.Wheel({400, y}, -120);  // 1.0 s under the pointer
    EXPECT_FLOAT_EQ(services.min, -0.5f);
    EXPECT_FLOAT_EQ(services.max, 2.5f);
    core.Wheel({400, y}, 120);
    EXPECT_FLOAT_EQ(services.min, 0.0f);
    EXPECT_FLOAT_EQ(services.max, 2.0f);
    services.min = 0.0f, services.max = 0.005f;
    core.Wheel({400, y}, 120);  // narrower than 0.01 s: refused
    EXPECT_FLOAT_EQ(services.max, 0.005f);
    services.min = 0.0f, services.max = 2.0f;

    core.MiddleDown({400, y});
    // The third value is Ctrl: the time under the pointer, 600 / 400 = 1.5 s, is broadcast and the
    // range is left alone.
    core.Motion({600, y, true});
    EXPECT_EQ(services.broadcast, (std::vector<float>{1.5f}));
    core.Motion({600, y});  // plain pan: the range moves against the pointer
    // 200 pixels right of the press are 0.5 s, so the range starts 0.5 s earlier and the bars
    // follow the pointer.
    EXPECT_FLOAT_EQ(services.min, -0.5f);
    core.MiddleUp({600, y});
    EXPECT_EQ(core.GetDragMode(), MvEventDragMode::None);
}

TEST_F(EventEditor, DoubleClickSelectsThePlayedAnimationOrOffersToCreateIt)
{
    core.LeftDoubleClick(Middle(Bar(0, 0)));
    // Selecting edits no animation, so the closing line lacks the -changedanimation that the edits
    // carry.
    EXPECT_EQ(services.lines, (std::vector<std::string>{"batch", "select -type \"animgroup\" -names \"Gestures\"",
                                                        "select -type \"anim\" -names \"Nod\"", "execBatch"}));
    services.lines.clear();
    core.LeftDoubleClick(Middle(Bar(2, 0)));  // Missing/Thing
    EXPECT_EQ(services.questions, 1);
    // The group comes before its animation, because the second line names it.
    EXPECT_EQ(services.lines, (std::vector<std::string>{"batch", "animGroup -create -group \"Missing\"",
                                                        "anim -add -group \"Missing\" -name \"Thing\"", "execBatch"}));
    services.lines.clear();
    services.answerYes = false;
    // A refusal must leave the list empty, with not even a bracket in it.
    core.LeftDoubleClick(Middle(Bar(2, 0)));
    EXPECT_TRUE(services.lines.empty());
}

TEST_F(EventEditor, CaptureLostEndsTheDragWithoutACommand)
{
    Click(Middle(Bar(0, 0)));
    const MvEventPointer from = Middle(Bar(0, 0));
    const MvEventBarPlace before = Place(0, 0);
    core.Motion(from);
    core.LeftDown(from);
    core.Motion({from.x + 40, from.y});
    // Makes sure that the drag had moved the bar, or its return below would prove nothing.
    ASSERT_EQ(Place(0, 0).minStartX, before.minStartX + 40);
    core.CaptureLost();
    EXPECT_EQ(core.GetDragMode(), MvEventDragMode::None);
    EXPECT_TRUE(services.lines.empty());
    // Nothing was recorded, so the bar shows its event where it is (the
    // panel reads the working copy).
    EXPECT_EQ(Place(0, 0).minStartX, before.minStartX);
    EXPECT_FLOAT_EQ(Bar(0, 0).workingCopy.GetStartRange().min, 0.2f);

    // The same for a handle drag.
    services.max = 5.0f;
    core.OnVisibleRangeChanged();
    Click(Middle(Bar(1, 0)));
    const int y = Place(1, 0).rect.y + 5;
    const int end = Place(1, 0).latestEndX;
    core.Motion({end, y});
    core.LeftDown({end, y});
    ASSERT_EQ(core.GetDragMode(), MvEventDragMode::HandleEdit);
    core.Motion({end + 160, y});
    // 160 pixels are 1 s at this scale. If the handle had not moved, the final comparison would be
    // empty.
    ASSERT_NE(Place(1, 0).latestEndX, end);
    core.CaptureLost();
    EXPECT_EQ(core.GetDragMode(), MvEventDragMode::None);
    EXPECT_TRUE(services.lines.empty());
    EXPECT_EQ(Place(1, 0).latestEndX, end);
    EXPECT_FLOAT_EQ(Bar(1, 0).workingCopy.GetDurationRange().max, 1.0f);
}

TEST(EventEditorRegions, SmallWindowsGiveNoNegativeHeights)
{
    const MvEventRegions tiny = MvComputeEventRegions(0, 0, 50, 30);
    // The fixed parts take 142 pixels, so a height of 30 would give -112 without the limit at
    // zero.
    EXPECT_EQ(tiny.trackArea.height, 0);
    EXPECT_EQ(tiny.scrollBarStrip.height, 0);
    const MvEventRegions normal = MvComputeEventRegions(0, 0, 800, 600);
    EXPECT_EQ(normal.trackArea.y, 47);
    EXPECT_EQ(normal.trackArea.height, 600 - 142);
    // 47 + 458 = 505, which leaves 95 of the 600 pixels below the tracks.
    EXPECT_EQ(normal.propertiesStrip.y, 47 + 458);
    EXPECT_EQ(normal.scrollBarStrip.x, 800 - 16);
}

TEST(EventEditArguments, OnlyValuesThatChangedByTheSmallestStep)
{
    MvChildEvent event = Event("G", "A", 0.5f);
    MvChildEvent copy = event;
    EXPECT_EQ(MvBuildEventEditArguments(event, copy), "");
    // Near 0.5 a float steps by about 6e-8, so adding 1e-9 leaves the minimum as it was and just
    // the maximum is listed. The blend-out minimum stays at -1 and is left out as well.
    copy.SetStartRange(0.5f + 1e-9f, 0.75f);
    copy.SetBlendOutRange(-1.0f, 0.25f);
    EXPECT_EQ(MvBuildEventEditArguments(event, copy), " -maxstart 0.750000 -maxblendout 0.250000");
}

}  // namespace

namespace {

TEST(EventPanel, RangeCommitsKeepEachEventsOtherBoundUnlessLinkedOrInverted)
{
    MvChildEvent a = Event("G", "A", 0.0f), b = Event("G", "A", 2.0f), c = Event("G", "A", 0.5f);
    a.SetStartRange(0.0f, 1.0f);
    b.SetStartRange(2.0f, 3.0f);
    a.SetId(1), b.SetId(2), c.SetId(3);
    const std::vector<const MvGenericEvent*> events{&a, &b, &c};
    // Indexed by field. The untouched entries are zero, so an unlinked commit that read the
    // maximum from here would write 0 and not the event's own value.
    std::array<float, EPV_Count> typed{};
    typed[EPV_StartMin] = 2.5f;
    const std::string prefix = "event -group \"Speech\" -anim \"Talk\" -edit -id ";
    const MvEventTarget target{"Speech", "Talk"};
    // The typed minimum is 2.5. The first and third events have maxima of 1.0 and 0.5, which are
    // raised to it, while the second keeps its 3.0.
    EXPECT_EQ(MvEventRangeCommit(target, events, EPV_StartMin, typed, false),
              (std::vector<std::string>{"batch", prefix + "1 -minstart 2.500000 -maxstart 2.500000",
                                        prefix + "2 -minstart 2.500000 -maxstart 3.000000",
                                        prefix + "3 -minstart 2.500000 -maxstart 2.500000",
                                        "execBatch -changedanimation"}));
    const std::vector<std::string> linked = MvEventRangeCommit(target, events, EPV_StartMin, typed, true);
    // Linked bounds move together, so the second event loses its own maximum of 3.0.
    EXPECT_EQ(linked[2], prefix + "2 -minstart 2.500000 -maxstart 2.500000");

    // A maximum below an event's minimum lowers it; one event: no bracket.
    typed[EPV_StartMax] = 1.5f;
    // 1.5 lies below the event's minimum of 2.0, so the minimum comes down with it.
    EXPECT_EQ(MvEventRangeCommit(target, {&b}, EPV_StartMax, typed, false),
              (std::vector<std::string>{prefix + "2 -minstart 1.500000 -maxstart 1.500000"}));
    // An emptied spawn-condition bound clears it.
    typed[EPV_SpawnDurationMin] = kMvEventNoValue;
    typed[EPV_SpawnMagnitudeMax] = 0.25f;
    // The no-value marker turns into a clearing argument and is not written as a number. The
    // magnitude set beside it stays out of this line, as a commit covers just the field it names.
    EXPECT_EQ(MvEventRangeCommit(target, {&a}, EPV_SpawnDurationMin, typed, false),
              (std::vector<std::string>{prefix + "1 -clearscminduration"}));
    EXPECT_EQ(MvEventRangeCommit(target, {&a}, EPV_SpawnMagnitudeMax, typed, false),
              (std::vector<std::string>{prefix + "1 -scmaxmagnitude 0.250000"}));
    // A link toggle reaches the commit with no field: only the bracket.
    EXPECT_EQ(MvEventRangeCommit(target, events, EPV_Count, typed, true),
              (std::vector<std::string>{"batch", "execBatch -changedanimation"}));
}

TEST(EventPanel, SeveralEventsMergeToNoValueWhereTheyDiffer)
{
    MvChildEvent a = Event("G", "A", 0.5f), b = Event("G", "A", 0.5f);
    a.SetProbability(0.5f);
    b.SetProbability(0.75f);
    a.SetPayload("wave");
    b.SetPayload("nod");
    a.SetDurationScaling(true);
    a.SetMagnitudeScaling(true);
    a.SetPersist(false);
    b.SetDurationScaling(false);
    b.SetMagnitudeScaling(true);
    b.SetPersist(true);
    // No weight lookup is passed here, and the weight comes out as the 1.0 of the last argument.
    const MvEventPanelState merged = MvMergeEventPanel({&a, &b}, false, {}, 1.0f);
    EXPECT_EQ(merged.values[EPV_StartMin], 0.5f);
    EXPECT_EQ(merged.values[EPV_Probability], kMvEventNoValue);
    EXPECT_EQ(merged.payload, "");
    // Scaling on shows as choice 0 and off as choice 1. The two events differ in duration scaling,
    // so neither choice is shown.
    EXPECT_EQ(merged.durationMixing, kMvEventMixed);
    EXPECT_EQ(merged.magnitudeMixing, 0);
    EXPECT_EQ(merged.persist, MvEventCheck::Undetermined);
    EXPECT_EQ(merged.weight, 1.0f);

    const MvEventPanelState one = MvMergeEventPanel(
        {&b}, true, [](int32_t, float& weight) { return (weight = 3.0f), true; }, 1.0f);
    EXPECT_EQ(one.payload, "nod");
    EXPECT_EQ(one.weight, 3.0f);
    EXPECT_EQ(one.persist, MvEventCheck::Checked);
    EXPECT_EQ(one.durationMixing, 1);

    // Two payloads entered as one: both edited, bracketed, even when empty.
    EXPECT_EQ(MvEventValueCommit({"S", "T"}, {&a, &b}, "-payload \"\"").size(), 4u);
    EXPECT_STREQ(MvEventChoiceArguments(6459, 3), "-blendunscaled \"true\" -useparentblend \"true\"");
    // A choice without arguments gives a null pointer and not an empty string, so a caller has to
    // test for it before building a line.
    EXPECT_EQ(MvEventChoiceArguments(6457, 2), nullptr);
}

}  // namespace
