// The 3D tool bar and the renderer options dialog on the display: a real
// click on a toggle runs its ogre line, everything is greyed without an
// asset, and the pictures of both.

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/uiaction.h>

#include "OgreSupport/Inc/MvOgreDirect3DErrorDialog.h"
#include "OgreSupport/Inc/MvOgreOptionsDlg.h"
#include "OgreSupport/Inc/MvOgreToolbar.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/testing/MvPaintTest.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace {

// Puts the tool bar on a real panel between two objects the tests control: view, which it reads
// through a callback, and commands, which records the lines it sends. Nothing connects the two, so
// a test must change view itself to act out a command's effect, and call UpdateState when it wants
// the buttons refreshed.
class PreviewToolbarWindowTest : public MvPaintTest
{
protected:
    PreviewToolbarWindowTest() : MvPaintTest("3D tool bar", wxPoint(40, 40), wxSize(200, 300)) {}

    void SetUp() override
    {
        MvPaintTest::SetUp();
        // Without a frame there is nothing to build on, and toolbar stays null.
        if (!frame)
            return;
        // The callback returns a copy of view at the time of each call, so later changes are
        // picked up. The panel is the parent and deletes the tool bar with itself; the fixture
        // must not.
        toolbar = new MvOgreToolbar(panel, wxID_ANY, [this] { return view; }, &commands);
        toolbar->SetSize(0, 0, 27, 240);
        MvSettleEvents();
    }

    MvOgreToolbar* toolbar = nullptr;
    MvOgreToolbarViewState view;
    MvRecordingCommandEngine commands;
};

TEST_F(PreviewToolbarWindowTest, EveryButtonIsGreyedWhileNoAssetIsLoaded)
{
    // Counts through the ids, so they have to stay consecutive, with the skeleton button first and
    // the options button last.
    for (int id = kMvOgreToolbarSkeleton; id <= kMvOgreToolbarOptions; ++id) {
        ASSERT_NE(toolbar->GetButton(id), nullptr);
        EXPECT_FALSE(toolbar->GetButton(id)->IsEnabled()) << id;
        EXPECT_EQ(toolbar->GetButton(id)->GetSize(), wxSize(20, 20));
    }
    view.assetLoaded = true;
    view.wireframe = true;
    // Changing view does not touch the buttons by itself; this call makes them read it again.
    toolbar->UpdateState();
    for (int id = kMvOgreToolbarSkeleton; id <= kMvOgreToolbarOptions; ++id)
        EXPECT_TRUE(toolbar->GetButton(id)->IsEnabled()) << id;
    EXPECT_TRUE(toolbar->GetButton(kMvOgreToolbarWireframe)->GetToggleValue());
    EXPECT_FALSE(toolbar->GetButton(kMvOgreToolbarSkeleton)->GetToggleValue());
}

TEST_F(PreviewToolbarWindowTest, ClickingSkeletonTwiceShowsThenHidesIt)
{
    view.assetLoaded = true;
    toolbar->UpdateState();
    MvSettleEvents();
    MvButton* skeleton = toolbar->GetButton(kMvOgreToolbarSkeleton);
    // The middle of a 20 by 20 button, in screen coordinates because the simulator moves the real
    // pointer.
    const wxPoint centre = skeleton->ClientToScreen(wxPoint(10, 10));
    wxUIActionSimulator simulator;
    for (int click = 0; click < 2; ++click) {
        simulator.MouseMove(centre);
        // Lets the button handle the pointer's arrival before the press comes.
        MvSettleEvents(5);
        simulator.MouseClick();
        MvSettleEvents(10);
        // The view follows the command, as the next state update reads it.
        view.skeleton = click == 0;
    }
    // The first click finds the skeleton off and asks to show it. The loop then sets view.skeleton
    // to true, so the second click asks to hide it.
    EXPECT_EQ(commands.lines, (std::vector<std::string>{"ogre -showskeleton", "ogre -hideskeleton"}));
}

TEST_F(PreviewToolbarWindowTest, HidingTheStripHidesAndGreysItsButtons)
{
    view.assetLoaded = true;
    toolbar->UpdateState();
    toolbar->Show(false);
    EXPECT_FALSE(toolbar->IsShown());
    EXPECT_FALSE(toolbar->GetButton(kMvOgreToolbarNormals)->IsShown());
    // The asset is still loaded, so the greying comes from hiding the strip and not from the view
    // state.
    EXPECT_FALSE(toolbar->GetButton(kMvOgreToolbarNormals)->IsEnabled());
    toolbar->Show(true);
    EXPECT_TRUE(toolbar->GetButton(kMvOgreToolbarNormals)->IsShown());
}

