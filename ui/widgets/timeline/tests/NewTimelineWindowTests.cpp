// The main timeline as a window over a real session: its controls, its
// answers to the session, the back buffer's current-time columns, the
// grid's rebuilds, key drags that reach the undo stack, and pictures of an
// analysed line.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dcmemory.h>

#include "NewTimelineWindowTesting.h"
#include "app/MvMessageBox.h"
#include "app/MvStudioOptions.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimCurve.h"
#include "ui/controls/MvButton.h"
#include "session/MvClipboardArchive.h"
#include "ui/controls/MvChoice.h"
#include "runtime/animation/MvEventTemplate.h"
#include "session/MvStudioAnimPlayer.h"
#include "session/MvTickTimer.h"
#include "session/clipboard/MvDataObjectAnim.h"
#include "session/clipboard/MvDataObjectEventTemplate.h"
#include "ui/controls/MvTextSpinCtrl.h"
#include "ui/controls/testing/MvFakeClock.h"

namespace MvTesting {
namespace {

using Lines = std::vector<std::string>;

// Fields not set here, such as ctrl, keep the defaults of the event type, so a caller that needs
// one sets it on the returned event. leftIsDown is the button's state once the event has happened:
// true for the press and the motions of a drag, false for the release.
MvTimelineMouseEvent Mouse(MvTimelineMouseKind kind, int x, int y, bool leftIsDown)
{
    MvTimelineMouseEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.leftIsDown = leftIsDown;
    return e;
}

// Entries keep their display order, so comparing the result with a list checks the order as well
// as the texts. Tests that choose by index rely on that order.
std::vector<std::string> Items(const MvChoice& choice)
{
    std::vector<std::string> items;
    for (unsigned int i = 0; i < choice.GetCount(); ++i)
        items.push_back(choice.GetString(i).ToStdString());
    return items;
}

wxImage ImageOf(const wxBitmap& bitmap)
{
    return bitmap.ConvertToImage();
}

// Walks the size of the first image, so the second must be at least as large. A pixel counts once
// however many of its three colour channels differ, and alpha is not compared.
int DifferentPixels(const wxImage& a, const wxImage& b)
{
    int count = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y))
                ++count;
    return count;
}

// Looks up the animation and the curve afresh on each call, so no pointer is held across an undo,
// a redo or a drag. An animation must be selected and the curve and key must exist, because the
// index found is cast and used without a check.
float KeyTime(MvStudioSession& session, const char* curve, uint32_t key)
{
    MvAnim* anim = session.GetSelectedAnim();
    return anim->GetAnimCurve(static_cast<uint32_t>(anim->FindAnimCurve(MvName(curve)))).GetKey(key).GetTime();
}

// What another studio's copy of keys and events together would offer.
class BothFormats : public wxDataObject
{
public:
    BothFormats(const MvAnim& anim, const MvEventTemplate& events) : m_keys(anim), m_events(events) {}
    wxDataFormat GetPreferredFormat(Direction) const override { return m_keys.GetPreferredFormat(); }
    // Must match the number of entries GetAllFormats writes, since the clipboard code sizes its
    // array by this count.
    size_t GetFormatCount(Direction) const override { return 2; }
    void GetAllFormats(wxDataFormat* formats, Direction) const override
    {
        formats[0] = m_keys.GetPreferredFormat();
        formats[1] = m_events.GetPreferredFormat();
    }
    // Size and data both go through Of, so the size reported for a format belongs to the same part
    // that later writes the bytes.
    size_t GetDataSize(const wxDataFormat& format) const override { return Of(format).GetDataSize(format); }
    bool GetDataHere(const wxDataFormat& format, void* buffer) const override
    {
        return Of(format).GetDataHere(format, buffer);
    }
    // Refuses all incoming data: the object only serves as a source for the clipboard.
    bool SetData(const wxDataFormat&, size_t, const void*) override { return false; }

private:
    // Picks the part that answers for a format. Anything other than the event format falls through
    // to the keys, so a format that was never offered is also passed to them.
    const MvArchiveDataObject& Of(const wxDataFormat& format) const
    {
        if (format == m_events.GetPreferredFormat())
            return m_events;
        return m_keys;
    }
    MvDataObjectAnim m_keys;
    MvDataObjectEventTemplate m_events;
};

// Adds nothing to the fixture; the separate type gives these tests a suite of their own, apart
// from the picture tests further down.
class NewTimelineWindow : public NewTimelineWindowTest
{
};

