// The event editor in a window over the real session and command engine:
// a template with overlapping, enveloped, persisting and missing events,
// painted into a memory DC and compared with its reference pictures; the
// take view with one take event's parent and children linked.

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <wx/frame.h>

#include "app/MvCommandLineMode.h"
#include "app/MvStudioApp.h"
#include "app/tests/MvTempFolder.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvRandomGenerator.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "session/MvTimeManager.h"
#include "session/testing/MvSessionSingletons.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/widgets/eventeditor/MvEventWidget.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

using namespace KelbruEnt::Mien;

namespace {

const char* const kScript[] = {
    "newactor -name \"Hello\"",
    "animgroup -create -group \"Speech\"",
    "anim -add -group \"Speech\" -name \"Greeting\"",
    "animgroup -create -group \"Gestures\"",
    "anim -add -group \"Gestures\" -name \"Nod\"",
    "curve -add -group \"Gestures\" -anim \"Nod\" -name \"head_pitch\"",
    "key -insert -curveIndex 0 -time 0 -value 0",
    "key -insert -curveIndex 0 -time 0.8 -value 0",
    "anim -add -group \"Gestures\" -name \"Brow Raise\"",
    "curve -add -group \"Gestures\" -anim \"Brow Raise\" -name \"brow_up\"",
    "key -insert -curveIndex 0 -time 0 -value 0",
    "key -insert -curveIndex 0 -time 0.6 -value 0",
    "animgroup -create -group \"Face\"",
    "anim -add -group \"Face\" -name \"Smile\"",
    "curve -add -group \"Face\" -anim \"Smile\" -name \"smile\"",
    "key -insert -curveIndex 0 -time 0 -value 0",
    "key -insert -curveIndex 0 -time 1.5 -value 0",
    // Two overlapping nods with random starts and lengths, blended.
    "event -group \"Speech\" -anim \"Greeting\" -add -eventgroup \"Gestures\" -eventanim \"Nod\" -minstart 0.2 "
    "-maxstart 0.45 -minduration 0.8 -maxduration 1.3 -minblendin 0.15 -maxblendin 0.15 -minblendout 0.2 "
    "-maxblendout 0.2",
    "event -group \"Speech\" -anim \"Greeting\" -add -eventgroup \"Gestures\" -eventanim \"Nod\" -minstart 0.7 "
    "-maxstart 0.7 -minblendin 0.1 -maxblendin 0.1 -minblendout 0.1 -maxblendout 0.1",
    "event -group \"Speech\" -anim \"Greeting\" -add -eventgroup \"Gestures\" -eventanim \"Brow Raise\" -minstart 1.6 "
    "-maxstart 1.6 -persist \"true\"",
    "event -group \"Speech\" -anim \"Greeting\" -add -eventgroup \"Face\" -eventanim \"Smile\" -minstart 0.4 "
    "-maxstart 0.4 -minblendin 0.3 -maxblendin 0.3 -minblendout 0.4 -maxblendout 0.4",
    // A nod brings a smile with it: its own template spawns one.
    "event -group \"Gestures\" -anim \"Nod\" -add -eventgroup \"Face\" -eventanim \"Smile\" -minstart 0.2 "
    "-maxstart 0.2",
    // Played from a set that is not mounted.
    "event -group \"Speech\" -anim \"Greeting\" -add -eventgroup \"Extras\" -eventanim \"Wave\" -minstart 1.1 "
    "-maxstart 1.1",
    "select -type \"animgroup\" -names \"Speech\"",
    "select -type \"anim\" -names \"Greeting\"",
};

// What the process writes to its standard error from construction to
// Finish, where the drawing libraries under the toolkit report the
// rectangles they refuse. Finish writes it on to the real stream as well.
class StderrCapture
{
public:
    StderrCapture()
    {
        std::fflush(stderr);
        m_file = std::tmpfile();
        m_saved = dup(STDERR_FILENO);
        if (m_file && m_saved >= 0)
            dup2(fileno(m_file), STDERR_FILENO);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    ~StderrCapture() { Finish(); }
    std::string Finish()
    {
        if (!m_file)
            return m_text;
        std::fflush(stderr);
        if (m_saved >= 0)
        {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
        std::rewind(m_file);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
            m_text.append(buffer, n);
        std::fclose(m_file);
        m_file = nullptr;
        std::fputs(m_text.c_str(), stderr);
        return m_text;
    }

private:
    std::FILE* m_file = nullptr;
    int m_saved = -1;
    std::string m_text;
};

// One studio for the suite: the embedded interpreter starts once a process.
class EventWidgetPaint : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!MvStartGuiToolkit())
            return;
        saved = new MvCommandLineState(MvStudioApp::GetCommandLineState());
        MvCommandLineState& state = MvStudioApp::GetCommandLineState();
        state.commandLineMode = true;
        state.batchMode = true;
        state.renderSystem = "null";
        log = new MvTesting::MvCaptureListener();
        documents = new MvTesting::MvTempFolder();
        MvSDKStartup(log, 2);
        MvStudioApp::InitRun(MV_PROGRAM_FOLDER, documents->Path());
        MvStudioApp::CreateUserFolders();
        mode = new MvCommandLineMode();
        mode->Init();
    }
    static void TearDownTestSuite()
    {
        if (!mode)
            return;
        mode->Shutdown();
        delete mode;
        mode = nullptr;
        MvShutdownSessionSingletons();
        MvSDKShutdown();
        MvStudioApp::GetCommandLineState() = *saved;
        delete saved;
        delete documents;
        delete log;
    }

