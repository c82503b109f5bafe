// The console input panel in a real window (under xvfb-run): Enter runs the
// typed line through the command engine and keeps it, Up and Down show the
// history without moving the caret, the status line shows the engine's
// results and is let go when the panel is destroyed.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include "console/MvVM.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "ui/controls/MvCommandPanel.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"

using namespace KelbruEnt::Mien;

namespace
{

class CommandPanelWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        MvVM::Startup();
        MvVM::RegisterConsoleVariable(MvString("c_test"), MvString("none"), 0);
        frame = new wxFrame(nullptr, wxID_ANY, "console", wxDefaultPosition, wxSize(600, 60));
        panel = new MvCommandPanel(frame, wxID_ANY);
        frame->Show();
    }
    void TearDown() override
    {
        // Now, not at idle time: what it holds goes before the fixture's engine.
        delete frame;
        wxTheApp->ProcessPendingEvents();
    }
    void Type(const wxString& text)
    {
        panel->GetCommandLine()->SetValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, MvCommandPanel::kCommandLineId);
        enter.SetEventObject(panel->GetCommandLine());
        panel->GetCommandLine()->GetEventHandler()->ProcessEvent(enter);
    }
    void Key(int code)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = code;
        key.SetEventObject(panel->GetCommandLine());
        panel->GetCommandLine()->GetEventHandler()->ProcessEvent(key);
    }

    static std::string Value() { return MvVM::FindConsoleVariable(MvString("c_test"))->GetString().GetData(); }

    MvTesting::MvScopedConsoleEngine console;
    wxFrame* frame = nullptr;
    MvCommandPanel* panel = nullptr;
};

TEST_F(CommandPanelWindow, TheLinesHaveTheirIdsAndTheStatusLineIsReadOnly)
{
    EXPECT_EQ(panel->GetCommandLine()->GetId(), 6359);
    EXPECT_EQ(panel->GetStatusLine()->GetId(), 6360);
    EXPECT_FALSE(panel->GetStatusLine()->IsEditable());
    EXPECT_TRUE(panel->GetCommandLine()->IsEditable());
    EXPECT_EQ(panel->GetBestSize().y, 16);
    EXPECT_STREQ(panel->GetClassInfo()->GetClassName(), L"MvCommandPanel");
    // Both lines share the width.
    frame->SetClientSize(600, 16);
    panel->SetSize(600, 16);
    EXPECT_NEAR(panel->GetCommandLine()->GetSize().x, panel->GetStatusLine()->GetSize().x, 1);
}

TEST_F(CommandPanelWindow, EnterRunsTheLineClearsItAndKeepsItInTheHistory)
{
    Type("set -n c_test -v first");
    EXPECT_EQ(Value(), "first");
    EXPECT_EQ(panel->GetCommandLine()->GetValue(), "");
    ASSERT_EQ(panel->GetHistory().GetLength(), 1u);
    EXPECT_STREQ(panel->GetHistory().GetLine(0).GetData(), "set -n c_test -v first");
    MvVM::FindConsoleVariable(MvString("c_test"))->AssignString(MvString("kept"));
    Type("");
    EXPECT_EQ(Value(), "kept");
    EXPECT_EQ(panel->GetHistory().GetLength(), 1u);
}

TEST_F(CommandPanelWindow, AFailingCommandIsKeptAndItsErrorReachesTheStatusLine)
{
    Type("nosuchcommand");
    EXPECT_EQ(panel->GetHistory().GetLength(), 1u);
    EXPECT_FALSE(panel->GetStatusLine()->GetValue().empty());
    EXPECT_EQ(panel->GetStatusLine()->GetBackgroundColour(), wxColour(255, 0, 0));
    // Nothing reached the engine's earlier status line.
    EXPECT_TRUE(console.status.calls.empty());
}

TEST_F(CommandPanelWindow, UpAndDownShowTheHistoryAndOtherKeysEditNormally)
{
    Type("set -n c_test -v a");
    Type("set -n c_test -v b");
    Key(WXK_UP);
    EXPECT_EQ(panel->GetCommandLine()->GetValue(), "set -n c_test -v b");
    panel->GetCommandLine()->SetInsertionPoint(3);
    Key(WXK_UP);
    EXPECT_EQ(panel->GetCommandLine()->GetValue(), "set -n c_test -v a");
    Key(WXK_DOWN);
    Key(WXK_DOWN);
    EXPECT_EQ(panel->GetCommandLine()->GetValue(), "set -n c_test -v b");
    // Another key is skipped on to the control's own handling.
    wxKeyEvent other(wxEVT_CHAR);
    other.m_keyCode = 'z';
    other.SetEventObject(panel->GetCommandLine());
    bool skipped = false;
    panel->GetCommandLine()->Bind(wxEVT_CHAR, [&](wxKeyEvent& e) { skipped = true; e.Skip(); });
    panel->GetCommandLine()->GetEventHandler()->ProcessEvent(other);
    EXPECT_TRUE(skipped);
}

TEST_F(CommandPanelWindow, ADestroyedPanelLetsGoOfTheStatusLine)
{
    delete panel;
    panel = nullptr;
    // A command at shut-down writes its result nowhere instead of into the
    // freed control (the sanitizer build catches the write).
    MvVM::PrintError(MvString("late error"), true);
    MvVM::SetStatusInfo(MvString("late info"));
    EXPECT_TRUE(console.status.calls.empty());
}

}  // namespace
