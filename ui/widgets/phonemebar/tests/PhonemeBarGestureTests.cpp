// The phoneme bar's hit tests and mouse gestures over a real list: zones 4
// pixels inside each box, the shared boundary pixel, selection clicks,
// boundary drags with their one undo point and their commit however they
// end, pan, zoom and scrub.

#include "PhonemeBarTesting.h"

namespace MvTesting {
namespace {

// Each test starts from the same ten phonemes. With the time range 0 to 1 a sixteenth is 64 pixels
// wide, so HH (index 1, 2/16 to 4/16) covers x 128 to 256 and EH (index 2, 4/16 to 5/16) covers
// 256 to 320. The words cover 128 to 512 and 576 to 896, with silence (index 5) between them. The
// pixel positions in the tests follow from this.
class PhonemeBarGestures : public PhonemeBarFixture
{
protected:
    void SetUp() override
    {
        PhonemeBarFixture::SetUp();
        BuildHelloWorld();
    }
};

// One point and the hit expected there. A miss has index -1 and endEdge false. The tests for whole
// boxes do not compare endEdge, since a box hit has no edge.
struct HitCase
{
    int x;
    int y;
    bool found;
    int index;
    bool endEdge;
};

TEST_F(PhonemeBarGestures, PhonemeBoundaryZonesLieInsideEachPhonemeAndTheSharedPixelGrabsTheEarlierEnd)
{
    // An end zone reaches from four pixels left of the boundary to the boundary itself, 252 to 256
    // for HH. The start zone of the next phoneme takes the four pixels after it, 257 to 260 for
    // EH. The first phoneme has no neighbour on its left, so x 0 is its own start.
    const std::vector<HitCase> cases = {
        {256, kPhonemeRowY, true, 1, true},    // the boundary of HH and EH
        {257, kPhonemeRowY, true, 2, false},   // one pixel right: EH's start
        {252, kPhonemeRowY, true, 1, true},    // four pixels left
        {251, kPhonemeRowY, false, -1, false},
        {260, kPhonemeRowY, true, 2, false},
        {261, kPhonemeRowY, false, -1, false},
        {0, kPhonemeRowY, true, 0, false},
        {896, kPhonemeRowY, true, 9, true},    // the last end
        {256, 30, false, -1, false},           // the split belongs to neither row
        {256, kWordRowY, false, -1, false},
    };
    for (const HitCase& c : cases)
    {
        const MvPhonemeBarHit hit = editor->HitTestPhonemeBoundary(c.x, c.y);
        EXPECT_EQ(hit.found, c.found) << c.x << "," << c.y;
        EXPECT_EQ(hit.index, c.index) << c.x << "," << c.y;
        EXPECT_EQ(hit.endEdge, c.endEdge) << c.x << "," << c.y;
    }
}

TEST_F(PhonemeBarGestures, WordBoundariesAndBoxesAreHitOnlyInTheWordRow)
{
    // Word zones differ from phoneme zones: they reach outside the word as well. Word 0 starts at
    // 128 and is caught at both 124 and 130; word 1 ends at 896 and is still caught at 900.
    const std::vector<HitCase> boundaries = {
        {130, kWordRowY, true, 0, false}, {124, kWordRowY, true, 0, false}, {508, kWordRowY, true, 0, true},
        {574, kWordRowY, true, 1, false}, {900, kWordRowY, true, 1, true},  {300, kWordRowY, false, -1, false},
        {130, kPhonemeRowY, false, -1, false},
    };
    for (const HitCase& c : boundaries)
    {
        const MvPhonemeBarHit hit = editor->HitTestWordBoundary(c.x, c.y);
        EXPECT_EQ(hit.found, c.found) << c.x << "," << c.y;
        EXPECT_EQ(hit.index, c.index) << c.x << "," << c.y;
        EXPECT_EQ(hit.endEdge, c.endEdge) << c.x << "," << c.y;
    }
    // The right edge belongs to the box, so 896 hits word 1 and 897 hits nothing. The silence at
    // 540 lies between the words and is part of neither.
    const std::vector<HitCase> words = {
        {300, kWordRowY, true, 0, false}, {896, kWordRowY, true, 1, false},  {897, kWordRowY, false, -1, false},
        {540, kWordRowY, false, -1, false}, {300, kPhonemeRowY, false, -1, false}, {300, 30, false, -1, false},
    };
    for (const HitCase& c : words)
    {
        const MvPhonemeBarHit hit = editor->HitTestWord(c.x, c.y);
        EXPECT_EQ(hit.found, c.found) << c.x << "," << c.y;
        EXPECT_EQ(hit.index, c.index) << c.x << "," << c.y;
    }
}

TEST_F(PhonemeBarGestures, SilenceIsHitAsAPhonemeOverTheWholeHeightOtherPhonemesOnlyInTheirRow)
{
    // In the word row x 50 and 540 find the silences 0 and 5, while x 300 finds nothing because EH
    // is no silence. At 256 both HH and EH hold the point and the lower index wins. Past 896 there
    // is no phoneme left.
    const std::vector<HitCase> cases = {
        {300, kPhonemeRowY, true, 2, false}, {300, kWordRowY, false, -1, false}, {50, kWordRowY, true, 0, false},
        {540, kWordRowY, true, 5, false},    {256, kPhonemeRowY, true, 1, false},  // the first that holds x
        {950, kPhonemeRowY, false, -1, false},
    };
    for (const HitCase& c : cases)
    {
        const MvPhonemeBarHit hit = editor->HitTestPhoneme(c.x, c.y);
        EXPECT_EQ(hit.found, c.found) << c.x << "," << c.y;
        EXPECT_EQ(hit.index, c.index) << c.x << "," << c.y;
    }
}

TEST_F(PhonemeBarGestures, AClickSelectsAPhonemeAloneAndASecondClickLeavesNothingSelected)
{
    editor->OnLeftDown(At(300, kPhonemeRowY));
    editor->OnLeftUp();
    EXPECT_EQ(Selected(), std::vector<int>({2}));
    // The clicked phoneme is already the selection, so the second click clears it.
    editor->OnLeftDown(At(300, kPhonemeRowY));
    editor->OnLeftUp();
    EXPECT_TRUE(Selected().empty());
    editor->OnLeftDown(At(300, kWordRowY));
    editor->OnLeftUp();
    EXPECT_EQ(Selected(), std::vector<int>({1, 2, 3, 4})) << "a click on a word selects its phonemes";
    EXPECT_TRUE(engine.lines.empty()) << "selection is no list change";
    EXPECT_EQ(watcher.listChanges, 0);
}

TEST_F(PhonemeBarGestures, ShiftClickSelectsFromTheAnchorOrAloneOrNothingWithoutAnAnchor)
{
    editor->OnLeftDown(At(300, kPhonemeRowY, true));
    EXPECT_EQ(Selected(), std::vector<int>({2})) << "nothing selected: the clicked phoneme alone";
    // A plain click on HH (128 to 256) replaces the selection and sets the anchor at index 1.
    editor->OnLeftDown(At(180, kPhonemeRowY));
    editor->OnLeftDown(At(700, kPhonemeRowY, true));
    EXPECT_EQ(Selected(), std::vector<int>({1, 2, 3, 4, 5, 6, 7})) << "from the anchor HH to ER";
    // The anchor has not moved with the previous shift-click: the range still starts at 1 and now
    // runs to 9, the last phoneme of the word under the pointer.
    editor->OnLeftDown(At(600, kWordRowY, true));
    EXPECT_EQ(Selected(), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9})) << "to the end of the word";

