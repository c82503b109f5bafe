// The mapping grid's rules over a real actor whose mapping is built through
// map lines, with the grid's own lines recorded.

#include <gtest/gtest.h>

#include "runtime/animation/MvPhonemeMap.h"
#include "session/MvVMCommandExecutor.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/widgets/facegraph/tests/FaceGraphTesting.h"
#include "ui/widgets/mapping/MvMappingGridModel.h"
#include "ui/widgets/mapping/MvTargetSelectionModel.h"

namespace MvTesting {
namespace {

using Lines = std::vector<std::string>;

// Every test starts from the same small mapping: column 0 is Jaw_Open (jaw), column 1 Lip_Pucker
// (basic) and column 2 tongue_up (tongue), with P at 0.8 on Lip_Pucker and AA at 1 on Jaw_Open.
// Tests name these columns by index, so a change to the set-up lines shifts their expected values.
class MappingTest : public FaceGraphFixture
{
protected:
    void SetUp() override
    {
        FaceGraphFixture::SetUp();
        Build(RigLines());
        // A new actor has the default mapping: start from an empty one.
        while (Map().GetNumTargets() > 0)
            ASSERT_EQ(Run(std::string("map -remove -track \"") + Map().GetTarget(0).name.GetAsCstr() + "\""),
                      MvCommandResult::Success);
        // The order of creation fixes the column order. These lines go through the fixture's Run,
        // before the grid has an engine, so none of them turns up in engine.lines.
        for (const char* line : {"map -create -track \"Jaw_Open\" -type \"jaw\"", "map -create -track \"Lip_Pucker\" -type \"basic\"",
                                 "map -create -track \"tongue_up\" -type \"tongue\"",
                                 "map -set -phoneme \"P\" -track \"Lip_Pucker\" -value 0.8",
                                 "map -set -phoneme \"AA\" -track \"Jaw_Open\" -value 1"})
            ASSERT_EQ(Run(line), MvCommandResult::Success) << line;
        grid.SetCommands(&engine);
        // The sync writes a marker into the same list as the lines, so a test can check that it
        // ran and that it came after them.
        grid.SetSync([this] { engine.lines.push_back("<sync>"); });
        grid.SetMap(&Map());
    }
    MvPhonemeMap& Map() { return session->GetActor()->GetPhonemeMap(); }
    // Flattens a menu for comparison: an item with id 0 becomes "-", and a checked item gets " *"
    // after its text.
    static Lines Texts(const std::vector<MvMappingMenuItem>& items)
    {
        Lines texts;
        for (const MvMappingMenuItem& item : items)
            texts.push_back(item.id == 0 ? "-" : item.text + (item.checked ? " *" : ""));
        return texts;
    }

