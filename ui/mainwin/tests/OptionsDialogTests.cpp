// "Movara Studio Options" on a display: its rows and ids, Apply writing the
// options while the dialog stays, and its picture.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/spinctrl.h>

#include "app/MvStudioOptions.h"
#include "app/MvStudioOptionsDialog.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace
{

// The option values are shared by the whole process, so they go back to their defaults both before
// and after each test; otherwise a frame rate applied in one test would show up in the next one's
// dialog or picture.
class OptionsDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so no dialog is built without a
        // toolkit.
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        MvStudioOptions::Values() = MvStudioOptionValues();
    }
    void TearDown() override { MvStudioOptions::Values() = MvStudioOptionValues(); }
};

TEST_F(OptionsDialog, HasItsRowsAndApplyWritesTheOptionsInMemory)
{
    MvStudioOptionsDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Movara Studio Options");
    EXPECT_EQ(dialog.GetName(), "StudioOptionsDialog");
    // Relies on the ids from the first colour button to the font button being consecutive, each
    // with a window.
    for (int id = MvStudioOptionsDialog::ID_FirstColourButton; id <= MvStudioOptionsDialog::ID_ChooseFont; ++id)
        EXPECT_NE(dialog.FindWindow(id), nullptr) << id;
    EXPECT_EQ(static_cast<wxButton*>(dialog.FindWindow(MvStudioOptionsDialog::ID_FirstColourButton))->GetLabel(),
              "Change Min Value Color...");

    // The frame rate stays within the animation limits.
    wxSpinCtrl* frameRate = nullptr;
    // The field is recognised by its minimum of 24 among the dialog's direct children.
    for (wxWindow* child : dialog.GetChildren())
        if (auto* spin = dynamic_cast<wxSpinCtrl*>(child); spin && spin->GetMin() == 24)
            frameRate = spin;
    ASSERT_NE(frameRate, nullptr);
    EXPECT_EQ(frameRate->GetMax(), 120);
    frameRate->SetValue(30);
    wxCommandEvent apply(wxEVT_BUTTON, MvStudioOptionsDialog::ID_Apply);
    // Sends the button's event straight to the dialog, so no mouse click or event loop is
    // involved.
    dialog.GetEventHandler()->ProcessEvent(apply);
    EXPECT_EQ(MvStudioOptions::GetDefaultFrameRate(), 30);
}

TEST_F(OptionsDialog, MatchesItsPicture)
{
    MvStudioOptionsDialog dialog(nullptr);
    dialog.Show();
    const wxImage picture = MvCaptureShownWindow(dialog);
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "options-dialog", MV_FAILURE_FOLDER, {40, 0.05});
    EXPECT_TRUE(result.matches) << result.message;
    dialog.Hide();
}

}  // namespace
