// The phoneme bar on a display: pictures of a spoken line built through
// phonList commands in the user-colour, palette and score schemes; the
// time-change repaint touching only the boxes under the old and new line
// and leaving the same picture as a full paint; the settings through the
// configuration pass; the options and change-phoneme dialogs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sstream.h>
#include <wx/stattext.h>

#include "commands/tests/CommandsTesting.h"
#include "app/MvStudioOptions.h"
#include "runtime/animation/MvPhonWordList.h"
#include "session/MvTimeManager.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/widgets/framework/MvConfig.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "ui/widgets/phonemebar/MvChangePhonemeDialog.h"
#include "ui/widgets/phonemebar/MvPhonemeBarPainter.h"
#include "ui/widgets/phonemebar/MvPhonemeWidget.h"
#include "ui/widgets/phonemebar/MvPhonemeWidgetOptionsDlg.h"

namespace MvTesting {
namespace {

// Rows of kLine join without gaps, each start being the end before it, from 0 to 1.70 s. The tests
// refer to the 17 rows by index: AH is 2, R is 9, UW is 11.
struct Spoken
{
    const char* phoneme;
    float start;
    float end;
    int32_t score;
};

// "Hello, how are you today?" as a recogniser might time it.
const std::vector<Spoken> kLine = {
    {"SIL", 0.00f, 0.12f, 95}, {"HH", 0.12f, 0.19f, 61}, {"AH", 0.19f, 0.26f, 78}, {"L", 0.26f, 0.33f, 88},
    {"OW", 0.33f, 0.50f, 92},  {"SIL", 0.50f, 0.58f, 97}, {"HH", 0.58f, 0.64f, 35}, {"AW", 0.64f, 0.82f, 83},
    {"AA", 0.82f, 0.90f, 22},  {"R", 0.90f, 0.96f, 47},   {"Y", 0.96f, 1.02f, 70},  {"UW", 1.02f, 1.14f, 90},
    {"T", 1.14f, 1.19f, 55},   {"AX", 1.19f, 1.24f, 12},  {"D", 1.24f, 1.30f, 66},  {"EY", 1.30f, 1.52f, 94},
    {"SIL", 1.52f, 1.70f, 99},
};

// Runs the real widget in a shown frame, with its own mediator and a recording engine. The script
// that builds the line does not pass through that engine, so a test can compare engine.lines as a
// whole with what the bar itself sent.
class PhonemeBarWindow : public CommandsFixture
{
protected:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 50;

