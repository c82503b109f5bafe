// The quick-launch bar on a display: its ten buttons, a click running a
// command, the file read when the bar is made and written on OK, the
// context menu and the properties dialog, and pictures of both.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "console/MvVM.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvPopupMenu.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/mainwin/MvScriptQuickLaunchBar.h"
#include "ui/mainwin/MvScriptQuickLaunchBarSerializableData.h"
#include "ui/mainwin/MvScriptQuickLaunchButton.h"
#include "ui/mainwin/MvScriptQuickLaunchButtonPropertiesDialog.h"
#include "ui/mainwin/MvScriptQuickLaunchPropertiesRules.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvPrivateTempDir;
using MvTesting::MvScriptedPromptToolkit;
using Dialog = MvScriptQuickLaunchButtonPropertiesDialog;

namespace {

// The read-only test compares a whole recorded box call against this text, so a change of wording
// in the program has to be made here too.
const std::string kReadOnlyText =
    "The quicklaunch.cfg file in the Movara Studio directory is read-only! Please make it writable.";

// Binary mode keeps the comparison exact to the byte. A file that cannot be opened reads as an
// empty string, not as an error.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// No separator is added between folder and name, so MV_ICON_FOLDER has to end with one. The icon
// need not exist: "missing" is used on purpose.
std::string Icon(const char* name)
{
    return std::string(MV_ICON_FOLDER) + name + ".ico";
}

// Reads the tip the window really shows, which can differ from GetToolTipText(): an unconfigured
// button shows the hint here and returns an empty text there. A window without a tip gives an
// empty string.
std::string WindowToolTip(wxWindow* window)
{
    wxToolTip* tip = window->GetToolTip();
    return tip ? tip->GetTip().ToStdString() : std::string();
}

// All three arguments are plain strings, so a swapped pair would still compile: the order is icon,
// tool tip, command.
ButtonData Record(const std::string& icon, const std::string& toolTip, const std::string& command)
{
    ButtonData record;
    record.iconPath = MvString(icon.c_str());
    record.toolTip = MvString(toolTip.c_str());
    record.command = MvString(command.c_str());
    return record;
}

// Each test gets its own folder, engine, prompts and frame. The usual order is WriteFile, then
// MakeBar, because making the bar is what reads the file; with no WriteFile the bar starts
// unconfigured.
class QuickLaunchBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and the test body does not run, but TearDown still does;
        // it then finds the frame null.
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        // The run is pointed at the temporary folder before the user folders are created and
        // before the file path is asked for below.
        MvStudioApp::InitRun(MV_PROGRAM_FOLDER, temp.Path());
        MvStudioApp::CreateUserFolders();
        MvMenu::InitMenuSystem();
        MvMenu::SetMenuFont(MvTestFont(8));
        frame = new wxFrame(nullptr, wxID_ANY, "quick launch", wxPoint(100, 100), wxSize(400, 60));
        // MakeBar adds the bar through the frame's sizer, so the sizer must be there before the
        // first bar.
        frame->SetSizer(new wxBoxSizer(wxVERTICAL));
        frame->Show();
        path = MvGetQuickLaunchFilePath();
    }
    // Takes the windows down while the engine, prompts and folder they may use are still alive;
    // those members are destroyed only after this returns.
    void TearDown() override
    {
        // A null frame means that SetUp skipped, so none of the things undone below was set up.
        if (!frame)
            return;
        // Open menus go before the frame. Destroy() on a frame only schedules its deletion, so the
        // events are run to carry it out before the menu system shuts down.
        MvMenu::CloseAllMenus();
        frame->Destroy();
        MvSettleEvents();
        MvMenu::ShutdownMenuSystem();
        // Undoes the read-only test's mode even if that test stopped early. The result is ignored
        // because some tests leave no file at this path.
        chmod(path.c_str(), 0644);
    }

    // Replaces the current bar with one that reads the file afresh. Button pointers taken from the
    // previous bar dangle after a second call.
    MvScriptQuickLaunchBar* MakeBar()
    {
        // Destroy() deletes a child window at once and takes it out of its sizer, so the new bar
        // does not share the frame with the old one.
        if (bar)
            bar->Destroy();
        bar = new MvScriptQuickLaunchBar(frame, &engine);
        frame->GetSizer()->Add(bar, 0, wxEXPAND);
        // The bar gets its real width from this layout; the position checks depend on it.
        frame->Layout();
        MvSettleEvents();
        return bar;
    }

    // Stores exactly the records given, without filling up to ten, so a test can start from a
    // short file. The assertion ends only this helper, not the calling test.
    void WriteFile(std::initializer_list<ButtonData> records)
    {
        MvScriptQuickLaunchBarSerializableData data;
        for (const ButtonData& record : records)
            data.buttons.PushBack(record);
        ASSERT_EQ(MvSaveQuickLaunchDataToFile(data, path.c_str()), MV_ERROR_SUCCESS);
    }

    // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value.
    // After a failed load the caller still gets an object, so tests check the length before
    // indexing where it matters.
    MvScriptQuickLaunchBarSerializableData ReadFile()
    {
        MvScriptQuickLaunchBarSerializableData data;
        EXPECT_EQ(MvLoadQuickLaunchDataFromFile(data, path.c_str()), MV_ERROR_SUCCESS);
        return data;
    }

    // Hands the dialog a button event directly, without mouse or focus. ProcessEvent runs the
    // handler before it returns, so the outcome can be checked on the next line.
    static void Press(wxWindow* dialog, int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dialog->FindWindow(id));
        dialog->GetEventHandler()->ProcessEvent(event);
    }

    // Goes through the whole mouse sequence, since a command is expected from a press and release
    // over the button. The final Leave ends the hover, so one click does not affect the next.
    static void Click(MvScriptQuickLaunchButton* button)
    {
        button->HandleMouse(MvButtonMouse::Enter);
        button->HandleMouse(MvButtonMouse::LeftDown, 5);
        button->HandleMouse(MvButtonMouse::LeftUp, 5);
        button->HandleMouse(MvButtonMouse::Leave);
    }

    // The boxes ask the command engine whether anyone can answer: it goes
    // with the runtime at the end of each test.
    MvTesting::MvScopedConsoleEngine console;
    // Members are destroyed in reverse order, so the folder outlives the prompts and the engine
    // declared after it.
    MvPrivateTempDir temp;
    MvScriptedPromptToolkit prompts;
    // Holds a pointer to prompts, so it has to be declared after it and thus destroyed before it.
    MvScopedPromptToolkit scopedPrompts{&prompts};
    // Records the lines it is given, so a test can check what a click sent. The bar keeps working
    // with its address, which must stay valid as long as the bar lives.
    MvRecordingCommandEngine engine;
    wxFrame* frame = nullptr;
    // Owned by the frame as its child window; null until the first MakeBar.
    MvScriptQuickLaunchBar* bar = nullptr;
    std::string path;
};