    // A selection made by the context menu on a fresh bar leaves no anchor.
    MvPhonemeBarEditor fresh(host, &engine, &mediator, &self);
    fresh.SetClientSize(kWidth, kHeight);
    List().Swap(*std::make_unique<MvPhonWordList>(List()));
    fresh.SetAnim(&Talk());
    List().ClearSelection();
    fresh.BuildContextMenu(300, kPhonemeRowY);
    ASSERT_EQ(Selected(), std::vector<int>({2}));
    // Phoneme 2 is selected but was never clicked with the left button, so there is no anchor to
    // extend from. The result is an empty selection, not phoneme 7 alone as on a bar with nothing
    // selected.
    fresh.OnLeftDown(At(700, kPhonemeRowY, true));
    EXPECT_TRUE(Selected().empty());
}

// A press at downX, a drag to toX in the same row, and the list expected afterwards, written as
// "phoneme:start-end".
struct DragCase
{
    const char* name;
    int downX;
    int y;
    bool control;
    int toX;
    const char* phonemes;  // after the drag, in sixteenths
};

TEST_F(PhonemeBarGestures, BoundaryDragsMoveOneBoundaryOrWithCtrlEveryPhonemeOnThatSide)
{
    // The boundary goes to the pointer itself, not by the distance dragged: x 288 is 288 / 64 =
    // 4.5 sixteenths, and a press at 257 dragged to 224 lands on exactly 3.5. With ctrl the
    // grabbed end pushes all later phonemes by 0.5 and keeps their lengths, while the grabbed
    // start pushes all earlier ones. Moving the start of the second word from 9 to 8.5 stretches
    // its phonemes from 5 to 5.5 sixteenths, so each grows by 1.1: 29 becomes 8.5-9.6 and 57, two
    // sixteenths long, 9.6-11.8.
    const std::vector<DragCase> cases = {
        {"end of HH", 256, kPhonemeRowY, false, 288, "0:0-2 25:2-4.5 37:4.5-5 28:5-6 64:6-8 0:8-9 29:9-10 57:10-12 28:12-13 4:13-14"},
        {"start of EH", 257, kPhonemeRowY, false, 224, "0:0-2 25:2-3.5 37:3.5-5 28:5-6 64:6-8 0:8-9 29:9-10 57:10-12 28:12-13 4:13-14"},
        {"ctrl end of HH", 256, kPhonemeRowY, true, 288, "0:0-2 25:2-4.5 37:4.5-5.5 28:5.5-6.5 64:6.5-8.5 0:8.5-9.5 29:9.5-10.5 57:10.5-12.5 28:12.5-13.5 4:13.5-14.5"},
        {"ctrl start of EH", 257, kPhonemeRowY, true, 288, "0:0.5-2.5 25:2.5-4.5 37:4.5-5 28:5-6 64:6-8 0:8-9 29:9-10 57:10-12 28:12-13 4:13-14"},
        {"start of world", 576, kWordRowY, false, 544, "0:0-2 25:2-4 37:4-5 28:5-6 64:6-8 0:8-8.5 29:8.5-9.6 57:9.6-11.8 28:11.8-12.9 4:12.9-14"},
    };
    for (const DragCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The list is rebuilt and both recorders are emptied for each case, because the checks
        // below expect exactly one engine line and one announcement.
        BuildHelloWorld();
        engine.lines.clear();
        watcher.listChanges = 0;
        editor->OnLeftDown(At(c.downX, c.y));
        EXPECT_NE(editor->GetDragMode(), MvPhonemeDragMode::None);
        // The stop halfway shows that a drag of several motions still leaves one undo point and
        // one announcement.
        editor->OnMouseMove(Dragging((c.downX + c.toX) / 2, c.y, c.control));
        editor->OnMouseMove(Dragging(c.toX, c.y, c.control));
        EXPECT_EQ(watcher.listChanges, 0) << "pl_realtimeupdate is off";
        editor->OnLeftUp();
        EXPECT_EQ(Phonemes(), c.phonemes);
        EXPECT_EQ(engine.lines, std::vector<std::string>({"phonList -p"}));
        EXPECT_EQ(watcher.listChanges, 1);
        // The bar names itself as the sender, which lets it tell its own announcement from those
        // of other views.
        EXPECT_EQ(watcher.lastSender, &self);
        EXPECT_EQ(editor->GetDragMode(), MvPhonemeDragMode::None);
        EXPECT_EQ(editor->GetDragIndex(), -1);
    }
}

