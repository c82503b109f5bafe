// The two selectors in real windows over a real studio: an actor with
// groups, animations and curves with owners built by console commands.
// The lines the windows send, what the session answers, and how they look.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/checkbox.h>

#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvColourMap.h"
#include "session/MvTimeManager.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvChoice.h"
#include "ui/controls/MvDropButton.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/widgets/framework/testing/MvStudioViewFixture.h"
#include "ui/widgets/selectors/MvAnimSelectWidget.h"
#include "ui/widgets/selectors/MvCurveListControl.h"
#include "ui/widgets/selectors/MvCurveSelectWidget.h"

namespace {

using namespace KelbruEnt::Mien;

using Lines = std::vector<std::string>;

// Nodes first, so most curves drive one; "stray" drives none.
const Lines kActor = {
    "newactor -name \"Hero\"",
    "graph -addnode -nodetype MvCombinerNode -name jaw_open",
    "graph -addnode -nodetype MvCombinerNode -name lip_corner_l",
    "graph -addnode -nodetype MvCombinerNode -name lip_corner_r",
    "graph -addnode -nodetype MvCombinerNode -name Brow_Raise",
    "graph -addnode -nodetype MvCombinerNode -name blink",
    "graph -addnode -nodetype MvDeltaNode -name head_turn",
    "animgroup -create -group \"Dialogue\"",
    "animgroup -create -group \"Emotes\"",
    "anim -add -group \"Dialogue\" -name \"greeting\"",
    "anim -add -group \"Dialogue\" -name \"farewell\"",
    "anim -add -group \"Dialogue\" -name \"Question\"",
    "anim -add -group \"Emotes\" -name \"laugh\"",
    "curve -add -group \"Dialogue\" -anim \"greeting\" -name \"jaw_open\" -owner \"analysis\"",
    "curve -add -group \"Dialogue\" -anim \"greeting\" -name \"lip_corner_l\" -owner \"analysis\"",
    "curve -add -group \"Dialogue\" -anim \"greeting\" -name \"lip_corner_r\" -owner \"analysis\"",
    "curve -add -group \"Dialogue\" -anim \"greeting\" -name \"Brow_Raise\" -owner \"user\"",
    "curve -add -group \"Dialogue\" -anim \"greeting\" -name \"blink\" -owner \"user\"",
    "curve -add -group \"Dialogue\" -anim \"greeting\" -name \"head_turn\" -owner \"user\"",
    "curve -add -group \"Dialogue\" -anim \"greeting\" -name \"stray\" -owner \"user\"",
    "curve -add -group \"Dialogue\" -anim \"farewell\" -name \"jaw_open\" -owner \"analysis\"",
};

// Builds an event without a real pointer. The left button counts as held for a press and for a
// motion, which makes a motion a drag, and as up for a release.
wxMouseEvent Mouse(wxEventType type, int x, int y, bool ctrl = false, bool shift = false)
{
    wxMouseEvent event(type);
    event.m_x = x;
    event.m_y = y;
    event.m_controlDown = ctrl;
    event.m_shiftDown = shift;
    event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION;
    return event;
}

// The two selectors never call each other here. A window sends a console line, the line changes
// the session, and both windows follow the session. Tests therefore act on one widget, read the
// lines with TakeLines, which also empties the record, and then look at the session or the other
// widget.
class SelectorWindows : public MvStudioViewFixture
{
protected:
    SelectorWindows() : MvStudioViewFixture(wxSize(700, 520)) {}

