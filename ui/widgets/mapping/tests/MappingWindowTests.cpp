// The Mapping tab in a real window over a real studio: the grid follows the
// session's mapping, its edits and menu commands go out as map lines, and
// how it looks.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <wx/textctrl.h>
#include <wx/validate.h>

#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "app/testing/MvStderrCapture.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/widgets/facegraphpanels/MvCellNumber.h"
#include "ui/widgets/facegraphpanels/tests/PanelsWindowTesting.h"
#include "ui/widgets/mapping/MvMappingWidget.h"
#include "ui/widgets/mapping/MvMappingWidgetContainer.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;
using Lines = std::vector<std::string>;

// Unlike the grid model's fixture this one does not empty the mapping first. Jaw_Open is created
// last and so sits in the last column; tests work out that index from the column count instead of
// assuming a number.
class MappingWindow : public MvStudioViewFixture
{
protected:
    MappingWindow() : MvStudioViewFixture(wxSize(760, 560)) {}

    void SetUp() override
    {
        MvStudioViewFixture::SetUp();
        // Everything below needs the window. Without a frame, panel and grid stay null.
        if (!frame)
            return;
        MvStudioApp::InitRun(MV_PROGRAM_FOLDER, folder.Path());
        // The frame is the panel's parent and destroys it, so the fixture holds plain pointers and
        // deletes nothing.
        panel = new MvMappingWidgetContainer(frame, &mediator);
        panel->SetSize(wxRect(0, 0, 740, 520));
        grid = panel->GetGrid();
        // Each sync adds one entry, the number of lines taken at that moment, so synced.size()
        // tells how many edits went out.
        grid->GetModel().SetSync([this] { synced.push_back(TakeLines().size()); });
        std::vector<std::string> lines = RigScript();
        for (const char* line : {"map -create -track \"Jaw_Open\" -type \"jaw\"",
                                 "map -set -phoneme \"AA\" -track \"Jaw_Open\" -value 0.9",
                                 "map -set -phoneme \"AO\" -track \"Jaw_Open\" -value 0.7",
                                 "map -set -phoneme \"P\" -track \"Jaw_Open\" -value 0.05"})
            lines.push_back(line);
        RunAll(lines);
        // Drops the set-up's lines, so that a test sees just the ones it causes.
        TakeLines();
    }
    MvPhonemeMap& Map() { return session->GetActor()->GetPhonemeMap(); }

    MvPrivateTempDir folder;
    MvMappingWidgetContainer* panel = nullptr;
    MvMappingWidget* grid = nullptr;
    std::vector<size_t> synced;
};

TEST_F(MappingWindow, TheGridShowsTheSessionsMapping)
{
    EXPECT_EQ(grid->GetNumberRows(), 64);
    ASSERT_EQ(grid->GetNumberCols(), static_cast<int>(Map().GetNumTargets()));
    const int last = grid->GetNumberCols() - 1;
    EXPECT_EQ(grid->GetColLabelValue(last).utf8_string(), "Jaw_Open");
    EXPECT_EQ(grid->GetRowLabelValue(38).utf8_string(), "AA");
    EXPECT_EQ(grid->GetCellValue(38, last).utf8_string(), "0.900000");
    EXPECT_TRUE(panel->GetButton(0)->IsEnabled());
    // Another map: the columns follow.
    ASSERT_TRUE(Run("map -remove -track \"Jaw_Open\""));
    // The old last index equals the new count, as one column has gone. Nothing is called on the
    // grid in between: it has to follow the map by itself.
    EXPECT_EQ(grid->GetNumberCols(), last);
}