    void SetUp() override
    {
        if (!mode)
            GTEST_SKIP() << "no display";
        MvSessionProxy::GetSession()->SetForwarder(&mediator);
        stderrText.emplace();
        frame = new wxFrame(nullptr, wxID_ANY, "Events", wxPoint(20, 20), wxSize(860, 460));
        widget = new MvEventWidget(frame, &mediator);
        frame->Show();
        MvSettleEvents(5);
        for (const char* line : kScript)
            ASSERT_EQ(MvVM::ExecuteCommand(MvString(line)), MvCommandResult::Success) << line;
        MvTimeManager::SetTimeRange(0.0f, 2.5f, 0);
        MvVM::ExecuteCommand(MvString("currentTime -new 0.95"));
        MvSettleEvents(5);
    }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        MvSettleEvents(2);
        if (mode)
            MvSessionProxy::GetSession()->SetForwarder(nullptr);
        // Every refresh and draw the editor asked for was a valid rectangle.
        if (stderrText)
        {
            const std::string text = stderrText->Finish();
            EXPECT_EQ(text.find("Invalid rectangle"), std::string::npos) << text;
        }
    }

    // The shown window with its tools, as the user sees it.
    wxImage Picture()
    {
        widget->Refresh();
        MvSettleEvents(5);
        return MvCaptureShownWindow(*widget);
    }
    void Expect(const char* name)
    {
        const MvScreenshotResult result =
            MvCompareScreenshot(Picture(), MV_REFERENCE_FOLDER, name, MV_FAILURE_FOLDER, {40, 0.02});
        EXPECT_TRUE(result.matches) << result.message;
    }

    static inline MvCommandLineState* saved = nullptr;
    static inline MvTesting::MvCaptureListener* log = nullptr;
    static inline MvTesting::MvTempFolder* documents = nullptr;
    static inline MvCommandLineMode* mode = nullptr;
    MvWidgetMediator mediator;
    std::optional<StderrCapture> stderrText;
    wxFrame* frame = nullptr;
    MvEventWidget* widget = nullptr;
};

TEST_F(EventWidgetPaint, TemplateViewWithLanesEnvelopesAndAMissingGroup)
{
    const MvEventTrackModel& model = widget->GetCore().GetModel();
    ASSERT_EQ(model.GetNumGroupRows(), 3);
    // The second nod overlaps the first: lane 1.
    EXPECT_EQ(model.GetGroupRow(0).animRows[0].bars[1].lane, 1);
    Expect("event-editor-template");

    // One bar selected and Show IDs on.
    MvEventEditorCore& core = widget->GetCore();
    const MvEventBarPlace smile = model.Place(model.GetGroupRow(1).animRows[0].bars[0]);
    // Through the window, as the user clicks it.
    const wxPoint at((smile.maxStartX + smile.earliestEndX) / 2, smile.rect.y + 5);
    for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent mouse(type);
        mouse.SetPosition(at);
        mouse.SetEventObject(widget);
        widget->ProcessWindowEvent(mouse);
    }
    core.SetShowIds(true);
    ASSERT_EQ(model.GetSelection().size(), 1u);
    Expect("event-editor-selected");
}