    void SetUp() override
    {
        // Skips before anything is started; frame is still null then, which is how TearDown knows
        // that there is nothing to undo.
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        CommandsFixture::SetUp();
        MakeActor();
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(MvName("Default")));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName("talk")));
        MvTimeManager::Startup();
        // Done before the bar exists, so OnAnimChanged below hands it a finished list with words
        // and scores.
        BuildLine();
        frame = new wxFrame(nullptr, wxID_ANY, "Phoneme bar", wxPoint(40, 40), wxSize(kWidth + 40, 200));
        // A frame stretches its only child: the panel takes that, the bar
        // keeps its own size.
        panel = new wxPanel(frame);
        bar = new MvPhonemeWidget(panel, &mediator, &engine);
        bar->SetSize(0, 0, kWidth, kHeight);
        frame->Show();
        MvSettleEvents();
        bar->OnAnimChanged(nullptr, MvName("Default"), &Talk());
        // Set after the animation is handed over, so the view is 0 to 1.7 s whatever that step did
        // to the range. The whole line then fills the 1000 pixels, about 588 to the second.
        ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, 1.7f, 0));
    }
    void TearDown() override
    {
        if (!frame)
            return;
        bar->OnAppShutdown(nullptr);
        // The bar leaves the mediator before the fixture's mediator goes.
        delete bar;
        // Deleting the bar has already taken it out of its parent panel, so the frame does not
        // delete it a second time.
        frame->Destroy();
        // A frame's Destroy only queues it for deletion; this lets the toolkit carry that out
        // before the next test starts.
        wxTheApp->ProcessPendingEvents();
        MvTimeManager::Shutdown();
        // The options are shared by all tests in the process, and one of them switches the
        // phonetic alphabet, so the defaults are put back.
        MvStudioOptions::Values() = MvStudioOptionValues();
        CommandsFixture::TearDown();
    }
    MvAnim& Talk()
    {
        MvAnim* anim = nullptr;
        MvSessionProxy::GetAnim(MvName("Default"), MvName("talk"), anim);
        return *anim;
    }
    MvPhonWordList& List() { return Talk().GetPhonWordList(); }

    // The line through the console, as a script would build it, with the
    // recogniser's scores put on afterwards.
    void BuildLine()
    {
        std::vector<std::string> lines = {"phonlist -clear"};
        for (const Spoken& s : kLine)
        {
            char line[160];
            std::snprintf(line, sizeof(line), "phonlist -append -phoneme \"%s\" -startTime %f -endTime %f",
                          s.phoneme, static_cast<double>(s.start), static_cast<double>(s.end));
            lines.push_back(line);
        }
        // The indices are inclusive and count the phonemes appended above; the silences at 0, 5
        // and 16 stay outside any word.
        for (const char* word : {"-wordText \"Hello,\" -startIndex 1 -endIndex 4",
                                 "-wordText \"how\" -startIndex 6 -endIndex 7",
                                 "-wordText \"are\" -startIndex 8 -endIndex 9",
                                 "-wordText \"you\" -startIndex 10 -endIndex 11",
                                 "-wordText \"today?\" -startIndex 12 -endIndex 15"})
            lines.push_back(std::string("phonlist -group ") + word);
        ASSERT_TRUE(RunScript(lines));
        // The script's append lines carry no score, so a second list is filled with the same
        // phonemes plus their scores. Row i of kLine must match phoneme i of the list, which holds
        // because the script clears the list and appends in order.
        MvPhonWordList scored;
        for (uint32_t i = 0; i < List().GetNumPhonemes(); ++i)
        {
            const auto index = static_cast<int32_t>(i);
            scored.AppendPhoneme(List().GetPhoneme(index), List().GetPhonemeStartTime(index),
                                 List().GetPhonemeEndTime(index), kLine[i].score);
        }
        // Words are carried over after the phonemes, as they are given by phoneme index.
        for (uint32_t w = 0; w < List().GetNumWords(); ++w)
            scored.GroupPhonemes(List().GetWordText(static_cast<int32_t>(w)),
                                 static_cast<int32_t>(List().GetWordFirstPhoneme(static_cast<int32_t>(w))),
                                 static_cast<int32_t>(List().GetWordLastPhoneme(static_cast<int32_t>(w))));
        // Exchanges the contents, so the animation keeps its own list object and the unscored
        // phonemes go away with the local one.
        List().Swap(scored);
    }

    // A full paint into an image in memory, independent of what the window shows at the moment.
    // Tests use it as the truth to hold partial repaints against.
    wxImage Picture()
    {
        return MvRenderToImage(kWidth, kHeight, [this](wxDC& dc) { bar->PaintInto(dc); });
    }
    void ExpectPicture(const wxImage& picture, const char* name)
    {
        // Allows a small deviation from the reference picture; the test at normal zoom passes
        // zeros instead to demand an exact match.
        const MvScreenshotResult result =
            MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, name, MV_FAILURE_FOLDER, {12, 0.01});
        EXPECT_TRUE(result.matches) << result.message;
    }
    // "how" selected, the current time in "you".
    void SelectAndPlace()
    {
        List().ClearSelection();
        // Word 1 covers phonemes 6 and 7, and 1.05 s falls in UW (1.02 to 1.14 s), so selection
        // and current time mark different words.
        List().SetWordSelected(1, true);
        bar->GetEditor().SetCurrentTime(1.05f);
    }

    // The toolkit owns the frame and its panel. The bar is deleted by hand in TearDown, because it
    // must leave the mediator while that still exists.
    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    MvPhonemeWidget* bar = nullptr;
    MvRecordingCommandEngine engine;
    MvWidgetMediator mediator;
};

// Sets no flags, so the reference shows the bar as its defaults draw it.
TEST_F(PhonemeBarWindow, UserColoursShowClassesSelectionAndCurrentTime)
{
    SelectAndPlace();
    ExpectPicture(Picture(), "phonemebar-user-colours");
}

