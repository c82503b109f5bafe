// The render window on the display with the GL render system: its engine
// names, cameras and viewport, the multisampling retry and the message box
// after two failures, navigation by keys and mouse, Ctrl+R, and a frame
// read back from the embedded window.

#include <gtest/gtest.h>

#include <Ogre.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "OgreSupport/Inc/MvOgreRenderWindow.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "app/MvMessageBox.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "workspace/tests/WorkspaceTesting.h"

using namespace KelbruEnt::Mien;

namespace {

class FakeHost : public MvOgreRenderWindowHost
{
public:
    bool IsWireframeOn() override { return wireframe; }
    bool IsSolidWireframeOn() override { return solid; }
    bool AreCameraTransitionsOn() override { return transitions; }
    void RedrawContainer() override { ++redraws; }
    void RenderFrame() override {}
    void SelectCameraChoice(const MvName& camera) override { chosen.push_back(camera.GetAsCstr()); }
    // Returning false says that no scene colour is known, which makes the window fall back to the
    // palette's base colour; the first test relies on this.
    bool GetSceneBackgroundColour(Ogre::ColourValue&) override { return false; }

    bool wireframe = false;
    bool solid = true;
    bool transitions = false;
    int redraws = 0;
    std::vector<std::string> chosen;
};

class PreviewRenderWindowTest : public MvTesting::WorkspaceFixture
{
protected:
    // Skipping here still leads to TearDown, which is why it tests the frame and the scene for
    // null.
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        // No test ever waits on a box.
        scopedPrompts = std::make_unique<MvScopedPromptToolkit>(&prompts);
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        engine = MvGLOgre::Get();
        if (!engine)
            GTEST_SKIP() << "no GL render system";
        scene = engine->CreateSceneManager();
        // The root is static to the class, so it is set before the first window is made and
        // cleared once the windows are gone.
        MvOgreRenderWindow::SetRoot(&engine->GetRoot());
        frame = new wxFrame(nullptr, wxID_ANY, "Viewport", wxPoint(60, 60), wxSize(420, 320));
        frame->Show();
        MvSettleEvents();
    }
    void TearDown() override
    {
        if (frame) {
            // The windows go while their scene still exists.
            frame->DestroyChildren();
            frame->Destroy();
            wxTheApp->ProcessPendingEvents();
        }
        if (engine && scene)
            engine->DestroySceneManager(scene);
        MvOgreRenderWindow::SetRoot(nullptr);
        scopedPrompts.reset();
        // The console lines are printed only when the test failed, to help explain it.
        for (const MvTesting::MvViewMessage& message : view.messages)
            if (HasFailure())
                std::printf("console: %s\n", message.text.c_str());
        WorkspaceFixture::TearDown();
    }

    MvOgreRenderWindow* MakeWindow()
    {
        // The frame is the window's parent and deletes it with its children, so nothing here frees
        // it.
        auto* window = new MvOgreRenderWindow(scene, nullptr, nullptr, &host, frame);
        window->SetSize(0, 0, 400, 300);
        MvSettleEvents();
        // After this the engine window may still be null when creation failed, so callers check
        // GetRenderWindow before using it.
        window->EnsureRenderWindow();
        return window;
    }

    MvGLOgre* engine = nullptr;
    Ogre::SceneManager* scene = nullptr;
    wxFrame* frame = nullptr;
    FakeHost host;
    MvTesting::MvScriptedPromptToolkit prompts;
    // Declared after prompts, and therefore destroyed before it, because it holds its address.
    std::unique_ptr<MvScopedPromptToolkit> scopedPrompts;
};