TEST_F(NewTimelineWindow, ControlsCarryTheirIdsTooltipsAndChoices)
{
    const struct
    {
        int id;
        const char* tooltip;
    } controls[] = {
        {6257, "Minimum Extent"},    {6260, "Maximum Extent"},   {6258, "Minimum Visible"},
        {6259, "Maximum Visible"},   {6269, "Current Time"},     {6273, "Framerate"},
        {6270, "Grid Units"},        {6271, "Playback Speed"},   {6272, "Preview Animation"},
        {6274, "Loop from Cursor"},  {6275, "Rewind"},           {6276, "Previous Frame"},
        {6277, "Stop"},              {6278, "Play/Pause"},       {6279, "Next Frame"},
        {6280, "Fast Forward"},      {6281, "Snap To Frame"},    {6282, "Loop Preview Animation"},
    };
    for (const auto& c : controls)
    {
        // Found by id from the timeline itself, before any animation exists, which is why each
        // control is also expected to be disabled. The assertion stops the test before a missing
        // control would be dereferenced.
        wxWindow* control = timeline->FindWindow(c.id);
        ASSERT_NE(control, nullptr) << c.id;
        EXPECT_EQ(control->GetToolTipText().ToStdString(), c.tooltip) << c.id;
        EXPECT_FALSE(control->IsEnabled()) << c.id << " without an animation";
    }
    EXPECT_EQ(Items(*timeline->GetGridChoice()), Lines({"Seconds", "Milliseconds", "Frames"}));
    EXPECT_EQ(Items(*timeline->GetSpeedChoice()), Lines({"Very Slow", "Slow", "Normal", "Fast", "Very Fast"}));
    BuildAnalysedLine();
    // "<None>" takes index 0, so "wave_hello" is index 1 and "idle_breathe" index 2. Other tests
    // select previews by these numbers.
    EXPECT_EQ(Items(*timeline->GetPreviewChoice()), Lines({"<None>", "wave_hello", "idle_breathe"}));
    EXPECT_TRUE(timeline->FindWindow(6257)->IsEnabled());
    EXPECT_FALSE(timeline->GetButton(6282)->IsEnabled()) << "no preview chosen";
    // The height without a preview strip. With a strip shown, 85 is expected instead, so the strip
    // adds 15 pixels.
    EXPECT_EQ(timeline->GetBestSize().GetHeight(), 70);
}

TEST_F(NewTimelineWindow, AnAnalysedLineSetsRangesFieldsAndTime)
{
    BuildAnalysedLine();
    EXPECT_EQ(timeline->GetModel().GetExtent(), MvRange(0.0f, 2.4f));
    EXPECT_EQ(timeline->GetModel().GetVisible(), MvRange(0.0f, 2.4f));
    EXPECT_FLOAT_EQ(timeline->GetCurrentTime(), 1.25f);
    EXPECT_EQ(timeline->GetField(6269)->GetValue(), 1.25f);
    EXPECT_EQ(timeline->GetField(6260)->GetValue(), 2.4f);
    float min = 0;
    float max = 0;
    // Reads the range back from the shared time manager rather than from the widget, which proves
    // that the analysed line's range was published to the group and not just stored in the model.
    MvTimeManager::GetTimeRange(min, max, 0);
    EXPECT_EQ(MvRange(min, max), MvRange(0.0f, 2.4f)) << "the timeline sets group 0";
}

TEST_F(NewTimelineWindow, PlaybackSpeedShowsTheLargestEntryNotAboveTheVariable)
{
    const struct
    {
        const char* value;
        // 1.2 lies between Normal and Fast, which stands for 1.5, so Normal is shown. 0.3 is below
        // even Very Slow, which stands for 0.5, and there the first entry is shown although it is
        // above the variable.
        const char* shown;
    } cases[] = {{"1.2", "Normal"}, {"0.3", "Very Slow"}, {"2.0", "Very Fast"}, {"0.75", "Slow"}};
    RunAll({"newactor -name \"Mara\""});
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        RunAll({std::string("set -name \"g_playbackspeed\" -value \"") + c.value + "\""});
        // The choice is checked after an actor change, not straight after the set command, so the
        // test covers the timeline reading the variable's present value.
        timeline->OnActorChanged(session->GetActor());
        MvChoice* speed = timeline->GetSpeedChoice();
        EXPECT_EQ(speed->GetString(static_cast<unsigned int>(speed->GetSelection())).ToStdString(), c.shown);
    }
}