// Buttons are placed from the right edge in steps of 22. In a bar 400 wide, button 0 sits at 400 -
// 10 * 22 = 180 and button 9 at 378; being 20 wide, the last ends at 398, two pixels short of the
// edge.
TEST_F(QuickLaunchBar, TenUnconfiguredButtonsSitAtTheRightEnd)
{
    MakeBar();
    EXPECT_FALSE(bar->Load()) << "no file yet";
    EXPECT_EQ(bar->GetClassInfo()->GetClassName(), wxString("MvScriptQuickLaunchBar"));
    const int width = bar->GetClientSize().x;
    for (int i = 0; i < MvScriptQuickLaunchBar::kButtonCount; ++i)
    {
        MvScriptQuickLaunchButton* button = bar->GetButton(i);
        ASSERT_NE(button, nullptr);
        // The ids are consecutive, 6069 for button 0 up to 6078 for button 9.
        EXPECT_EQ(button->GetId(), 6069 + i);
        EXPECT_EQ(button->GetSize(), wxSize(20, 16));
        EXPECT_EQ(button->GetPosition(), wxPoint(width - (10 - i) * 22, 3)) << i;
        // The hint is only displayed. It must not turn up in the button's own text, which is empty
        // here.
        EXPECT_EQ(WindowToolTip(button), kMvQuickLaunchHint);
        EXPECT_EQ(button->GetToolTipText(), "");
        EXPECT_EQ(button->GetCommand(), "");
        EXPECT_FALSE(button->GetIcon().IsOk());
    }
    // One past the last index gives null, so a caller can test the result.
    EXPECT_EQ(bar->GetButton(10), nullptr);
    EXPECT_EQ(bar->GetBestSize().y, 22);
    // A dynamic class can be created through wxWidgets' class information, by name.
    EXPECT_TRUE(wxClassInfo::FindClass("MvScriptQuickLaunchButton")->IsDynamic());
}