// The toolkit shows only the update region (a time change: the playhead's
// old and new columns): the painter draws inside it what the whole picture
// has there, and nothing outside it.
TEST_F(EventWidgetPaint, OnlyTheUpdateRegionIsPaintedAndItMatchesTheWholePicture)
{
    const wxSize size = widget->GetClientSize();
    const MvEventRect track = widget->GetCore().GetRegions().trackArea;
    const MvEventRect ruler = widget->GetCore().GetRegions().timeRuler;
    const auto paint = [&](const std::vector<wxRect>& parts) {
        return MvRenderToImage(size.x, size.y, [&](wxDC& dc) {
            wxRegion region;
            for (const wxRect& part : parts)
                region.Union(part);
            widget->PaintTo(dc, parts.empty() ? nullptr : &region);
        });
    };
    const wxImage whole = paint({});
    const struct
    {
        const char* name;
        std::vector<wxRect> parts;
    } cases[] = {
        {"a playhead's columns", {wxRect(track.x + track.width / 3, ruler.y, 5, ruler.height + track.height)}},
        {"two columns far apart",
         {wxRect(track.x + 10, ruler.y, 4, ruler.height + track.height),
          wxRect(track.x + track.width - 40, ruler.y, 4, ruler.height + track.height)}},
        {"the title bar's middle", {wxRect(size.x / 2 - 30, 2, 60, 10)}},
        {"a block of rows", {wxRect(track.x + 20, track.y + 30, track.width / 2, 40)}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxImage part = paint(c.parts);
        int differing = 0;
        int outsideDrawn = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
            {
                const bool inside = std::any_of(c.parts.begin(), c.parts.end(),
                                                [&](const wxRect& r) { return r.Contains(x, y); });
                const bool black = part.GetRed(x, y) == 0 && part.GetGreen(x, y) == 0 && part.GetBlue(x, y) == 0;
                if (!inside)
                    outsideDrawn += black ? 0 : 1;
                else if (part.GetRed(x, y) != whole.GetRed(x, y) || part.GetGreen(x, y) != whole.GetGreen(x, y) ||
                         part.GetBlue(x, y) != whole.GetBlue(x, y))
                    ++differing;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(outsideDrawn, 0);
    }
}

TEST_F(EventWidgetPaint, TakeViewAfterANewTake)
{
    // The take is drawn at random: from a known seed, whatever the tests
    // before it drew.
    MvRandomReset(1);
    ASSERT_EQ(MvVM::ExecuteCommand(MvString("event -group \"Speech\" -anim \"Greeting\" -newtake")),
              MvCommandResult::Success);
    // Through the view-switch button, which also relabels itself.
    wxCommandEvent click(wxEVT_BUTTON, ID_EventSwitchView);
    widget->ProcessWindowEvent(click);
    MvSettleEvents(3);
    EXPECT_EQ(widget->GetCore().GetViewMode(), MvEventViewMode::Take);
    EXPECT_GT(widget->GetCore().GetModel().GetNumGroupRows(), 0);
    Expect("event-editor-take");

    // One spawned nod selected: its smile is outlined red and linked to it.
    const MvEventTrackModel& model = widget->GetCore().GetModel();
    const MvEventBar* nod = nullptr;
    for (int i = 0; i < model.GetNumGroupRows(); ++i)
        for (const MvEventAnimRow& row : model.GetGroupRow(i).animRows)
            if (std::string(row.name.GetAsCstr()) == "Nod" && !row.bars.empty())
                nod = &row.bars[0];
    ASSERT_NE(nod, nullptr);
    const MvEventBarPlace place = model.Place(*nod);
    const wxPoint at((place.maxStartX + place.earliestEndX) / 2, place.rect.y + 5);
    for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent mouse(type);
        mouse.SetPosition(at);
        mouse.SetEventObject(widget);
        widget->ProcessWindowEvent(mouse);
    }
    ASSERT_EQ(model.GetSelection().size(), 1u);
    Expect("event-editor-take-links");
}

}  // namespace

