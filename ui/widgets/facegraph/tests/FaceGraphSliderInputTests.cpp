// The canvas's hand-off to its slider workspace: the canvas's mouse types
// reach the workspace outside edit mode, keys carry the modifiers the
// window set, and the flags turn into a repaint and the value notification.

#include <wx/defs.h>

#include "session/MvSessionProxySliders.h"
#include "ui/widgets/facegraph/MvFaceGraphSliderInput.h"
#include "workspace/tests/WorkspaceTesting.h"

namespace MvTesting {
namespace {

class FaceGraphSliderInput : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        MakeActor();
        workspace.SetAnimController(&session->GetAnimController());
        workspace.SetAnim(Talk());
        workspace.SetActor(session->GetActor());
        workspace.SetCurrentTime(0.5f);
        workspace.SetMode(1);
        workspace.SetWorkspaceRect(MvRect{0, 0, 200, 100});
        MvWorkspaceElementSlider slider;
        slider.SetXNodeName("A");
        slider.SetSize(0.5f, 0.2f, kMvNoSnap, kMvNoSnap);
        workspace.AddSlider(slider);
        workspace.GetSlider(0)->UpdateGeometry();
        MvWorkspaceManager::Get().AddContainer(&container);
    }
    void TearDown() override
    {
        MvWorkspaceManager::Get().RemoveContainer(&container);
        WorkspaceFixture::TearDown();
    }

    static float Register(const char* node)
    {
        float value = -99.0f;
        EXPECT_TRUE(MvSessionProxy::GetFaceGraphNodeSliderValue(node, value));
        return value;
    }

    MvWorkspace workspace{"[FaceGraphWorkspace]"};
    RecordingContainer container;
    int repaints = 0;
    MvFaceGraphSliderInput input{workspace, &mediator, [this] { ++repaints; }};
};

TEST_F(FaceGraphSliderInput, ADragReachesTheSliderAndTheFlagsRefresh)
{
    uint32_t flags = 0;
    // The slider spans x 50..150 in the footer band 40..60.
    EXPECT_TRUE(input.OnMouse(MvFaceGraphWorkspaceInput::LeftDown, MvPoint{150, 50}, true, flags));
    EXPECT_EQ(flags, static_cast<uint32_t>(WRF_Redraw | WRF_SliderValuesChanged));
    input.ApplyFlags(flags);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(container.calls, std::vector<std::string>{"values"});
    EXPECT_FLOAT_EQ(Register("A"), 1.0f);

    flags = 0;
    EXPECT_TRUE(input.OnMouse(MvFaceGraphWorkspaceInput::Motion, MvPoint{75, 50}, true, flags));
    EXPECT_FLOAT_EQ(Register("A"), 0.25f);
    flags = 0;
    EXPECT_FALSE(input.OnMouse(MvFaceGraphWorkspaceInput::LeftUp, MvPoint{75, 50}, false, flags));
    // A double click on the slider zeroes it without capturing the mouse.
    flags = 0;
    EXPECT_FALSE(input.OnMouse(MvFaceGraphWorkspaceInput::LeftDoubleClick, MvPoint{75, 50}, true, flags));
    EXPECT_FLOAT_EQ(Register("A"), 0.0f);
    EXPECT_EQ(flags & WRF_SliderValuesChanged, static_cast<uint32_t>(WRF_SliderValuesChanged));

    // A press off every slider is not taken.
    flags = 0;
    EXPECT_FALSE(input.OnMouse(MvFaceGraphWorkspaceInput::LeftDown, MvPoint{5, 5}, true, flags));
    container.calls.clear();
    input.ApplyFlags(WRF_Redraw);
    EXPECT_TRUE(container.calls.empty());
    input.ApplyFlags(0);
    EXPECT_EQ(repaints, 2);
}

TEST_F(FaceGraphSliderInput, KeysCarryTheModifiersTheWindowSet)
{
    uint32_t flags = 0;
    input.OnMouse(MvFaceGraphWorkspaceInput::Motion, MvPoint{100, 50}, false, flags);
    input.SetModifiers(false, true, false);
    flags = 0;
    EXPECT_TRUE(input.OnKey(WXK_RIGHT, flags));
    EXPECT_FLOAT_EQ(workspace.GetSlider(0)->GetXFraction(), 1.0f);
    input.SetModifiers(true, false, false);
    EXPECT_TRUE(input.OnKey(WXK_LEFT, flags));
    EXPECT_NEAR(workspace.GetSlider(0)->GetXFraction(), 0.9f, 1e-5f);
    EXPECT_EQ(flags, static_cast<uint32_t>(WRF_Redraw | WRF_SliderValuesChanged));
}

}  // namespace
}  // namespace MvTesting
