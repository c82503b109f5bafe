// The older timeline in a real window over a real studio: creation by class
// name, a scrub as broadcasts and one command, typed times and ranges, the
// speed menu's check mark and lines, the subscription's end, and pictures
// in seconds and in frames.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include <wx/textctrl.h>

#include "app/MvStudioApp.h"
#include "app/MvStudioOptions.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvDropButton.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvMenuItem.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/widgets/framework/testing/MvStudioViewFixture.h"
#include "ui/widgets/oldtimeline/MvBottomButtonContainer.h"
#include "ui/widgets/oldtimeline/MvCurrentTimeContainer.h"
#include "ui/widgets/oldtimeline/MvCurrentTimeCtrl.h"
#include "ui/widgets/oldtimeline/MvTimeWindowContainer.h"
#include "ui/widgets/oldtimeline/MvTimeWindowCtrl.h"
#include "ui/widgets/oldtimeline/MvTimelineWidget.h"

namespace {

using namespace KelbruEnt::Mien;

using Lines = std::vector<std::string>;

// Hears the times the timeline broadcasts.
class TimeListener : public MvWidget
{
public:
    // It registers itself with the mediator and unregisters in the destructor, so the mediator
    // must outlive it.
    explicit TimeListener(MvWidgetMediator* mediator) : MvWidget(mediator) { mediator->AddWidget(this); }
    ~TimeListener() override { GetMediator()->RemoveWidget(this); }
    void OnTimeChanged(MvNotificationSender, float time, bool) override { times.push_back(time); }
    std::vector<float> times;
};

// Builds an event by hand, at a fixed height of 10. leftDown is the button state carried by the
// event, which a motion needs to count as a drag; a release passes false.
wxMouseEvent Mouse(wxEventType type, int x, bool leftDown)
{
    wxMouseEvent event(type);
    event.m_x = x;
    event.m_y = 10;
    event.m_leftDown = leftDown;
    return event;
}

// Each test gets a timeline in a real frame, showing an animation from 0 to 3 s. The frame is the
// timeline's parent and deletes it, so the fixture keeps a plain pointer; the listener is owned
// here.
class OldTimeline : public MvStudioViewFixture
{
protected:
    OldTimeline() : MvStudioViewFixture(wxSize(620, 140)) {}

    void SetUp() override
    {
        MvStudioViewFixture::SetUp();
        // Without a frame there is nothing to build on; timeline and listener stay null.
        if (!frame)
            return;
        MvStudioApp::InitRun(MV_PROGRAM_FOLDER, folder.Path());
        // The grid format is a global option. It is set to 0 here and again in TearDown, so a test
        // that switches to frames does not affect the next one.
        MvStudioOptions::SetTimelineGridFormat(0);
        timeline = new MvTimelineWidget(frame, &mediator);
        timeline->SetTimeGroup(0);
        listener = std::make_unique<TimeListener>(&mediator);
        // The order matters: each command names what an earlier one made, the actor, the group,
        // the animation, then its curve. The keys at 0 and 3 give the animation its 3 s, and the
        // selections at the end bring it into the timeline.
        RunAll({"newactor -name \"Hero\"", "animgroup -create -group \"Dialogue\"",
                "anim -add -group \"Dialogue\" -name \"greeting\"",
                "curve -add -group \"Dialogue\" -anim \"greeting\" -name \"jaw_open\"",
                "key -insert -curveIndex 0 -time 0 -value 0", "key -insert -curveIndex 0 -time 3 -value 1",
                "select -type \"animgroup\" -names \"Dialogue\"", "select -type \"anim\" -names \"greeting\""});
        frame->SetClientSize(wxSize(600, 110));
        timeline->SetSize(wxRect(0, 0, 600, 110));
        // Pending events run before the lines and times are dropped, so nothing left over from the
        // setup shows up in a test's counts.
        MvSettleEvents();
        TakeLines();
        listener->times.clear();
    }
    void TearDown() override
    {
        // The listener takes itself off the mediator when destroyed, so it goes before the base
        // fixture is torn down.
        listener.reset();
        MvStudioOptions::SetTimelineGridFormat(0);
        MvStudioViewFixture::TearDown();
    }
    MvCurrentTimeCtrl& ScrubBar() { return *timeline->GetCurrentTimeRow()->GetBar(); }

    MvTesting::MvPrivateTempDir folder;
    MvTimelineWidget* timeline = nullptr;
    std::unique_ptr<TimeListener> listener;
};

// wxWidgets makes an object by class name through its default constructor, which leaves the window
// uncreated: no handle and no parent. Such an object can be deleted directly, without an event
// loop.
TEST(OldTimelineByName, EveryPieceIsMadeByItsClassNameWithoutAWindow)
{
    for (const char* name : {"MvTimelineWidget", "MvBottomButtonContainer", "MvTimeWindowCtrl",
                             "MvTimeWindowContainer", "MvCurrentTimeCtrl", "MvCurrentTimeContainer"})
    {
        wxObject* made = wxCreateDynamicObject(name);
        ASSERT_NE(made, nullptr) << name;
        wxWindow* window = dynamic_cast<wxWindow*>(made);
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->GetHandle(), nullptr) << name;
        EXPECT_EQ(window->GetParent(), nullptr) << name;
        // Only the timeline has these defaults to check: no mediator, and group -1, so it belongs
        // to no time group yet.
        if (auto* timeline = dynamic_cast<MvTimelineWidget*>(window))
        {
            EXPECT_EQ(timeline->GetMediator(), nullptr);
            EXPECT_EQ(timeline->GetTimeGroup(), -1);
        }
        delete made;
    }
}