namespace {

// [0, seconds] over the track area, for a core painted without its window.
class Axis : public MvEventEditorServices
{
public:
    explicit Axis(float seconds) : m_seconds(seconds) {}
    void Execute(const std::string&) override {}
    float CoordToTime(int x, const MvEventRect& area) override
    {
        return area.width <= 0 ? 0.0f : float(x - area.x) / float(area.width) * m_seconds;
    }
    int TimeToCoord(float time, const MvEventRect& area) override
    {
        return area.x + int(area.width * (time / m_seconds));
    }
    void GetTimeRange(float& min, float& max) override { min = 0.0f, max = m_seconds; }
    bool SetTimeRange(float, float) override { return false; }
    float SnapTime(float time) override { return time; }
    void BroadcastTime(float) override {}
    bool HasAnimGroup(const MvName&) override { return false; }
    bool HasAnim(const MvName&, const MvName&) override { return false; }
    bool AskCreateMissingAnimation() override { return false; }
    bool ClipboardHasEvents() override { return false; }

private:
    float m_seconds;
};

// A template of events (start, length in seconds: they play an animation
// the actor lacks, which counts as one second long) in a view of seconds.
struct Crowd
{
    Crowd(const std::vector<std::pair<float, float>>& spans, float seconds) : axis(seconds), core(axis, 15)
    {
        actor.AddAnimGroup("Speech");
        MvAnim talk;
        talk.SetName("Talk");
        actor.AddAnim("Speech", talk);
        MvAnim* anim = actor.GetAnim("Speech", "Talk");
        for (const auto& [start, length] : spans)
        {
            MvChildEvent event("Gestures", "Nod");
            event.SetStartRange(start, start);
            event.SetDurationRange(length, length);
            event.SetBlendOutRange(-1.0f, -1.0f);
            anim->GetEventTemplate().AddEvent(event);
        }
        core.SetActor(&actor);
        core.SetClientSize(kWidth, kHeight);
        core.SetAnimation("Speech", anim, true);
    }
    wxImage Paint(bool thin)
    {
        return MvRenderToImage(kWidth, kHeight, [&](wxDC& dc) {
            MvEventPaintInput input;
            input.core = &core;
            input.client = wxRect(0, 0, kWidth, kHeight);
            const MvEventRect area = core.GetRegions().trackArea;
            input.currentTimeX = area.x + area.width / 3;
            input.timeAtX = [this, area](int x) { return axis.CoordToTime(x, area); };
            input.thinCrowdedBars = thin;
            MvPaintEventEditor(dc, input);
        });
    }
    static constexpr int kWidth = 1200, kHeight = 520;
    MvActor actor;
    Axis axis;
    MvEventEditorCore core;
};

std::vector<std::pair<float, float>> Spaced(int count, float from, float step, float length)
{
    std::vector<std::pair<float, float>> spans;
    for (int i = 0; i < count; ++i)
        spans.emplace_back(from + float(i) * step, length);
    return spans;
}

// Runs of bars shorter than a pixel are drawn as one picture: at a normal
// zoom nothing changes, not even for short bars back to back or a long
// one under the current time; zoomed out only the corners the pen rounds
// at the ends of a run differ.
TEST_F(EventWidgetPaint, CrowdedBarsDrawnAsRunsLookTheSame)
{
    const auto joined = [](std::vector<std::pair<float, float>> a, const std::vector<std::pair<float, float>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct
    {
        const char* name;
        std::vector<std::pair<float, float>> spans;
        float seconds;
        bool crowded;
    } cases[] = {
        {"20 s: short bars back to back, long ones across the time line",
         joined(Spaced(40, 1.0f, 0.11f, 0.05f), Spaced(6, 2.0f, 1.7f, 1.0f)), 20.0f, false},
        {"300 s: 3,000 instants a third of a pixel apart", Spaced(3000, 0.0f, 0.1f, 0.0f), 300.0f, true},
        {"300 s: instants among bars of seconds, two pixels apart",
         joined(Spaced(300, 0.05f, 0.5f, 0.0f), Spaced(10, 3.0f, 29.0f, 4.0f)), 300.0f, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Crowd crowd(c.spans, c.seconds);
        const wxImage thinned = crowd.Paint(true);
        const wxImage every = crowd.Paint(false);
        // The outer corners of every bar's 2-pixel outline.
        std::set<std::pair<int, int>> corners;
        const MvEventTrackModel& model = crowd.core.GetModel();
        for (const MvEventBar& bar : model.GetGroupRow(0).animRows[0].bars)
        {
            const MvEventBarPlace place = model.Place(bar);
            for (int x : {place.maxStartX - 1, place.maxStartX + kMvEventMinimumBarWidth})
                for (int y : {place.rect.y - 1, place.rect.y + 9})
                    corners.insert({x, y});
        }
        int differing = 0, outsideCorners = 0;
        for (int y = 0; y < Crowd::kHeight; ++y)
            for (int x = 0; x < Crowd::kWidth; ++x)
            {
                if (thinned.GetRed(x, y) == every.GetRed(x, y) && thinned.GetGreen(x, y) == every.GetGreen(x, y) &&
                    thinned.GetBlue(x, y) == every.GetBlue(x, y))
                    continue;
                ++differing;
                if (corners.count({x, y}))
                    continue;
                if (++outsideCorners <= 5)
                    ADD_FAILURE() << "differs at " << x << "," << y << ": " << int(thinned.GetRed(x, y)) << ","
                                  << int(thinned.GetGreen(x, y)) << "," << int(thinned.GetBlue(x, y)) << " against "
                                  << int(every.GetRed(x, y)) << "," << int(every.GetGreen(x, y)) << ","
                                  << int(every.GetBlue(x, y));
            }
        EXPECT_EQ(outsideCorners, 0);
        if (c.crowded)
            EXPECT_GT(differing, 0) << "runs were drawn";
        else
            EXPECT_EQ(differing, 0);
    }
}

TEST_F(EventWidgetPaint, ADestroyedEditorHearsNoMoreRangeChanges)
{
    frame->Destroy();
    frame = nullptr;
    MvSettleEvents(2);
    // The editor left time group 0 with its window: nothing reaches it.
    EXPECT_TRUE(MvTimeManager::SetTimeRange(0.5f, 1.5f, 0));
}

}  // namespace