    void SetUp() override
    {
        MvStudioViewFixture::SetUp();
        // The base set-up can end without a frame, and both widgets need one as their parent.
        if (!frame)
            return;
        MvStudioApp::InitRun(MV_PROGRAM_FOLDER, folder.Path());
        // Both widgets exist before the actor is built, so the animation chooser's history already
        // holds the selections made while the lines run. The history test counts on those entries.
        // The frame, as parent window, owns the widgets, so nothing here deletes them.
        animSelect = new MvAnimSelectWidget(frame, &mediator);
        animSelect->SetPosition(wxPoint(0, 0));
        curveSelect = new MvCurveSelectWidget(frame);
        curveSelect->SetSize(wxRect(0, 30, 220, 420));
        RunAll(kActor);
        // The studio compiles what the adds put off as each line ends; these
        // hooks leave it to the first read, and the list draws the curves
        // of nodes the graph as last compiled lacks as strays.
        MvSessionProxy::CompilePutOffFaceGraph();
        // Fixed colours keep the reference pictures repeatable. The two lip corners share one
        // colour.
        MvColourMap::SetColour("jaw_open", MvRgbaColour(230, 80, 60));
        MvColourMap::SetColour("lip_corner_l", MvRgbaColour(80, 170, 230));
        MvColourMap::SetColour("lip_corner_r", MvRgbaColour(80, 170, 230));
        MvColourMap::SetColour("Brow_Raise", MvRgbaColour(240, 200, 60));
        MvColourMap::SetColour("blink", MvRgbaColour(120, 210, 120));
        // The second line names no group, so the group has to be selected before the animation.
        RunAll({"select -type \"animgroup\" -names \"Dialogue\"", "select -type \"anim\" -names \"greeting\""});
        // Drops the lines recorded during set-up, so that a test's first TakeLines holds just what
        // the test itself caused.
        TakeLines();
    }
    MvCurveListControl& List() { return *curveSelect->GetList(); }
    // A click on a row (or below the rows) as the toolkit delivers it.
    void Click(int row, bool ctrl = false, bool shift = false)
    {
        // The middle of the row, for a list that isn't scrolled: row 3 gives 3 * 18 + 9 = 63.
        const int y = row * 18 + 9;
        wxMouseEvent down = Mouse(wxEVT_LEFT_DOWN, 40, y, ctrl, shift);
        List().HandleMouseEvent(down);
        wxMouseEvent up = Mouse(wxEVT_LEFT_UP, 40, y, ctrl, shift);
        List().HandleMouseEvent(up);
    }
    // Reads the names in the order shown, so it reflects the sort mode as well as the curves.
    Lines ListedNames()
    {
        Lines names;
        for (int i = 0; i < List().GetCount(); ++i)
            names.push_back(List().GetItemText(i).utf8_string());
        return names;
    }
    // Asks the session and not the list, which shows that a sent line took effect and wasn't
    // merely drawn.
    Lines SessionCurves()
    {
        MvArray<MvName> names;
        MvSessionProxy::GetSelectedAnimCurves(names);
        Lines texts;
        for (uint32_t i = 0; i < names.Length(); ++i)
            texts.push_back(names[i].GetAsCstr());
        return texts;
    }
    // Positions change whenever the chooser is refilled, so tests look an item up by name just
    // before choosing it.
    int AnimItem(const std::string& name)
    {
        MvChoice* choice = animSelect->GetAnimChoice();
        return choice->FindString(wxString::FromUTF8(name), true);
    }

