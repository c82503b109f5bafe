// A workspace shown over a viewport with the GL render system: the slider's
// frame and fill around its knob in the frame, gone while H is held, and a
// Ctrl-drag of a corner that resizes the slider and stores the workspace.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <Ogre.h>
#include <OgreOverlayManager.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "OgreSupport/Inc/MvOgreRenderWindow.h"
#include "OgreSupport/Inc/MvOgreWorkspaceOverlayBridge.h"
#include "OgreSupport/Inc/MvOgreWorkspaceOverlays.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "app/MvMessageBox.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "workspace/MvWorkspaceOverlayManager.h"
#include "workspace/tests/WorkspaceTesting.h"

using namespace KelbruEnt::Mien;

namespace {

// Answers the render window's questions with fixed values. RedrawContainer and RenderFrame do
// nothing, so a frame asked of the host draws nothing here; the tests draw through the fixture's
// Frame.
class Host : public MvOgreRenderWindowHost
{
public:
    bool IsWireframeOn() override { return false; }
    bool IsSolidWireframeOn() override { return true; }
    bool AreCameraTransitionsOn() override { return false; }
    void RedrawContainer() override {}
    void RenderFrame() override {}
    void SelectCameraChoice(const MvName&) override {}
    bool GetSceneBackgroundColour(Ogre::ColourValue&) override { return false; }
};

// The overlay manager's view of its surroundings: the session's actor, no animation, time fixed at
// zero and every workspace counted as shown.
class Owner : public MvWorkspaceOverlayOwner
{
public:
    MvActor* GetOverlayActor() override { return actor; }
    MvAnim* GetOverlayAnim() override { return nullptr; }
    MvAnimController* GetOverlayAnimController() override { return nullptr; }
    float GetOverlayTime() override { return 0.0f; }
    void UpdateViewportWorkspacePointers() override {}
    bool IsWorkspaceShown(const MvName&) override { return true; }
    void UpdateFromFaceGraphAndRedraw() override {}

