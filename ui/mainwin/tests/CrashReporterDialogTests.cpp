// "Movara Crash Reporter" on a display: what it lists, saving with the
// notes, the close box keeping nothing, and its picture.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "app/MvCrashReportLocal.h"
#include "app/tests/MvTempFolder.h"
#include "app/tests/MvZipContents.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/mainwin/MvCrashReportArchive.h"
#include "ui/mainwin/MvCrashReportDialog.h"
#include "ui/mainwin/MvCrashReporter.h"

namespace fs = std::filesystem;
using namespace KelbruEnt::Mien;
using MvTesting::MvTempFolder;
using MvTesting::ReadZip;

namespace
{

// Packs three files into a waiting report and writes a crash counter of 3 under Settings/. Tests
// either build the dialog directly from the opened archive or run MvAnswerWaitingCrashReport,
// which shows it and reports whether the report was kept.
class CrashReporter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once and the test body does not run, so no window is
        // created without a display.
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        MvCrashReportLocal local;
        for (const char* name : {"contact-info.txt", "MvStudioConfig.ini"})
            local.AddFile(folder.Write(name, "x").c_str(),
                          name[0] == 'c' ? "User Provided Contact Information" : "Configuration File");
        local.AddFile(folder.Write("20261227091000123-studio-log.txt", "log").c_str(), "/Logs/20261227091000123-studio-log.txt");
        ASSERT_TRUE(local.Process(Pending().c_str()));
        // The number comes back as "Crash Counter: 3" in the saved notes when the Settings/ folder
        // is handed to MvAnswerWaitingCrashReport.
        folder.Write("Settings/crash-counter", "3\n");
    }

    std::string Pending() const { return folder.Path() + "report.zip.pending"; }
    std::string Final() const { return folder.Path() + "report.zip"; }

    static MvCrashReportDialog* OpenDialog()
    {
        // A dialog that exists but is not shown yet is passed over, so the caller gets null until
        // there is something on screen to answer.
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<MvCrashReportDialog*>(window); dialog && dialog->IsShown())
                return dialog;
        return nullptr;
    }

    // Answers the dialog once it shows.
    static void Answer(const std::function<void(MvCrashReportDialog&)>& answer)
    {
        // CallAfter runs the lambda later from the event loop, which is why Answer can be called
        // before the call that opens the dialog and blocks. If the dialog is not up yet, the
        // lambda queues itself again. The answer is captured by copy, because the reference passed
        // in may be gone by then.
        wxTheApp->CallAfter([answer] {
            if (MvCrashReportDialog* dialog = OpenDialog())
                answer(*dialog);
            else
                Answer(answer);
        });
    }

    static std::string AllText(wxWindow& window)
    {
        std::string text;
        // Looks at direct children that are static texts; labels inside nested panels would not be
        // collected.
        for (wxWindow* child : window.GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(child))
                text += label->GetLabel().ToStdString() + "\n";
        return text;
    }

    MvTempFolder folder;
};

TEST_F(CrashReporter, ListsEveryFileAndWhereTheReportIsSaved)
{
    MvCrashReportArchive report;
    ASSERT_TRUE(report.Open(Pending()));
    // The dialog is built but not shown; its labels can be read straight after construction.
    MvCrashReportDialog dialog(report, 3, Final(), std::string(), std::string());
    EXPECT_EQ(dialog.GetTitle(), "Movara Crash Reporter");
    auto* save = dynamic_cast<wxButton*>(dialog.FindWindow(MvCrashReportDialog::ID_SaveReport));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->GetLabel(), "Save Report");
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL), nullptr) << "no cancel button: the close box declines";
    EXPECT_EQ(dialog.GetAffirmativeId(), MvCrashReportDialog::ID_SaveReport);
    const std::string text = AllText(dialog);
    // These are fragments to be found anywhere in the text. The notes entry has no closing
    // bracket, so more words may follow it, and it has to be listed although the waiting zip holds
    // no notes yet.
    for (const std::string& expected : std::vector<std::string>{"nothing is sent", Final(), std::string("contact-info.txt (User Provided Contact Information)"),
                                       std::string("MvStudioConfig.ini (Configuration File)"),
                                       std::string("20261227091000123-studio-log.txt"), std::string("notes.txt (User Notes")})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // No troubleshooting page is named: no link and no text pointing to it.
    EXPECT_EQ(text.find("troubleshooting guide"), std::string::npos);
}

TEST_F(CrashReporter, SavingKeepsTheReportWithTheNotes)
{
    // Queued first, since the call below does not return until the dialog has been answered.
    Answer([](MvCrashReportDialog& dialog) {
        dialog.GetEmailField()->SetValue("me@example.org");
        wxCommandEvent click(wxEVT_BUTTON, MvCrashReportDialog::ID_SaveReport);
        // An event made by hand has no source, so the button is set as its object, as it would be
        // for a real click.
        click.SetEventObject(dialog.FindWindow(MvCrashReportDialog::ID_SaveReport));
        dialog.GetEventHandler()->ProcessEvent(click);
    });
    EXPECT_TRUE(MvAnswerWaitingCrashReport(Pending(), Final(), folder.Path() + "Settings/"));
    EXPECT_FALSE(fs::exists(Pending()));
    const auto zip = ReadZip(Final());
    // The three packed files plus notes.txt make four.
    ASSERT_EQ(zip.size(), 4u);
    EXPECT_EQ(zip.at("notes.txt"),
              "Crash Counter: 3\n\nYour Email: me@example.org\n\nDescription: <not provided>\n\n");
}

TEST_F(CrashReporter, TheCloseBoxKeepsNothing)
{
    // Close() takes the same route as the window's close box.
    Answer([](MvCrashReportDialog& dialog) { dialog.Close(); });
    EXPECT_FALSE(MvAnswerWaitingCrashReport(Pending(), Final(), folder.Path() + "Settings/"));
    // Declining removes the waiting report too, so it is not merely left for later.
    EXPECT_FALSE(fs::exists(Pending()));
    EXPECT_FALSE(fs::exists(Final()));
}

TEST_F(CrashReporter, AnEmptyOrBrokenReportShowsNoDialog)
{
    // No answer is queued here, so a dialog that opened by mistake would wait with nobody to close
    // it. The unreadable waiting file must be gone afterwards.
    const std::string broken = folder.Write("broken.zip.pending", "not a zip");
    EXPECT_FALSE(MvAnswerWaitingCrashReport(broken, Final(), folder.Path() + "Settings/"));
    EXPECT_FALSE(fs::exists(broken));
    EXPECT_FALSE(fs::exists(Final()));
}

TEST_F(CrashReporter, MatchesItsPicture)
{
    MvCrashReportArchive report;
    ASSERT_TRUE(report.Open(Pending()));
    // A fixed path: the picture must not depend on the test's folder.
    MvCrashReportDialog dialog(report, 3,
                               "/home/user/Documents/Movara Studio 2015/Crash Reports/"
                               "20261227091000123-MovaraStudio2015CrashReport.zip",
                               std::string(), std::string());
    // Show() instead of a modal call returns at once, so the test can go on to capture the window.
    dialog.Show();
    const wxImage picture = MvCaptureShownWindow(dialog);
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "crash-reporter-dialog", MV_FAILURE_FOLDER, {40, 0.05});
    EXPECT_TRUE(result.matches) << result.message;
    dialog.Hide();
}

}  // namespace