TEST_F(MappingWindow, ACellEditSendsItsLineAndTheGridKeepsItsEditor)
{
    const int last = grid->GetNumberCols() - 1;
    // SetCellValue only changes the text and raises no event, so the change is reported by hand on
    // the next line. Row 0 is phoneme 1.
    grid->SetCellValue(0, last, "0.25");
    grid->CellChanged(0, last);
    EXPECT_EQ(synced.size(), 1u);
    EXPECT_FLOAT_EQ(Map().GetMappingAmount(static_cast<MvPhoneme>(1), MvName("Jaw_Open")), 0.25f);
    // NaN: nothing is sent and the stored amount shows again.
    grid->SetCellValue(0, last, "nan");
    grid->CellChanged(0, last);
    // Still one sync, from the first edit: the refused text caused none.
    EXPECT_EQ(synced.size(), 1u);
    EXPECT_EQ(grid->GetCellValue(0, last).utf8_string(), "0.250000");
}

// Types into the real cell editor key by key, so the text control's validator is tested together
// with the parsing and the clamping behind it.
TEST_F(MappingWindow, TypedNumbersKeepTheirExponentAndAreClamped)
{
    const int last = grid->GetNumberCols() - 1;
    struct Case
    {
        const char* typed;
        const char* kept;  // what the cell's text control takes of it
        float stored;
    };
    // The cases share one cell and run in order: the two refused texts expect 0.125 because the
    // case before them stored it. The first two exceed the float range and are stored as the
    // largest float of their sign.
    const Case cases[] = {
        {"1e39", "1e39", 3.4028235e38f},
        {"-1E39", "-1E39", -3.4028235e38f},
        {"2.5e-1", "2.5e-1", 0.25f},
        {"0.125", "0.125", 0.125f},
        // Not numbers: every character is kept, the text is refused and
        // the cell keeps its value.
        {"1x5", "1x5", 0.125f},
        {"7,5", "7,5", 0.125f},
    };
    for (const Case& c : cases)
    {
        // The editor opens on the cell under the cursor, so the cursor is moved first.
        grid->SetGridCursor(0, last);
        grid->EnableCellEditControl();
        // GetCellEditor hands out a counted reference, which is given back with DecRef below.
        wxGridCellEditor* editor = grid->GetCellEditor(0, last);
        auto* text = dynamic_cast<wxTextCtrl*>(editor->GetControl());
        ASSERT_NE(text, nullptr);
        ASSERT_NE(text->GetValidator(), nullptr);
        std::string kept;
        for (const char* p = c.typed; *p; ++p)
        {
            // The control's validator sees each typed character first; a
            // character it takes goes on to the control.
            wxKeyEvent key(wxEVT_CHAR);
            key.m_keyCode = *p;
            key.m_uniChar = static_cast<wxChar>(*p);
            key.SetEventObject(text);
            text->GetValidator()->ProcessEvent(key);
            // A validator skips the event to let a character through; one it blocks stays
            // unskipped and would be absent from kept.
            if (key.GetSkipped())
                kept += *p;
        }
        EXPECT_EQ(kept, c.kept) << c.typed;
        // ChangeValue sets the text without sending a text event, so the value is committed only
        // by the save below.
        text->ChangeValue(wxString::FromUTF8(kept));
        grid->SaveEditControlValue();
        grid->DisableCellEditControl();
        editor->DecRef();
        EXPECT_FLOAT_EQ(Map().GetMappingAmount(static_cast<MvPhoneme>(1), MvName("Jaw_Open")), c.stored) << c.typed;
        // The cell shows the stored amount, not a refused text.
        const MvCellNumber shown = MvReadCellNumber(grid->GetCellValue(0, last).utf8_string());
        // True only if the entire text reads as a number, so a leftover "7,5" would fail here.
        EXPECT_TRUE(shown.whole) << c.typed;
        EXPECT_FLOAT_EQ(shown.value, c.stored) << c.typed;
    }
}