    // Not owned. SetUp fills it from the session after MakeActor, before the manager is given this
    // owner.
    MvActor* actor = nullptr;
};

// Keeps a real frame window, an engine scene and the overlay manager for one test. ShowOneSlider
// builds the workspace and the window, and Frame then turns the current state into pixels and a
// batch count. Both need a display and a GL render system, and without them the test is skipped.
class WorkspaceOverlayGL : public MvTesting::WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        scopedPrompts = std::make_unique<MvScopedPromptToolkit>(&prompts);
        // A skip leaves SetUp at once, but googletest still calls TearDown. That is why TearDown
        // checks frame, engine and scene for null.
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        engine = MvGLOgre::Get();
        if (!engine)
            GTEST_SKIP() << "no GL render system";
        MakeActor();
        owner.actor = session->GetActor();
        scene = engine->CreateSceneManager();
        MvOgreRenderWindow::SetRoot(&engine->GetRoot());
        // The element types have to be known to the engine before the first overlay is built,
        // because it creates elements by type name.
        MvWorkspaceOverlayManager::RegisterElementFactories();
        manager.SetOwner(&owner);
        // From here on the manager hears of added workspaces. It already has its owner and
        // factories, so it can build an overlay straight away.
        MvWorkspaceManager::Get().AddContainer(&manager);
        frame = new wxFrame(nullptr, wxID_ANY, "Viewport", wxPoint(60, 60), wxSize(420, 320));
        frame->Show();
        MvSettleEvents();
    }
    void TearDown() override
    {
        // The render window goes first, while the scene, the bridge and the manager it uses are
        // still there. Destroy only queues a top-level frame, and ProcessPendingEvents then
        // deletes it.
        if (frame)
        {
            frame->DestroyChildren();
            frame->Destroy();
            wxTheApp->ProcessPendingEvents();
        }
        if (engine)
        {
            // Unregistered first, so that no workspace change reaches the manager while its
            // overlays are being torn down. The owner is taken away only after that.
            MvWorkspaceManager::Get().RemoveContainer(&manager);
            manager.TeardownAll();
            manager.SetOwner(nullptr);
        }
        if (engine && scene)
            engine->DestroySceneManager(scene);
        MvOgreRenderWindow::SetRoot(nullptr);
        scopedPrompts.reset();
        WorkspaceFixture::TearDown();
    }

    // One slider on node A, centred, 120 by 60 pixels in a 400 by 300 viewport.
    MvOgreRenderWindow* ShowOneSlider()
    {
        MvWorkspace workspace{MvName("Face")};
        MvWorkspaceElementSlider slider;
        slider.SetXNodeName(MvString("A"));
        // The position is the slider's centre: 0.5 of 400 by 300 is (200,150). Half of 120 by 60
        // to each side puts the edges at x 140 and 260 and y 120 and 180, where the tests count
        // pixels.
        slider.SetPosition(0.5f, 0.5f, kMvNoSnap);
        slider.SetSize(0.3f, 0.2f, kMvNoSnap, kMvNoSnap);
        workspace.AddSlider(slider);
        // The workspace is added before the window exists, so its overlay is there when
        // SelectWorkspace looks for it. The checks here are EXPECT because ASSERT cannot be used
        // in a function that returns a value.
        EXPECT_TRUE(MvWorkspaceManager::Get().AddWorkspace(workspace));
        // A child of the frame, so DestroyChildren in TearDown deletes it; callers must not. The
        // bridge and host are fixture members and outlive it.
        auto* window = new MvOgreRenderWindow(scene, &bridge, nullptr, &host, frame);
        // Sized before the render window is made, since Frame takes the picture's size from that
        // render window and the pixel checks count on 400 by 300.
        window->SetSize(0, 0, 400, 300);
        MvSettleEvents();
        window->EnsureRenderWindow();
        EXPECT_TRUE(window->SelectWorkspace(MvName("Face")));
        window->GetViewport()->setBackgroundColour(Ogre::ColourValue(0.1f, 0.1f, 0.1f));
        return window;
    }

    // The window's frame as the engine draws it, and the same view with its
    // overlay read back through an offscreen target of the window's size
    // (the display's copy of an embedded GL window lags behind).
    wxImage Frame(MvOgreRenderWindow& window, const char* picture)
    {
        MvSettleEvents(3);
        engine->GetRoot().renderOneFrame();
        Ogre::RenderWindow* target = window.GetRenderWindow();
        // Read straight after the window's own frame and before the offscreen pass, so the count
        // belongs to the window alone.
        lastBatches = target->getStatistics().batchCount;
        const int width = static_cast<int>(target->getWidth());
        const int height = static_cast<int>(target->getHeight());
        MvOgreWorkspaceOverlayAccess::Overlay overlay = bridge.FindOverlay(window.GetWorkspaceName());
        // The overlay is shown for the offscreen pass only if the window itself would show it.
        // With H held it stays out of the picture, which is what the hidden check measures.
        if (overlay && !window.IsOverlayHidden())
            bridge.Show(overlay, width, height);
        Ogre::Image read;
        RenderWithOverlays(window.GetCurrentRig()->camera, width, height, read);
        bridge.Hide(overlay);
        wxImage image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const Ogre::ColourValue c = read.getColourAt(x, y, 0);
                // Adding 0.5 rounds to the nearest step, so a channel stored as 26 comes back as
                // 26 even if the product lands just below it.
                image.SetRGB(x, y, static_cast<unsigned char>(c.r * 255.0f + 0.5f),
                             static_cast<unsigned char>(c.g * 255.0f + 0.5f), static_cast<unsigned char>(c.b * 255.0f + 0.5f));
            }
        const std::filesystem::path folder = MV_OVERLAY_PICTURES;
        std::filesystem::create_directories(folder);
        image.SaveFile((folder / (std::string(picture) + ".png")).string(), wxBITMAP_TYPE_PNG);
        return image;
    }

    // As the fixture's offscreen render, with the overlays drawn.
    static void RenderWithOverlays(Ogre::Camera* camera, int width, int height, Ogre::Image& image)
    {
        // The texture has a fixed name, and the engine refuses a second one of that name. It must
        // be removed at the end, as each test that uses Frame calls it more than once.
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            "OverlayPicture", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D,
            static_cast<Ogre::uint>(width), static_cast<Ogre::uint>(height), 0, Ogre::PF_BYTE_RGBA,
            Ogre::TU_RENDERTARGET);
        Ogre::RenderTarget* target = texture->getBuffer()->getRenderTarget();
        // Keeps renderOneFrame from drawing this target too; it is drawn once, by the explicit
        // update below.
        target->setAutoUpdated(false);
        // A new viewport has overlays enabled by default, which is how the shown overlay gets into
        // the picture.
        Ogre::Viewport* viewport = target->addViewport(camera);
        viewport->setBackgroundColour(Ogre::ColourValue(0.1f, 0.1f, 0.1f));
        target->update();
        texture->convertToImage(image);
        target->removeAllViewports();
        Ogre::TextureManager::getSingleton().remove(texture);
    }

    static bool IsBackground(const wxImage& image, int x, int y)
    {
        // The grey 0.1 is 25.5 of 255, stored as about 26. Each channel may lie from 21 to 31, and
        // one channel outside that range makes the pixel count as drawn.
        return std::abs(image.GetRed(x, y) - 26) < 6 && std::abs(image.GetGreen(x, y) - 26) < 6 &&
               std::abs(image.GetBlue(x, y) - 26) < 6;
    }
    // Pixels that are not the background along a row or column span.
    static int CountDrawn(const wxImage& image, int x0, int y0, int x1, int y1)
    {
        // Both ends are included: (150,118) to (250,122) covers 101 by 5 pixels.
        int count = 0;
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                count += IsBackground(image, x, y) ? 0 : 1;
        return count;
    }

    MvGLOgre* engine = nullptr;
    Ogre::SceneManager* scene = nullptr;
    wxFrame* frame = nullptr;
    // Batches of the window's own frame in the last Frame call. The scene holds nothing else that
    // draws, so zero means no overlay.
    size_t lastBatches = 0;
    Host host;
    Owner owner;
    MvWorkspaceOverlayManager manager;
    // Built from a reference to the manager, so it has to be declared after it.
    MvOgreWorkspaceOverlayBridge bridge{manager};
    MvTesting::MvScriptedPromptToolkit prompts;
    std::unique_ptr<MvScopedPromptToolkit> scopedPrompts;
};

