// The windowed progress display (under xvfb-run): the studio disabled while
// it runs and enabled again at 100 %, rows shown only with a name, Cancel
// polled, a close refused, and a picture of the task display.

#include <gtest/gtest.h>

#include <thread>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "app/MvStudioSessionHost.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/mainwin/MvProgressDialog.h"
#include "ui/mainwin/MvProgressDialogs.h"
#include "ui/mainwin/MvProgressWindow.h"
#include "ui/mainwin/MvStudioProgressDisplays.h"

using namespace KelbruEnt::Mien;

namespace
{

class ProgressWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        studio = new wxFrame(nullptr, wxID_ANY, "studio");
        studio->Show();
    }
    void TearDown() override
    {
        if (studio)
            studio->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    wxFrame* studio = nullptr;
};

TEST_F(ProgressWindow, TheStudioIsDisabledUntilTheDisplayReachesTheEnd)
{
    MvProgressDialog dialog("Loading actor...", studio, false, 0);
    ASSERT_NE(dialog.GetWindow(), nullptr);
    EXPECT_FALSE(studio->IsEnabled());
    dialog.Update(0.999f);
    EXPECT_EQ(dialog.GetWindow()->GetRowValue(MvProgressWindow::Row::Overall), 99);
    EXPECT_TRUE(dialog.GetWindow()->IsShown());
    dialog.Update(1.0f);
    EXPECT_EQ(dialog.GetWindow()->GetRowValue(MvProgressWindow::Row::Overall), 100);
    EXPECT_FALSE(dialog.GetWindow()->IsShown());
    EXPECT_TRUE(studio->IsEnabled());
}

TEST_F(ProgressWindow, RowsShowOnlyWithANameCancelIsPolledAndCloseRefused)
{
    {
        MvProgressDialog dialog("Publishing", studio, true, 2);
        MvProgressWindow* window = dialog.GetWindow();
        EXPECT_FALSE(window->IsRowShown(MvProgressWindow::Row::Task));
        dialog.SetTaskName("Baking events");
        EXPECT_TRUE(window->IsRowShown(MvProgressWindow::Row::Task));
        EXPECT_FALSE(window->IsRowShown(MvProgressWindow::Row::Subtask));
        dialog.SetTaskName("");
        EXPECT_FALSE(window->IsRowShown(MvProgressWindow::Row::Task));

        wxCommandEvent cancel(wxEVT_BUTTON, MvProgressWindow::kCancelId);
        window->GetEventHandler()->ProcessEvent(cancel);
        EXPECT_TRUE(dialog.WasCancelled());
        EXPECT_TRUE(window->IsShown()) << "the owner decides when to stop";
        EXPECT_FALSE(window->Close());
        EXPECT_TRUE(window->IsShown());
    }
    EXPECT_TRUE(studio->IsEnabled()) << "a display destroyed before the end enables the studio again";
}

// A batch analysis's workers resample the files ahead of their turn: their
// audio progress shows no window (the toolkit belongs to the main thread;
// windows made on a worker crashed the studio), the main thread's does.
TEST_F(ProgressWindow, AnAudioDisplayOnAWorkerThreadShowsNoWindow)
{
    MvStudioAudioProgressDisplay display;
    bool shownOnWorker = true;
    std::thread worker([&] {
        display.Begin(u"Resampling...");
        shownOnWorker = display.IsShown();
        display.Update(0.5f);
        display.End();
    });
    worker.join();
    EXPECT_FALSE(shownOnWorker);
    EXPECT_TRUE(studio->IsEnabled());

    display.Begin(u"Resampling...");
    EXPECT_TRUE(display.IsShown());
    EXPECT_FALSE(studio->IsEnabled());
    display.End();
    EXPECT_FALSE(display.IsShown());
    EXPECT_TRUE(studio->IsEnabled());
}

// An analysis runs on the main thread and moves the audio layer's display
// as it goes: each move repaints the studio's windows that wait for it,
// but runs no event (no click or key reaches the studio halfway through).
TEST_F(ProgressWindow, AnAudioDisplaysMoveRepaintsTheWindowsAndRunsNoEvent)
{
    wxWindow* probe = new wxWindow(studio, wxID_ANY, wxPoint(0, 0), wxSize(60, 40));
    int paints = 0;
    probe->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        wxPaintDC dc(probe);
        ++paints;
    });
    for (int round = 0; round < 200 && paints == 0; ++round)
        MvSettleEvents(1);
    ASSERT_GT(paints, 0) << "the probe is never shown";

    MvStudioAudioProgressDisplay display;
    display.Begin(u"Analyzing audio...");
    ASSERT_TRUE(display.IsShown());
    bool ran = false;
    studio->CallAfter([&] { ran = true; });
    paints = 0;
    probe->Refresh();
    display.Update(0.5f);
    EXPECT_GT(paints, 0);
    EXPECT_FALSE(ran);
    display.End();
    MvSettleEvents();
    EXPECT_TRUE(ran);
    probe->Destroy();
}

// A folder's batch analysis opens its display through the session's host:
// the display has a Cancel button, and the host's poll tells the batch it
// was pressed.
TEST_F(ProgressWindow, TheBatchDisplayHasACancelButtonThatTheSessionsHostPolls)
{
    MvStudioProgressDisplays displays(studio);
    MvStudioSessionHost host;
    host.SetProgressDisplays(&displays);
    host.OpenProgress(MvString("Batch processing..."));
    MvProgressDialog* dialog = MvGetProgressDialog();
    ASSERT_NE(dialog, nullptr);
    wxWindow* button = dialog->GetWindow()->FindWindow(MvProgressWindow::kCancelId);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsShown());
    EXPECT_FALSE(host.ProcessEvents());

    wxCommandEvent cancel(wxEVT_BUTTON, MvProgressWindow::kCancelId);
    dialog->GetWindow()->GetEventHandler()->ProcessEvent(cancel);
    EXPECT_TRUE(host.ProcessEvents());
    host.CloseProgress();
    EXPECT_EQ(MvGetProgressDialog(), nullptr);
    EXPECT_FALSE(host.ProcessEvents());
    EXPECT_TRUE(studio->IsEnabled());
    host.SetProgressDisplays(nullptr);
}

TEST_F(ProgressWindow, TheTaskDisplayMatchesItsPicture)
{
    MvProgressDialog dialog("Publishing Hero", studio, false, 2);
    dialog.SetTaskName("Compressing animations");
    dialog.SetSubtaskName("Hero/Greeting");
    dialog.Update(0.45f);
    dialog.SetTaskProgress(0.375f);
    dialog.SetSubtaskProgress(0.8f);
    MvProgressWindow* window = dialog.GetWindow();
    const wxImage picture = MvCaptureShownWindow(*window);
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "task-progress", MV_FAILURE_FOLDER, {40, 0.05});
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