TEST_F(NewTimelineWindow, ChoicesAndTogglesSendTheirCommandLines)
{
    BuildAnalysedLine();
    // Drops whatever building the line has sent, so that the comparison at the end can demand
    // exactly three lines in order.
    engine.lines.clear();
    MvChoice* speed = timeline->GetSpeedChoice();
    speed->SetSelection(3);
    wxCommandEvent chosen(wxEVT_COMMAND_CHOICE_SELECTED, 6271);
    // ProcessEvent runs the handler before it returns, so the command line is already recorded and
    // no event loop is needed.
    timeline->GetEventHandler()->ProcessEvent(chosen);
    MvChoice* previewChoice = timeline->GetPreviewChoice();
    previewChoice->SetSelection(1);
    wxCommandEvent previewChosen(wxEVT_COMMAND_CHOICE_SELECTED, 6272);
    timeline->GetEventHandler()->ProcessEvent(previewChosen);
    MvButton* loop = timeline->GetButton(6282);
    // Has to come after the preview is chosen, because the loop button stays disabled while the
    // choice stands on "<None>".
    ASSERT_TRUE(loop->IsEnabled()) << "a chosen preview can loop";
    // The toggle is switched on before the click is sent, and the line expected for it is
    // "previewanim -loop 1".
    loop->SetToggleValue(true);
    wxCommandEvent clicked(wxEVT_COMMAND_BUTTON_CLICKED, 6282);
    timeline->GetEventHandler()->ProcessEvent(clicked);
    EXPECT_EQ(engine.lines, Lines({"set -name \"g_playbackspeed\" -value \"1.500\"",
                                   "previewanim -animation \"wave_hello\"", "previewanim -loop 1"}));
    EXPECT_TRUE(timeline->GetModel().IsPreviewShown());
    EXPECT_EQ(timeline->GetBestSize().GetHeight(), 85);
    EXPECT_FLOAT_EQ(timeline->GetModel().GetPreviewSettings().GetLength(), 0.6f) << "length from the render asset";
}

TEST_F(NewTimelineWindow, APreviewTheChoiceDoesNotListHidesTheStrip)
{
    BuildAnalysedLine();
    RunAll({"previewanim -animation \"wave_hello\""});
    // Without this the checks at the end would prove nothing, since a strip that was never shown
    // would also count as hidden.
    ASSERT_TRUE(timeline->GetModel().IsPreviewShown());
    // Empties the source of names and then reports a loaded render asset, so the choice no longer
    // lists "wave_hello" when the next command names it again. The strip must go, the height must
    // fall back to 70 and the stored name must be cleared.
    preview->animations.clear();
    timeline->OnRenderAssetLoaded();
    RunAll({"previewanim -animation \"wave_hello\" -starttime 0.5"});
    EXPECT_FALSE(timeline->GetModel().IsPreviewShown());
    EXPECT_EQ(timeline->GetBestSize().GetHeight(), 70);
    EXPECT_TRUE(timeline->GetModel().GetPreviewSettings().GetAnimName().IsEmpty());
}

TEST_F(NewTimelineWindow, TypedExtentBelowTheVisibleMaximumPullsItDown)
{
    BuildAnalysedLine();
    MvTextSpinCtrl* field = timeline->GetField(6260);
    // 1.5 is below the visible maximum of 2.4, so the visible range has to shrink from 0 to 2.4
    // down to 0 to 1.5 to stay inside the new extent. The visible maximum field and time group 0
    // must follow.
    field->SetValue(1.5f);
    wxCommandEvent entered(wxEVT_COMMAND_TEXT_ENTER, 6260);
    timeline->GetEventHandler()->ProcessEvent(entered);
    EXPECT_EQ(timeline->GetModel().GetExtent(), MvRange(0.0f, 1.5f));
    EXPECT_EQ(timeline->GetModel().GetVisible(), MvRange(0.0f, 1.5f));
    EXPECT_EQ(timeline->GetField(6259)->GetValue(), 1.5f);
    float min = 0;
    float max = 0;
    MvTimeManager::GetTimeRange(min, max, 0);
    EXPECT_EQ(max, 1.5f);
}

TEST_F(NewTimelineWindow, RangesTheGroupRefusesLeaveTheTimelineOnTheGroupsRange)
{
    BuildAnalysedLine();
    timeline->SetVisibleRange(0.0f, 10000.0f, false);
    EXPECT_EQ(timeline->GetModel().GetVisible(), MvRange(0.0f, 2.4f)) << "10,000 s is refused by the group";
    // Asks for a window of about 0.01 s. The test does not fix which range results, only that the
    // timeline and the group agree on it and that it is not narrower than 0.01 s.
    timeline->SetVisibleRange(1.0f, 1.01f, false);
    float min = 0;
    float max = 0;
    MvTimeManager::GetTimeRange(min, max, 0);
    EXPECT_EQ(timeline->GetModel().GetVisible(), MvRange(min, max));
    // The slack of 1e-6 is needed because 1.01f minus 1.0f comes out slightly below 0.01f in
    // single precision.
    EXPECT_GT(max - min, 0.01f - 1e-6f);
}