    // Declared before the grid, which keeps a pointer to it, so the grid is destroyed first.
    MvRecordingCommandEngine engine;
    MvMappingGridModel grid;
};

TEST_F(MappingTest, RowsColumnsAndCells)
{
    EXPECT_EQ(grid.GetNumColumns(), 3);
    EXPECT_EQ(grid.GetColumnLabel(1), "Lip_Pucker");
    EXPECT_EQ(grid.GetCellText(0, 1), "0.800000");
    EXPECT_EQ(grid.GetCellText(38, 0), "1.000000");  // AA is phoneme 39
    // AA was never set on tongue_up; a pair without an amount reads as zero, not as an empty text.
    EXPECT_EQ(grid.GetCellText(38, 2), "0.000000");
    struct Case
    {
        int alphabet;
        int row;
        const char* label;
        const char* word;
    };
    // The label is what the row shows, while the word is what a command line carries. They part in
    // alphabet 2, where row 8 shows "ŋ" but is sent as "N". Alphabet 7 gives the same result as
    // alphabet 0.
    for (const Case& c : {Case{0, 8, "NG", "NG"}, Case{1, 8, "N", "N"}, Case{2, 8, "ŋ", "N"}, Case{7, 8, "NG", "NG"},
                          Case{2, 63, "əʊ", "@U"}})
    {
        grid.SetAlphabet(c.alphabet);
        EXPECT_EQ(grid.GetRowLabel(c.row), c.label) << c.alphabet;
        EXPECT_EQ(grid.GetPhonemeWord(c.row), c.word) << c.alphabet;
    }
    // The one-pass texts agree with the cell-by-cell ones.
    const Lines texts = grid.GetCellTexts();
    // The texts come row by row, so a cell is at row * 3 + column: row 38, column 1 is entry 115.
    ASSERT_EQ(texts.size(), 64u * 3u);
    for (int row = 0; row < 64; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(texts[static_cast<size_t>(row * 3 + column)], grid.GetCellText(row, column)) << row;
    grid.SetMap(nullptr);
    EXPECT_EQ(grid.GetNumColumns(), 0);
    EXPECT_TRUE(grid.GetCellTexts().empty());
}

TEST_F(MappingTest, CellEditsSendMapLinesAndTheSync)
{
    // The largest finite float with six decimals. 1e39 lies above it and is clamped to it; -inf is
    // clamped to the same number with a minus sign.
    constexpr const char* kMax = "340282346638528859811704183484516925440.000000";
    struct Case
    {
        int alphabet;
        int row;
        int column;
        const char* text;
        Lines lines;
        const char* shown;  // "" when the typed text stays
        bool refused = false;  // told it is no number
    };
    // The engine only records, so the map keeps its set-up amounts through all cases: P on
    // Lip_Pucker is still 0.8 after the case that sends 0. A typed zero is shown as "0.00" even
    // where the cell was zero already and no line goes out. Infinity counts as a number and is
    // clamped, but nan is refused.
    const Case cases[] = {
        {0, 0, 0, "0.5", {"map -set -phoneme \"P\" -track \"Jaw_Open\" -value 0.500000", "<sync>"}, ""},
        // The stored value again (within 2^-23): nothing.
        {0, 0, 1, "0.8000001", {}, ""},
        {0, 0, 1, "0", {"map -set -phoneme \"P\" -track \"Lip_Pucker\" -value 0.000000", "<sync>"}, "0.00"},
        {0, 1, 1, "0", {}, "0.00"},
        {0, 0, 2, "1e39", {std::string("map -set -phoneme \"P\" -track \"tongue_up\" -value ") + kMax, "<sync>"}, ""},
        {0, 0, 2, "-inf", {std::string("map -set -phoneme \"P\" -track \"tongue_up\" -value -") + kMax, "<sync>"}, ""},
        {0, 0, 1, "nan", {}, "0.800000", true},
        // Text that is not a number keeps the cell's value, whatever number
        // it starts with.
        {0, 0, 1, "7,5", {}, "0.800000", true},
        {0, 0, 1, "1x5", {}, "0.800000", true},
        {0, 0, 1, "abc", {}, "0.800000", true},
        {0, 0, 1, " 0.25 ", {"map -set -phoneme \"P\" -track \"Lip_Pucker\" -value 0.250000", "<sync>"}, ""},
        {2, 8, 0, "0.25", {"map -set -phoneme \"N\" -track \"Jaw_Open\" -value 0.250000", "<sync>"}, ""},
        {1, 57, 0, "0.25", {"map -set -phoneme \"@`\" -track \"Jaw_Open\" -value 0.250000", "<sync>"}, ""},
    };
    for (const Case& c : cases)
    {
        // Lines and messages are cleared for each case, so that nothing left from the case before
        // can satisfy or spoil the checks.
        engine.lines.clear();
        view.messages.clear();
        grid.SetAlphabet(c.alphabet);
        const MvMappingEditOutcome outcome = grid.OnCellChange(c.row, c.column, c.text);
        EXPECT_EQ(engine.lines, c.lines) << c.text;
        EXPECT_EQ(outcome.setText ? outcome.text : std::string(), c.shown) << c.text;
        // Checked in both directions: an accepted text must not bring up the message either.
        EXPECT_EQ(Printed("The value typed is not a number; the mapping is left as it was."), c.refused) << c.text;
    }
}

// The grid must be suppressed while its own line runs and free again afterwards. The flag is
// therefore read from inside ExecuteCommand, as after OnCellChange it has already been reset.
TEST_F(MappingTest, OwnLinesRunSuppressed)
{
    std::vector<bool> suppressed;
    struct Recorder : MvRecordingCommandEngine
    {
        // Has to be set before the first line runs, since calling an empty std::function throws.
        std::function<void()> seen;
        bool ExecuteCommand(const MvString& line) override
        {
            seen();
            return MvRecordingCommandEngine::ExecuteCommand(line);
        }
    } recorder;
    recorder.seen = [&] { suppressed.push_back(grid.IsSuppressed()); };
    grid.SetCommands(&recorder);
    grid.OnCellChange(0, 0, "0.5");
    // One entry also shows that the edit ran exactly one line.
    EXPECT_EQ(suppressed, std::vector<bool>{true});
    EXPECT_FALSE(grid.IsSuppressed());
}

TEST_F(MappingTest, LabelMenus)
{
    // A row label before any column click: no type items.
    EXPECT_EQ(Texts(grid.BuildLabelMenu(-1)), (Lines{"Add new target to mapping...", "Make default mapping"}));
    // Opening a column's menu also remembers its target, which is why the row label's menu below
    // has type items that it lacked before.
    EXPECT_EQ(Texts(grid.BuildLabelMenu(0)),
              (Lines{"Remove Jaw_Open from mapping", "Add new target to mapping...", "-", "Basic target",
                     "Tongue-only target", "Jaw-only target *", "-", "Make default mapping"}));
    // A row label now offers the remembered target's types.
    EXPECT_EQ(Texts(grid.BuildLabelMenu(-1)),
              (Lines{"Add new target to mapping...", "-", "Basic target", "Tongue-only target", "Jaw-only target *", "-",
                     "Make default mapping"}));
    // Without a map even a column label gives no items.
    grid.SetMap(nullptr);
    EXPECT_TRUE(grid.BuildLabelMenu(0).empty());
}

TEST_F(MappingTest, MenuCommandsSendTheirLines)
{
    struct Case
    {
        int column;  // the label clicked first, -1 none
        std::function<void(MvMappingGridModel&)> action;
        Lines lines;
    };
    // Type numbers given to AddTarget are 0 basic, 1 jaw and 2 tongue. A new mapping removes the
    // targets from the last column to the first inside one batch, with a single sync after it.
    // SyncAll sends its line without the sync callback.
    const Case cases[] = {
        {2, [](auto& g) { g.RunCommand(MvMappingRemoveTarget); }, {"map -remove -track \"tongue_up\"", "<sync>"}},
        {2, [](auto& g) { g.RunCommand(MvMappingJawTarget); }, {"map -edit -track \"tongue_up\" -type \"jaw\"", "<sync>"}},
        {1, [](auto& g) { g.RunCommand(MvMappingTongueTarget); },
         {"map -edit -track \"Lip_Pucker\" -type \"tongue\"", "<sync>"}},
        {1, [](auto& g) { g.RunCommand(MvMappingBasicTarget); }, {"map -edit -track \"Lip_Pucker\" -type \"basic\"", "<sync>"}},
        {-1, [](auto& g) { g.RunCommand(MvMappingMakeDefault); }, {"map -default", "<sync>"}},
        {-1, [](auto& g) { g.RunCommand(MvMappingNewMapping); },
         {"batch", "map -remove -track \"tongue_up\"", "map -remove -track \"Lip_Pucker\"", "map -remove -track \"Jaw_Open\"",
          "execBatch -changedmapping", "<sync>"}},
        {-1, [](auto& g) { g.AddTarget("Smile_L", 0, true); }, {"map -create -track \"Smile_L\" -type \"basic\"", "<sync>"}},
        {-1, [](auto& g) { g.AddTarget("Smile_L", 1, true); }, {"map -create -track \"Smile_L\" -type \"jaw\"", "<sync>"}},
        {-1, [](auto& g) { g.AddTarget("Tongue", 2, true); }, {"map -create -track \"Tongue\" -type \"tongue\"", "<sync>"}},
        // Cancel, an empty name and a name a line cannot carry send nothing.
        {-1, [](auto& g) { g.AddTarget("Smile_L", 0, false); }, {}},
        {-1, [](auto& g) { g.AddTarget("", 0, true); }, {}},
        {-1, [](auto& g) { g.AddTarget("Smile\"L", 0, true); }, {}},
        {-1, [](auto& g) { g.AddTarget("Smile|L", 0, true); }, {}},
        {-1, [](auto& g) { g.SyncAll(true); }, {"map -syncall"}},
        {-1, [](auto& g) { g.SyncAll(false); }, {}},
        // Without a remembered target the target commands do nothing.
        {-1, [](auto& g) { g.RunCommand(MvMappingRemoveTarget); }, {}},
    };
    // Names the failing case, as the actions are lambdas and have no text to print.
    int index = 0;
    for (const Case& c : cases)
    {
        // The remembered target outlives a command, so it is dropped here; otherwise the last case
        // would remove the target of an earlier one.
        grid.ForgetTarget();
        // Building the menu stands for the click on the label and sets the target that the command
        // acts on.
        if (c.column >= 0)
            grid.BuildLabelMenu(c.column);
        engine.lines.clear();
        c.action(grid);
        EXPECT_EQ(engine.lines, c.lines) << "case " << index;
        ++index;
    }
}

TEST_F(MappingTest, WithoutAMapOnlySyncAllActs)
{
    grid.SetMap(nullptr);
    // Walks the ids as numbers, so it relies on the commands between these two having consecutive
    // values.
    for (int id = MvMappingRemoveTarget; id <= MvMappingNewMapping; ++id)
        grid.RunCommand(id);
    grid.AddTarget("Smile_L", 0, true);
    grid.OnCellChange(0, 0, "1");
    EXPECT_TRUE(engine.lines.empty());
    grid.SyncAll(true);
    EXPECT_EQ(engine.lines, Lines{"map -syncall"});
}

TEST_F(MappingTest, TheTargetDialogsFiltersNamesAndCheck)
{
    MvTargetSelectionModel dialog(&Map(), &Graph());
    const Lines filters = dialog.GetFilters();
    // An assert, because the indexing below needs the entries to exist.
    ASSERT_GE(filters.size(), 6u);
    EXPECT_EQ(filters[0], "All");
    EXPECT_EQ(filters[1], "All: Root only");
    EXPECT_EQ(filters[2], "MvCombinerNode");
    EXPECT_EQ(filters[3], "MvCombinerNode: Root only");
    const Lines morphs = dialog.GetNames("MvMorphTargetNode");
    EXPECT_EQ(morphs, (Lines{"Smile_L", "Smile_R", "Blink_L", "Blink_R", "Cheek_Fix"}));
    const Lines roots = dialog.GetNames("MvCombinerNode: Root only");
    EXPECT_EQ(roots, (Lines{"open", "smile", "blink"}));
    // Two nodes fewer than the graph has: names that are already targets are not offered.
    EXPECT_EQ(dialog.GetNames("All").size(), Graph().GetNumNodes() - 2);
    std::string message;
    EXPECT_FALSE(dialog.Accept("Jaw_Open", message));
    EXPECT_EQ(message, "That target already has an entry in the mapping table.");
    EXPECT_TRUE(dialog.Accept("Brand_New", message));
    // The dialog lists tongue before jaw while the map numbers jaw 1 and tongue 2, so rows 1 and 2
    // swap.
    EXPECT_EQ(MvTargetSelectionModel::GetTypeOfChoice(1), 2);
    EXPECT_EQ(MvTargetSelectionModel::GetTypeOfChoice(2), 1);
    MvTargetSelectionModel bare(&Map(), nullptr);
    EXPECT_FALSE(bare.HasFilters());
    EXPECT_TRUE(bare.GetFilters().empty());
}

// Runs the grid's lines through the real executor, to show that the texts the other tests compare
// are accepted and act on the map. No sync is set here, so the grid has to work without one.
TEST_F(MappingTest, TheLinesChangeTheMappingForReal)
{
    MvVMCommandExecutor vm;
    MvMappingGridModel real;
    real.SetCommands(&vm);
    real.SetMap(&Map());
    real.OnCellChange(8, 0, "0.25");
    // Phonemes are numbered one above their row: row 8 is phoneme 9.
    EXPECT_FLOAT_EQ(Map().GetMappingAmount(static_cast<MvPhoneme>(9), MvName("Jaw_Open")), 0.25f);
    real.RunCommand(MvMappingNewMapping);
    EXPECT_EQ(Map().GetNumTargets(), 0u);
    // A single undo brings back all three targets, so the batch counts as one step.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Map().GetNumTargets(), 3u);
}

}  // namespace
}  // namespace MvTesting