TEST_F(OldTimeline, TheAnimationFillsTheRowsAndEnablesTheTransport)
{
    MvTimeWindowContainer& row = *timeline->GetTimeWindowRow();
    EXPECT_EQ(row.GetRanges().animMin, 0.0f);
    EXPECT_EQ(row.GetRanges().animMax, 3.0f);
    EXPECT_TRUE(row.GetField(MvTimeWindowContainer::kMaxAnimId)->IsEnabled());
    EXPECT_EQ(timeline->GetTimeRangeMax(), 3.0f);
    EXPECT_TRUE(timeline->GetTransportRow()->GetPlayButton()->IsEnabled());
    // Closing the actor takes the animation away; the range becomes unset, the field is emptied
    // rather than showing a zero, and Play is disabled again.
    ASSERT_TRUE(Run("closeactor"));
    EXPECT_FALSE(row.GetRanges().HasAnimRange());
    EXPECT_TRUE(row.GetField(MvTimeWindowContainer::kMaxAnimId)->GetValue().empty());
    EXPECT_FALSE(timeline->GetTransportRow()->GetPlayButton()->IsEnabled());
}

// The bar shows 0..3 s, so a third of its width is 1 s, half is 1.5 s and two thirds is 2 s. The
// scrub begins from the current time of 0.5, not from the pressed position, which is why -prev
// must be 0.500000.
TEST_F(OldTimeline, AScrubBroadcastsEachStepAndIssuesOneCommandAtTheRelease)
{
    ASSERT_TRUE(Run("currentTime -new 0.5"));
    listener->times.clear();
    const int width = ScrubBar().GetClientSize().x;
    // With more than 100 pixels for 3 s, one pixel is less than 0.03 s, so the tolerance of 0.05
    // below covers positions cut to whole pixels.
    ASSERT_GT(width, 100);
    wxMouseEvent down = Mouse(wxEVT_LEFT_DOWN, width / 3, true);
    ScrubBar().HandleMouse(down);
    wxMouseEvent move = Mouse(wxEVT_MOTION, width / 2, true);
    ScrubBar().HandleMouse(move);
    wxMouseEvent up = Mouse(wxEVT_LEFT_UP, 2 * width / 3, false);
    ScrubBar().HandleMouse(up);
    // Press, motion and release each broadcast at least once; the lower bound leaves room for
    // further broadcasts.
    EXPECT_GE(listener->times.size(), 3u);
    const Lines lines = TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(lines[0], parts, std::regex("currentTime -new ([0-9]+\\.[0-9]{6}) -prev 0\\.500000")))
        << lines[0];
    EXPECT_NEAR(std::stof(parts[1]), 2.0f, 0.05f);
    EXPECT_FALSE(timeline->GetScrubFraming().IsScrubPending());
    EXPECT_NEAR(session->GetCurrentTime(), 2.0f, 0.05f);
}

TEST_F(OldTimeline, AScrubBackToItsStartIsForgottenAndTypedTimesAreCommandsAgain)
{
    const int width = ScrubBar().GetClientSize().x;
    // The motion always passes through the middle, so even a scrub with equal ends really moves
    // the time in between.
    const auto scrub = [&](int from, int to) {
        wxMouseEvent down = Mouse(wxEVT_LEFT_DOWN, from, true);
        ScrubBar().HandleMouse(down);
        wxMouseEvent move = Mouse(wxEVT_MOTION, width / 2, true);
        ScrubBar().HandleMouse(move);
        wxMouseEvent up = Mouse(wxEVT_LEFT_UP, to, false);
        ScrubBar().HandleMouse(up);
    };
    // This first scrub ends about 1 s, away from the time it started with, and so gives one
    // command. It puts the current time exactly where the next press lands.
    scrub(width / 3, width / 3);
    EXPECT_EQ(TakeLines().size(), 1u);
    // Now the press lands on the current time and the release back there.
    scrub(width / 3, width / 3);
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_FALSE(timeline->GetScrubFraming().IsScrubPending());
    MvBottomButtonContainer& transport = *timeline->GetTransportRow();
    // ChangeValue sends no text event, so the handler for an entered time is called directly.
    // Afterwards the field holds the time in the timeline's own format, not the typed text.
    transport.GetTimeField()->ChangeValue("2.25");
    transport.OnCurrentTimeEntered();
    EXPECT_EQ(TakeLines(), Lines{"currentTime -new 2.250000"});
    EXPECT_EQ(transport.GetTimeField()->GetValue(), MvFormatTimelineTime(2.25f));
}

