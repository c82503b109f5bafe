// The timeline's mouse driven by synthetic events: the gestures of the
// main area and the range bar, the command lines they leave, a capture
// lost half-way and the hover fades.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/widgets/timeline/MvNewTimelineModel.h"
#include "ui/widgets/timeline/MvNewTimelineMouse.h"
#include "ui/widgets/timeline/MvNewTimelineMouseHost.h"

namespace {

using namespace KelbruEnt::Mien;

using Lines = std::vector<std::string>;

// Answers the mouse as the window would, keeping what it was asked.
class RecordingHost : public MvNewTimelineMouseHost
{
public:
    // The host keeps references only, so the model and the layout must outlive it.
    RecordingHost(MvNewTimelineModel& model, MvNewTimelineLayout& layout) : m_model(model), m_layout(layout) {}

    bool HasPointerCapture() const override { return captured; }
    // Focus, capture and release share one list, so a test can check their order as well as their
    // number. The flag is what HasPointerCapture answers from then on.
    void CapturePointer() override
    {
        captured = true;
        calls.push_back("capture");
    }
    void ReleasePointer() override
    {
        captured = false;
        calls.push_back("release");
    }
    void TakeFocus() override { calls.push_back("focus"); }
    void StopPlayback() override { ++stops; }
    // Times pass through the real model, so the command lines in these tests are the model's own.
    // Only a time that the model answers with Session counts as live; the scrub count rises
    // whatever the answer is.
    void SetCurrentTime(float time, bool scrubAudio, bool broadcast) override
    {
        if (m_model.SetCurrentTime(time, time + 0.04f, broadcast) == MvTimelineTimeTell::Session)
            liveTimes.push_back(time);
        scrubs += scrubAudio ? 1 : 0;
    }
    // The model may adjust the range it is given, so the bar is laid out from what the model holds
    // afterwards. Without this the handles would stay at their old places for the next event.
    void SetVisibleRange(float min, float max) override
    {
        m_model.SetVisibleRange(min, max);
        m_layout.LayRangeBar(m_model.GetVisible(), m_model.GetExtent());
    }
    void ApplyVisibleRangeToGroup() override { groupRanges.push_back(m_model.GetVisible()); }
    void UpdateFields() override { ++fieldUpdates; }
    // Without a pivot the caller's time is left untouched, and the false result is the only sign
    // of it.
    bool GetPivotKeyTime(float& time) const override
    {
        if (!hasPivot)
            return false;
        time = pivotTime;
        return true;
    }
    void BeginKeyMove() override
    {
        startPivotTime = pivotTime;
        keyMoveSteps.push_back("begin");
    }
    // The offset counts from the pivot stored by BeginKeyMove, so repeated moves do not add up:
    // from 1.5 s, moves of 0.25 and then -0.25 put the pivot at 1.75 and then 1.25 s. BeginKeyMove
    // therefore has to come first.
    void MoveKeysFromStart(float deltaTime) override
    {
        pivotTime = startPivotTime + deltaTime;
        moves.push_back(deltaTime);
    }
    void HandOverKeyMove() override { keyMoveSteps.push_back("hand over"); }
    void EndKeyMove() override { keyMoveSteps.push_back("end"); }
    void RefreshSession() override { ++refreshes; }
    void ShowMessage(const MvString& caption, const MvString& text) override
    {
        messages.push_back(std::string(caption.GetData()) + ": " + text.GetData());
    }
    void RepaintAll() override { ++repaints; }
    void RepaintMain() override { ++mainRepaints; }
    void UpdateNow() override { ++updates; }
    // Each fade becomes one string, such as "FN_WindowLeftTop hover 100", so that name, direction
    // and duration are compared together and in order.
    void FadeColour(const char* name, bool hover, int32_t milliseconds) override
    {
        fades.push_back(std::string(name) + (hover ? " hover " : " normal ") + std::to_string(milliseconds));
    }