    MvTesting::MvPrivateTempDir folder;
    // Null until SetUp has a frame to put the widgets in.
    MvAnimSelectWidget* animSelect = nullptr;
    MvCurveSelectWidget* curveSelect = nullptr;
};

TEST_F(SelectorWindows, TheCurveListShowsTheAnimationsCurvesWithTheirOwners)
{
    EXPECT_EQ(ListedNames(),
              (Lines{"jaw_open", "lip_corner_l", "lip_corner_r", "Brow_Raise", "blink", "head_turn", "stray"}));
    // Item 0 is "jaw_open", added with the owner "analysis"; item 3 is "Brow_Raise", added with
    // "user".
    EXPECT_TRUE(List().GetModel().GetItem(0).ownedByAnalysis);
    EXPECT_FALSE(List().GetModel().GetItem(3).ownedByAnalysis);
    EXPECT_TRUE(List().IsEnabled());
    // Nothing is selected and nothing has been copied yet, so neither button has anything to act
    // on.
    EXPECT_FALSE(curveSelect->GetButton(MvCurveSelectWidget::kRemoveId)->IsEnabled());
    EXPECT_FALSE(curveSelect->GetButton(MvCurveSelectWidget::kPasteId)->IsEnabled());
}

TEST_F(SelectorWindows, CtrlClicksSelectInListOrderAndEmptySpaceClears)
{
    Click(3);
    Click(0, true);
    Click(4, true);
    const Lines lines = TakeLines();
    ASSERT_FALSE(lines.empty());
    // The last line names the whole selection and not just the row clicked last. Rows clicked as
    // 3, 0, 4 are sent as 0, 3, 4.
    EXPECT_EQ(lines.back(), "select -type \"curve\" -names \"jaw_open|Brow_Raise|blink\"");
    EXPECT_EQ(SessionCurves(), (Lines{"jaw_open", "Brow_Raise", "blink"}));
    EXPECT_TRUE(curveSelect->GetButton(MvCurveSelectWidget::kRemoveId)->IsEnabled());
    // Three curves can be removed together, but a new name fits just one.
    EXPECT_FALSE(curveSelect->GetButton(MvCurveSelectWidget::kRenameId)->IsEnabled());
    // Mixed owners: the box shows the third state.
    EXPECT_EQ(curveSelect->GetOwnerBox()->Get3StateValue(), wxCHK_UNDETERMINED);
    // Row 20 means y = 369, well below the seven rows, which end at 7 * 18 = 126.
    Click(20);
    EXPECT_EQ(TakeLines(), Lines{"select -type \"curve\" -clear"});
    EXPECT_TRUE(SessionCurves().empty());
    EXPECT_FALSE(curveSelect->GetButton(MvCurveSelectWidget::kCopyId)->IsEnabled());
}

TEST_F(SelectorWindows, TheOwnerBoxSetsEverySelectedCurveInOneBatch)
{
    Click(1);
    Click(3, true);
    TakeLines();
    // Setting a wxCheckBox from code raises no event, so the handler is called by hand on the next
    // line.
    curveSelect->GetOwnerBox()->Set3StateValue(wxCHK_UNCHECKED);
    curveSelect->OnOwnerChanged();
    // "Brow_Raise" belongs to the user already and still gets its line: the selection was mixed,
    // and the new state is sent for each selected curve without looking at its old owner.
    EXPECT_EQ(TakeLines(), (Lines{"batch",
                                  "curve -edit -group \"Dialogue\" -anim \"greeting\" -name \"lip_corner_l\" -owner \"user\"",
                                  "curve -edit -group \"Dialogue\" -anim \"greeting\" -name \"Brow_Raise\" -owner \"user\"",
                                  "execBatch -editedcurves"}));
    MvAnim* anim = MvSessionProxy::GetCurrentAnim();
    ASSERT_NE(anim, nullptr);
    // Read from the animation's own data, so the batch was carried out and not just recorded.
    EXPECT_FALSE(anim->GetEditorOnlyData()->IsCurveOwnedByAnalysis("lip_corner_l"));
    // The list was refilled from the session and shows the session's selection.
    EXPECT_FALSE(List().GetModel().GetItem(1).ownedByAnalysis);
    EXPECT_EQ(List().GetModel().GetSelectedLabels(), (Lines{"lip_corner_l", "Brow_Raise"}));
    EXPECT_EQ(curveSelect->GetOwnerBox()->Get3StateValue(), wxCHK_UNCHECKED);
}

TEST_F(SelectorWindows, TheHeaderCyclesTheSortAndKeepsTheSelection)
{
    // Row 4 in curve order is "blink". After the sort it is row 0, so the selection has to be
    // carried over by name; by row number it would become "lip_corner_l".
    Click(4);
    curveSelect->CycleSortMode();
    // Lower-cased, "blink" comes before "Brow_Raise" because "l" sorts before "r"; with capitals
    // first it would be the other way round.
    EXPECT_EQ(ListedNames(),
              (Lines{"blink", "Brow_Raise", "head_turn", "jaw_open", "lip_corner_l", "lip_corner_r", "stray"}));
    EXPECT_EQ(List().GetModel().GetSelectedLabels(), Lines{"blink"});
    curveSelect->CycleSortMode();
    EXPECT_EQ(ListedNames().front(), "stray");
    curveSelect->CycleSortMode();
    EXPECT_EQ(ListedNames().front(), "jaw_open");
    // A new animation starts in curve order.
    curveSelect->CycleSortMode();
    ASSERT_TRUE(Run("select -type \"anim\" -names \"farewell\""));
    // "farewell" has a single curve, whose place says nothing about sorting, so the mode itself is
    // checked.
    EXPECT_EQ(curveSelect->GetSortMode(), MvCurveSortMode::CurveOrder);
    EXPECT_EQ(ListedNames(), Lines{"jaw_open"});
}

TEST_F(SelectorWindows, DragsCarryOnlyCurvesOfOrdinaryNodes)
{
    // "jaw_open" drives a combiner node, so its name may be dragged.
    Click(0);
    EXPECT_EQ(List().GetDragText(), "jaw_open");
    Click(5);
    EXPECT_EQ(List().GetDragText(), "");  // a delta node
    Click(6);
    EXPECT_EQ(List().GetDragText(), "");  // no node
    Click(0);
    Click(1, true);
    EXPECT_EQ(List().GetDragText(), "jaw_open|lip_corner_l");
    // Click ends with the button released, so no drag stays armed after it.
    EXPECT_FALSE(List().GetModel().IsDragArmed());
}

TEST_F(SelectorWindows, RenameRefusesADuplicateBeforeAnyCommand)
{
    // The toolkit answers prompts with its text and records each call. It is declared before the
    // scoped object that installs it, so it is still alive when that object is destroyed.
    MvTesting::MvScriptedPromptToolkit prompts;
    MvScopedPromptToolkit scoped(&prompts);
    Click(0);
    TakeLines();
    prompts.text = "blink";
    curveSelect->OnRename();
    EXPECT_TRUE(TakeLines().empty());
    // First the prompt for the name, then the box about the duplicate; no command was sent in
    // between or after.
    ASSERT_EQ(prompts.calls.size(), 2u);
    EXPECT_EQ(prompts.calls[0], "text New curve name");
    // rfind with position 0 tests for a prefix, so whatever the record holds after the last bar
    // isn't compared.
    EXPECT_EQ(prompts.calls[1].rfind("box Duplicate Curve|A curve of that name already exists in this animation|", 0),
              0u);
    // An empty answer ends the rename quietly, with no command.
    prompts.text = "";
    curveSelect->OnRename();
    EXPECT_TRUE(TakeLines().empty());
    prompts.text = "jaw_drop";
    curveSelect->OnRename();
    // The two attempts before changed nothing, so the curve still goes by its first name here.
    EXPECT_EQ(TakeLines(),
              Lines{"curve -group \"Dialogue\" -anim \"greeting\" -rename -name \"jaw_open\" -newname \"jaw_drop\""});
    // The renamed curve keeps its place in curve order.
    EXPECT_EQ(ListedNames().front(), "jaw_drop");
}

TEST_F(SelectorWindows, CopyEnablesPasteAndRemoveBatches)
{
    // With no copied curves the handler sends nothing, even when called directly and not through
    // the disabled button.
    curveSelect->OnPaste();
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_TRUE(curveSelect->ContextMenuItems().empty());
    Click(3);
    Click(4, true);
    TakeLines();
    curveSelect->OnCopy();
    EXPECT_EQ(TakeLines(), Lines{"curve -copy"});
    // Copying changes no curve and no selection, yet the controls have to be refreshed, since
    // paste now has something to work with.
    EXPECT_TRUE(curveSelect->GetButton(MvCurveSelectWidget::kPasteId)->IsEnabled());
    const auto items = curveSelect->ContextMenuItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].second, "Paste copied curves");
    // Remove acts on the two curves that are still selected after the copy.
    curveSelect->OnRemove();
    EXPECT_EQ(TakeLines(), (Lines{"batch", "curve -group \"Dialogue\" -anim \"greeting\" -remove -name \"Brow_Raise\"",
                                  "curve -group \"Dialogue\" -anim \"greeting\" -remove -name \"blink\"",
                                  "execBatch -removedcurves"}));
    // Seven curves less the two removed; the list refills after the batch.
    EXPECT_EQ(List().GetCount(), 5);
}