TEST_F(PhonemeBarGestures, ADragEndsWhereTheButtonIsReleasedThoughTheLastMovesNeverCame)
{
    // The toolkit may deliver the release before the motions that led to it.
    editor->OnLeftDown(At(256, kPhonemeRowY));
    editor->OnMouseMove(Dragging(272, kPhonemeRowY));
    // The release carries its own position. The last motion stopped at 272 (4.25 sixteenths), but
    // the boundary must end at 288 (4.5).
    editor->OnLeftUp(At(288, kPhonemeRowY));
    EXPECT_EQ(Phonemes(), "0:0-2 25:2-4.5 37:4.5-5 28:5-6 64:6-8 0:8-9 29:9-10 57:10-12 28:12-13 4:13-14");
    EXPECT_EQ(UndoPoints(), 1);
    EXPECT_EQ(watcher.listChanges, 1);
    EXPECT_EQ(editor->GetDragMode(), MvPhonemeDragMode::None);

    // A press and release on a boundary's zone, off its pixel, leave it.
    BuildHelloWorld();
    // x 254 is inside HH's end zone, two pixels from the boundary. Since a boundary jumps to the
    // pointer, a release treated like any motion would pull it to 254; an unmoved pointer must not
    // do that.
    editor->OnLeftDown(At(254, kPhonemeRowY));
    ASSERT_EQ(editor->GetDragMode(), MvPhonemeDragMode::PhonemeBoundary);
    editor->OnLeftUp(At(254, kPhonemeRowY));
    EXPECT_EQ(Phonemes(), "0:0-2 25:2-4 37:4-5 28:5-6 64:6-8 0:8-9 29:9-10 57:10-12 28:12-13 4:13-14");

    // Without a drag the release point changes nothing.
    BuildHelloWorld();
    editor->OnLeftDown(At(300, kPhonemeRowY));
    editor->OnLeftUp(At(288, kPhonemeRowY));
    EXPECT_EQ(Phonemes(), "0:0-2 25:2-4 37:4-5 28:5-6 64:6-8 0:8-9 29:9-10 57:10-12 28:12-13 4:13-14");
    EXPECT_EQ(Selected(), std::vector<int>({2}));
}