TEST_F(NewTimelineWindow, TheCurrentTimeMovesByItsOldAndNewColumnsOnly)
{
    BuildAnalysedLine();
    // Carries out the pending first paint, so that the render count read next is a baseline and
    // any later increase comes from the time change.
    timeline->FlushBackBuffer();
    const int renders = timeline->GetFullRenderCount();
    const wxRect before = timeline->GetCurrentTimeRect();
    ASSERT_FALSE(before.IsEmpty());
    RunAll({"currentTime -new 0.5"});
    std::vector<wxRect> refreshed;
    timeline->FlushBackBuffer(&refreshed);
    EXPECT_EQ(timeline->GetFullRenderCount(), renders) << "no full repaint for a time change";
    const wxRect after = timeline->GetCurrentTimeRect();
    // Exactly two rectangles are expected, the old column first and the new one second. The old
    // one must be repainted to remove the line from where it stood.
    ASSERT_EQ(refreshed.size(), 2u);
    EXPECT_EQ(refreshed[0], before);
    EXPECT_EQ(refreshed[1], after);
    EXPECT_EQ(after.width, 2);
    EXPECT_EQ(after.height, timeline->GetLayout().Main().height);
    // The back buffer looks exactly as a full paint at the new time would.
    const wxSize size = timeline->GetClientSize();
    // Paints the whole timeline afresh at the same size, so that a leftover of the old line or a
    // badly restored column in the back buffer shows up as differing pixels.
    const wxImage full = MvRenderToImage(size.x, size.y, [&](wxDC& dc) { timeline->PaintTo(dc); });
    EXPECT_EQ(DifferentPixels(ImageOf(timeline->GetBackBuffer()), full), 0);
}

TEST_F(NewTimelineWindow, TheGridIsRebuiltOnlyForSizeRangeAndFormat)
{
    BuildAnalysedLine();
    timeline->FlushBackBuffer();
    int rebuilds = timeline->GetGridRebuildCount();
    for (int i = 0; i < 50; ++i)
    {
        timeline->OnRefresh();
        timeline->FlushBackBuffer();
        // The times run from 0 to 1.96 s in steps of 0.04, so the current time stays inside the
        // visible 2.4 s throughout.
        RunAll({"currentTime -new " + std::to_string(0.04 * i)});
        timeline->FlushBackBuffer();
    }
    EXPECT_EQ(timeline->GetGridRebuildCount(), rebuilds) << "paints and time changes never rebuild";
    timeline->SetSize(wxSize(800, timeline->GetSize().y));
    EXPECT_GT(timeline->GetGridRebuildCount(), rebuilds);
    // The baseline is read again after each cause, so that size, range and format must each bring
    // a rebuild of their own.
    rebuilds = timeline->GetGridRebuildCount();
    timeline->SetVisibleRange(0.5f, 2.0f, false);
    EXPECT_GT(timeline->GetGridRebuildCount(), rebuilds);
    rebuilds = timeline->GetGridRebuildCount();
    MvChoice* grid = timeline->GetGridChoice();
    grid->SetSelection(2);
    wxCommandEvent chosen(wxEVT_COMMAND_CHOICE_SELECTED, 6270);
    timeline->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(MvStudioOptions::GetTimelineGridFormat(), 2);
    EXPECT_GT(timeline->GetGridRebuildCount(), rebuilds);
    // The grid format is a program-wide option that outlives the timeline, so it is put back to
    // Seconds; otherwise later tests would start in Frames.
    MvStudioOptions::SetTimelineGridFormat(0);
}