TEST_F(WorkspaceOverlayGL, OneSliderDrawsItsFrameAndFillAroundTheKnobAndHHidesThem)
{
    MvOgreRenderWindow* window = ShowOneSlider();
    ASSERT_NE(window->GetRenderWindow(), nullptr);
    const wxImage shown = Frame(*window, "one-slider");
    ASSERT_EQ(shown.GetWidth(), 400);
    EXPECT_GT(lastBatches, 0u) << "the window's own frame drew the overlay";
    // The outline runs along the element's edges: (140,120) to (260,180).
    EXPECT_GT(CountDrawn(shown, 150, 118, 250, 122), 60) << "top edge";
    // A line one pixel wide crosses 41 rows here, so more than 30 asks for a nearly unbroken edge.
    // The two columns to either side allow for rounding.
    EXPECT_GT(CountDrawn(shown, 138, 130, 142, 170), 30) << "left edge";
    // The fill between the zero and value lines, away from the outline.
    EXPECT_GT(CountDrawn(shown, 145, 140, 255, 160), 200) << "fill";
    // Nothing far outside the element.
    EXPECT_EQ(CountDrawn(shown, 10, 10, 100, 100), 0);
    EXPECT_TRUE(window->GetWorkspaceName() == MvName("Face"));

    // Simulated keys go to whatever has the focus, so the window must have it before H is pressed.
    window->SetFocus();
    MvSettleEvents();
    wxUIActionSimulator simulator;
    simulator.KeyDown('H');
    MvSettleEvents(10);
    EXPECT_TRUE(window->IsOverlayHidden());
    const wxImage hidden = Frame(*window, "one-slider-hidden");
    EXPECT_EQ(CountDrawn(hidden, 138, 118, 262, 182), 0) << "H held: the viewport draws without its workspace";
    EXPECT_EQ(lastBatches, 0u) << "the window's own frame drew nothing of the overlay";
    // The simulator presses real keys, so H is released here and does not stay down for later
    // tests.
    simulator.KeyUp('H');
    MvSettleEvents(10);
    EXPECT_FALSE(window->IsOverlayHidden());
}