// 1.5 and 1.5 become 1.5..2.5, and the row, the timeline and the bar must agree on it. A window of
// no width would still draw a body one pixel wide, hence the test for more than 1.
TEST_F(OldTimeline, ATypedRangeWithEqualEndsBecomesOneSecondWide)
{
    MvTimeWindowContainer& row = *timeline->GetTimeWindowRow();
    row.GetField(MvTimeWindowContainer::kMinRangeId)->ChangeValue("1.5");
    row.GetField(MvTimeWindowContainer::kMaxRangeId)->ChangeValue("1.5");
    row.OnTimeRangeEntered();
    EXPECT_EQ(row.GetRanges().rangeMin, 1.5f);
    EXPECT_EQ(row.GetRanges().rangeMax, 2.5f);
    EXPECT_EQ(timeline->GetTimeRangeMin(), 1.5f);
    EXPECT_EQ(timeline->GetTimeRangeMax(), 2.5f);
    EXPECT_GT(row.GetBar()->GetModel().GetBodyRect().width, 1);
}

// The menu is filled afresh from the variable each time. Five items after each of the three fills
// show that filling does not append to the earlier ones, and 0.8, which no item stands for, leaves
// all five unchecked.
TEST_F(OldTimeline, TheSpeedMenuChecksTheVariablesValueAndSetsIt)
{
    struct Row
    {
        const char* value;
        int checked;
    };
    for (const Row& row : {Row{"0.75", 6262}, Row{"2.0", 6265}, Row{"0.8", -1}})
    {
        ASSERT_TRUE(Run(std::string("set -name \"g_playbackspeed\" -value \"") + row.value + "\""));
        MvMenu& menu = timeline->GetTransportRow()->FillSpeedMenu();
        ASSERT_EQ(menu.GetItems().Length(), 5u);
        for (int id = 6261; id <= 6265; ++id)
            EXPECT_EQ(menu.FindItem(id)->IsChecked(), id == row.checked) << row.value << " " << id;
    }
    // Selecting an item changes the variable by a command, and the next fill reads the new value
    // back.
    timeline->GetTransportRow()->OnSpeedSelected(6264);
    EXPECT_EQ(TakeLines(), Lines{"set -name \"g_playbackspeed\" -value \"1.5\""});
    EXPECT_EQ(timeline->GetTransportRow()->FillSpeedMenu().FindItem(6264)->IsChecked(), true);
}

// The button is enabled, so the click does arrive; it must cause neither a command nor a
// broadcast.
TEST_F(OldTimeline, RewindDoesNothing)
{
    MvButton* rewind = timeline->GetTransportRow()->GetRewindButton();
    ASSERT_TRUE(rewind->IsEnabled());
    wxCommandEvent click(wxEVT_BUTTON, MvBottomButtonContainer::kRewindId);
    rewind->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_TRUE(listener->times.empty());
}

TEST_F(OldTimeline, MovingTheMarkerRepaintsOnlyAroundIt)
{
    ASSERT_TRUE(Run("currentTime -new 1.0"));
    // With the seconds format the marker is a thin line, so its area is at most 4 pixels wide.
    // With format 2 it grows to a frame's width.
    const wxRect area = ScrubBar().GetMarkerArea();
    EXPECT_GT(area.width, 0);
    EXPECT_LE(area.width, 4);
    MvStudioOptions::SetTimelineGridFormat(2);
    // A frame's block and a pixel either side.
    const float framePixels = ScrubBar().GetClientSize().x / 3.0f / MvSessionProxy::GetFrameRate();
    EXPECT_LE(ScrubBar().GetMarkerArea().width, static_cast<int>(framePixels) + 4);
}

TEST_F(OldTimeline, DestroyingTheTimelineEndsItsSubscription)
{
    EXPECT_EQ(MvTimeManager::GetMaximumTime(0), 3.0f);
    // Deleting a child window also removes it from its parent, so the frame does not delete it a
    // second time. The pointer is cleared because the fixture still holds it.
    delete timeline;
    timeline = nullptr;
    // No subscriber left: the group's neutral extent.
    EXPECT_EQ(MvTimeManager::GetMaximumTime(0), 1.0f);
}

TEST_F(OldTimeline, PicturesInSecondsAndInFrames)
{
    ASSERT_TRUE(Run("currentTime -new 1.25"));
    for (const auto& [format, name] : {std::pair{0, "old-timeline-seconds"}, std::pair{2, "old-timeline-frames"}})
    {
        MvStudioOptions::SetTimelineGridFormat(format);
        // The grid and time notifications are sent by hand after the format changes, and the
        // events are settled before the capture, so that the picture shows the new format.
        mediator.OnRecalculateGrid(nullptr);
        timeline->OnTimeChanged(nullptr, 1.25f, true);
        MvSettleEvents();
        const MvScreenshotResult result =
            MvCompareScreenshot(MvCaptureShownWindow(*timeline), MV_REFERENCE_FOLDER, name, MV_FAILURE_FOLDER);
        EXPECT_TRUE(result.matches) << result.message;
    }
}

}  // namespace