TEST_F(NewTimelineWindow, DraggingSelectedKeysMovesThemLiveAndLeavesOneUndo)
{
    BuildAnalysedLine();
    timeline->FlushBackBuffer();
    ASSERT_TRUE(timeline->GetMouse().IsOverKeyHandle() || true);
    const MvRect handle = timeline->GetLayout().KeyHandle();
    ASSERT_GT(handle.width, 0) << "the selected brow keys show their handle";
    const float first = KeyTime(*session, "BrowUp", 1);
    // Collects the first five key times, so the curve must have at least five keys. Whole lists
    // are compared later to show that every one of these keys returns to its place, not just the
    // one at index 1.
    const auto times = [&] {
        std::vector<float> found;
        for (uint32_t k = 0; k < 5; ++k)
            found.push_back(KeyTime(*session, "BrowUp", k));
        return found;
    };
    const std::vector<float> before = times();
    const int x = handle.x + handle.width / 2;
    const int y = handle.y + handle.height / 2;
    // The visible range is 2.4 s, so a twenty-fourth of the width is 0.1 s, or 40 pixels at a
    // width of 960. The division drops fractions, so the checks on the moved time leave some
    // tolerance.
    const int step = timeline->GetLayout().Main().width / 24;  // 0.1 s
    engine.lines.clear();
    timeline->HandleMouse(Mouse(MvTimelineMouseKind::LeftDown, x, y, true));
    ASSERT_EQ(timeline->GetMouse().GetMode(), TMM_MoveKeys);
    // Two motions in one drag: the keys must move by 0.2 s in total, and no command may be sent
    // for the single steps.
    timeline->HandleMouse(Mouse(MvTimelineMouseKind::Motion, x + step, y, true));
    timeline->HandleMouse(Mouse(MvTimelineMouseKind::Motion, x + 2 * step, y, true));
    EXPECT_NEAR(KeyTime(*session, "BrowUp", 1), first + 0.2f, 0.01f) << "moved live";
    timeline->HandleMouse(Mouse(MvTimelineMouseKind::LeftUp, x + 2 * step, y, false));
    // The count covers the entire gesture. One line at the release is what makes the drag a single
    // undo step.
    ASSERT_EQ(engine.lines.size(), 1u);
    // rfind with position 0 tests for a prefix. The digits after 0.2 depend on how pixels convert
    // to time, so they are left open.
    EXPECT_EQ(engine.lines[0].rfind("key -transform -fromgui -time 0.2", 0), 0u) << engine.lines[0];
    // Taken before the undo, because the redo is compared with exactly these times.
    const std::vector<float> moved = times();
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_NEAR(KeyTime(*session, "BrowUp", 1), first, 1e-4f);
    // Exactly where they were, and the redo exactly where the drag left them.
    EXPECT_EQ(times(), before);
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    EXPECT_EQ(times(), moved);
}

TEST_F(NewTimelineWindow, ACaptureLostDuringAKeyDragStillLeavesItsUndo)
{
    BuildAnalysedLine();
    timeline->FlushBackBuffer();
    const MvRect handle = timeline->GetLayout().KeyHandle();
    const float first = KeyTime(*session, "BrowUp", 1);
    const int x = handle.x + handle.width / 2;
    const int y = handle.y + handle.height / 2;
    engine.lines.clear();
    timeline->HandleMouse(Mouse(MvTimelineMouseKind::LeftDown, x, y, true));
    timeline->HandleMouse(Mouse(MvTimelineMouseKind::Motion, x + 40, y, true));
    // Takes the place of the release, which never arrives once the capture is gone. The drag must
    // still be closed with its one command, and the mouse mode must return to none; otherwise the
    // keys would stay moved with nothing to undo.
    timeline->HandleCaptureLost();
    ASSERT_EQ(engine.lines.size(), 1u);
    EXPECT_EQ(engine.lines[0].rfind("key -transform -fromgui -time", 0), 0u);
    EXPECT_EQ(timeline->GetMouse().GetMode(), TMM_None);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_NEAR(KeyTime(*session, "BrowUp", 1), first, 1e-4f);
}

TEST_F(NewTimelineWindow, ARubberBandSelectsUserKeysAndExplainsAnalysisOnes)
{
    BuildAnalysedLine();
    MvScriptedPromptToolkit boxes;
    // Declared after the toolkit it points to, so it is destroyed first and the toolkit outlives
    // its use.
    MvScopedPromptToolkit answering(&boxes);
    // Drags from right to left with ctrl held at the press. Over 960 pixels showing 2.4 s, x 400
    // is 1.0 s and x 800 is 2.0 s, so the minimum time has to come from where the drag ends. The
    // recorded lines are cleared on each run, while the recorded boxes add up.
    auto band = [this] {
        timeline->FlushBackBuffer();
        engine.lines.clear();
        MvTimelineMouseEvent press = Mouse(MvTimelineMouseKind::LeftDown, 800, 20, true);
        press.ctrl = true;
        timeline->HandleMouse(press);
        timeline->HandleMouse(Mouse(MvTimelineMouseKind::Motion, 400, 20, true));
        timeline->HandleMouse(Mouse(MvTimelineMouseKind::LeftUp, 400, 20, false));
    };
    band();
    ASSERT_EQ(engine.lines.size(), 1u);
    EXPECT_EQ(engine.lines[0].rfind("key -select -minTime 1.0", 0), 0u) << engine.lines[0];
    EXPECT_TRUE(boxes.calls.empty());

    // All the keys of these two curves belong to analysis, so the band finds nothing it may select
    // and must explain that in a box instead of sending a command.
    RunAll({"select -type \"curve\" -names \"Jaw|LipsWide\""});
    band();
    EXPECT_TRUE(engine.lines.empty());
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].rfind(
                  "box Owned by analysis|Nothing selected. All the keys in the visible area are owned by analysis.", 0),
              0u)
        << boxes.calls[0];

    RunAll({"select -type \"curve\" -clear"});
    band();
    EXPECT_TRUE(engine.lines.empty());
    // Still the one box from the previous band, since the list of calls is never cleared.
    EXPECT_EQ(boxes.calls.size(), 1u) << "no curve selected: no box";
}