TEST_F(PhonemeBarWindow, PaletteSchemeWithBandsAndTheMinimumSizeColourDuringADrag)
{
    SelectAndPlace();
    MvPhonemeBarEditor& editor = bar->GetEditor();
    editor.GetFlags().useUserColours = false;
    editor.OnSetFocus();
    // R squeezed to the minimum by dragging its end onto its start.
    MvPhonemeBarMouse mouse;
    // 0.96 s is where R ends and Y begins, so pressing there takes hold of the boundary between
    // them.
    mouse.x = editor.XAt(0.96f);
    mouse.y = 10;
    editor.OnLeftDown(mouse);
    ASSERT_EQ(editor.GetDragMode(), MvPhonemeDragMode::PhonemeBoundary);
    // 0.85 s lies before R's start at 0.90 s, so the drag asks for more than R can give and R has
    // to stop at its minimum length.
    mouse.x = editor.XAt(0.85f);
    mouse.leftDown = true;
    editor.OnMouseMove(mouse);
    EXPECT_TRUE(editor.IsAtMinimumWhileDragging(9));
    // Taken before the button is released, since the colour to be shown belongs to a drag in
    // progress.
    ExpectPicture(Picture(), "phonemebar-palette");
    editor.OnLeftUp();
    // Pressing, moving and releasing together leave one undo point, not one for each step.
    EXPECT_EQ(engine.lines, std::vector<std::string>({"phonList -p"}));
}

// The scores in kLine run from 12 to 99, so the picture covers weak and strong phonemes alike. The
// phonemes of "how" (35 and 83) are selected and UW (90) is current, so those three show that
// other colours win over the tint.
TEST_F(PhonemeBarWindow, ConfidenceScoresTintThePhonemesNeitherSelectedNorCurrent)
{
    SelectAndPlace();
    MvPhonemeBarEditor& editor = bar->GetEditor();
    editor.GetFlags().showScores = true;
    editor.GetFlags().ungroupedPhonsFillBar = true;
    MvStudioOptions::SetPhoneticAlphabet(2);  // IPA labels
    ExpectPicture(Picture(), "phonemebar-scores-ipa");
}

// A time change draws again the boxes whose look it changes, whole, and
// of the boxes under both lines (a drag along one) only the old line's
// column; the picture is a full paint's.
TEST_F(PhonemeBarWindow, ATimeChangeRepaintsOnlyWhatItsLinesChangeAndMatchesAFullPaint)
{
    MvPhonemeBarEditor& editor = bar->GetEditor();
    const struct
    {
        const char* name;
        float to;
        // Going from 0.30 to 1.25 s leaves "Hello," (0.12 to 0.50 s) and enters "today?" (1.14 to
        // 1.52 s), so the touched area runs from 0.12 to 1.52 s. Going to 0.31 s stays inside the
        // same L, no box changes its look, and the area is just the span between the two lines.
        float touchedFrom, touchedTo;  // kMvNoTime: the lines' own columns
    } cases[] = {
        {"into another word", 1.25f, 0.12f, 1.52f},  // from L of "Hello," to D of "today?"
        {"along a box", 0.31f, kMvNoTime, kMvNoTime},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        editor.SetCurrentTime(0.30f);  // in L of "Hello,"
        MvPhonemeBarPainter painter;
        wxBitmap buffer(kWidth, kHeight);
        wxMemoryDC memory(buffer);
        // The buffer must hold a full paint at the old time first, because PaintTimeChange draws
        // over what is already there.
        painter.Paint(memory, editor, kHeight);
        // SetCurrentTime returns the time it replaces, which is where the old line has to be
        // erased.
        const float previous = editor.SetCurrentTime(c.to);
        int newX = 0;
        ASSERT_TRUE(editor.GetCurrentX(newX));
        const int oldX = editor.XAt(previous);
        // Makes sure that the line moved by at least one pixel; otherwise the comparison would
        // prove nothing.
        ASSERT_LT(oldX, newX);
        const wxRect touched = painter.PaintTimeChange(memory, editor, oldX, newX, kHeight);
        // The bitmap has to be released from the device context before its pixels are read.
        memory.SelectObject(wxNullBitmap);
        const bool columns = c.touchedFrom == kMvNoTime;
        EXPECT_EQ(touched.GetLeft(), columns ? oldX : editor.XAt(c.touchedFrom)) << "the box under the old line";
        // GetRight is the last column inside the rectangle, so the area includes the right edge
        // column of the last box.
        EXPECT_EQ(touched.GetRight(), columns ? newX : editor.XAt(c.touchedTo)) << "the box under the new line";

        const wxImage incremental = buffer.ConvertToImage();
        const wxImage full = Picture();
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const bool differs = incremental.GetRed(x, y) != full.GetRed(x, y) ||
                                     incremental.GetGreen(x, y) != full.GetGreen(x, y) ||
                                     incremental.GetBlue(x, y) != full.GetBlue(x, y);
                differing += differs;
                // Names the first five differing pixels and goes on counting the rest, so a wholly
                // wrong picture does not flood the log.
                if (differs && differing <= 5)
                    ADD_FAILURE() << "differs at " << x << "," << y << " (old line " << oldX << ", new " << newX << ")";
            }
        EXPECT_EQ(differing, 0) << "the old line is gone and the boxes took their new colours";
        if (differing)
        {
            // Both pictures are saved on a mismatch, as there is no stored reference to look at
            // for this comparison.
            incremental.SaveFile(MV_FAILURE_FOLDER "/phonemebar-incremental.png", wxBITMAP_TYPE_PNG);
            full.SaveFile(MV_FAILURE_FOLDER "/phonemebar-full.png", wxBITMAP_TYPE_PNG);
        }
    }
}