TEST_F(PhonemeBarGestures, ADragThatEndsWhereItBeganChangesNothingAndTellsNobody)
{
    editor->OnLeftDown(At(256, kPhonemeRowY));
    editor->OnMouseMove(Dragging(256, kPhonemeRowY));
    editor->OnLeftUp();
    // The undo point is there although nothing moved, so it does not depend on a change; the
    // announcement does.
    EXPECT_EQ(UndoPoints(), 1);
    EXPECT_EQ(watcher.listChanges, 0);
}

TEST_F(PhonemeBarGestures, ABoundaryStopsAtTheMinimumDuration)
{
    editor->OnLeftDown(At(256, kPhonemeRowY));
    // x 1000 is far beyond EH's end at 320. The boundary stops one minimum duration before that
    // end, so EH becomes as short as allowed but keeps its place and order.
    editor->OnMouseMove(Dragging(1000, kPhonemeRowY));
    EXPECT_FLOAT_EQ(List().GetPhonemeEndTime(1), Sixteenths(5) - List().GetMinPhonemeDuration());
    EXPECT_TRUE(editor->IsAtMinimumWhileDragging(2));
    editor->OnLeftUp();
    EXPECT_FALSE(editor->IsAtMinimumWhileDragging(2)) << "only while a drag is under way";
}

