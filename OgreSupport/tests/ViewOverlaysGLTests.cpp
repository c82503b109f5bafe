// The 3D view with its workspace overlays and camera tool bars, on the GL
// render system: a workspace of the studio becomes an overlay its primary
// viewport shows, and the viewport's camera tool bar lists the studio's
// cameras after "<Default>" and falls back to it when the shown camera is
// removed; the camera dialog it is given opens from every viewport's
// create and edit buttons with that viewport's key. Each view's client
// stops the engine; the next test starts it again.

#include <gtest/gtest.h>

#include <filesystem>

#include <Ogre.h>
#include <OgreOverlay.h>
#include <OgreOverlayManager.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "OgreSupport/Inc/MvCameraDialogLauncher.h"
#include "OgreSupport/Inc/MvOgreCameraClient.h"
#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "OgreSupport/Inc/MvOgreRenderWidget.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainer.h"
#include "OgreSupport/Inc/MvRenderToolbarCommon.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "app/MvMessageBox.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "session/MvCamera.h"
#include "session/MvCameraManager.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "workspace/tests/WorkspaceTesting.h"

using namespace KelbruEnt::Mien;

namespace {

class ViewOverlays : public MvTesting::WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        scopedPrompts = std::make_unique<MvScopedPromptToolkit>(&prompts);
        if (!MvStartGuiToolkit() || !MvGLOgre::Get())
            GTEST_SKIP() << "no display or no GL render system";
        MakeActor();
        frame = new wxFrame(nullptr, wxID_ANY, "Preview", wxPoint(20, 20), wxSize(660, 520));
        MakeView();
        frame->Show();
        frame->SetClientSize(640, 480);
        MvSettleEvents(20);
    }
    void TearDown() override
    {
        if (frame)
        {
            DropView();
            frame->Destroy();
            wxTheApp->ProcessPendingEvents();
        }
        MvCameraManager::Destroy();
        scopedPrompts.reset();
        WorkspaceFixture::TearDown();
    }

    static void AddCamera(const char* name)
    {
        MvCamera camera;
        camera.SetName(MvName(name));
        MvCameraManager::Get().AddCamera(camera, nullptr, true);
    }

    void MakeView()
    {
        widget = new MvOgreRenderWidget(frame, nullptr);
        frame->SendSizeEvent();
        MvSettleEvents(10);
    }
    // The view's client stops the engine with it.
    void DropView()
    {
        frame->DestroyChildren();
        widget = nullptr;
    }

    static void Press(MvRenderToolbarCommon& toolbar, int32_t id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(toolbar.GetButton(id));
        toolbar.ProcessWindowEvent(event);
    }

    wxFrame* frame = nullptr;
    MvOgreRenderWidget* widget = nullptr;
    MvTesting::MvScriptedPromptToolkit prompts;
    std::unique_ptr<MvScopedPromptToolkit> scopedPrompts;
};

TEST_F(ViewOverlays, WorkspacesBecomeOverlaysAndTheCameraToolbarFollowsTheStudioCameras)
{
    MvOgreRenderWindowContainer* primary = widget->GetPrimaryViewport();
    ASSERT_NE(primary, nullptr);
    MvRenderToolbarCommon* cameras = primary->GetCameraToolbar();
    ASSERT_NE(cameras, nullptr);
    EXPECT_EQ(cameras->GetId() == wxID_ANY || cameras->GetId() < 0, true);
    EXPECT_EQ(cameras->GetSize().y, MvRenderToolbarCommon::kHeight);
    for (int32_t id = kMvRenderToolbarCreateCamera; id <= kMvRenderToolbarRendererControls; ++id)
        EXPECT_NE(cameras->FindWindow(id), nullptr) << id;

    // Workspaces: one overlay each, shown by the viewport that chose it.
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(MvWorkspace(MvName("Face"))));
    EXPECT_NE(Ogre::OverlayManager::getSingleton().getByName("Face"), nullptr);
    EXPECT_TRUE(primary->SelectWorkspaceChoice(MvName("Face")));
    EXPECT_TRUE(primary->GetRenderWindow()->GetWorkspaceName() == MvName("Face"));
    ASSERT_TRUE(MvWorkspaceManager::Get().RenameWorkspace(MvName("Face"), MvName("Brows")));
    EXPECT_EQ(Ogre::OverlayManager::getSingleton().getByName("Face"), nullptr);
    EXPECT_NE(Ogre::OverlayManager::getSingleton().getByName("Brows"), nullptr);

    // Cameras: "<Default>" first, then the studio's in order.
    AddCamera("Front");
    AddCamera("Side");
    EXPECT_EQ(cameras->GetModel().GetEntries(), (std::vector<std::string>{"<Default>", "Front", "Side"}));
    MvName applied;
    primary->SelectCameraChoice(MvName("Side"), applied);
    EXPECT_EQ(cameras->GetModel().GetSelectedText(), "Side");
    EXPECT_TRUE(cameras->GetModel().GetControls().deleteCamera);
    const wxImage strip = MvCaptureShownWindow(*cameras);
    const std::filesystem::path folder = MV_OVERLAY_PICTURES;
    std::filesystem::create_directories(folder);
    strip.SaveFile((folder / "camera-toolbar.png").string(), wxBITMAP_TYPE_PNG);
    // The shown camera removed: the choice and the viewport fall back to "<Default>".
    MvCameraManager::Get().RemoveCamera(MvName("Side"), nullptr);
    EXPECT_EQ(cameras->GetModel().GetSelectedText(), "<Default>");
    EXPECT_TRUE(primary->GetRenderWindow()->IsDefaultCamera());
    EXPECT_FALSE(cameras->GetModel().GetControls().deleteCamera);
    EXPECT_FALSE(Printed("An error occurred"));
}