    bool captured = false;
    std::vector<std::string> calls;
    int stops = 0;
    int scrubs = 0;
    std::vector<float> liveTimes;
    std::vector<MvRange> groupRanges;
    int fieldUpdates = 0;
    bool hasPivot = false;
    float pivotTime = 0.0f;
    float startPivotTime = 0.0f;
    std::vector<float> moves;
    std::vector<std::string> keyMoveSteps;
    int refreshes = 0;
    std::vector<std::string> messages;
    int repaints = 0;
    int mainRepaints = 0;
    int updates = 0;
    std::vector<std::string> fades;

private:
    MvNewTimelineModel& m_model;
    MvNewTimelineLayout& m_layout;
};

MvTimelineMouseEvent Down(int32_t x, int32_t y, bool ctrl = false, bool shift = false)
{
    MvTimelineMouseEvent e;
    e.kind = MvTimelineMouseKind::LeftDown;
    e.x = x;
    e.y = y;
    e.leftIsDown = true;
    e.ctrl = ctrl;
    e.shift = shift;
    return e;
}

MvTimelineMouseEvent Drag(int32_t x, int32_t y)
{
    MvTimelineMouseEvent e;
    e.kind = MvTimelineMouseKind::Motion;
    e.x = x;
    e.y = y;
    e.leftIsDown = true;
    return e;
}

// Motion with the button up; the rest is the same as in a drag.
MvTimelineMouseEvent Hover(int32_t x, int32_t y)
{
    MvTimelineMouseEvent e = Drag(x, y);
    e.leftIsDown = false;
    return e;
}

MvTimelineMouseEvent Up(int32_t x, int32_t y)
{
    MvTimelineMouseEvent e;
    e.kind = MvTimelineMouseKind::LeftUp;
    e.x = x;
    e.y = y;
    return e;
}

// For kinds that need no button state, such as Leave and Wheel; a wheel test sets the rotation
// itself.
MvTimelineMouseEvent Of(MvTimelineMouseKind kind, int32_t x = 0, int32_t y = 0)
{
    MvTimelineMouseEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    return e;
}

// An 800-pixel timeline showing 0 to 4 s: 200 pixels a second.
class NewTimelineMouseTest : public ::testing::Test
{
public:
    // The members are declared in the order they depend on each other: engine, model, layout,
    // host, mouse. They are public because the gestures' set-up functions, which are not members,
    // use them.
    NewTimelineMouseTest() : model(&engine), host(model, layout), mouse(model, layout, host)
    {
        model.SetLoaded(true, true);
        model.ResetRanges(MvRange(0, 4));
        // The current time of 0 is where a scrub starts, hence the -prev 0.000000 in the expected
        // lines.
        model.TakeTime(0.0f, 0.04f);
        layout.Lay(800, 30, false);
        layout.LayRangeBar(model.GetVisible(), model.GetExtent());
    }
    void Send(const std::vector<MvTimelineMouseEvent>& events)
    {
        for (const MvTimelineMouseEvent& e : events)
            mouse.Handle(e);
    }
    // Selected keys shown with their handle over x = 300 (1.5 s).
    void ShowSelectedKeys(float pivot)
    {
        // The handle is built in three steps: begin, widen by the x of a key, finish. With one x
        // of 300 it lies around that point.
        layout.BeginKeyHandle();
        layout.WidenKeyHandle(300);
        layout.FinishKeyHandle();
        // The second flag says that all keys are owned by analysis and the third that a curve is
        // selected, as the rubber-band test passes them.
        mouse.SetPaintFindings(true, false, true);
        // The pivot comes from the host and not from the layout, so a test can show the handle and
        // still take the pivot away.
        host.hasPivot = true;
        host.pivotTime = pivot;
    }
    // The preview "wave" from 1 s, 0.5 s long.
    void ShowPreview(bool loop)
    {
        MvPreviewAnimationSettings settings;
        settings.SetAnimName(MvString("wave"));
        settings.SetStart(1.0f);
        settings.SetLength(0.5f);
        settings.SetLoop(loop);
        // The settings go in before the layout, because showing the strip raises the height that
        // GetMainHeight returns. At 200 pixels a second the block then covers x 200 to 300.
        model.ApplyPreviewSettings(settings, true, nullptr);
        layout.Lay(800, model.GetMainHeight(), true);
    }