TEST_F(PreviewRenderWindowTest, EachWindowHasItsNumberedEngineWindowCamerasAndNodes)
{
    MvOgreRenderWindow* first = MakeWindow();
    ASSERT_NE(first->GetRenderWindow(), nullptr);
    const std::string name = first->GetEngineName();
    // Finding the prefix at position 0 means the name starts with it. The number is cut out of the
    // name further down, so the test stops here if the form is different.
    ASSERT_EQ(name.rfind("OgreRenderWindow", 0), 0u) << name;
    EXPECT_EQ(first->GetRenderWindow()->getName(), name);
    EXPECT_EQ(first->GetDefaultRig()->camera->getName(), name + "_Camera");
    EXPECT_EQ(first->GetTransitionRig()->camera->getName(), name + "_TransitionCamera");
    EXPECT_TRUE(scene->hasSceneNode(name + "_CameraTargetNode"));
    EXPECT_TRUE(scene->hasSceneNode(name + "_CameraNode"));
    EXPECT_TRUE(scene->hasSceneNode(name + "_TransitionCameraTargetNode"));
    EXPECT_TRUE(scene->hasSceneNode(name + "_TransitionCameraNode"));
    EXPECT_EQ(first->GetDefaultRig()->cameraNode->getParent(), first->GetDefaultRig()->targetNode);
    ASSERT_NE(first->GetViewport(), nullptr);
    EXPECT_EQ(first->GetViewport()->getCamera(), first->GetDefaultRig()->camera);
    EXPECT_TRUE(first->IsDefaultCamera());
    EXPECT_STREQ(first->GetCameraName().GetAsCstr(), "<Default>");
    EXPECT_STREQ(first->GetWorkspaceName().GetAsCstr(), "<No Workspace>");
    const wxColour& base = MvPaletteColour(MvPaletteEntry::BaseColour1);
    const Ogre::ColourValue background = first->GetViewport()->getBackgroundColour();
    EXPECT_NEAR(background.r, base.Red() / 255.0f, 1e-4f) << "BaseColour1 before a scene gives a colour";
    EXPECT_NEAR(background.b, base.Blue() / 255.0f, 1e-4f);

    MvOgreRenderWindow* second = MakeWindow();
    ASSERT_NE(second->GetRenderWindow(), nullptr);
    // The prefix is 16 characters long. Other tests may have made windows before, so the number
    // itself is unknown and only the step of one to the next window is checked.
    const unsigned number = std::stoul(name.substr(16));
    EXPECT_EQ(second->GetEngineName(), "OgreRenderWindow" + std::to_string(number + 1));

    second->Destroy();
    MvSettleEvents();
    // The scene lives on after the window, so the node is missing only if the window took it out
    // itself.
    EXPECT_FALSE(scene->hasSceneNode("OgreRenderWindow" + std::to_string(number + 1) + "_CameraNode"))
        << "the window's nodes go with it";
}

TEST_F(PreviewRenderWindowTest, AFailedFirstCreationRetriesWithoutMultisampling)
{
    // Makes the first creation fail and lets the next one through, so the retry has to succeed. It
    // is set before MakeWindow, which does the creating.
    MvOgreRenderWindow::FailNextCreations(1);
    MvOgreRenderWindow* window = MakeWindow();
    EXPECT_NE(window->GetRenderWindow(), nullptr);
    EXPECT_TRUE(Printed("Ogre failed to create render window. Trying again with FSAA=0: "));
    EXPECT_TRUE(Printed("injected creation failure"));
}

TEST_F(PreviewRenderWindowTest, TwoFailedCreationsLeaveAnEmptyViewportAndABox)
{
    // Covers both the first attempt and the retry.
    MvOgreRenderWindow::FailNextCreations(2);
    MvOgreRenderWindow* window = MakeWindow();
    EXPECT_EQ(window->GetRenderWindow(), nullptr);
    EXPECT_TRUE(Printed("Ogre failed to create render window on the second try. Your video card may not be "
                        "supported: "));
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_NE(prompts.calls[0].find("box Error|Ogre failed to create render window on the second try. Your video "
                                    "card may not be supported. Check the Logs tab for details."),
              std::string::npos)
        << prompts.calls[0];
    // Everything that needs the engine window does nothing.
    MvName selected;
    // Selecting a camera still reports success without an engine window.
    EXPECT_TRUE(window->SelectCamera("Close", selected, true));
    window->ResetCamera();
    window->FrameCamera(Ogre::Vector3(1, 2, 3), 2.0f);
    // A size change is one of the events that could start another creation, which would bring up a
    // second box.
    window->SetSize(0, 0, 0, 0);
    MvSettleEvents();
    EXPECT_EQ(prompts.calls.size(), 1u) << "no second attempt on later events";
}