// An unconfigured button does not swallow its click: button 0 sends an empty line, which is
// recorded second, after button 3's command.
TEST_F(QuickLaunchBar, AClickRunsItsButtonsCommandAnEmptyOneToo)
{
    MakeBar();
    bar->GetButton(3)->SetCommand("exec -f \"/home/animator/Scripts/blink.mvl\"");
    Click(bar->GetButton(3));
    Click(bar->GetButton(0));
    ASSERT_EQ(engine.lines.size(), 2u);
    EXPECT_EQ(engine.lines[0], "exec -f \"/home/animator/Scripts/blink.mvl\"");
    EXPECT_EQ(engine.lines[1], "");
}

// The second record tests two fallbacks at once: an icon path that loads nothing is still kept,
// and an empty tool tip is replaced by the command.
TEST_F(QuickLaunchBar, TheFileConfiguresTheButtonsOfItsRecords)
{
    WriteFile({Record(Icon("play"), "Play the take", "exec -f \"/s/play.mvl\""),
               Record(Icon("missing"), "", "exec -f \"/s/loop.py\"")});
    MakeBar();
    MvScriptQuickLaunchButton* first = bar->GetButton(0);
    EXPECT_EQ(first->GetIconPath(), Icon("play"));
    ASSERT_TRUE(first->GetIcon().IsOk());
    EXPECT_EQ(first->GetIcon().GetWidth(), 12);
    EXPECT_EQ(first->GetToolTipText(), "Play the take");
    EXPECT_EQ(WindowToolTip(first), "Play the take");
    EXPECT_EQ(first->GetCommand(), "exec -f \"/s/play.mvl\"");

    MvScriptQuickLaunchButton* second = bar->GetButton(1);
    EXPECT_EQ(second->GetIconPath(), Icon("missing")) << "kept, though nothing shows";
    EXPECT_FALSE(second->GetIcon().IsOk());
    EXPECT_EQ(second->GetToolTipText(), "exec -f \"/s/loop.py\"") << "the command stands in";
    EXPECT_EQ(WindowToolTip(second), "exec -f \"/s/loop.py\"");

    // The file holds two records, so buttons 2 to 9 have nothing to take and stay unconfigured.
    for (int i = 2; i < 10; ++i)
    {
        EXPECT_EQ(bar->GetButton(i)->GetCommand(), "") << i;
        EXPECT_EQ(WindowToolTip(bar->GetButton(i)), kMvQuickLaunchHint) << i;
    }
}

// Load has to read the whole file successfully before it changes a button. The command is set only
// in memory, so finding "kept" afterwards shows that nothing was overwritten.
TEST_F(QuickLaunchBar, ADamagedFileLeavesTheButtonsAsTheyAre)
{
    MakeBar();
    bar->GetButton(0)->SetCommand("kept");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(path, std::ios::binary) << "MVAR but nothing more";
    EXPECT_FALSE(bar->Load());
    EXPECT_EQ(bar->GetButton(0)->GetCommand(), "kept");
}

