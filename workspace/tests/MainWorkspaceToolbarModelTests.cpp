// The main workspace toolbar's rules: modes, layout, phoneme rows and the
// lines of its actions, recorded and, for the combiner, run for real.

#include <gtest/gtest.h>

#include "commands/tests/CommandsTesting.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "session/MvVMCommandExecutor.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "workspace/MvMainWorkspaceToolbarModel.h"

namespace MvTesting {
namespace {

using Lines = std::vector<std::string>;
using Model = MvMainWorkspaceToolbarModel;

// Mode numbers stay fixed (0 Animate, 1 Create Combiner, 2 Visual Mapping) while rows shift:
// without Animate in the list, each remaining mode sits one row higher.
TEST(MainWorkspaceToolbarModel, ModesAndRows)
{
    EXPECT_EQ(Model::GetModeNames(true), (Lines{"Animate", "Create Combiner", "Visual Mapping"}));
    EXPECT_EQ(Model::GetModeNames(false), (Lines{"Create Combiner", "Visual Mapping"}));
    struct Case
    {
        bool animate;
        int row;
        int mode;
    };
    // Both directions are checked on the same pairs, so the two conversions must be inverses: mode
    // 2 is row 2 with Animate and row 1 without it.
    for (const Case& c : {Case{true, 0, 0}, Case{true, 2, 2}, Case{false, 0, 1}, Case{false, 1, 2}})
    {
        EXPECT_EQ(Model::ModeOfRow(c.row, c.animate), c.mode);
        EXPECT_EQ(Model::RowOfMode(c.mode, c.animate), c.row);
    }
}

TEST(MainWorkspaceToolbarModel, EachModeLaysOutItsControls)
{
    struct Case
    {
        int mode;
        std::vector<int> ids;
        std::vector<int> xs;
        int width;
    };
    // Buttons stand 22 apart from x = 156, and the width is the next free x plus 5: one button
    // gives 156 + 22 + 5 = 183, two give 205. The phoneme choice at 222 is 160 wide with a gap of
    // 2, so mode 2 gives 222 + 160 + 2 + 5 = 389.
    const Case cases[] = {
        {0, {MvWorkspaceAutoKey}, {156}, 183},
        {1, {MvWorkspaceResetSliders, MvWorkspaceCreateCombiner}, {156, 178}, 205},
        {2, {MvWorkspaceResetSliders, MvWorkspaceDeleteMapping, MvWorkspaceApplyToMapping, MvWorkspacePhonemeChoice},
         {156, 178, 200, 222}, 389},
    };
    for (const Case& c : cases)
    {
        int width = 0;
        const std::vector<MvToolbarPlacement> placements = Model::LayoutMode(c.mode, width);
        std::vector<int> ids;
        std::vector<int> xs;
        for (const MvToolbarPlacement& placement : placements)
        {
            ids.push_back(placement.id);
            xs.push_back(placement.x);
        }
        EXPECT_EQ(ids, c.ids) << c.mode;
        EXPECT_EQ(xs, c.xs) << c.mode;
        EXPECT_EQ(width, c.width) << c.mode;
    }
}

TEST(MainWorkspaceToolbarModel, ThePhonemeChoiceIs160WideUnlessTheRoomLeftIsShort)
{
    // The widest symbol as this desktop's GUI font measures it.
    constexpr int kSymbol = 33;
    struct Case
    {
        int room;
        int width;
    };
    // The margin is 5, so a room of 165 still fits the full 160 and 100 leaves 95. The lower bound
    // here is 4 + 33 + 23 = 60; a room of 30 would leave 25 and a negative room less than nothing,
    // so both get 60 and the choice may run past the room.
    const Case cases[] = {
        {1000, 160},              // room to spare: no wider than 160
        {165, 160},               // just room for it and the margin
        {164, 159},               // the main window's right edge, less the margin
        {100, 95},
        {30, 4 + kSymbol + 23},   // never less than the widest symbol and the arrow
        {-50, 4 + kSymbol + 23},
    };
    EXPECT_EQ(Model::PhonemeChoiceX(), 222);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.room);
        const int width = Model::PhonemeChoiceWidth(kSymbol, c.room);
        EXPECT_EQ(width, c.width);
        int toolbar = 0;
        // The computed width is handed to the layout, which must pass it on to the choice's
        // placement and to the toolbar's own width.
        const std::vector<MvToolbarPlacement> placements = Model::LayoutMode(2, toolbar, width);
        ASSERT_EQ(placements.back().id, MvWorkspacePhonemeChoice);
        EXPECT_EQ(placements.back().width, width);
        EXPECT_EQ(toolbar, 222 + width + 2 + 5);
    }
}