    MvRecordingCommandEngine engine;
    MvNewTimelineModel model;
    MvNewTimelineLayout layout;
    RecordingHost host;
    MvNewTimelineMouse mouse;
};

// One row of the two gesture tests: setUp runs on the reset fixture, the events follow, and lines
// is all that the engine may have received by the end.
struct Gesture
{
    const char* name;
    std::function<void(NewTimelineMouseTest&)> setUp;
    std::vector<MvTimelineMouseEvent> events;
    Lines lines;
};

// Each gesture ends with a release at its last point, or, in the second
// run, with the capture lost there instead.
std::vector<Gesture> Gestures()
{
    // At 200 pixels a second the numbers follow from x. The scrub ends at 500, which is 2.5 s. The
    // second one starts from 1 s and returns to x 200, also 1 s, so it leaves no line. The keys
    // move from 300 to 400, an offset of 0.5 s. The preview is gripped at 240 and moved 100
    // pixels, so its start goes from 1 to 1.5 s and does not jump to the pointer's 1.7 s.
    return {
        {"scrub", [](NewTimelineMouseTest&) {},
         {Down(200, 5), Drag(400, 5), Drag(500, 5)},
         {"currentTime -new 2.500000 -prev 0.000000 -noeval"}},
        {"scrub back to where it began", [](NewTimelineMouseTest& t) { t.model.TakeTime(1.0f, 1.04f); },
         {Down(400, 5), Drag(200, 5)},
         {}},
        {"move keys", [](NewTimelineMouseTest& t) { t.ShowSelectedKeys(1.5f); },
         {Down(300, 10), Drag(350, 10), Drag(400, 10)},
         {"key -transform -fromgui -time 0.500000"}},
        {"move keys back", [](NewTimelineMouseTest& t) { t.ShowSelectedKeys(1.5f); },
         {Down(300, 10), Drag(350, 10), Drag(300, 10)},
         {}},
        {"move the preview start", [](NewTimelineMouseTest& t) { t.ShowPreview(false); },
         {Down(240, 20, false, true), Drag(340, 20)},
         {"previewanim -starttime 1.500000"}},
    };
}

// All gestures share one fixture, so each round puts back the ranges, the time, the layout and the
// paint findings before its own setUp. A separate engine for each round keeps the lines of one
// gesture out of the next.
TEST_F(NewTimelineMouseTest, AReleaseFinishesEachGestureWithItsCommand)
{
    for (const Gesture& g : Gestures())
    {
        SCOPED_TRACE(g.name);
        MvRecordingCommandEngine lines;
        model.SetCommandExecutor(&lines);
        model.ResetRanges(MvRange(0, 4));
        model.TakeTime(0.0f, 0.04f);
        layout.Lay(800, 30, false);
        mouse.SetPaintFindings(false, true, false);
        g.setUp(*this);
        Send(g.events);
        // The release is at the last drag point, so it adds no movement of its own.
        Send({Up(g.events.back().x, g.events.back().y)});
        EXPECT_EQ(lines.lines, g.lines);
        EXPECT_EQ(mouse.GetMode(), TMM_None);
        EXPECT_FALSE(model.IsTimeDragRunning());
        MvPreviewAnimationSettings none;
        // An unlisted name hides the preview again, so the next round does not start with the
        // strip shown.
        model.ApplyPreviewSettings(none, false, nullptr);
    }
}

TEST_F(NewTimelineMouseTest, LosingTheCaptureFinishesTheGestureAsAReleaseWould)
{
    for (const Gesture& g : Gestures())
    {
        SCOPED_TRACE(g.name);
        MvRecordingCommandEngine lines;
        model.SetCommandExecutor(&lines);
        model.ResetRanges(MvRange(0, 4));
        model.TakeTime(0.0f, 0.04f);
        layout.Lay(800, 30, false);
        mouse.SetPaintFindings(false, true, false);
        g.setUp(*this);
        Send(g.events);
        // The flag is cleared directly, without ReleasePointer, because the capture is already
        // gone when the mouse hears of it. No release event follows, so OnCaptureLost alone has to
        // finish the gesture.
        host.captured = false;
        mouse.OnCaptureLost();
        EXPECT_EQ(lines.lines, g.lines);
        EXPECT_EQ(mouse.GetMode(), TMM_None);
        EXPECT_FALSE(model.IsTimeDragRunning()) << "later typed times must be commands again";
        MvPreviewAnimationSettings none;
        model.ApplyPreviewSettings(none, false, nullptr);
    }
}

TEST_F(NewTimelineMouseTest, ScrubbingGoesLiveWithAudioAndStopsThePlayer)
{
    // The x values give 1 and 2 s, and 900 would be 4.5 s but is held at 4. The release at the
    // same point adds no fourth live time.
    Send({Down(200, 5), Drag(400, 5), Drag(900, 5), Up(900, 5)});
    // Past the right edge the time stays at the visible end.
    EXPECT_EQ(host.liveTimes, std::vector<float>({1.0f, 2.0f, 4.0f}));
    EXPECT_EQ(host.scrubs, 3);
    EXPECT_EQ(host.stops, 2);  // at the press and at the end
    EXPECT_EQ(host.calls, std::vector<std::string>({"focus", "capture", "release"}));
    EXPECT_EQ(engine.lines, Lines({"currentTime -new 4.000000 -prev 0.000000 -noeval"}));
}

// The last row also has all keys owned, yet stays silent: without a selected curve there is
// neither a command nor a message.
TEST_F(NewTimelineMouseTest, RubberBandSelectsUserKeysOrExplainsWhyNot)
{
    const struct
    {
        const char* name;
        bool allOwned;
        bool curvesSelected;
        Lines lines;
        std::vector<std::string> messages;
    } cases[] = {
        {"user keys", false, true, {"key -select -minTime 1.000000 -maxTime 3.000000"}, {}},
        {"only analysis keys",
         true,
         true,
         {},
         {"Owned by analysis: Nothing selected. All the keys in the visible area are owned by analysis."}},
        {"no curve selected", true, false, {}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MvRecordingCommandEngine lines;
        model.SetCommandExecutor(&lines);
        // The host is shared by all rows, so the message of an earlier one would otherwise be
        // counted again.
        host.messages.clear();
        mouse.SetPaintFindings(false, c.allOwned, c.curvesSelected);
        // Dragged right to left: the times go out in order.
        Send({Down(600, 5, true), Drag(400, 5)});
        EXPECT_EQ(mouse.GetMode(), TMM_RubberBand);
        EXPECT_FLOAT_EQ(mouse.GetBandEnd(), 2.0f);
        Send({Drag(200, 5), Up(200, 5)});
        EXPECT_EQ(lines.lines, c.lines);
        EXPECT_EQ(host.messages, c.messages);
    }
}

TEST_F(NewTimelineMouseTest, KeysMoveLiveByThePointersSnappedOffset)
{
    ShowSelectedKeys(1.5f);
    Send({Down(300, 10)});
    EXPECT_EQ(mouse.GetMode(), TMM_MoveKeys);
    // From 300, the pointer goes 50 pixels right and then 50 left of the press, which is 0.25 s
    // either way. Counted from the previous point, the second offset would be -0.5.
    Send({Drag(350, 10), Drag(250, 10)});
    // Each move is from where the keys began, not from the last move.
    ASSERT_EQ(host.moves.size(), 2u);
    EXPECT_FLOAT_EQ(host.moves[0], 0.25f);
    EXPECT_FLOAT_EQ(host.moves[1], -0.25f);
    EXPECT_EQ(host.refreshes, 2);
    Send({Up(250, 10)});
    EXPECT_EQ(engine.lines, Lines({"key -transform -fromgui -time -0.250000"}));
    // The line goes out with the keys from before the move handed over.
    EXPECT_EQ(host.keyMoveSteps, std::vector<std::string>({"begin", "hand over", "end"}));
}

// Two presses share one engine. The first is off the handle and scrubs to 500, or 2.5 s, even
// without a motion. The second is on the handle and enters the key mode, but without a pivot time
// it has nothing to move from. So the only line is that of the first press.
TEST_F(NewTimelineMouseTest, PressOutsideTheHandleOrWithoutAPivotMovesNoKeys)
{
    ShowSelectedKeys(1.5f);
    Send({Down(500, 10), Up(500, 10)});
    EXPECT_TRUE(host.moves.empty());
    host.hasPivot = false;
    Send({Down(300, 10)});
    EXPECT_EQ(mouse.GetMode(), TMM_MoveKeys);
    Send({Drag(400, 10), Up(400, 10)});
    EXPECT_TRUE(host.moves.empty());
    EXPECT_EQ(engine.lines, Lines({"currentTime -new 2.500000 -prev 0.000000 -noeval"}));
    for (const std::string& line : engine.lines)
        EXPECT_EQ(line.find("key -transform"), std::string::npos);
}

// The block runs from x 200 to 300. Shift picks it up at 240 but not at 400, where the press
// scrubs as usual. A looping preview repeats to the right, so 700 belongs to it as well, while 100
// lies before its start and does not.
TEST_F(NewTimelineMouseTest, ShiftChoosesThePreviewStartOnlyOverTheBlock)
{
    const struct
    {
        const char* name;
        bool loop;
        int32_t x, y;
        int32_t mode;
    } cases[] = {
        {"in the block", false, 240, 20, TMM_MovePreview},
        {"right of the block", false, 400, 20, TMM_Scrub},
        {"right of the start of a looping preview", true, 700, 5, TMM_MovePreview},
        {"left of a looping preview's start", true, 100, 20, TMM_Scrub},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ShowPreview(c.loop);
        Send({Down(c.x, c.y, false, true)});
        EXPECT_EQ(mouse.GetMode(), c.mode);
        Send({Up(c.x, c.y)});
    }
}

// The session is loaded but has no animation. The keys and their pivot are set up all the same, so
// it is the missing animation that stops the first gesture in the main area and the second at y 60
// on the range bar.
TEST_F(NewTimelineMouseTest, WithoutAnAnimationTheMouseOnlyCapturesAndReleases)
{
    model.SetLoaded(true, false);
    ShowSelectedKeys(1.5f);
    Send({Down(300, 10), Drag(400, 10), Up(400, 10), Down(300, 60), Drag(600, 60), Up(600, 60)});
    EXPECT_EQ(host.calls, std::vector<std::string>({"focus", "capture", "release", "focus", "capture", "release"}));
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_TRUE(host.liveTimes.empty());
    EXPECT_TRUE(host.moves.empty());
    EXPECT_TRUE(host.groupRanges.empty());
    EXPECT_EQ(mouse.GetMode(), TMM_None);
}

class NewTimelineRangeBarTest : public NewTimelineMouseTest
{
protected:
    // 0 to 10 s on the bar, 2 to 4 s visible: the window spans x 254 to 349.
    NewTimelineRangeBarTest()
    {
        // The base constructor has already laid the bar out for 0 to 4 s, so it has to be laid out
        // again once both ranges are set.
        model.ResetRanges(MvRange(0, 10));
        model.SetVisibleRange(2, 4);
        layout.LayRangeBar(model.GetVisible(), model.GetExtent());
    }
};

TEST_F(NewTimelineRangeBarTest, PanningAgainstEitherEndKeepsTheWidth)
{
    const struct
    {
        const char* name;
        int32_t to;
        MvRange visible;
    } cases[] = {
        {"a little right", 348, {2.9937888f, 4.9937888f}},
        {"past the end", 800, {8, 10}},
        {"past the start", 0, {0, 2}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        model.SetVisibleRange(2, 4);
        layout.LayRangeBar(model.GetVisible(), model.GetExtent());
        Send({Down(300, 60)});
        EXPECT_EQ(mouse.GetMode(), TMM_Pan);
        Send({Drag(c.to, 60), Up(c.to, 60)});
        EXPECT_NEAR(model.GetVisible().min, c.visible.min, 1e-4f);
        EXPECT_NEAR(model.GetVisible().max, c.visible.max, 1e-4f);
        ASSERT_FALSE(host.groupRanges.empty());
        EXPECT_EQ(host.groupRanges.back(), model.GetVisible());
        EXPECT_EQ(mouse.GetMode(), TMM_None);
    }
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(NewTimelineRangeBarTest, HandlesMoveTheirEndAndStopOneHundredthApart)
{
    // Left handle x 240-253, right handle x 349-362.
    Send({Down(245, 60)});
    EXPECT_EQ(mouse.GetMode(), TMM_LeftHandle);
    // 100 pixels are about 2.07 s, which would carry the start from 2 past the end at 4. It stops
    // at 3.99 and does not push the end.
    Send({Drag(345, 60), Up(345, 60)});
    EXPECT_FLOAT_EQ(model.GetVisible().max, 4.0f);
    EXPECT_NEAR(model.GetVisible().max - model.GetVisible().min, 0.01f, 1e-5f);

    model.SetVisibleRange(2, 4);
    layout.LayRangeBar(model.GetVisible(), model.GetExtent());
    Send({Down(355, 60)});
    EXPECT_EQ(mouse.GetMode(), TMM_RightHandle);
    // 345 pixels are about 7.1 s, which would put the end past 11 s, so it is held at the end of
    // the extent.
    Send({Drag(700, 60), Up(700, 60)});
    EXPECT_FLOAT_EQ(model.GetVisible().min, 2.0f);
    EXPECT_FLOAT_EQ(model.GetVisible().max, 10.0f);
    EXPECT_GT(host.fieldUpdates, 0);
}

TEST_F(NewTimelineRangeBarTest, WheelZoomsAroundThePointer)
{
    model.SetVisibleRange(0, 4);
    MvTimelineMouseEvent wheel = Of(MvTimelineMouseKind::Wheel, 400, 5);
    // A negative rotation zooms out. The start already lies on the start of the extent and cannot
    // go lower, so only the end moves, from 4 to 5. A rotation of 0 changes nothing.
    wheel.rotation = -120;
    Send({wheel});
    EXPECT_FLOAT_EQ(model.GetVisible().min, 0.0f);
    EXPECT_FLOAT_EQ(model.GetVisible().max, 5.0f);
    wheel.rotation = 0;
    Send({wheel});
    EXPECT_FLOAT_EQ(model.GetVisible().max, 5.0f);
}

TEST_F(NewTimelineRangeBarTest, HoverFadesInQuicklyAndBackSlowly)
{
    // The second hover is still over the same handle, so it must not start the fade again.
    Send({Hover(245, 60), Hover(246, 60)});
    EXPECT_EQ(host.fades, std::vector<std::string>({"FN_WindowLeftTop hover 100", "FN_WindowLeftBottom hover 100"}));
    EXPECT_TRUE(mouse.IsOverLeftHandle());
    host.fades.clear();
    Send({Of(MvTimelineMouseKind::Leave, 245, 60)});
    EXPECT_EQ(host.fades.size(), 8u) << "leaving fades every range-bar colour back";
    EXPECT_EQ(host.fades.front(), "FN_WindowLeftTop normal 400");
    EXPECT_FALSE(mouse.IsOverLeftHandle());

    host.fades.clear();
    ShowSelectedKeys(1.5f);
    // Moving off the key handle fades back its own three colours, whereas leaving the window fades
    // back all those of the range bar.
    Send({Hover(300, 10), Hover(500, 10)});
    EXPECT_EQ(host.fades, std::vector<std::string>({"FN_TranslateTop hover 100", "FN_TranslateBottom hover 100",
                                                     "FN_TranslateGlyph hover 100", "FN_TranslateTop normal 400",
                                                     "FN_TranslateBottom normal 400", "FN_TranslateGlyph normal 400"}));
}

}  // namespace