// Zoomed out, boxes that a later box covers whole are left out: the same
// picture as every box drawn, with a selection and the current time among
// them.
TEST_F(PhonemeBarWindow, ZoomedOutTheCoveredBoxesAreLeftOutWithTheSamePicture)
{
    MvPhonemeBarEditor& editor = bar->GetEditor();
    SelectAndPlace();
    // At 300 s a second is about 3.3 pixels, so the 1.7 s line takes some six columns; at 3000 s
    // it fits in a single one.
    for (const float seconds : {300.0f, 3000.0f})
    {
        SCOPED_TRACE(seconds);
        ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, seconds, 0));
        std::vector<MvPhonemeBarBox> boxes;
        editor.CollectBoxes(boxes);
        // x0 and x1 are both inclusive, so equal values mean a box one column wide.
        const auto narrow = std::count_if(boxes.begin(), boxes.end(),
                                          [](const MvPhonemeBarBox& box) { return box.x1 == box.x0; });
        ASSERT_GE(narrow, 3) << "the view shows boxes of one column";
        const auto paint = [&](bool skip) {
            // A new painter for each picture, so nothing kept from the first paint can help or
            // spoil the second.
            MvPhonemeBarPainter painter;
            painter.skipCoveredBoxes = skip;
            return MvRenderToImage(kWidth, kHeight, [&](wxDC& dc) { painter.Paint(dc, editor, kHeight); });
        };
        const wxImage skipped = paint(true);
        const wxImage every = paint(false);
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const bool differs = skipped.GetRed(x, y) != every.GetRed(x, y) ||
                                     skipped.GetGreen(x, y) != every.GetGreen(x, y) ||
                                     skipped.GetBlue(x, y) != every.GetBlue(x, y);
                differing += differs;
                if (differs && differing <= 3)
                    ADD_FAILURE() << "differs at " << x << "," << y << ": " << int(skipped.GetRed(x, y)) << " against "
                                  << int(every.GetRed(x, y));
            }
        EXPECT_EQ(differing, 0);
    }
}