TEST(MainWorkspaceToolbarModel, AnimationChangesRuleTheModeList)
{
    struct Case
    {
        bool hasAnim;
        int option;
        int manager;
        bool animate;
        int selection;
        bool setAnimate;
        bool storeAnimate;
    };
    // The selection is a row, not a mode: mode 2 is row 1 while Animate is missing and row 2 once
    // it is back. The third case has the stored option at 0 but the manager in mode 1, and that
    // difference is what asks for Animate to be set again.
    const Case cases[] = {
        // Deselecting the animation in Animate: no selection, Animate remembered.
        {false, 0, 0, false, -1, false, true},
        {false, 2, 2, false, 1, false, false},
        // An animation again: back to Animate when it was remembered.
        {true, 0, 1, true, 0, true, false},
        {true, 2, 2, true, 2, false, false},
    };
    for (const Case& c : cases)
    {
        const MvWorkspaceModeUpdate update = Model::OnAnimChanged(c.hasAnim, c.option, c.manager);
        EXPECT_EQ(update.animateAllowed, c.animate);
        EXPECT_EQ(update.selection, c.selection);
        EXPECT_EQ(update.setAnimateMode, c.setAnimate);
        EXPECT_EQ(update.storeAnimateOption, c.storeAnimate);
    }
}

TEST(MainWorkspaceToolbarModel, PhonemeRowsAndWords)
{
    struct Case
    {
        int alphabet;
        const char* row8;
        const char* word8;
    };
    // One row in three alphabets: the row shows the alphabet's own symbol, but the word is plain
    // ASCII, so the third alphabet shows "ŋ" and still yields "N".
    for (const Case& c : {Case{0, "NG\t[si/ng/]", "NG"}, Case{1, "N\t[si/ng/]", "N"}, Case{2, "ŋ\t[si/ng/]", "N"}})
    {
        const Lines rows = Model::GetPhonemeRows(c.alphabet);
        ASSERT_EQ(rows.size(), 64u);
        EXPECT_EQ(rows[8], c.row8);
        EXPECT_EQ(Model::GetPhonemeWord(8, c.alphabet), c.word8);
    }
    EXPECT_EQ(Model::GetPhonemeRows(0)[0], "P\t[/p/at]");
}

// Gives the model an engine that records command lines instead of running them, so tests compare
// the exact text. The engine is declared before the model and so is destroyed after it, which
// keeps the model's pointer valid.
class ToolbarLinesTest : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        model.SetCommands(&engine);
    }
    MvRecordingCommandEngine engine;
    Model model;
};

TEST_F(ToolbarLinesTest, MappingActions)
{
    // Row 8 of alphabet 2 is written as "N". The old mapping is removed before the new values are
    // set, so a track now at zero, such as Lip_Pucker, needs no line of its own and simply drops
    // out.
    model.ApplyToMapping(8, 2, {{"Jaw_Open", 0.5f}, {"Lip_Pucker", 0.0f}, {"Smile_L", 0.25f}});
    EXPECT_EQ(engine.lines, (Lines{"batch", "map -remove -phoneme \"N\"",
                                   "map -set -phoneme \"N\" -track \"Jaw_Open\" -value 0.500000",
                                   "map -set -phoneme \"N\" -track \"Smile_L\" -value 0.250000",
                                   "execBatch -changedmapping"}));
    engine.lines.clear();
    // With every value at zero only the removal is left, still inside a batch.
    model.ApplyToMapping(0, 0, {{"Jaw_Open", 0.0f}});
    EXPECT_EQ(engine.lines, (Lines{"batch", "map -remove -phoneme \"P\"", "execBatch -changedmapping"}));
    engine.lines.clear();
    // Deleting is a single command and is sent without a batch.
    model.DeleteMapping(0, 0);
    EXPECT_EQ(engine.lines, Lines{"map -remove -phoneme \"P\""});
}