TEST_F(PreviewRenderWindowTest, CtrlRResetsAndAltDragOrbitsTheDefaultCamera)
{
    MvOgreRenderWindow* window = MakeWindow();
    ASSERT_NE(window->GetRenderWindow(), nullptr);
    // With radius 2 the reset distance is 5 * 2 = 10, the z expected after Ctrl+R.
    window->FrameCamera(Ogre::Vector3(0, 1, 0), 2.0f);
    // Simulated keys go to whichever window has the focus, so this has to come before them.
    window->SetFocus();
    MvSettleEvents();
    wxUIActionSimulator simulator;
    simulator.Char('r', wxMOD_CONTROL);
    MvSettleEvents(10);
    EXPECT_TRUE(window->GetDefaultRig()->cameraNode->getPosition().positionEquals(Ogre::Vector3(0, 0, 10)))
        << window->GetDefaultRig()->cameraNode->getPosition();
    EXPECT_EQ(window->GetDefaultRig()->targetNode->getPosition(), Ogre::Vector3(0, 1, 0));

    simulator.KeyDown(WXK_ALT);
    MvSettleEvents(10);
    EXPECT_TRUE(window->IsNavigating()) << "Alt alone navigates the default camera";
    // The simulator works in screen coordinates. Events are settled after each action, so that the
    // press, the move and the release arrive as separate steps.
    const wxPoint start = window->ClientToScreen(wxPoint(200, 150));
    simulator.MouseMove(start);
    MvSettleEvents(5);
    simulator.MouseDown();
    MvSettleEvents(5);
    simulator.MouseMove(start + wxPoint(-100, 0));
    MvSettleEvents(5);
    simulator.MouseUp();
    MvSettleEvents(5);
    simulator.KeyUp(WXK_ALT);
    MvSettleEvents(10);
    EXPECT_FALSE(window->IsNavigating());
    const Ogre::Vector3 position = window->GetDefaultRig()->camera->getDerivedPosition();
    // At -0.3 degrees a pixel, 100 px to the left is 30 degrees, which puts the camera at x = 10 *
    // sin 30 = 5. The limit of 1 leaves room for a drag that is only partly delivered.
    EXPECT_GT(position.x, 1.0f) << "a drag to the left turns the camera round to the right: " << position;
}

TEST_F(PreviewRenderWindowTest, AFrameShowsTheBackgroundInTheEmbeddedWindow)
{
    MvOgreRenderWindow* window = MakeWindow();
    ASSERT_NE(window->GetRenderWindow(), nullptr);
    window->GetViewport()->setBackgroundColour(Ogre::ColourValue(0.2f, 0.4f, 0.6f));
    engine->GetRoot().renderOneFrame();
    EXPECT_FALSE(window->IsRendering()) << "only between its own pre- and post-render";
    Ogre::RenderWindow* target = window->GetRenderWindow();
    ASSERT_EQ(target->getWidth(), 400u);
    ASSERT_EQ(target->getHeight(), 300u);
    // What the display shows of the embedded window, once the toolkit has
    // shown it and the engine drew over it.
    MvSettleEvents(5);
    engine->GetRoot().renderOneFrame();
    const wxImage shown = MvCaptureShownWindow(*window);
    ASSERT_EQ(shown.GetWidth(), 400);
    // 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153.
    EXPECT_NEAR(shown.GetRed(200, 150), 51, 3);
    EXPECT_NEAR(shown.GetGreen(200, 150), 102, 3);
    EXPECT_NEAR(shown.GetBlue(200, 150), 153, 3);
    // An engine window smaller than the wx window would leave this corner unpainted.
    EXPECT_NEAR(shown.GetBlue(2, 297), 153, 3) << "the whole window, to its corner";
    EXPECT_FLOAT_EQ(window->GetDefaultRig()->camera->getAspectRatio(), 400.0f / 300.0f);
}

TEST_F(PreviewRenderWindowTest, LosingTheFocusEndsNavigationAndTheWheelNeedsAlt)
{
    MvOgreRenderWindow* window = MakeWindow();
    ASSERT_NE(window->GetRenderWindow(), nullptr);
    window->FrameCamera(Ogre::Vector3::ZERO, 1.0f);
    window->ResetCamera();
    // Placed below the 400 by 300 render window, it exists to take the focus away.
    auto* other = new wxWindow(frame, wxID_ANY, wxPoint(0, 300), wxSize(50, 10));
    window->SetFocus();
    MvSettleEvents(10);
    wxUIActionSimulator simulator;
    simulator.KeyDown(WXK_ALT);
    MvSettleEvents(10);
    ASSERT_TRUE(window->IsNavigating());
    other->SetFocus();
    MvSettleEvents(10);
    EXPECT_FALSE(window->IsNavigating()) << "the focus went elsewhere";
    // The key is released even though navigation has ended, or Alt would stay down for the input
    // that follows.
    simulator.KeyUp(WXK_ALT);
    MvSettleEvents(10);

    const int before = host.redraws;
    // The wheel event is made by hand and given straight to the window, so it needs neither focus
    // nor pointer. A rotation equal to the delta is one notch.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    window->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(host.redraws, before) << "without Alt the wheel does nothing";
    // Only the event's own flag says that Alt is down; no key was pressed, so navigation has not
    // started.
    wheel.SetAltDown(true);
    window->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_GT(host.redraws, before) << "with Alt it redraws";
    // At radius 1 a notch would move the camera by 0.1, so an unchanged z of 5 shows that the
    // wheel was not applied.
    EXPECT_TRUE(window->GetDefaultRig()->cameraNode->getPosition().positionEquals(Ogre::Vector3(0, 0, 5)))
        << "but moves nothing while not navigating";
}

}  // namespace