TEST_F(PreviewToolbarWindowTest, PictureOfTheStripWithAnAssetLoaded)
{
    view.assetLoaded = true;
    view.skeleton = true;
    view.defaultLighting = true;
    toolbar->UpdateState();
    // Parks the pointer far from the strip so that no button is drawn as hovered in the picture.
    wxUIActionSimulator().MouseMove(1590, 1190);
    MvSettleEvents(20);
    const MvScreenshotResult shot =
        MvCompareScreenshot(MvCaptureShownWindow(*toolbar), MV_REFERENCE_FOLDER, "preview-3d-toolbar", MV_FAILURE_FOLDER);
    EXPECT_TRUE(shot.matches) << shot.message;
}

TEST_F(PreviewToolbarWindowTest, TheOptionsDialogStartsFromTheDefaultsAndGreysApplyAfterEachApply)
{
    auto* dialog = new MvOgreOptionsDlg(frame);
    EXPECT_EQ(dialog->GetId(), 10006);
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "Renderer Options");
    EXPECT_EQ(dialog->GetModel().GetColourForIndex(0), MvRgbaColour(88, 111, 133));
    EXPECT_EQ(dialog->GetModel().GetColourForIndex(3), MvRgbaColour(18, 18, 18));
    auto* list = dynamic_cast<wxListBox*>(dialog->FindWindow(6246));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetSelection(), 0);
    EXPECT_EQ(list->GetString(3).utf8_string(), "Bottom Left");
    wxWindow* apply = dialog->FindWindow(wxID_APPLY);
    ASSERT_NE(apply, nullptr);
    EXPECT_FALSE(apply->IsEnabled());
    ASSERT_NE(dialog->FindWindow(6245), nullptr);
    ASSERT_NE(dialog->FindWindow(6247), nullptr);

    dialog->Show();
    MvSettleEvents(20);
    // Taken before any option is touched, so the reference picture shows the defaults with Apply
    // greyed.
    const MvScreenshotResult shot =
        MvCompareScreenshot(MvCaptureShownWindow(*dialog), MV_REFERENCE_FOLDER, "preview-renderer-options",
                            MV_FAILURE_FOLDER);
    EXPECT_TRUE(shot.matches) << shot.message;

    wxCheckBox* box = nullptr;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* check = dynamic_cast<wxCheckBox*>(child); check && check->GetLabel() == "Animate Camera Transitions")
            box = check;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->GetValue());
    // SetValue changes a wxCheckBox without sending an event, so the click event is built and sent
    // by hand below; otherwise the dialog would not hear of the change.
    box->SetValue(false);
    wxCommandEvent clicked(wxEVT_CHECKBOX, box->GetId());
    clicked.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(clicked);
    EXPECT_TRUE(apply->IsEnabled());
    wxCommandEvent pressed(wxEVT_BUTTON, wxID_APPLY);
    dialog->GetEventHandler()->ProcessEvent(pressed);
    EXPECT_FALSE(apply->IsEnabled());
    EXPECT_FALSE(dialog->GetModel().animateCameraTransitions);

    wxCommandEvent restore(wxEVT_BUTTON, 6245);
    dialog->GetEventHandler()->ProcessEvent(restore);
    // The box is back to its default while the value last applied is false, so there is again
    // something to apply.
    EXPECT_TRUE(box->GetValue());
    EXPECT_TRUE(apply->IsEnabled());
    dialog->Destroy();
}

TEST_F(PreviewToolbarWindowTest, TheRenderSystemErrorNoticeClosesWithOkFromItsButton)
{
    auto* dialog = new MvOgreDirect3DErrorDialog(frame, "The render system failed.");
    wxWindow* button = dialog->FindWindow(6248);
    ASSERT_NE(button, nullptr);
    // ShowModal does not return until the dialog is closed, so the press has to be queued
    // beforehand. The modal loop then runs it; without it the test would wait for ever.
    dialog->CallAfter([dialog] {
        wxCommandEvent pressed(wxEVT_BUTTON, 6248);
        dialog->GetEventHandler()->ProcessEvent(pressed);
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    EXPECT_EQ(wxID_OK, 5100);
    dialog->Destroy();
}

}  // namespace