TEST_F(SelectorWindows, AColourChangeColoursEverySelectedCurveWithoutACommand)
{
    Click(1);
    Click(2, true);
    TakeLines();
    // Building the actor may leave steps to undo. They are cleared first, so that CanUndo tells
    // about the colour change alone.
    MvVM::FlushUndoRedo();
    curveSelect->OnColourChanged(wxColour(10, 20, 30));
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_FALSE(MvVM::CanUndo());
    // Both curves had 80, 170, 230 from the set-up, so the new value in each shows that the change
    // went past the first selected row.
    EXPECT_EQ(MvColourMap::GetColour("lip_corner_l"), MvRgbaColour(10, 20, 30));
    EXPECT_EQ(MvColourMap::GetColour("lip_corner_r"), MvRgbaColour(10, 20, 30));
}

TEST_F(SelectorWindows, TheAnimationChoosersFollowTheSessionAndSendSelects)
{
    MvChoice* groups = animSelect->GetGroupChoice();
    MvChoice* anims = animSelect->GetAnimChoice();
    EXPECT_EQ(groups->GetString(groups->GetSelection()), "Dialogue");
    EXPECT_EQ(anims->GetString(anims->GetSelection()), "greeting");
    // This chooser orders names differently from the curve list, whose sort ignores case.
    EXPECT_EQ(anims->GetString(2), "Question");  // capitals first
    animSelect->OnAnimChoice(AnimItem("farewell"));
    EXPECT_EQ(TakeLines(), Lines{"select -type \"anim\" -names \"farewell\""});
    // Nothing called the curve list: it followed the change of animation through the session.
    EXPECT_EQ(ListedNames(), Lines{"jaw_open"});
    EXPECT_TRUE(animSelect->GetBackButton()->IsEnabled());
    animSelect->OnGroupChoice(groups->FindString("Emotes", true));
    EXPECT_EQ(TakeLines(), Lines{"select -type \"animgroup\" -names \"Emotes\""});
    // "greeting" isn't in the new group, so the chooser falls back to its entry for no animation.
    EXPECT_EQ(anims->GetString(anims->GetSelection()), "<No animation selected>");
    animSelect->OnAnimChoice(AnimItem("laugh"));
    TakeLines();
    // Building the actor selected each new animation in turn: those come first.
    const auto items = animSelect->GetController().GetHistory().BackMenuItems();
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0].second, "Dialogue.farewell");
    EXPECT_EQ(items[1].second, "Dialogue.greeting");
    // The set-up's own entries are in the history too, so the test compares against this count and
    // not against a fixed number.
    const size_t before = animSelect->GetController().GetHistory().GetBack().size();
    animSelect->OnBackMenu(28001);
    // The step crosses groups, so the group is selected first and then its animation, in one
    // batch. Its closing line has no flag, unlike the batches of curve edits.
    EXPECT_EQ(TakeLines(), (Lines{"batch", "select -type \"animgroup\" -names \"Dialogue\"",
                                  "select -type \"anim\" -names \"greeting\"", "execBatch"}));
    EXPECT_EQ(anims->GetString(anims->GetSelection()), "greeting");
    // Going back to "greeting" takes two entries off the back list: "farewell" and "greeting"
    // itself. The forward list gains two, the skipped "farewell" and the "laugh" that was current.
    EXPECT_EQ(animSelect->GetController().GetHistory().GetBack().size(), before - 2);
    EXPECT_EQ(animSelect->GetController().GetHistory().GetForward().size(), 2u);
    animSelect->OnForward();
    // Forward moves one step at a time, so it stops at "farewell" and doesn't return straight to
    // "laugh".
    EXPECT_EQ(session->GetSelectedAnimName(), MvName("farewell"));
}