// Saving covers every button, configured or not, and a second bar made from that file must save
// identical bytes.
TEST_F(QuickLaunchBar, SaveWritesTenRecordsThatComeBackByteForByte)
{
    MakeBar();
    bar->GetButton(0)->SetIconPath(Icon("play"));
    bar->GetButton(0)->SetToolTipText("Play");
    bar->GetButton(0)->SetCommand("exec -f \"/s/play.mvl\"");
    // The tip is set equal to the command, the same state a record with an empty tip reaches when
    // it is loaded.
    bar->GetButton(4)->SetToolTipText("exec -f \"/s/wave.mvl\"");
    bar->GetButton(4)->SetCommand("exec -f \"/s/wave.mvl\"");
    ASSERT_TRUE(bar->Save());
    const std::string first = ReadBytes(path);

    const MvScriptQuickLaunchBarSerializableData data = ReadFile();
    ASSERT_EQ(data.buttons.Length(), 10u);
    EXPECT_EQ(data.buttons[0].iconPath, MvString(Icon("play").c_str()));
    EXPECT_EQ(data.buttons[4].command, MvString("exec -f \"/s/wave.mvl\""));
    // An unconfigured button is stored as a record of three empty strings, so a record's index
    // stays its button's index.
    EXPECT_TRUE(data.buttons[9].iconPath.IsEmpty() && data.buttons[9].toolTip.IsEmpty() &&
                data.buttons[9].command.IsEmpty());

    // This destroys the bar that saved, so the values checked next can only come from the file.
    MakeBar();
    EXPECT_EQ(bar->GetButton(4)->GetCommand(), "exec -f \"/s/wave.mvl\"");
    ASSERT_TRUE(bar->Save());
    EXPECT_EQ(ReadBytes(path), first);
}

// A tool tip equal to the old command counts as following it. Only the icon and command boxes are
// changed here, yet OK gives the button the new command as its tip too.
TEST_F(QuickLaunchBar, OkStoresTheBoxesFollowsTheCommandAndSaves)
{
    WriteFile({Record("", "exec -f \"/s/old.mvl\"", "exec -f \"/s/old.mvl\"")});
    MakeBar();
    MvScriptQuickLaunchButton* button = bar->GetButton(0);
    Dialog dialog(button);
    EXPECT_EQ(dialog.GetTitle(), "Edit Script Quick Launch Button Properties");
    EXPECT_EQ(dialog.GetToolTipBox()->GetValue(), "exec -f \"/s/old.mvl\"");
    dialog.GetIconBox()->SetValue(Icon("loop"));
    dialog.GetCommandBox()->SetValue("set -n \"g_unattended\" -v \"1\"");
    // Shown without ShowModal, so the test keeps control; OK must still hide the dialog and leave
    // its return code.
    dialog.Show();
    Press(&dialog, Dialog::ID_OK);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(button->GetToolTipText(), "set -n \"g_unattended\" -v \"1\"") << "it was the old command";
    EXPECT_EQ(button->GetCommand(), "set -n \"g_unattended\" -v \"1\"") << "typed commands run as typed";
    EXPECT_TRUE(button->GetIcon().IsOk());
    const MvScriptQuickLaunchBarSerializableData data = ReadFile();
    // The file began with one record, but saving writes the whole bar.
    ASSERT_EQ(data.buttons.Length(), 10u);
    EXPECT_EQ(data.buttons[0].iconPath, MvString(Icon("loop").c_str()));
    EXPECT_EQ(data.buttons[0].command, MvString("set -n \"g_unattended\" -v \"1\""));
}

// Clear works on the dialog's boxes alone. The button and the file change only when OK stores the
// emptied boxes, and the window then falls back to the hint.
TEST_F(QuickLaunchBar, ClearAndOkLeaveAnUnconfiguredButtonWithTheHint)
{
    WriteFile({Record(Icon("play"), "Play", "exec -f \"/s/play.mvl\"")});
    MakeBar();
    MvScriptQuickLaunchButton* button = bar->GetButton(0);
    Dialog dialog(button);
    dialog.Show();
    Press(&dialog, Dialog::ID_Clear);
    EXPECT_EQ(button->GetCommand(), "exec -f \"/s/play.mvl\"") << "Clear leaves the button alone";
    Press(&dialog, Dialog::ID_OK);
    EXPECT_EQ(button->GetToolTipText(), "");
    EXPECT_EQ(WindowToolTip(button), kMvQuickLaunchHint);
    EXPECT_FALSE(button->GetIcon().IsOk());
    const MvScriptQuickLaunchBarSerializableData data = ReadFile();
    ASSERT_EQ(data.buttons.Length(), 10u);
    EXPECT_TRUE(data.buttons[0].iconPath.IsEmpty() && data.buttons[0].toolTip.IsEmpty() &&
                data.buttons[0].command.IsEmpty());
}

