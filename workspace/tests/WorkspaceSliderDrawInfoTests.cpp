// The slider's drawing record: labels, lines, key and value colours.

#include "app/MvStudioOptions.h"
#include "workspace/tests/WorkspaceTesting.h"

namespace MvTesting {
namespace {

// Builds sliders in a workspace bound to a real actor, animation and controller, and checks the
// record that GetDrawInfo() returns for them. Each test adds sliders through one helper, changes
// their value or state, and reads the record in normal mode (false) or edit mode (true). The fixed
// rectangle makes the pixel positions predictable.
class WorkspaceSliderDrawInfo : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        MakeActor();
        workspace.SetAnimController(&session->GetAnimController());
        workspace.SetAnim(Talk());
        workspace.SetActor(session->GetActor());
        workspace.SetWorkspaceRect(MvRect{10, 10, 200, 100});
    }

    // Time and mode belong to the workspace, so adding a slider changes them for earlier ones too.
    // The returned reference points into the workspace and has to outlive further adds: the label
    // test uses its first slider after adding a second.
    MvWorkspaceElementSlider& Add(const char* x, const char* y, float time = 0.5f, int32_t mode = 0)
    {
        workspace.SetCurrentTime(time);
        workspace.SetMode(mode);
        MvWorkspaceElementSlider slider;
        slider.SetXNodeName(x);
        slider.SetYNodeName(y);
        // Sizes are fractions of the view: 0.5 of 200 is 100 pixels wide, 0.2 of 100 is 20 high.
        // Centred on (110, 60), that gives 60..160 by 50..70.
        slider.SetSize(0.5f, 0.2f, kMvNoSnap, kMvNoSnap);
        workspace.AddSlider(slider);
        MvWorkspaceElementSlider& added = *workspace.GetSlider(workspace.GetNumSliders() - 1);
        added.UpdateGeometry();
        return added;
    }

    MvWorkspace workspace{"W"};
};

MvRgbaColour Rgb(uint8_t r, uint8_t g, uint8_t b)
{
    return MvRgbaColour(r, g, b, 255);
}

TEST_F(WorkspaceSliderDrawInfo, LabelsShowForTheSelectedFocusedOrAlwaysShownSlider)
{
    MvWorkspaceElementSlider& two = Add("A", "C");
    MvWorkspaceElementSlider& one = Add("A", "");
    EXPECT_EQ(two.GetDrawInfo(false).xLabel, "");
    two.SetSelected(true);
    EXPECT_EQ(two.GetDrawInfo(false).xLabel, "x: A = 0.400");
    EXPECT_EQ(two.GetDrawInfo(false).yLabel, "y: C = 0.000");
    // Edit mode shows the name without a value.
    EXPECT_EQ(two.GetDrawInfo(true).xLabel, "x: A");

    // With a single axis the label has no "x: " in front.
    one.SetFocus(true);
    EXPECT_EQ(one.GetDrawInfo(false).xLabel, "A = 0.400");
    EXPECT_EQ(one.GetDrawInfo(false).yLabel, "");
    MvWorkspaceRefreshFlags flags = 0;
    // While typing, the label shows the raw text, "-0.2" and not "-0.200". Losing the focus drops
    // it, and the value is 0.400 again below.
    for (int32_t key : {'-', '0', '.', '2'})
        one.OnKey(MvWorkspaceKeyEvent{key}, flags, false);
    EXPECT_EQ(one.GetDrawInfo(false).xLabel, "A = -0.2");
    one.SetFocus(false);
    EXPECT_EQ(one.GetDrawInfo(false).xLabel, "");

    MvWorkspaceManager::Get().SetAlwaysShowSliderLabels(true);
    EXPECT_EQ(one.GetDrawInfo(false).xLabel, "A = 0.400");
}