TEST_F(ViewOverlays, AViewCoversTheWorkspacesThereBeforeAndAClosedViewportFreesItsOverlay)
{
    DropView();
    ASSERT_NE(MvGLOgre::Get(), nullptr);
    MvWorkspace early{MvName("Early")};
    early.AddSlider(MvWorkspaceElementSlider());
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(early));
    MakeView();
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    EXPECT_NE(overlays.getByName("Early"), nullptr) << "made with the view";
    MvOgreRenderWindowContainer* primary = widget->GetPrimaryViewport();
    ASSERT_NE(primary, nullptr);

    bool added = false;
    widget->OnAddViewport(nullptr, added);
    ASSERT_TRUE(added);
    MvSettleEvents(10);
    MvOgreRenderWindowContainer* floating = widget->GetViewports()->GetViewport(1);
    ASSERT_TRUE(floating->SelectWorkspaceChoice(MvName("Early")));
    EXPECT_FALSE(primary->SelectWorkspaceChoice(MvName("Early"))) << "one viewport at a time";
    const size_t refusals = prompts.calls.size();
    EXPECT_EQ(refusals, 1u);

    // The floating viewport closed: its overlay is free for the primary one.
    wxAuiPaneInfo& pane = widget->GetDockManager().GetPane(floating);
    ASSERT_TRUE(pane.IsOk());
    widget->GetDockManager().ClosePane(pane);
    widget->GetDockManager().Update();
    MvSettleEvents(10);
    ASSERT_EQ(widget->GetViewports()->GetNumViewports(), 1u);
    EXPECT_FALSE(overlays.getByName("Early")->isVisible());
    EXPECT_TRUE(primary->SelectWorkspaceChoice(MvName("Early")));
    EXPECT_EQ(prompts.calls.size(), refusals);

    // Gone with its workspace: nothing of it is left in the engine.
    ASSERT_TRUE(MvWorkspaceManager::Get().RemoveWorkspace(MvName("Early")));
    EXPECT_EQ(overlays.getByName("Early"), nullptr);
    EXPECT_FALSE(overlays.hasOverlayElement("WorkspaceSliderElement_Early_0"));
    EXPECT_FALSE(overlays.hasOverlayElement("SliderLabelOverlayContainer_Early"));
    EXPECT_FALSE(Printed("An error occurred"));
}

// Adds a camera under a fixed name, or renames the edited one, as the
// camera dialog stores it.
class ScriptedCameraDialog : public MvCameraDialogLauncher
{
public:
    bool ShowCameraDialog(MvCameraViewport* viewport, MvActor*, const MvCamera* camera, MvName& name) override
    {
        calls.push_back(camera ? std::string("edit ") + camera->GetNameAsCstr() : std::string("create"));
        viewports.push_back(viewport);
        MvCamera result = camera ? *camera : MvCamera();
        name = MvName(camera ? "Renamed" : "Made");
        result.SetName(name);
        return camera ? MvCameraManager::Get().EditCamera(camera->GetName(), result, viewport)
                      : MvCameraManager::Get().AddCamera(result, viewport, true);
    }

    std::vector<std::string> calls;
    std::vector<const void*> viewports;
};

TEST_F(ViewOverlays, EveryViewportsCameraToolbarOpensTheGivenDialogWithItsOwnKey)
{
    MvOgreRenderWindowContainer* primary = widget->GetPrimaryViewport();
    ASSERT_NE(primary, nullptr);
    ScriptedCameraDialog dialog;
    widget->SetCameraDialog(&dialog);
    bool added = false;
    widget->OnAddViewport(nullptr, added);
    ASSERT_TRUE(added);
    MvSettleEvents(10);
    ASSERT_EQ(widget->GetViewports()->GetNumViewports(), 2u);
    MvOgreRenderWindowContainer* floating = widget->GetViewports()->GetViewport(1);

    Press(*primary->GetCameraToolbar(), kMvRenderToolbarCreateCamera);
    Press(*floating->GetCameraToolbar(), kMvRenderToolbarEditCamera);
    MvName applied;
    floating->SelectCameraChoice(MvName("Made"), applied);
    Press(*floating->GetCameraToolbar(), kMvRenderToolbarEditCamera);
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"create", "edit Made"}))
        << "the floating viewport showed \"<Default>\" at first: nothing to edit";
    EXPECT_EQ(dialog.viewports, (std::vector<const void*>{MvCameraViewportKey(primary), MvCameraViewportKey(floating)}));
    // The other viewport showed the renamed camera too and keeps showing it.
    EXPECT_EQ(primary->GetCameraToolbar()->GetModel().GetSelectedText(), "Renamed");
    EXPECT_EQ(floating->GetCameraToolbar()->GetModel().GetSelectedText(), "Renamed");
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_FALSE(Printed("An error occurred"));
}

}  // namespace