// The Cancel button, and Escape as in any dialog.
TEST_F(QuickLaunchBar, CancelLeavesTheButtonAndTheFile)
{
    WriteFile({Record("", "Play", "exec -f \"/s/play.mvl\"")});
    const std::string before = ReadBytes(path);
    MakeBar();
    // Both ways out must have the same effect, so they run through the same checks and differ only
    // in how the dialog is told to close.
    const std::pair<const char*, std::function<void(Dialog&)>> ways[] = {
        {"Cancel", [this](Dialog& dialog) { Press(&dialog, Dialog::ID_Cancel); }},
        {"Escape",
         [](Dialog& dialog) {
             // wxWidgets offers a key press as a char hook event first and passes it up through
             // the parents. Sending it to the command box checks that Escape reaches the dialog
             // from a text box.
             wxKeyEvent escape(wxEVT_CHAR_HOOK);
             escape.m_keyCode = WXK_ESCAPE;
             escape.SetEventObject(dialog.GetCommandBox());
             dialog.GetCommandBox()->GetEventHandler()->ProcessEvent(escape);
         }},
    };
    for (const auto& [name, cancel] : ways)
    {
        SCOPED_TRACE(name);
        // A fresh dialog for each way, so its boxes start from the button's values and not from
        // the previous round's edit.
        Dialog dialog(bar->GetButton(0));
        dialog.Show();
        dialog.GetCommandBox()->SetValue("quit");
        cancel(dialog);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
        EXPECT_FALSE(dialog.IsShown());
        EXPECT_EQ(bar->GetButton(0)->GetCommand(), "exec -f \"/s/play.mvl\"");
        EXPECT_EQ(ReadBytes(path), before);
    }
}

TEST_F(QuickLaunchBar, AReadOnlyFileIsReportedAndTheDialogStaysOpen)
{
    WriteFile({Record("", "Play", "exec -f \"/s/play.mvl\"")});
    const std::string before = ReadBytes(path);
    // The mode is changed after the file is written and before the bar reads it: reading must
    // still work, and only the save is refused.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    MakeBar();
    MvScriptQuickLaunchButton* button = bar->GetButton(0);
    Dialog dialog(button);
    dialog.Show();
    dialog.GetCommandBox()->SetValue("exec -f \"/s/new.mvl\"");
    Press(&dialog, Dialog::ID_OK);
    EXPECT_TRUE(dialog.IsShown());
    ASSERT_EQ(prompts.calls.size(), 1u);
    // The whole call is compared, which fixes the box's title, text and flags together.
    EXPECT_EQ(prompts.calls[0], "box Error|" + kReadOnlyText + "|" + std::to_string(MBS_OK | MBS_IconError) + "|-1,-1");
    // OK stores the boxes in the button before it saves, and a failed save does not roll that
    // back.
    EXPECT_EQ(button->GetCommand(), "exec -f \"/s/new.mvl\"") << "the button keeps its new values";
    EXPECT_EQ(ReadBytes(path), before);
    // The dialog is still open at this point, so it is hidden before it goes out of scope.
    dialog.Hide();
}

TEST_F(QuickLaunchBar, BrowsingAScriptQuotesItsPathOrRefusesIt)
{
    WriteFile({Record("", "exec -f \"/s/old.mvl\"", "exec -f \"/s/old.mvl\""), Record("", "Wave", "exec -f \"/s/w.mvl\"")});
    MakeBar();
    // Button 0's tip equals its command and follows a newly browsed script; button 1's "Wave" is
    // its own and stays. The third path contains a quote, which would end the quoted argument
    // early and leave quit as a command of its own, so it is refused. The empty choice stands for
    // a cancelled file box.
    const struct
    {
        int button;
        std::string chosen;
        std::string command;
        std::string toolTip;
        bool refused;
    } cases[] = {
        {0, "/home/animator/Scripts/new take.mvl", "exec -f \"/home/animator/Scripts/new take.mvl\"",
         "exec -f \"/home/animator/Scripts/new take.mvl\"", false},
        {1, "/home/animator/Scripts/new.py", "exec -f \"/home/animator/Scripts/new.py\"", "Wave", false},
        {0, "/home/animator/Scripts/x\";quit;\".mvl", "exec -f \"/s/old.mvl\"", "exec -f \"/s/old.mvl\"", true},
        {1, "", "exec -f \"/s/w.mvl\"", "Wave", false},
    };
    for (const auto& c : cases)
    {
        // Dropping the previous round's calls makes calls[0] this round's file box. No round
        // presses OK, so both buttons keep the file's values throughout.
        prompts.calls.clear();
        prompts.text = c.chosen;
        Dialog dialog(bar->GetButton(c.button));
        Press(&dialog, Dialog::ID_BrowseCommand);
        EXPECT_EQ(dialog.GetCommandBox()->GetValue().ToStdString(), c.command) << c.chosen;
        EXPECT_EQ(dialog.GetToolTipBox()->GetValue().ToStdString(), c.toolTip) << c.chosen;
        ASSERT_GE(prompts.calls.size(), 1u);
        EXPECT_EQ(prompts.calls[0], "file Select Script|" + std::to_string(FSF_Open));
        // A refusal shows as exactly one error box after the file box.
        EXPECT_EQ(prompts.calls.size() == 2 && prompts.calls[1].rfind("box Error|", 0) == 0, c.refused) << c.chosen;
    }
}

