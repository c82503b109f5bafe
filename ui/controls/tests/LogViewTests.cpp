// Log views in real windows (under xvfb-run): lines with and without the
// time of day, the clearing after 2500 appends with its notice, the bar
// following the text, plug-in log views showing their file's earlier
// lines and writing new ones, and a view whose file is gone.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include <wx/app.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "runtime/core/testing/MvPrivateTempDir.h"
#include "ui/controls/MvLogView.h"
#include "ui/controls/MvPluginLogView.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace
{

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class LogViewWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        frame = new wxFrame(nullptr, wxID_ANY, "logs", wxDefaultPosition, wxSize(500, 300));
        frame->Show();
    }
    void TearDown() override
    {
        delete frame;
        wxTheApp->ProcessPendingEvents();
    }
    static std::string Text(const MvScrolledTextCtrl& view) { return view.GetTextCtrl()->GetValue().ToStdString(); }

    MvTesting::MvPrivateTempDir folder;
    wxFrame* frame = nullptr;
};

TEST_F(LogViewWindow, LinesCarryTheTimeOfDayOnlyWhenAsked)
{
    MvLogView plain(frame, "/logs/run-log.txt", false);
    plain.AppendText("first");
    plain.AppendText("two\nlines");
    EXPECT_EQ(Text(plain), "first\ntwo\nlines\n");
    EXPECT_EQ(plain.GetState().GetAppendCount(), 2);

    MvLogView stamped(frame, "/logs/run-log.txt", true);
    stamped.AppendText("loaded");
    EXPECT_TRUE(std::regex_match(Text(stamped), std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]: loaded\n")))
        << Text(stamped);
}

TEST_F(LogViewWindow, TheAppendAfter2500ClearsWithANoticeNamingTheLogFile)
{
    MvLogView view(frame, "/home/me/Logs/run-log.txt", false);
    for (int i = 0; i < 2500; ++i)
        view.AppendText("line");
    EXPECT_EQ(view.GetTextCtrl()->GetNumberOfLines(), 2501);
    view.AppendText("after");
    EXPECT_EQ(Text(view), "Cleared... please see the /home/me/Logs/run-log.txt log file for the full log. Double "
                          "click the text in this log view to automatically open the log file.\nafter\n");
    EXPECT_EQ(view.GetState().GetAppendCount(), 2);
}

// Held lines go in with one append, yet the text, its clearing after 2500
// pieces and the count of pieces are as had each line come alone.
TEST_F(LogViewWindow, HeldLinesShowOnReleaseAsTheyWouldHaveOneByOne)
{
    struct Case
    {
        int before;
        int held;
    };
    for (const Case& c : {Case{0, 3}, Case{2, 4}, Case{2490, 30}, Case{0, 5100}})
    {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.held);
        MvLogView alone(frame, "/logs/run-log.txt", false);
        MvLogView held(frame, "/logs/run-log.txt", false);
        for (int i = 0; i < c.before; ++i)
        {
            alone.AppendText(wxString::Format("before %d", i));
            held.AppendText(wxString::Format("before %d", i));
        }
        const std::string shownBefore = Text(held);
        held.HoldLines();
        for (int i = 0; i < c.held; ++i)
        {
            alone.AppendText(wxString::Format("line %d", i));
            held.AppendText(wxString::Format("line %d", i));
        }
        EXPECT_EQ(Text(held), shownBefore);
        held.ReleaseLines();
        EXPECT_EQ(Text(held), Text(alone));
        EXPECT_EQ(held.GetState().GetAppendCount(), alone.GetState().GetAppendCount());
        EXPECT_EQ(held.GetScrollBar()->GetRange(), alone.GetScrollBar()->GetRange());
        held.AppendText("after");
        alone.AppendText("after");
        EXPECT_EQ(Text(held), Text(alone));
    }
}

TEST_F(LogViewWindow, TheBarFollowsTheAppendedText)
{
    MvLogView view(frame, "/logs/run-log.txt", false);
    view.SetSize(400, 200);
    for (int i = 0; i < 100; ++i)
        view.AppendText(wxString::Format("line %d", i));
    MvScrollBar* bar = view.GetScrollBar();
    EXPECT_EQ(bar->GetRange(), view.GetTextCtrl()->GetNumberOfLines());
    long column = 0, line = 0;
    view.GetTextCtrl()->PositionToXY(view.GetTextCtrl()->GetInsertionPoint(), &column, &line);
    EXPECT_EQ(view.GetState().GetLastThumbPosition(), bar->GetThumbPosition());
    EXPECT_GT(bar->GetThumbPosition(), 0);
    // The bar moved by hand: the view knows where the text now is.
    bar->SetThumbPosition(0);
    EXPECT_EQ(view.GetState().GetLastThumbPosition(), 0);
}