// Zoomed out, a box of two columns or fewer is all frame and is drawn as a
// fill of the frame's colour: the picture is that of every box framed,
// but for the corners the toolkit blends, a few levels off on a box's top
// or bottom row; the same with the time line moved there.
TEST_F(PhonemeBarWindow, ZoomedOutNarrowBoxesShowAsTheirFramesWould)
{
    MvPhonemeBarEditor& editor = bar->GetEditor();
    SelectAndPlace();
    // From 60 to 3000 s the boxes shrink from a few columns to one, in both colour schemes, as the
    // frames differ between them.
    for (const bool userColours : {true, false})
        for (const float seconds : {60.0f, 300.0f, 3000.0f})
        {
            SCOPED_TRACE(testing::Message() << seconds << " s, user colours " << userColours);
            editor.GetFlags().useUserColours = userColours;
            ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, seconds, 0));
            std::vector<MvPhonemeBarBox> boxes;
            editor.CollectBoxes(boxes);
            std::vector<bool> edgeRow(kHeight, false);
            int narrow = 0;
            for (const MvPhonemeBarBox& box : boxes)
                if (box.x1 - box.x0 <= 1)
                {
                    ++narrow;
                    // Remembers the top and bottom rows of narrow boxes, the rows where blended
                    // corners may differ.
                    edgeRow[size_t(box.y0)] = edgeRow[size_t(box.y1)] = true;
                }
            ASSERT_GE(narrow, 3) << "the view shows boxes of one or two columns";
            const auto paint = [&](bool plain) {
                MvPhonemeBarPainter painter;
                painter.plainNarrowBoxes = plain;
                return MvRenderToImage(kWidth, kHeight, [&](wxDC& dc) { painter.Paint(dc, editor, kHeight); });
            };
            const wxImage plain = paint(true);
            const wxImage framed = paint(false);
            int differing = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                {
                    // The largest difference over the three colour channels, so a shift in a
                    // single channel is not averaged away.
                    const int off = std::max({std::abs(plain.GetRed(x, y) - framed.GetRed(x, y)),
                                              std::abs(plain.GetGreen(x, y) - framed.GetGreen(x, y)),
                                              std::abs(plain.GetBlue(x, y) - framed.GetBlue(x, y))});
                    if (off == 0)
                        continue;
                    ++differing;
                    // A difference passes if it is at most 20 levels and in a marked row; anything
                    // stronger or elsewhere is reported.
                    if (off > 20 || !edgeRow[size_t(y)])
                        ADD_FAILURE() << "differs at " << x << "," << y << " by " << off;
                }
            // Four corners for each narrow box and a little to spare: with 10 narrow boxes, fewer
            // than 48 pixels may differ.
            EXPECT_LT(differing, 4 * narrow + 8);

            // A time change over narrow boxes repaints them as a full paint
            // does (at 3000 s both lines fall in the one column of the whole
            // line, where the repaint leaves out its boxes of no width).
            if (seconds > 1000.0f)
                continue;
            MvPhonemeBarPainter painter;
            wxBitmap buffer(kWidth, kHeight);
            wxMemoryDC memory(buffer);
            editor.SetCurrentTime(0.30f);
            painter.Paint(memory, editor, kHeight);
            // Besides moving the line, this puts the current time back to where SelectAndPlace
            // left it, so the next round starts from the same state.
            const float previous = editor.SetCurrentTime(1.05f);
            int newX = 0;
            ASSERT_TRUE(editor.GetCurrentX(newX));
            painter.PaintTimeChange(memory, editor, editor.XAt(previous), newX, kHeight);
            memory.SelectObject(wxNullBitmap);
            const wxImage incremental = buffer.ConvertToImage();
            const wxImage full = paint(true);
            // Compares all 1000 x 50 x 3 colour bytes at once. No tolerance is needed, as both
            // pictures draw narrow boxes the same way.
            EXPECT_EQ(std::memcmp(incremental.GetData(), full.GetData(), size_t(kWidth) * kHeight * 3), 0);
        }
}

// A box every few columns keeps its exact picture, labels and bands too.
TEST_F(PhonemeBarWindow, AtANormalZoomThePictureIsExactlyKept)
{
    // The selection and the current time are set once and stay through all four cases; range and
    // colour scheme alone vary.
    SelectAndPlace();
    MvPhonemeBarEditor& editor = bar->GetEditor();
    const struct
    {
        const char* name;
        float seconds;
        bool userColours;
    } cases[] = {
        {"phonemebar-exact-line-user-colours", 1.7f, true},
        {"phonemebar-exact-line-palette", 1.7f, false},
        {"phonemebar-exact-few-columns-user-colours", 12.0f, true},
        {"phonemebar-exact-few-columns-palette", 12.0f, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // At 1.7 s the line fills the bar. At 12 s a second is about 83 pixels, so the shortest
        // phonemes, 0.05 s long, are still about four columns wide, too wide to be drawn as plain
        // fills.
        ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, c.seconds, 0));
        editor.GetFlags().useUserColours = c.userColours;
        const MvScreenshotResult result =
            MvCompareScreenshot(Picture(), MV_REFERENCE_FOLDER, c.name, MV_FAILURE_FOLDER, {0, 0.0});
        EXPECT_TRUE(result.matches) << result.message;
    }
}