TEST_F(QuickLaunchBar, BrowsingAnIconFillsTheIconBox)
{
    MakeBar();
    Dialog dialog(bar->GetButton(2));
    // This text is the scripted answer to the next file box; an empty one, as set further down,
    // acts as a cancelled choice.
    prompts.text = Icon("magnet");
    Press(&dialog, Dialog::ID_BrowseIcon);
    EXPECT_EQ(dialog.GetIconBox()->GetValue().ToStdString(), Icon("magnet"));
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0], "file Select Icon|" + std::to_string(FSF_Open));
    prompts.text.clear();
    Press(&dialog, Dialog::ID_BrowseIcon);
    EXPECT_EQ(dialog.GetIconBox()->GetValue().ToStdString(), Icon("magnet")) << "a cancelled choice changes nothing";
}

// The whole road a user takes: right click, the menu's row, the modal
// dialog, OK.
TEST_F(QuickLaunchBar, TheContextMenuOpensThePropertiesDialog)
{
    MakeBar();
    MvScriptQuickLaunchButton* button = bar->GetButton(5);
    // The menu is opened by the button's own handler for the right button's release, so its
    // pointer is checked only after this event.
    wxMouseEvent right(wxEVT_RIGHT_UP);
    right.SetPosition(wxPoint(5, 5));
    right.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(right);
    ASSERT_NE(button->GetContextMenu(), nullptr);
    EXPECT_TRUE(MvMenu::IsMenuOpen(button->GetContextMenu()));
    MvPopupMenu* popup = button->GetContextMenu()->GetPopup();
    ASSERT_NE(popup, nullptr);

    std::string caption;
    int attempts = 0;
    // Choosing the row opens a modal dialog, which does not return until it is closed. The code
    // that fills it in and presses OK therefore has to be queued beforehand and run inside the
    // dialog's event loop.
    std::function<void()> answer = [&] {
        for (wxWindow* window : wxTopLevelWindows)
        {
            // Other top-level windows, such as the test's frame, are in the list too. The dialog
            // counts only once it is modal, because only then can OK end its loop.
            auto* dialog = dynamic_cast<Dialog*>(window);
            if (!dialog || !dialog->IsModal())
                continue;
            caption = dialog->GetTitle().ToStdString();
            dialog->GetCommandBox()->SetValue("exec -f \"/s/menu.mvl\"");
            Press(dialog, Dialog::ID_OK);
            return;
        }
        // Queues itself again until the dialog is found, but not for ever: the function runs at
        // most 200 times, with 199 repeats.
        if (++attempts < 200)
            wxTheApp->CallAfter(answer);
    };
    wxTheApp->CallAfter(answer);
    popup->HighlightFirstRow();
    popup->ChooseHighlighted();

    // The caption stays empty if the dialog was not found, so this also proves that it opened.
    EXPECT_EQ(caption, "Edit Script Quick Launch Button Properties");
    EXPECT_EQ(button->GetCommand(), "exec -f \"/s/menu.mvl\"");
    EXPECT_EQ(ReadFile().buttons[5].command, MvString("exec -f \"/s/menu.mvl\""));
    EXPECT_FALSE(MvMenu::IsMenuOpen(button->GetContextMenu()));
}