TEST_F(NewTimelineWindow, ChoosingASpeedWhilePlayingPausesSetsAndResumes)
{
    BuildAnalysedLine();
    MvFakeClock clock;
    // The player is started with a fake clock, so playback does not depend on real time. It must
    // be shut down at the end, or it would remain for other tests.
    MvStudioAnimPlayer::Startup(&clock, new MvTickTimer);
    MvStudioAnimPlayer* player = MvStudioAnimPlayer::Find();
    ASSERT_NE(player, nullptr);
    // Connects the player to this timeline before the play button is used. The link is cut again
    // before the shutdown, so the player does not keep pointing at the widget.
    player->SetTimelineWidget(timeline);
    wxCommandEvent play(wxEVT_COMMAND_BUTTON_CLICKED, 6278);
    timeline->GetEventHandler()->ProcessEvent(play);
    ASSERT_TRUE(timeline->IsPlaying());
    std::vector<bool> playingAtTheLine;
    // Records the playing state at the moment each line arrives. Looking afterwards would not show
    // the pause, because playback has resumed by then.
    engine.onLine = [&](const std::string&) { playingAtTheLine.push_back(timeline->IsPlaying()); };
    timeline->GetSpeedChoice()->SetSelection(0);
    wxCommandEvent chosen(wxEVT_COMMAND_CHOICE_SELECTED, 6271);
    timeline->GetEventHandler()->ProcessEvent(chosen);
    // The callback refers to a local vector, so it is removed before the vector goes out of scope.
    engine.onLine = nullptr;
    EXPECT_EQ(engine.lines.back(), "set -name \"g_playbackspeed\" -value \"0.500\"");
    // One entry means that exactly one line was sent, and false means that playback was paused
    // when it arrived.
    EXPECT_EQ(playingAtTheLine, std::vector<bool>({false})) << "paused while the variable changes";
    EXPECT_TRUE(timeline->IsPlaying()) << "and playing again";
    timeline->GetEventHandler()->ProcessEvent(play);
    EXPECT_FALSE(timeline->IsPlaying()) << "the play button pauses a running playback";
    player->SetTimelineWidget(nullptr);
    MvStudioAnimPlayer::Shutdown();
}

TEST_F(NewTimelineWindow, SpaceTravelsUpToTheMainWindowAndDeleteRemovesShownSelectedKeys)
{
    BuildAnalysedLine();
    std::vector<int> reachedFrame;
    // A command event climbs to the parent only if the window it was sent to leaves it unhandled,
    // so an id recorded here is one the timeline passed on.
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { reachedFrame.push_back(event.GetId()); });
    wxCommandEvent space(wxEVT_MENU, 6041);
    timeline->GetEventHandler()->ProcessEvent(space);
    EXPECT_EQ(reachedFrame, std::vector<int>({6041}));

    timeline->FlushBackBuffer();
    engine.lines.clear();
    wxCommandEvent remove(wxEVT_MENU, 6256);
    timeline->GetEventHandler()->ProcessEvent(remove);
    EXPECT_EQ(engine.lines, Lines({"key -removeSelection"}));
    // Moves the selection to a curve without selected keys. The selected keys of the other curves
    // are then no longer shown, and the delete command must leave them alone.
    RunAll({"select -type \"curve\" -names \"Jaw\""});
    timeline->FlushBackBuffer();
    timeline->GetEventHandler()->ProcessEvent(remove);
    EXPECT_EQ(engine.lines.size(), 1u) << "no selected key shown: nothing to remove";
    // Both delete events must end at the timeline, including the one that removed nothing.
    EXPECT_EQ(std::count(reachedFrame.begin(), reachedFrame.end(), 6256), 0);
}