TEST_F(PhonemeBarWindow, OnScreenATimeChangeShowsWhatAFullPaintWould)
{
    // Sets the time in the editor and paints it all to the screen, so that an old line is really
    // there to be removed.
    bar->GetEditor().SetCurrentTime(0.30f);
    bar->RepaintAll();
    MvSettleEvents();
    // Through the notification: the back buffer's boxes under both lines
    // are drawn again and only they are copied to the screen.
    mediator.OnTimeChanged(nullptr, 1.25f, true);
    MvSettleEvents();
    const wxImage screen = MvCaptureShownWindow(*bar);
    const wxImage full = Picture();
    ASSERT_EQ(screen.GetWidth(), full.GetWidth());
    ASSERT_EQ(screen.GetHeight(), full.GetHeight());
    // Screen and full paint are each held against the same reference, so an error common to both
    // is found as well, which comparing them with each other would miss.
    const MvScreenshotResult same =
        MvCompareScreenshot(screen, MV_REFERENCE_FOLDER, "phonemebar-time-moved", MV_FAILURE_FOLDER, {12, 0.01});
    EXPECT_TRUE(same.matches) << same.message;
    const MvScreenshotResult painted =
        MvCompareScreenshot(full, MV_REFERENCE_FOLDER, "phonemebar-time-moved", MV_FAILURE_FOLDER, {12, 0.01});
    EXPECT_TRUE(painted.matches) << painted.message;
}

TEST_F(PhonemeBarWindow, ARangeChangeWhileHiddenShowsWhenTheBarComesBack)
{
    // Puts the full range on the screen first, so an outdated picture would be plain to see
    // afterwards.
    bar->RepaintAll();
    MvSettleEvents();
    bar->Hide();
    ASSERT_TRUE(MvTimeManager::SetTimeRange(0.5f, 1.2f, 0));
    // No repaint is asked for here: the bar itself has to show the range that was set while it was
    // hidden.
    bar->Show();
    MvSettleEvents();
    const MvScreenshotResult screen = MvCompareScreenshot(MvCaptureShownWindow(*bar), MV_REFERENCE_FOLDER,
                                                          "phonemebar-zoomed", MV_FAILURE_FOLDER, {12, 0.01});
    EXPECT_TRUE(screen.matches) << screen.message;
    const MvScreenshotResult painted =
        MvCompareScreenshot(Picture(), MV_REFERENCE_FOLDER, "phonemebar-zoomed", MV_FAILURE_FOLDER, {12, 0.01});
    EXPECT_TRUE(painted.matches) << painted.message;
}

TEST_F(PhonemeBarWindow, ItsCommandsRunInTheBarAndOthersTravelUpToTheMainWindow)
{
    std::vector<int> reachedParent;
    // Stands in for the main window: a menu event the bar does not handle travels up to its
    // parent, and the handler notes the id.
    panel->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { reachedParent.push_back(event.GetId()); });
    List().ClearSelection();
    List().SetPhonemeSelected(2, true);
    // The bar takes 6200 as Delete and removes the selected AH, leaving 16 of 17 phonemes; it
    // passes 6041 on. Each id must turn up in exactly one of the two places.
    for (int id : {6200, 6041})
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(bar);
        bar->GetEventHandler()->ProcessEvent(event);
    }
    EXPECT_EQ(engine.lines, std::vector<std::string>({"phonList -p"})) << "Delete ran in the bar";
    EXPECT_EQ(List().GetNumPhonemes(), kLine.size() - 1);
    EXPECT_EQ(reachedParent, std::vector<int>({6041})) << "Space's play toggle is the main window's";
}

TEST_F(PhonemeBarWindow, MouseEventsReachTheEditor)
{
    MvPhonemeBarEditor& editor = bar->GetEditor();
    // The events go through the widget's own event handler, so its event bindings and coordinates
    // are tested and not just the editor behind them.
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.m_x = editor.XAt(0.26f);  // the end of AH
    down.m_y = 10;
    down.m_leftDown = true;
    bar->GetEventHandler()->ProcessEvent(down);
    EXPECT_EQ(editor.GetDragMode(), MvPhonemeDragMode::PhonemeBoundary);
    wxMouseEvent motion(wxEVT_MOTION);
    motion.m_x = editor.XAt(0.29f);
    motion.m_y = 10;
    motion.m_leftDown = true;
    bar->GetEventHandler()->ProcessEvent(motion);
    // The release carries where the button was let go.
    wxMouseEvent up(wxEVT_LEFT_UP);
    // A different place from the last motion, 0.31 against 0.29 s, and still before L's end at
    // 0.33 s.
    up.m_x = editor.XAt(0.31f);
    up.m_y = 10;
    bar->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(editor.GetDragMode(), MvPhonemeDragMode::None);
    // The tolerance of 0.01 s is about six pixels, smaller than the 0.02 s between motion and
    // release, so ending at the last motion would fail.
    EXPECT_NEAR(List().GetPhonemeEndTime(2), 0.31f, 0.01f);
    EXPECT_EQ(engine.lines, std::vector<std::string>({"phonList -p"}));
}