TEST_F(SelectorWindows, ANewGroupIsCreatedAndSelectedOnlyWhenNamed)
{
    MvTesting::MvScriptedPromptToolkit prompts;
    MvScopedPromptToolkit scoped(&prompts);
    prompts.text = "";
    // Item 0 asks for the name of a new group. With an empty answer the chooser must go back to
    // the group still selected and not stay on item 0.
    animSelect->OnGroupChoice(0);
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_EQ(animSelect->GetGroupChoice()->GetString(animSelect->GetGroupChoice()->GetSelection()), "Dialogue");
    // A quote can't stand inside a quoted argument, so the name is refused before a line is built.
    prompts.text = "Crowd \"Shots\"";
    animSelect->OnGroupChoice(0);
    EXPECT_TRUE(TakeLines().empty());
    prompts.text = "Crowd";
    animSelect->OnGroupChoice(0);
    // The group has to exist before it can be selected, so the order of the two lines matters.
    EXPECT_EQ(TakeLines(), (Lines{"animGroup -create -group \"Crowd\"", "select -type \"animgroup\" -names \"Crowd\""}));
    MvChoice* groups = animSelect->GetGroupChoice();
    EXPECT_EQ(groups->GetString(groups->GetSelection()), "Crowd");
    // A second group of that name is refused by the command: nothing more.
    animSelect->OnGroupChoice(0);
    // The prompt still answers "Crowd". The select line is left out when the create line fails.
    EXPECT_EQ(TakeLines(), Lines{"animGroup -create -group \"Crowd\""});
}