TEST_F(PhonemeBarGestures, LosingTheCaptureOrARightClickMidDragStillTellsTheOtherViews)
{
    for (const char* ending : {"capture lost", "right click"})
    {
        SCOPED_TRACE(ending);
        BuildHelloWorld();
        watcher.listChanges = 0;
        editor->OnLeftDown(At(256, kPhonemeRowY));
        // This motion changes the list without an announcement, so whatever ends the drag has to
        // make up for it.
        editor->OnMouseMove(Dragging(288, kPhonemeRowY));
        if (std::string(ending) == "capture lost")
            editor->OnCaptureLost();
        else
            editor->OnRightUp(At(288, kPhonemeRowY));
        EXPECT_EQ(editor->GetDragMode(), MvPhonemeDragMode::None);
        EXPECT_EQ(watcher.listChanges, 1) << "the curves follow the phonemes";
        // Motion and release after the ending must find no drag: the boundary stays at 4.5
        // sixteenths, written here as 9 / 2, and no second announcement follows.
        editor->OnMouseMove(At(320, kPhonemeRowY));
        editor->OnLeftUp();
        EXPECT_FLOAT_EQ(List().GetPhonemeEndTime(1), Sixteenths(9) / 2.0f) << "the drag is over";
        EXPECT_EQ(watcher.listChanges, 1);
    }
}

TEST_F(PhonemeBarGestures, WithRealtimeUpdateEveryMotionThatChangesTheListIsAnnounced)
{
    // The variable already exists with its value off, so it is removed first and then registered
    // again as "1".
    MvVM::UnregisterConsoleVariable(MvString("pl_realtimeupdate"));
    ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString("pl_realtimeupdate"), MvString("1"), 0));
    editor->OnLeftDown(At(256, kPhonemeRowY));
    editor->OnMouseMove(Dragging(270, kPhonemeRowY));
    editor->OnMouseMove(Dragging(288, kPhonemeRowY));
    editor->OnMouseMove(Dragging(288, kPhonemeRowY));
    EXPECT_EQ(watcher.listChanges, 2) << "the motion that moved nothing is not announced";
    EXPECT_EQ(host.updates, 3);
    // The release announces the list once more even though its last motion moved nothing, because
    // the drag as a whole changed it.
    editor->OnLeftUp();
    EXPECT_EQ(watcher.listChanges, 3) << "the release commits";
}

TEST_F(PhonemeBarGestures, TheCursorShowsWhatADragWouldMove)
{
    struct CursorCase
    {
        int x;
        int y;
        bool control;
        MvPhonemeBarCursor cursor;
    };
    // With ctrl the hand points to the side that would be pushed: right from the end of HH, left
    // from the start of EH. Over a word boundary ctrl gives the plain arrow.
    const std::vector<CursorCase> cases = {
        {256, kPhonemeRowY, false, MvPhonemeBarCursor::SizeHorizontal},
        {256, kPhonemeRowY, true, MvPhonemeBarCursor::PointRight},
        {257, kPhonemeRowY, true, MvPhonemeBarCursor::PointLeft},
        {130, kWordRowY, false, MvPhonemeBarCursor::SizeHorizontal},
        {130, kWordRowY, true, MvPhonemeBarCursor::Arrow},
        {300, kPhonemeRowY, false, MvPhonemeBarCursor::Arrow},
    };
    for (const CursorCase& c : cases)
    {
        editor->OnMouseMove(At(c.x, c.y, false, c.control));
        EXPECT_EQ(host.cursor, c.cursor) << c.x << "," << c.y << " ctrl " << c.control;
    }
}