TEST_F(LogViewWindow, TheBarsPageIsTheLinesTheTextShowsInItsCurrentFont)
{
    MvLogView view(frame, "/logs/run-log.txt", false);
    view.SetSize(400, 200);
    wxTextCtrl* text = view.GetTextCtrl();
    // Measured once, then again after each font change: a larger font shows fewer lines.
    for (int points : {8, 24, 8})
    {
        text->SetFont(wxFont(wxFontInfo(points).Family(wxFONTFAMILY_TELETYPE)));
        view.AppendText("line");
        const int expected = text->GetClientSize().y / text->GetCharHeight();
        EXPECT_EQ(view.GetScrollBar()->GetPageSize(), expected) << points << " points";
        EXPECT_GT(expected, 0);
    }
}

TEST_F(LogViewWindow, TheBarPutsItsLineAtTheTopOfTheText)
{
    MvLogView* view = new MvLogView(frame, "/logs/run-log.txt", false);
    frame->SetClientSize(400, 200);
    frame->Layout();
    const auto settle = [] {
        for (int i = 0; i < 10; ++i)
        {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
    };
    settle();
    for (int i = 0; i < 100; ++i)
        view->AppendText(wxString::Format("line %d", i));
    settle();
    const auto topLine = [&] {
        long column = 0, row = -1;
        view->GetTextCtrl()->HitTest(wxPoint(3, 3), &column, &row);
        return row;
    };
    EXPECT_EQ(topLine(), view->GetScrollBar()->GetThumbPosition());
    for (const int line : {10, 40, 39, 60, 0})
    {
        view->GetScrollBar()->SetThumbPosition(line);
        settle();
        EXPECT_EQ(topLine(), line);
    }
}

// A failed command prints its reason and its failure at once: with the view
// at its end, the picture on the screen must be the text's, not an earlier
// line scrolled up into the place of the new one.
TEST_F(LogViewWindow, LinesAppendedTogetherAtTheEndAreDrawnAsTheTextHoldsThem)
{
    MvLogView* view = new MvLogView(frame, "/logs/run-log.txt", false);
    frame->SetClientSize(400, 200);
    frame->Layout();
    MvSettleEvents(10);
    for (int i = 0; i < 100; ++i)
        view->AppendText(wxString::Format("line %d", i));
    MvSettleEvents(10);
    for (const int together : {2, 3})
    {
        SCOPED_TRACE(together);
        for (int i = 0; i < together; ++i)
            view->AppendText(wxString::Format("appended %d of %d", i + 1, together));
        MvSettleEvents(10);
        const wxImage shown = MvCaptureShownWindow(*view->GetTextCtrl());
        // Shown again, the text is drawn afresh from what it holds.
        view->Hide();
        MvSettleEvents(5);
        view->Show();
        MvSettleEvents(10);
        const wxImage fresh = MvCaptureShownWindow(*view->GetTextCtrl());
        ASSERT_EQ(shown.GetSize(), fresh.GetSize());
        EXPECT_EQ(0, memcmp(shown.GetData(), fresh.GetData(), shown.GetWidth() * shown.GetHeight() * 3));
    }
}

TEST_F(LogViewWindow, APluginLogViewShowsItsFilesEarlierLinesThenWritesNewOnes)
{
    const std::string path = folder.Write("Tool-log.txt", "earlier one\nearlier two\n");
    {
        MvPluginLogView view(frame, "Tool", path, false);
        EXPECT_EQ(Text(view), "earlier one\nearlier two\n");
        view.Log("new");
        EXPECT_EQ(Text(view), "earlier one\nearlier two\nnew\n");
        EXPECT_EQ(view.MvPluginLog::GetName(), "Tool");
    }
    EXPECT_EQ(ReadAll(path), "earlier one\nearlier two\nnew\n");

    const std::string stampedPath = folder.Write("Stamped-log.txt", "old\n");
    MvPluginLogView stamped(frame, "Stamped", stampedPath, true);
    stamped.Log("fresh");
    const std::string shown = Text(stamped);
    // The old line gets a time of its own; the new one exactly one prefix,
    // the same in the view and the file.
    EXPECT_TRUE(std::regex_match(shown, std::regex("\\d\\d:\\d\\d:\\d\\d: old\n\\d\\d:\\d\\d:\\d\\d: fresh\n")))
        << shown;
    const std::string file = ReadAll(stampedPath);
    EXPECT_EQ(shown.substr(shown.size() - 16), file.substr(4));
}

TEST_F(LogViewWindow, AViewWhoseFileIsGoneShowsNothingAndOpensNothing)
{
    MvPluginLogView view(frame, "Gone", folder.File("sub/none-log.txt"), false);
    EXPECT_EQ(Text(view), "");
    view.Log("lost");
    EXPECT_EQ(Text(view), "lost\n");
    EXPECT_FALSE(view.OpenLogFile());
    MvLogView empty(frame, "", false);
    EXPECT_FALSE(empty.OpenLogFile());
}

TEST_F(LogViewWindow, TheClassesAreRegisteredByName)
{
    EXPECT_NE(wxClassInfo::FindClass("MvScrolledTextCtrl"), nullptr);
    EXPECT_NE(wxClassInfo::FindClass("MvLogView"), nullptr);
    EXPECT_NE(wxClassInfo::FindClass("MvPluginLogView"), nullptr);
    EXPECT_TRUE(wxClassInfo::FindClass("MvPluginLogView")->IsKindOf(wxClassInfo::FindClass("MvLogView")));
}

}  // namespace