TEST_F(WorkspaceSliderDrawInfo, KeyColoursFollowTheModeAndTheKeyState)
{
    const MvRgbaColour red = Rgb(255, 0, 0), yellow = Rgb(255, 255, 0), green = Rgb(0, 255, 0),
                       white = Rgb(255, 255, 255);
    // A has a key at 0.5 and C has none there. Red marks a key at the current time, which wins
    // over a move; yellow a moved value without a key; green neither. Mode 1 shows white.
    const struct
    {
        const char* name;
        float time;
        int32_t mode;
        bool move;
        MvRgbaColour x, y;
    } rows[] = {
        {"keyed at the time", 0.5f, 0, false, red, green},   {"between keys", 0.25f, 0, false, green, green},
        {"moved between keys", 0.25f, 0, true, yellow, yellow}, {"moved on a key", 0.5f, 0, true, red, yellow},
        {"posing", 0.5f, 1, false, white, white},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        workspace.ClearElements();
        MvWorkspaceElementSlider& slider = Add("A", "C", row.time, row.mode);
        if (row.move)
            slider.SetValue(0.9f, 0.9f);
        const MvWorkspaceSliderDrawInfo info = slider.GetDrawInfo(false);
        EXPECT_EQ(info.xKeyColour, row.x);
        EXPECT_EQ(info.yKeyColour, row.y);
    }
}

TEST_F(WorkspaceSliderDrawInfo, ValueColoursBlendFromTheZeroColour)
{
    // These colours are shared by the whole program, so they are put back at the end. The checks
    // use EXPECT, because a failed ASSERT would return before that.
    const wxColour zero = MvStudioOptions::GetZeroValueColour();
    const wxColour max = MvStudioOptions::GetMaxValueColour();
    const wxColour min = MvStudioOptions::GetMinValueColour();
    MvStudioOptions::SetZeroValueColour(wxColour(0, 0, 0));
    MvStudioOptions::SetMaxValueColour(wxColour(200, 100, 50));
    MvStudioOptions::SetMinValueColour(wxColour(0, 0, 250));
    MvWorkspaceElementSlider& slider = Add("A", "C", 0.5f, 1);
    slider.SetValue(0.4f, 0.25f);
    const MvWorkspaceSliderDrawInfo info = slider.GetDrawInfo(false);
    // A starts at zero, so 0.4 gives 0.4 of (200, 100, 50).
    EXPECT_EQ(info.xValueColour, Rgb(80, 40, 20));
    // C has its zero in the middle, so 0.25 lies halfway down to the minimum: half of 250 is 125.
    EXPECT_EQ(info.yValueColour, Rgb(0, 0, 125));
    MvStudioOptions::SetZeroValueColour(zero);
    MvStudioOptions::SetMaxValueColour(max);
    MvStudioOptions::SetMinValueColour(min);
}

TEST_F(WorkspaceSliderDrawInfo, LinesSitAtTheFractionsAndStayUnsetForAnUnboundAxis)
{
    // Spans x 60..160 and y 50..70 in the view.
    MvWorkspaceElementSlider& slider = Add("C", "", 0.5f, 1);
    slider.SetValue(0.75f, 0.0f);
    const MvWorkspaceSliderDrawInfo info = slider.GetDrawInfo(false);
    // Zero is at half the span, 60 + 50; the value 0.75 is at 60 + 75 = 135.
    EXPECT_EQ(info.xZeroLine.from.x, 110);
    EXPECT_EQ(info.xValueLine.from.x, 135);
    EXPECT_EQ(info.xValueLine.from.y, 51);
    EXPECT_EQ(info.xValueLine.to.y, 70);
    EXPECT_EQ(info.knob.x, 135);
    // Without a y axis the knob stays at mid height.
    EXPECT_EQ(info.knob.y, 60);
    EXPECT_EQ(info.yValueLine.from.x, 0);
    EXPECT_EQ(info.yValueLine.to.x, 0);
    // In edit mode a named axis has lines even when the node is gone.
    MvWorkspaceElementSlider& gone = Add("Gone", "", 0.5f, 1);
    EXPECT_EQ(gone.GetDrawInfo(false).xValueLine.to.y, 0);
    EXPECT_EQ(gone.GetDrawInfo(true).xValueLine.to.y, 70);
}

}  // namespace
}  // namespace MvTesting