TEST_F(ToolbarLinesTest, CreateCombinerPromptAnswers)
{
    struct Case
    {
        const char* name;
        bool cancelled;
        bool exists;
        const char* message;
        Lines lines;
    };
    // Cancelling wins over the empty name and stays silent. A name with a double quote or a
    // vertical bar sends no line and returns no message either. In the last case Jaw at 0.5
    // becomes the link's slope m, and Lip at zero gets no link.
    const Case cases[] = {
        {"", true, false, "", {}},
        {"", false, false, "Please enter a name for the new node.", {}},
        {"Jaw", false, true, "A node named Jaw already exists.", {}},
        {"bad\"name", false, false, "", {}},
        {"bad|name", false, false, "", {}},
        {"wide_open", false, false, "",
         {"batch", "graph -addnode -nodetype \"MvCombinerNode\" -name \"wide_open\"",
          "graph -link -from \"wide_open\" -to \"Jaw\" -linkfn \"linear\" -linkfnparams \"m=0.500000|b=0.0f\"",
          "execBatch -editednodes"}},
    };
    for (const Case& c : cases)
    {
        // The engine is shared by the cases, so lines left from an earlier one would be counted
        // against this one.
        engine.lines.clear();
        const MvCombinerOutcome outcome =
            model.CreateCombiner(c.name, c.cancelled, c.exists, {{"Jaw", 0.5f}, {"Lip", 0.0f}});
        EXPECT_EQ(outcome.message, c.message) << c.name;
        // A caption comes back exactly when there is a message to show.
        EXPECT_EQ(outcome.caption.empty(), std::string(c.message).empty()) << c.name;
        EXPECT_EQ(engine.lines, c.lines) << c.name;
    }
    engine.lines.clear();
    // With no slider values the node is still created, only without links.
    model.CreateCombiner("idle", false, false, {});
    EXPECT_EQ(engine.lines, (Lines{"batch", "graph -addnode -nodetype \"MvCombinerNode\" -name \"idle\"",
                                   "execBatch -editednodes"}));
}

// Runs the batch on a real actor, which shows that the recorded text is also accepted by the
// commands and has the intended effect.
TEST_F(ToolbarLinesTest, TheCombinerBatchBuildsTheNodeForReal)
{
    ASSERT_EQ(Run("newactor -name \"Rig\""), MvCommandResult::Success);
    ASSERT_EQ(Run("graph -addnode -nodetype \"MvMorphTargetNode\" -name \"Jaw\""), MvCommandResult::Success);
    MvVMCommandExecutor vm;
    // Replaces the recording engine set by the fixture, so the lines now reach the session.
    model.SetCommands(&vm);
    EXPECT_TRUE(model.CreateCombiner("wide_open", false, false, {{"Jaw", 0.5f}}).created);
    MvFaceGraph& graph = session->GetActor()->GetFaceGraph();
    MvFaceGraphNodeLink link;
    // The lookup names Jaw first, though the command line reads from wide_open to Jaw.
    ASSERT_TRUE(graph.GetLink(MvName("Jaw"), MvName("wide_open"), link));
    EXPECT_EQ(std::string(link.GetLinkFnName().GetAsCstr()), "linear");
    EXPECT_FLOAT_EQ(link.GetFirstParameter(), 0.5f);
    // A single undo must take back the whole batch, the node together with its link.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(graph.FindNode(MvName("wide_open")), nullptr);
}

}  // namespace
}  // namespace MvTesting