TEST_F(PhonemeBarGestures, MiddleDragPansMiddleAndLeftZoomCtrlMiddleScrubs)
{
    auto range = [] {
        float min = 0.0f;
        float max = 0.0f;
        MvTimeManager::GetTimeRange(min, max, 0);
        return std::make_pair(min, max);
    };
    // OnMiddleDown takes no position, so this motion sets the x from which the pan is measured.
    // From 512 to 256 is a quarter of the width, and the range moves later by 0.25.
    editor->OnMouseMove(At(512, kPhonemeRowY));
    MvPhonemeBarMouse middle = At(512, kPhonemeRowY);
    middle.middleDown = true;
    editor->OnMiddleDown();
    EXPECT_TRUE(host.captured);
    middle.x = 256;
    editor->OnMouseMove(middle);
    EXPECT_FLOAT_EQ(range().first, 0.25f) << "dragged left by a quarter";
    EXPECT_FLOAT_EQ(range().second, 1.25f);
    editor->OnMiddleUp();
    EXPECT_FALSE(host.captured) << "releasing the middle button releases the capture";

    // The range goes back to 0 to 1 so that the zoom is measured from a width of 1.
    ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, 1.0f, 0));
    MvPhonemeBarMouse both = middle;
    both.leftDown = true;
    // The last x was 256. One motion to the left widens the range by the factor 1.035, and one to
    // the right undoes it. Only the direction counts: 56 pixels left and then 100 right bring the
    // width back to 1.
    both.x = 200;
    editor->OnMouseMove(both);  // left of the last x: wider
    EXPECT_NEAR(range().second - range().first, 1.035f, 1e-5f);
    EXPECT_NEAR((range().first + range().second) / 2.0f, 0.5f, 1e-5f) << "around the centre";
    both.x = 300;
    editor->OnMouseMove(both);
    EXPECT_NEAR(range().second - range().first, 1.0f, 1e-5f);

    MvPhonemeBarMouse scrub = middle;
    scrub.control = true;
    scrub.x = 512;
    editor->OnMouseMove(scrub);
    // One entry in all, so neither the pan nor the zoom before it announced a time.
    ASSERT_EQ(watcher.times.size(), 1u);
    EXPECT_NEAR(watcher.times[0], range().first + 0.5f * (range().second - range().first), 1e-5f);
    EXPECT_EQ(watcher.lastSender, nullptr) << "a null sender reaches the bar too";
}

TEST_F(PhonemeBarGestures, TheWheelZoomsAroundThePointerByOneAndAHalf)
{
    // Zooming out by 1.5 with 0.25 held under x 256 gives the range -0.125 to 1.375: the quarter
    // of the range left of the pointer grows from 0.25 to 0.375.
    editor->OnMouseWheel(At(256, kPhonemeRowY), -120);
    float min = 0.0f;
    float max = 0.0f;
    MvTimeManager::GetTimeRange(min, max, 0);
    EXPECT_NEAR(max - min, 1.5f, 1e-5f);
    EXPECT_NEAR(editor->TimeAt(256), 0.25f, 1e-3f) << "the time under the pointer stays";
    editor->OnMouseWheel(At(256, kPhonemeRowY), 120);
    MvTimeManager::GetTimeRange(min, max, 0);
    EXPECT_NEAR(max - min, 1.0f, 1e-5f);
}

TEST_F(PhonemeBarGestures, WithoutAnAnimationOnlyFocusCaptureAndTheWheelDoAnything)
{
    editor->SetAnim(nullptr);
    editor->OnLeftDown(At(256, kPhonemeRowY));
    // The whole call list is compared, so a press without an animation may do nothing else to the
    // host.
    EXPECT_EQ(host.calls, std::vector<std::string>({"focus", "capture"}));
    editor->OnMouseMove(Dragging(288, kPhonemeRowY));
    editor->OnLeftUp();
    editor->OnRightUp(At(256, kPhonemeRowY));
    EXPECT_EQ(host.shownMenu, nullptr);
    EXPECT_TRUE(engine.lines.empty());
    // The wheel works on the time range, which exists without an animation.
    editor->OnMouseWheel(At(512, kPhonemeRowY), -120);
    float min = 0.0f;
    float max = 0.0f;
    MvTimeManager::GetTimeRange(min, max, 0);
    EXPECT_NEAR(max - min, 1.5f, 1e-5f);
}

TEST_F(PhonemeBarGestures, ADoubleClickSelectsWhatIsUnderThePointerWhenNothingIsAndPlaysIt)
{
    editor->OnLeftDoubleClick(At(300, kPhonemeRowY));
    EXPECT_EQ(Selected(), std::vector<int>({2}));
    // EH's own start and end, 4/16 and 5/16.
    EXPECT_EQ(host.calls.back(), "play 0.250000 0.312500");
    editor->OnLeftDoubleClick(At(700, kPhonemeRowY));
    EXPECT_EQ(Selected(), std::vector<int>({2})) << "a selection stays";
}

}  // namespace
}  // namespace MvTesting