TEST_F(SelectorWindows, ADeletedAnimationLeavesBothHistories)
{
    animSelect->OnAnimChoice(AnimItem("farewell"));
    animSelect->OnAnimChoice(AnimItem("greeting"));
    animSelect->OnAnimChoice(AnimItem("Question"));
    animSelect->OnBack();  // greeting; back: greeting, farewell... forward: Question
    ASSERT_TRUE(animSelect->GetForwardButton()->IsEnabled());
    // "greeting" is current, so both removals hit animations that live on only in the histories:
    // "Question" ahead and "farewell" behind.
    ASSERT_TRUE(Run("anim -remove -group \"Dialogue\" -name \"Question\""));
    ASSERT_TRUE(Run("anim -remove -group \"Dialogue\" -name \"farewell\""));
    const MvAnimSelectHistory& history = animSelect->GetController().GetHistory();
    // Comparing the animation's name without its group is enough, as the actor uses both names in
    // one group only.
    for (const auto* list : {&history.GetBack(), &history.GetForward()})
        for (const MvAnimSelectHistoryEntry& entry : *list)
            EXPECT_TRUE(entry.animation != "Question" && entry.animation != "farewell") << entry.animation;
    // "Question" was the one forward entry, so the button has to go off with it.
    EXPECT_FALSE(animSelect->GetForwardButton()->IsEnabled());
}

// The studio's left pane may be narrower than the owner box's label in the
// font at hand: the box keeps its whole width under the list (the toolkit
// refuses a narrower one) and is clipped at the pane's edge.
TEST_F(SelectorWindows, TheOwnerBoxKeepsItsWholeWidthInANarrowPane)
{
    wxCheckBox* box = curveSelect->GetOwnerBox();
    // Measured at run time, because the label's width depends on the font in use.
    const int needed = box->GetBestSize().x;
    // One pane is 10 pixels too narrow for the box and the other has 40 to spare; the box must
    // look the same in both.
    for (const int paneWidth : {needed - 10, needed + 40})
    {
        SCOPED_TRACE(paneWidth);
        curveSelect->SetSize(wxRect(0, 30, paneWidth, 420));
        // Lets the pending size events run, so the rectangles read below are those of the new
        // layout.
        MvSettleEvents();
        // The height position is taken from the box itself, so this line checks just the left edge
        // and the size. The next two lines hold the box between the list and the bottom of the
        // pane.
        EXPECT_EQ(box->GetRect(), wxRect(wxPoint(1, box->GetPosition().y), box->GetBestSize()));
        EXPECT_GT(box->GetPosition().y, List().GetRect().GetBottom());
        EXPECT_LE(box->GetRect().GetBottom(), curveSelect->GetClientSize().y);
    }
}

TEST_F(SelectorWindows, PicturesOfBothSelectors)
{
    // Row 0 belongs to the analysis and rows 3 and 4 to the user, so the picture includes the
    // owner box in its third state.
    Click(0);
    Click(3, true);
    Click(4, true);
    // The frame has to hold both widgets whole: the strip ends at 4 + 432 = 436 across and the
    // pane at 30 + 430 = 460 down, inside 440 by 470.
    frame->SetClientSize(wxSize(440, 470));
    animSelect->SetSize(wxRect(4, 4, 432, 20));
    curveSelect->SetSize(wxRect(4, 30, 240, 430));
    // The new sizes have to be laid out and drawn before the windows are captured.
    MvSettleEvents();
    const MvScreenshotResult strip =
        MvCompareScreenshot(MvCaptureShownWindow(*animSelect), MV_REFERENCE_FOLDER, "anim-select", MV_FAILURE_FOLDER);
    EXPECT_TRUE(strip.matches) << strip.message;
    const MvScreenshotResult pane =
        MvCompareScreenshot(MvCaptureShownWindow(*curveSelect), MV_REFERENCE_FOLDER, "curve-select", MV_FAILURE_FOLDER);
    EXPECT_TRUE(pane.matches) << pane.message;
}

}  // namespace