TEST_F(WorkspaceOverlayGL, CtrlDragOfACornerResizesTheSliderAndStoresTheWorkspace)
{
    MvOgreRenderWindow* window = ShowOneSlider();
    ASSERT_NE(window->GetRenderWindow(), nullptr);
    Frame(*window, "before-resize");
    // Adding the workspace may already have marked the actor. Cleared here, the flag checked at
    // the end can only come from the steps below.
    MvSessionProxy::SetActorModified(false);
    window->SetFocus();
    MvSettleEvents();
    wxUIActionSimulator simulator;
    // Control stays down over the click and the whole drag and is released only after the mouse
    // button.
    simulator.KeyDown(WXK_CONTROL);
    MvSettleEvents(10);
    // Select the slider, then drag its bottom-right corner.
    const wxPoint centre = window->ClientToScreen(wxPoint(200, 150));
    simulator.MouseMove(centre);
    MvSettleEvents(3);
    simulator.MouseClick();
    MvSettleEvents(5);
    Frame(*window, "edit-mode");
    const wxPoint corner = window->ClientToScreen(wxPoint(260, 180));
    simulator.MouseMove(corner);
    MvSettleEvents(3);
    simulator.MouseDown();
    MvSettleEvents(3);
    // The drag is made in two moves, ending 40 right of and 30 below the old corner, at (300,210).
    simulator.MouseMove(corner + wxPoint(20, 15));
    MvSettleEvents(3);
    simulator.MouseMove(corner + wxPoint(40, 30));
    MvSettleEvents(3);
    simulator.MouseUp();
    MvSettleEvents(5);
    simulator.KeyUp(WXK_CONTROL);
    MvSettleEvents(10);

    // Read from the workspace manager rather than the overlay's own copy, so the test fails if the
    // drag is never stored.
    const MvWorkspace& stored = MvWorkspaceManager::Get().FindWorkspace(MvName("Face"));
    ASSERT_EQ(stored.GetNumSliders(), 1u);
    EXPECT_GT(stored.GetSlider(0)->GetSize().x, 0.31f) << "wider than the 0.3 it was";
    EXPECT_GT(stored.GetSlider(0)->GetSize().y, 0.21f);
    bool modified = false;
    ASSERT_TRUE(MvSessionProxy::GetActorModifiedFlag(modified));
    EXPECT_TRUE(modified);
    const wxImage after = Frame(*window, "after-resize");
    EXPECT_GT(CountDrawn(after, 297, 130, 302, 200), 40) << "the right edge moved out to 300";
    EXPECT_EQ(CountDrawn(after, 258, 185, 262, 200), 0) << "no outline left at the old corner";
}

TEST_F(WorkspaceOverlayGL, TheViewsOverlaysCoverTheWorkspacesThereBeforeAndFreeTheirNamesAfter)
{
    // This view's overlays alone.
    MvWorkspaceManager::Get().RemoveContainer(&manager);
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(MvWorkspace(MvName("Early"))));
    int repoints = 0;
    {
        // The inner scope ends the view and its overlays before the checks below, while the
        // counter its callback increments lives on outside.
        MvOgreWorkspaceOverlayView view;
        view.repointViewports = [&] { ++repoints; };
        // Made after Early was added, so it has to pick up existing workspaces as well as later
        // announcements such as Late.
        MvOgreWorkspaceOverlays overlays(view);
        ASSERT_TRUE(overlays.IsActive());
        ASSERT_NE(overlays.GetAccess(), nullptr);
        EXPECT_NE(overlays.GetAccess()->FindOverlay(MvName("Early")), nullptr);
        ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(MvWorkspace(MvName("Late"))));
        EXPECT_NE(overlays.GetAccess()->FindOverlay(MvName("Late")), nullptr);
        EXPECT_NE(Ogre::OverlayManager::getSingleton().getByName("Early"), nullptr);
    }
    // Counted over construction, the add of Late and destruction together.
    EXPECT_EQ(repoints, 2);
    EXPECT_FALSE(Printed("An error occurred"));
    EXPECT_EQ(Ogre::OverlayManager::getSingleton().getByName("Early"), nullptr);
    EXPECT_EQ(Ogre::OverlayManager::getSingleton().getByName("Late"), nullptr);
    // A second view takes the same names again.
    MvOgreWorkspaceOverlays again(MvOgreWorkspaceOverlayView{});
    EXPECT_NE(again.GetAccess()->FindOverlay(MvName("Late")), nullptr);
}

}  // namespace