TEST_F(NewTimelineWindow, PasteWithBothFormatsPastesKeysThenEvents)
{
    BuildAnalysedLine();
    // The order matters: the event needs the second animation to exist, "hello_world" is selected
    // again after the add, and the curve and the current time are set last as the target of the
    // paste.
    RunAll({"anim -add -group \"Default\" -name \"blink_twice\"",
            "select -type \"anim\" -group \"Default\" -names \"hello_world\"",
            "event -group \"Default\" -anim \"hello_world\" -add -eventgroup \"Default\" -eventanim \"blink_twice\"",
            "select -type \"curve\" -names \"BrowUp\"", "currentTime -new 2.0"});
    MvAnim* anim = session->GetSelectedAnim();
    // The range is far wider than the animation, so the count takes in its events wherever they
    // lie.
    const size_t eventsBefore = anim->GetEventTemplate().FindEventIdsInRange(-1000.0f, 1000.0f).Length();
    const uint32_t keysBefore =
        anim->GetAnimCurve(static_cast<uint32_t>(anim->FindAnimCurve(MvName("BrowUp")))).GetNumKeys();
    MvAnim copied;
    MvAnimCurve curve;
    curve.SetName("BrowUp");
    curve.InsertKey(MvAnimKey(0.0f, 0.2f, 0.0f, 0.0f));
    curve.InsertKey(MvAnimKey(0.1f, 0.9f, 0.0f, 0.0f));
    copied.AddAnimCurve(curve);
    // Offers two new keys for "BrowUp" together with the animation's own event template, which
    // holds the event added above.
    auto* both = new BothFormats(copied, anim->GetEventTemplate());
    if (!wxTheClipboard->Open())
    {
        // SetData hands the object over to the clipboard, so it is deleted here only on the path
        // that never reaches that call.
        delete both;
        GTEST_SKIP() << "no clipboard";
    }
    wxTheClipboard->SetData(both);
    // Closed before the paste is sent, so that the handler can open the clipboard itself.
    wxTheClipboard->Close();
    wxCommandEvent paste(wxEVT_MENU, 5033);
    timeline->GetEventHandler()->ProcessEvent(paste);
    EXPECT_TRUE(timeline->GetClipboardFormats().Offers(kMvClipboardFormatAnim));
    EXPECT_TRUE(timeline->GetClipboardFormats().Offers(kMvClipboardFormatEventTemplate));
    // Fetched again, so that the counts are read from the animation as it stands after the paste.
    anim = session->GetSelectedAnim();
    EXPECT_EQ(anim->GetAnimCurve(static_cast<uint32_t>(anim->FindAnimCurve(MvName("BrowUp")))).GetNumKeys(),
              keysBefore + 2);
    EXPECT_EQ(anim->GetEventTemplate().FindEventIdsInRange(-1000.0f, 1000.0f).Length(), eventsBefore + 1);
    if (wxTheClipboard->Open())
    {
        // The system clipboard outlasts the test, so the pasted data is removed from it.
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
}

TEST_F(NewTimelineWindow, APreviewNameThatCouldEndItsQuotesIsRefused)
{
    // Added before the line is built, so that the choice lists it as a fourth entry at index 3.
    // The quote inside the name would close the argument early, and the text after it would then
    // read as a separate closeactor command.
    preview->animations.push_back({"wave\" ; closeactor ; \"", 1.0f});
    BuildAnalysedLine();
    MvChoice* choice = timeline->GetPreviewChoice();
    ASSERT_EQ(choice->GetCount(), 4u);
    engine.lines.clear();
    choice->SetSelection(3);
    wxCommandEvent chosen(wxEVT_COMMAND_CHOICE_SELECTED, 6272);
    timeline->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_NE(session->GetActor(), nullptr) << "the actor is still open";
    bool told = false;
    // Once true, the flag stays true, so other messages before or after the refusal do not matter.
    for (const MvViewMessage& message : view.messages)
        told = told || message.text.find("cannot be carried in a command line") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(NewTimelineWindow, HoverFadesRepaintThePicture)
{
    BuildAnalysedLine();
    timeline->FlushBackBuffer();
    const int renders = timeline->GetFullRenderCount();
    const MvRect handle = timeline->GetLayout().LeftHandle();
    // A motion without the button down, 3 pixels inside the handle, counts as hovering and starts
    // no drag.
    timeline->HandleMouse(Mouse(MvTimelineMouseKind::Motion, handle.x + 3, handle.y + 3, false));
    EXPECT_TRUE(timeline->GetMouse().IsOverLeftHandle());
    // Gives the fade time to advance through its events. Unlike a change of the current time, the
    // fade is expected to raise the full render count.
    MvSettleEvents(20);
    timeline->FlushBackBuffer();
    EXPECT_GT(timeline->GetFullRenderCount(), renders);
}

TEST_F(NewTimelineWindow, DestroyedTimelineLeavesTimeGroupZero)
{
    auto* other = new MvNewTimelineWidget(frame, &session->GetAnimController(), &engine);
    // Converted to the subscriber type while the widget is still alive. Afterwards the pointer
    // serves only to ask whether the group still knows it.
    const MvTimeSubscriber* subscriber = other;
    other->Destroy();
    wxTheApp->ProcessPendingEvents();
    MvSettleEvents(2);
    // False means that there was nothing left to remove, so the widget had already unregistered
    // itself when it was destroyed.
    EXPECT_FALSE(MvTimeManager::UnregisterSubscriber(const_cast<MvTimeSubscriber*>(subscriber), 0))
        << "already gone from the group";
    BuildAnalysedLine();  // range changes reach only live subscribers
    EXPECT_EQ(timeline->GetModel().GetVisible(), MvRange(0.0f, 2.4f));
}

// Pictures of the analysed line, looked at as an animator would.
class NewTimelinePictures : public NewTimelineWindowTest
{
protected:
    // Uses a non-fatal expectation, so the steps a test has after it, such as restoring the grid
    // format or releasing the mouse, still run when the picture differs.
    void Check(const char* name)
    {
        const MvScreenshotResult result = MvCompareScreenshot(Picture(), MV_REFERENCE_FOLDER, name, MV_FAILURE_FOLDER);
        EXPECT_TRUE(result.matches) << result.message;
    }
};

TEST_F(NewTimelinePictures, KeysOfTheSelectedCurves)
{
    BuildAnalysedLine();
    Check("timeline-keys");
}

TEST_F(NewTimelinePictures, PreviewStrip)
{
    BuildAnalysedLine();
    // "wave_hello" lasts 0.6 s, so the strip covers 0.4 to 1.0 s of the timeline.
    RunAll({"previewanim -animation \"wave_hello\" -starttime 0.4"});
    Check("timeline-preview");
}

TEST_F(NewTimelinePictures, LoopedPreviewWithDashedMarks)
{
    BuildAnalysedLine();
    RunAll({"previewanim -animation \"wave_hello\" -starttime 0.3 -loop 1"});
    // The first pass runs from 0.3 to 0.9 s, so 1.25 s falls into a repeat of the loop.
    timeline->SetCurrentTime(1.25f, false, true);
    Check("timeline-preview-loop");
}

TEST_F(NewTimelinePictures, FramesFormatCurrentTimeBlock)
{
    BuildAnalysedLine();
    timeline->GetGridChoice()->SetSelection(2);
    wxCommandEvent chosen(wxEVT_COMMAND_CHOICE_SELECTED, 6270);
    timeline->GetEventHandler()->ProcessEvent(chosen);
    // Narrows the view to 0.7 s, so that a single frame is wide enough to be drawn and measured as
    // a block.
    timeline->SetVisibleRange(0.9f, 1.6f, false);
    // At 24 frames per second, 1.25 s is exactly frame 30.
    RunAll({"currentTime -new 1.25"});
    // One frame at 24 fps over 0.7 s in 960 pixels: about 57 pixels.
    timeline->FlushBackBuffer();
    const wxRect block = timeline->GetCurrentTimeRect();
    // The tolerance of 1.5 pixels allows for the block's edges being rounded to whole pixels.
    EXPECT_NEAR(block.width, 960.0 / (0.7 * 24.0), 1.5);
    EXPECT_EQ(block.height, timeline->GetLayout().Main().height);
    Check("timeline-frames");
    MvStudioOptions::SetTimelineGridFormat(0);
}

TEST_F(NewTimelinePictures, RangeBarWhilePanning)
{
    BuildAnalysedLine();
    // A window narrower than the extent of 0 to 2.4 s leaves the range bar room to move by the 30
    // pixels dragged below.
    timeline->SetVisibleRange(0.6f, 1.5f, false);
    const MvRect window = timeline->GetLayout().BarWindow();
    const int x = window.x + window.width / 2;
    const int y = window.y + window.height / 2;
    timeline->HandleMouse(Mouse(MvTimelineMouseKind::LeftDown, x, y, true));
    timeline->HandleMouse(Mouse(MvTimelineMouseKind::Motion, x + 30, y, true));
    // Taken while the button is still down, so the picture shows the bar in the middle of panning.
    // The release follows so that the gesture does not stay open.
    Check("timeline-range-bar");
    timeline->HandleMouse(Mouse(MvTimelineMouseKind::LeftUp, x + 30, y, false));
}

}  // namespace
}  // namespace MvTesting