// Without an engine of its own the bar runs its lines in the console's:
// a browsed script with a blank in its path runs from a click.
TEST(QuickLaunchBarConsole, ABrowsedScriptRunsInTheConsolesEngine)
{
    // There is no fixture here, so the test does its own setup and has to clean up its own frame.
    if (!MvStartGuiToolkit())
        GTEST_SKIP() << "no display";
    MvTesting::MvScopedConsoleEngine console;
    MvVM::Startup();
    MvPrivateTempDir temp;
    MvStudioApp::InitRun(MV_PROGRAM_FOLDER, temp.Path());
    MvStudioApp::CreateUserFolders();
    // The blank in the file name makes the run depend on the path being quoted in the command.
    const std::string script = temp.Write("wave take.mvl", "print -m \"the take waves\"\n");

    auto* frame = new wxFrame(nullptr, wxID_ANY, "quick launch", wxPoint(100, 100), wxSize(400, 60));
    auto* bar = new MvScriptQuickLaunchBar(frame);
    frame->Show();
    const MvQuickLaunchBrowsedCommand browsed = MvBrowseQuickLaunchCommand(script, "", "");
    ASSERT_TRUE(browsed.accepted);
    bar->GetButton(2)->SetCommand(browsed.command);
    MvScriptQuickLaunchButton* button = bar->GetButton(2);
    button->HandleMouse(MvButtonMouse::Enter);
    button->HandleMouse(MvButtonMouse::LeftDown, 5);
    button->HandleMouse(MvButtonMouse::LeftUp, 5);
    // The script's printed text arriving in the console shows that the line was really executed,
    // not merely handed over.
    const std::vector<std::string> texts = console.view.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "the take waves"), texts.end());
    EXPECT_EQ(MvVM::GetLastCommandResult(), MvCommandResult::Success);
    // The frame takes the bar with it. Running the events completes the deletion while the console
    // engine still exists.
    frame->Destroy();
    MvSettleEvents();
}

// The records mix the cases that could look different: icon with tip, icon without tip, a command
// without an icon, and a wholly blank record between two filled ones. Buttons 6 to 9 have no
// record at all.
TEST_F(QuickLaunchBar, MatchesItsPicture)
{
    WriteFile({Record(Icon("play"), "Play", "exec -f \"/s/play.mvl\""), Record("", "", ""),
               Record(Icon("loop"), "Loop", "exec -f \"/s/loop.mvl\""), Record(Icon("magnet"), "", "snap"),
               Record("", "", "exec -f \"/s/no-icon.mvl\""), Record(Icon("help"), "Help", "help")});
    MakeBar();
    const wxImage picture = MvCaptureShownWindow(*bar);
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "quick-launch-bar", MV_FAILURE_FOLDER, {40, 0.05});
    EXPECT_TRUE(result.matches) << result.message;
}

TEST_F(QuickLaunchBar, ThePropertiesDialogMatchesItsPicture)
{
    // A path of its own: the picture must not show where the build is.
    WriteFile({Record("/home/animator/Movara Studio/Icons/play take.ico", "Play the take",
                      "exec -f \"/home/animator/Movara Studio/Scripts/play take.mvl\"")});
    MakeBar();
    Dialog dialog(bar->GetButton(0));
    dialog.Show();
    // No caret or selection to blink in the picture.
    dialog.FindWindow(Dialog::ID_OK)->SetFocus();
    MvSettleEvents();
    // Long texts may be scrolled to their end; moving the insertion point to 0 shows each from its
    // beginning, so the picture is repeatable.
    for (wxTextCtrl* box : {dialog.GetIconBox(), dialog.GetToolTipBox(), dialog.GetCommandBox()})
    {
        box->SelectNone();
        box->SetInsertionPoint(0);
    }
    const wxImage picture = MvCaptureShownWindow(dialog);
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "quick-launch-properties", MV_FAILURE_FOLDER, {40, 0.05});
    EXPECT_TRUE(result.matches) << result.message;
    dialog.Hide();
}

}  // namespace
