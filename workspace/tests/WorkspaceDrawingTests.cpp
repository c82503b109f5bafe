// The flat slider bars as the face graph canvas shows them, painted for
// real: one- and two-axis sliders, keyed, moved and unkeyed, and posing.

#include <wx/dcmemory.h>

#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "workspace/tests/WorkspaceTesting.h"

namespace MvTesting {
namespace {

// Paints a workspace's sliders into an in-memory image and compares it with a stored reference
// picture. A test binds a workspace to the session, gives it a rectangle, adds its rows and then
// paints. The rectangle comes before the rows because Row finishes by working out the slider's
// geometry.
class WorkspaceDrawing : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        // GTEST_SKIP returns from SetUp and the test body is then not run, so without a display no
        // actor is made and nothing is painted.
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        MakeActor();
    }

    // A workspace of one row per slider, the rows 28 pixels high.
    void Bind(MvWorkspace& workspace, float time, int32_t mode)
    {
        workspace.SetAnimController(&session->GetAnimController());
        workspace.SetAnim(Talk());
        workspace.SetActor(session->GetActor());
        workspace.SetCurrentTime(time);
        workspace.SetMode(mode);
    }
    MvWorkspaceElementSlider& Row(MvWorkspace& workspace, const char* x, const char* y, int row)
    {
        MvWorkspaceElementSlider slider;
        slider.SetXNodeName(x);
        slider.SetYNodeName(y);
        // The fractions are of the workspace rectangle: in one 112 pixels high, row 0 is centred
        // at 0.125, 14 pixels from its top, and row 1 at 0.375, 42 pixels down.
        slider.SetPosition(0.5f, (static_cast<float>(row) + 0.5f) / 4.0f, kMvNoSnap);
        slider.SetSize(0.9f, 0.2f, kMvNoSnap, kMvNoSnap);
        workspace.AddSlider(slider);
        // The local slider ends with this call, so the reference handed back is to the workspace's
        // own last slider.
        MvWorkspaceElementSlider& added = *workspace.GetSlider(workspace.GetNumSliders() - 1);
        added.UpdateGeometry();
        return added;
    }

    // The workspace's bars beside the names of their rows.
    void Check(const MvWorkspace& workspace, bool editMode, const std::vector<const char*>& names, const char* name)
    {
        const wxImage picture = MvRenderToImage(400, 126, [&](wxDC& dc) {
            dc.SetBackground(wxBrush(MvPaletteColour(MvPaletteEntry::UIFaceColour)));
            dc.Clear();
            dc.SetFont(MvTestFont());
            dc.SetTextForeground(*wxBLACK);
            for (size_t row = 0; row < names.size(); ++row)
                dc.DrawText(names[row], 8, 16 + 28 * static_cast<int>(row));
            workspace.Draw(dc, editMode);
        });
        const MvScreenshotResult result =
            MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, name, MV_FAILURE_FOLDER, {24, 0.01});
        EXPECT_TRUE(result.matches) << result.message;
    }
};

TEST_F(WorkspaceDrawing, FlatBarsShowTheValueAndTheKeyState)
{
    MvWorkspace workspace{"Animating"};
    Bind(workspace, 0.5f, 0);
    workspace.SetWorkspaceRect(MvRect{150, 10, 240, 112});
    Row(workspace, "A", "", 0);                      // keyed at the time: red knob
    Row(workspace, "C", "A", 1);                     // no key: green
    Row(workspace, "B", "", 2).SetValue(0.7f, 0.0f);  // moved, not keyed: yellow
    Check(workspace, false, {"A keyed", "C, A unkeyed", "B moved"}, "slider_bars");
}

TEST_F(WorkspaceDrawing, PosingKnobsTakeTheFaceColour)
{
    MvWorkspace workspace{"Posing"};
    Bind(workspace, 0.5f, 1);
    workspace.SetWorkspaceRect(MvRect{150, 10, 240, 112});
    Row(workspace, "A", "", 0);
    // C runs from -1 to 1, so a fraction of 0.2 is the value -0.6, and zero lies at 0.5.
    Row(workspace, "C", "", 1).SetValue(0.2f, 0.0f);  // below zero: the fill runs leftward
    Check(workspace, false, {"A posing", "C posing"}, "slider_bars_posing");
}

TEST_F(WorkspaceDrawing, ASliderAtTheEdgeOfTheViewIsNotDrawn)
{
    MvWorkspace workspace{"W"};
    Bind(workspace, 0.5f, 0);
    workspace.SetWorkspaceRect(MvRect{0, 0, 100, 40});
    // Centred on the corner, the bar would still cover 45 by 4 pixels of the view; it is left out
    // whole, not cut at the edge.
    Row(workspace, "A", "", 0).SetPosition(0.0f, 0.0f, kMvNoSnap);
    // The position changed after Row had worked out the geometry, so it is worked out again.
    workspace.GetSlider(0)->UpdateGeometry();
    // No background is painted here, so a pixel that is not black was drawn by the workspace.
    const wxImage picture = MvRenderToImage(100, 40, [&](wxDC& dc) { workspace.Draw(dc, false); });
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y), 0) << x << "," << y;
}

}  // namespace
}  // namespace MvTesting