TEST_F(PhonemeBarWindow, TheSettingsGoThroughTheConfigurationPass)
{
    wxStringInputStream stream("[PhonemeWidget]\nVowel=200 10 10\nShowScores=1\n");
    wxFileConfig settings(stream);
    MvConfig config(settings);
    // The last argument chooses the direction: true reads the settings into the bar, false writes
    // the bar's settings out.
    mediator.OnSerializeConfig(nullptr, &config, true);
    EXPECT_EQ(bar->GetEditor().GetColourTable()[1].colour, wxColour(200, 10, 10));
    EXPECT_TRUE(bar->GetEditor().GetFlags().showScores);
    bar->GetEditor().GetFlags().useUserColours = false;
    mediator.OnSerializeConfig(nullptr, &config, false);
    // This key was not in the text that was read, so its value can come just from the writing
    // pass; Vowel must survive the round trip unchanged.
    EXPECT_EQ(settings.Read("/PhonemeWidget/UseUserColours"), "0");
    EXPECT_EQ(settings.Read("/PhonemeWidget/Vowel"), "200 10 10");
    mediator.OnSerializeConfig(nullptr, nullptr, true);  // nothing to read
}

TEST_F(PhonemeBarWindow, ASizerKeepsItFiftyPixelsHighUntilTheFrameAppliesTheOption)
{
    // Made without mediator and engine, so the height comes from the widget alone. As a local it
    // is destroyed before the panel that is its parent.
    MvPhonemeWidget fresh(panel, nullptr, nullptr);
    EXPECT_EQ(fresh.GetMinSize().GetHeight(), 50);
    EXPECT_EQ(fresh.GetBestSize().GetHeight(), 50);
}

// Uses no fixture, so there is neither session nor animation: the classes must cope with their
// default constructors alone.
TEST(PhonemeBarByName, TheBarAndItsDialogsAreMadeByTheirClassNames)
{
    if (!MvStartGuiToolkit())
        GTEST_SKIP() << "no display";
    wxObject* made = wxCreateDynamicObject("MvPhonemeWidget");
    // The factory returns a plain wxObject, or null for a name it does not know; the cast turns
    // both a missing and a wrong class into a null that the next line catches.
    auto* bar = dynamic_cast<MvPhonemeWidget*>(made);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetHandle(), nullptr);
    EXPECT_EQ(bar->GetParent(), nullptr);
    EXPECT_EQ(bar->GetMediator(), nullptr);
    // With no animation set the command has to be turned down, not carried out.
    EXPECT_FALSE(bar->GetEditor().RunCommand(9350));
    // No native window was created yet and no parent owns the object, so a plain delete is enough.
    delete made;

    made = wxCreateDynamicObject("MvPhonemeWidgetOptionsDlg");
    auto* options = dynamic_cast<MvPhonemeWidgetOptionsDlg*>(made);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetHandle(), nullptr) << "uninitialised until Create";
    EXPECT_EQ(options->GetApplyButton(), nullptr);
    delete made;

    made = wxCreateDynamicObject("MvChangePhonemeDialog");
    auto* change = dynamic_cast<MvChangePhonemeDialog*>(made);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->GetParent(), nullptr);
    EXPECT_EQ(change->GetList()->GetCount(), 65u);
    // This dialog already has its list and controls, so it goes the way of a real window: Destroy
    // queues it and the pending events finish it.
    change->Destroy();
    wxTheApp->ProcessPendingEvents();
}

TEST_F(PhonemeBarWindow, TheBarReportsItsExtentToTheTimeGroup)
{
    EXPECT_FLOAT_EQ(bar->GetMinimumTime(), 0.0f);
    EXPECT_FLOAT_EQ(bar->GetMaximumTime(), 1.7f);
    // The time manager gives the same 1.7 s for group 0, the end of the last phoneme, so the bar's
    // extent reaches it.
    EXPECT_FLOAT_EQ(MvTimeManager::GetMaximumTime(0), 1.7f);
    // Without an animation the extent must fall back to 0 instead of keeping the old line's
    // length.
    bar->OnAnimChanged(nullptr, MvName("Default"), nullptr);
    EXPECT_FLOAT_EQ(bar->GetMaximumTime(), 0.0f);
}