TEST_F(MappingWindow, ToolbarAndMenuCommands)
{
    MvScriptedPromptToolkit prompts;
    // Declared after the toolkit it points to, so it is destroyed before it.
    MvScopedPromptToolkit scoped(&prompts);
    prompts.answer = MBR_No;
    grid->RunCommand(MvMappingSyncAll);
    ASSERT_EQ(prompts.calls.size(), 1u);
    // rfind with position 0 finds a match only at the start, so this checks the title and the
    // question and leaves the rest of the call open.
    EXPECT_EQ(prompts.calls[0].rfind("box Sync all animations?|Syncing all animations to the current mapping is not "
                                     "undoable. Continue?|",
                                     0),
              0u);
    EXPECT_TRUE(TakeLines().empty());
    prompts.answer = MBR_Yes;
    grid->RunCommand(MvMappingSyncAll);
    EXPECT_EQ(TakeLines(), Lines{"map -syncall"});

    // Takes the dialog's place: it fills in the name and the type (0 is basic), and its result
    // tells whether the user confirmed.
    grid->SetTargetPrompt([](std::string& name, int& type) {
        name = "Smile_L";
        type = 0;
        return true;
    });
    grid->RunCommand(MvMappingAddTarget);
    // The first sync of this test: syncing all animations sent its line without calling it.
    EXPECT_EQ(synced.size(), 1u);
    EXPECT_GE(Map().FindTarget(MvName("Smile_L")), 0);
    EXPECT_EQ(grid->GetColLabelValue(grid->GetNumberCols() - 1).utf8_string(), "Smile_L");
    // A cancelled prompt must add nothing, so the sync count stays at one.
    grid->SetTargetPrompt([](std::string&, int&) { return false; });
    grid->RunCommand(MvMappingAddTarget);
    EXPECT_EQ(synced.size(), 1u);

    // The toolbar's new mapping empties the map in one undo step.
    wxCommandEvent click(wxEVT_BUTTON, 6192);
    // Sent to the panel with the toolbar button's id, as a click would arrive. It asks for no
    // confirmation, and one undo must bring the columns back.
    panel->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(Map().GetNumTargets(), 0u);
    EXPECT_EQ(grid->GetNumberCols(), 0);
    ASSERT_TRUE(Run("undo"));
    EXPECT_GT(grid->GetNumberCols(), 0);
}

// After an edit the cell editor stays as a hidden child of the grid
// window; moving that window's pixels made GTK report a critical error
// at every wheel turn.
TEST_F(MappingWindow, ScrollingAfterAnEditReportsNoCriticalError)
{
    grid->SetGridCursor(0, 0);
    grid->EnableCellEditControl();
    grid->DisableCellEditControl();
    bool hiddenChild = false;
    for (const wxWindow* child : grid->GetGridWindow()->GetChildren())
        hiddenChild = hiddenChild || !child->IsShown();
    // Makes sure the condition under test exists; without a hidden editor the scrolling would
    // prove nothing.
    ASSERT_TRUE(hiddenChild);
    const std::string written = MvTesting::MvStderrDuring([this] {
        // Scrolls both down and up and ends at 0, which the last check relies on. The yield lets
        // GTK handle each step while its error output is still being captured.
        for (int y : {4, 9, 2, 0})
        {
            grid->Scroll(y, y);
            wxYield();
        }
    });
    EXPECT_EQ(written.find("CRITICAL"), std::string::npos) << written;
    EXPECT_EQ(grid->GetViewStart(), wxPoint(0, 0));
}

TEST_F(MappingWindow, Picture)
{
    // A fixed size, as the picture is compared with a stored reference.
    frame->SetClientSize(wxSize(640, 420));
    panel->SetSize(wxRect(0, 0, 640, 420));
    grid->SetGridCursor(38, grid->GetNumberCols() - 1);
    // Pending events are worked off first, so that the capture shows the finished layout and
    // cursor.
    MvSettleEvents();
    const MvScreenshotResult shot =
        MvCompareScreenshot(MvCaptureShownWindow(*panel), MV_REFERENCE_FOLDER, "mapping-tab", MV_FAILURE_FOLDER);
    EXPECT_TRUE(shot.matches) << shot.message;
}

}  // namespace
}  // namespace MvTesting