TEST_F(PhonemeBarWindow, OptionsDialogEditsAWorkingCopyAndApplyWritesItBack)
{
    MvPhonemeWidgetOptionsDlg dialog;
    ASSERT_TRUE(dialog.Create(bar, 10006, "Phoneme Bar Options", wxDefaultPosition, wxSize(400, 300)));
    EXPECT_EQ(dialog.GetColourList()->GetCount(), 15u);
    EXPECT_EQ(dialog.GetColourList()->GetString(0), "Vowel");
    EXPECT_EQ(dialog.GetColourList()->GetString(14), "Current Time Highlight");
    EXPECT_FALSE(dialog.GetApplyButton()->IsEnabled());
    dialog.Show();
    ExpectPicture(MvCaptureShownWindow(dialog), "phonemebar-options-dialog");

    dialog.OnRestoreDefaults();
    EXPECT_FALSE(dialog.GetApplyButton()->IsEnabled()) << "Restore Defaults alone";
    // Row 0 of the dialog is entry 1 of the editor's colour table, hence the different indices
    // here and after Apply.
    dialog.GetModel().SetColour(0, wxColour(250, 0, 0));
    // Changing the model alone does not tell the dialog, so its change handler is called as a
    // control would do.
    dialog.OnOptionChanged();
    EXPECT_TRUE(dialog.GetApplyButton()->IsEnabled());
    dialog.OnApply();
    EXPECT_FALSE(dialog.GetApplyButton()->IsEnabled());
    // The colour has reached the editor through Apply alone; the dialog was never closed with OK.
    EXPECT_EQ(bar->GetEditor().GetColourTable()[1].colour, wxColour(250, 0, 0)) << "kept after a Cancel";
    dialog.Hide();
}

TEST_F(PhonemeBarWindow, ChangePhonemeDialogKeepsOkOffUntilASelectionAndChoosesByText)
{
    MvChangePhonemeDialog dialog(bar);
    EXPECT_EQ(dialog.GetTitle(), "Change phoneme");
    EXPECT_EQ(dialog.GetSize(), wxSize(175, 500));
    ASSERT_EQ(dialog.GetList()->GetCount(), 65u);
    EXPECT_FALSE(dialog.GetOkButton()->IsEnabled());
    // Calling the handler directly goes round the disabled button, so the handler itself must
    // refuse while nothing is chosen.
    dialog.OnOK();
    EXPECT_NE(dialog.GetReturnCode(), wxID_OK) << "nothing chosen yet";
    // Finds the row by its exact text, including case, so the test does not depend on the order of
    // the list.
    const int at = dialog.GetList()->FindString("AW", true);
    ASSERT_NE(at, wxNOT_FOUND);
    dialog.GetList()->SetSelection(at);
    // SetSelection from code sends no event in wxWidgets, so the selection handler has to be
    // called by hand.
    dialog.OnPhonemeSelected();
    EXPECT_TRUE(dialog.GetOkButton()->IsEnabled());
    EXPECT_EQ(dialog.GetChosen(), 61);
    EXPECT_EQ(dialog.GetExample()->GetLabel(), "b/ou/t");
    dialog.Show();
    ExpectPicture(MvCaptureShownWindow(dialog), "phonemebar-change-phoneme-dialog");
    dialog.OnOK();
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    dialog.Hide();
}

// GTK selects a list's first row when the list takes the focus; shown,
// the dialog must still wait for the user's pick.
TEST_F(PhonemeBarWindow, ChangePhonemeDialogOpensWithNothingChosen)
{
    MvChangePhonemeDialog dialog(bar);
    dialog.Show();
    // Lets events run until the window is really on the screen, but gives up after 20 turns so
    // that a display that never shows it cannot hang the test.
    for (int turn = 0; turn < 20 && !dialog.IsShownOnScreen(); ++turn)
        wxYield();
    ASSERT_TRUE(dialog.IsShownOnScreen());
    // One more turn lets a late focus event arrive, the one that could select the first row.
    wxYield();
    EXPECT_EQ(dialog.GetList()->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(dialog.HasChoice());
    EXPECT_FALSE(dialog.GetOkButton()->IsEnabled());
    dialog.Hide();
}

}  // namespace
}  // namespace MvTesting
