// The render widget on the display with the GL render system and the test
// head: the framed face over the background gradient in the primary
// viewport, floating viewports from "ogre -addviewport" and their closing
// at shut-down. One widget for the program: its client stops the engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <Ogre.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "OgreSupport/Inc/MvOgreRenderWidget.h"
#include "OgreSupport/Inc/MvOgreRenderWindowContainer.h"
#include "OgreSupport/Inc/MvOgreBillboardText.h"
#include "OgreSupport/Inc/MvOgreSkeletonVisualizationManager.h"
#include "OgreSupport/Inc/MvRenderToolbarCommon.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "app/MvMessageBox.h"
#include "console/MvConsole.h"
#include "console/testing/MvCapturingConsoleView.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"
#include "session/testing/MvSessionSingletons.h"
#include "runtime/actor/MvActor.h"
#include "ui/controls/MvChoice.h"
#include "workspace/MvWorkspaceManager.h"
#include "workspace/MvWorkspaceToolbar.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace {

// Drives one live render widget through loading, drawing, adding viewports, choosing workspaces
// and changing settings, and checks both its state and the pixels it shows. The suite set-up
// builds the frame and the widget once and keeps them in function-local statics; without a display
// or GL the widget stays null and SetUp skips each test. Because the widget is shared, tests undo
// viewports, workspaces, labels and settings they changed, while a loaded head stays. The first
// test expects that nothing is loaded yet, so it has to run before the others.
class PreviewRenderWidgetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The SDK and the console come up before the early return below, so the tear-down can
        // close both whether or not a display was found.
        MvSDKStartup(&Log(), 6);
        // The console's lines reach the view only.
        MvConsole::Open(MvString("/nonexistent-console-dir/"), MvString("log"), &Console());
        // The GL engine is asked for only once the toolkit has started. On this return Frame and
        // Widget are still null, which is what SetUp and the tear-down test for.
        if (!MvStartGuiToolkit() || !MvGLOgre::Get())
            return;
        // The scripted prompts are in place before the widget exists, so a message box raised
        // while it is built is recorded and does not wait for a click.
        Prompts() = std::make_unique<MvScopedPromptToolkit>(&Scripted());
        MvOgreRenderEngine::SetupResourceGroups(MvTesting::MvTestAssetFolder().c_str(), {});
        Frame() = new wxFrame(nullptr, wxID_ANY, "Preview", wxPoint(20, 20), wxSize(660, 520));
        Widget() = new MvOgreRenderWidget(Frame(), nullptr);
        Frame()->Show();
        // The reference pictures are compared with captures of this window, so a different client
        // size would make them differ.
        Frame()->SetClientSize(640, 480);
        MvSettleEvents(20);
    }
    static void TearDownTestSuite()
    {
        // The widget goes first, as a child, while the frame is still whole. Destroy on a
        // top-level frame only queues its deletion, and ProcessPendingEvents carries it out here,
        // before the singletons below are taken down.
        if (Frame()) {
            Frame()->DestroyChildren();
            Frame()->Destroy();
            wxTheApp->ProcessPendingEvents();
        }
        // Both pointers are cleared because the windows they named are gone.
        Frame() = nullptr;
        Widget() = nullptr;
        MvWorkspaceManager::Destroy();
        Prompts().reset();
        MvShutdownSessionSingletons();
        MvConsole::Close();
        MvSDKShutdown();
    }
    static MvTesting::MvCaptureListener& Log()
    {
        static MvTesting::MvCaptureListener log;
        return log;
    }
    static MvTesting::MvCapturingConsoleView& Console()
    {
        static MvTesting::MvCapturingConsoleView view;
        return view;
    }
    void SetUp() override
    {
        if (!Widget())
            GTEST_SKIP() << "no display or no GL render system";
    }

    // Returns a reference to the stored pointer, so that the suite set-up and tear-down can assign
    // through the call.
    static wxFrame*& Frame()
    {
        static wxFrame* frame = nullptr;
        return frame;
    }
    static MvOgreRenderWidget*& Widget()
    {
        static MvOgreRenderWidget* widget = nullptr;
        return widget;
    }
    static MvTesting::MvScriptedPromptToolkit& Scripted()
    {
        static MvTesting::MvScriptedPromptToolkit prompts;
        return prompts;
    }
    static std::unique_ptr<MvScopedPromptToolkit>& Prompts()
    {
        static std::unique_ptr<MvScopedPromptToolkit> prompts;
        return prompts;
    }
};

// Loads the head and follows it from the tool bar state through the camera framing to the screen,
// then checks the two tool bars above the picture.
TEST_F(PreviewRenderWidgetTest, TheFramedTestHeadOverTheGradient)
{
    MvOgreRenderWidget& widget = *Widget();
    MvOgreRenderWindowContainer* primary = widget.GetPrimaryViewport();
    ASSERT_NE(primary, nullptr);
    EXPECT_TRUE(primary->IsPrimary());
    ASSERT_NE(primary->GetRenderWindow()->GetRenderWindow(), nullptr);
    EXPECT_EQ(primary->GetCaption(), "Viewport");
    // Holds only while no earlier test has loaded an asset into the shared widget.
    EXPECT_FALSE(widget.GetToolbarViewState().assetLoaded);

    ASSERT_TRUE(widget.LoadRenderAsset(MvString("MvTestHead")));
    EXPECT_TRUE(widget.GetToolbarViewState().assetLoaded);
    // The scale is read after the load because loading sets it to the framing radius; the camera
    // distance below is checked against it, so no head size is written here.
    const float scale = MvOgreRenderWindow::GetNavigationScale();
    EXPECT_GT(scale, 0.0f);
    MvOgreRenderCamera* rig = primary->GetRenderWindow()->GetDefaultRig();
    EXPECT_TRUE(rig->cameraNode->getPosition().positionEquals(Ogre::Vector3(0, 0, 5 * scale), 1e-3f))
        << "framed five radii in front of the head";
    // The widget may have no default light, in which case there is nothing to check.
    if (widget.GetDefaultLight()) {
        EXPECT_EQ(widget.GetDefaultLight()->getParentSceneNode(), rig->cameraNode)
            << "the default light moves with the primary viewport's camera";
    }

    MvSettleEvents(10);
    // The update is called on both sides of an event pass, so the picture captured next follows
    // the paint events that were waiting.
    widget.UpdateFromFaceGraph();
    MvSettleEvents(5);
    widget.UpdateFromFaceGraph();
    const wxImage shown = MvCaptureShownWindow(*primary->GetRenderWindow());
    // The gradient's top is 88/111/133, its bottom 18/18/18.
    EXPECT_NEAR(shown.GetRed(5, 2), 88, 8);
    // Column 5 lies at the left edge, beside the head, and rows 2 and height - 3 are just inside
    // the top and bottom, so these pixels show the background alone.
    EXPECT_NEAR(shown.GetBlue(5, 2), 133, 8);
    EXPECT_NEAR(shown.GetRed(5, shown.GetHeight() - 3), 18, 8);
    const MvScreenshotResult shot =
        MvCompareScreenshot(shown, MV_REFERENCE_FOLDER, "preview-test-head", MV_FAILURE_FOLDER, {16, 0.02});
    EXPECT_TRUE(shot.matches) << shot.message;
    // The strip on top: the workspace tool bar at the left, the camera tool bar at the right.
    const MvOgreViewportLayout& layout = primary->GetLayout();
    EXPECT_EQ(primary->GetWorkspaceToolbar()->GetPosition(), wxPoint(0, 0));
    // GetRight is the last column inside the rectangle, so a bar flush with the right edge ends at
    // the client width minus 1.
    EXPECT_EQ(primary->GetCameraToolbar()->GetRect().GetRight(), primary->GetClientSize().x - 1);
    // The camera bar may touch the workspace bar but not overlap it: it starts at or after the
    // column where the other ends.
    EXPECT_GE(layout.cameraBar.x, layout.workspaceBar.x + layout.workspaceBar.width);
    const MvScreenshotResult strip = MvCompareScreenshot(MvCaptureShownWindow(*primary), MV_REFERENCE_FOLDER,
                                                         "preview-viewport", MV_FAILURE_FOLDER, {16, 0.02});
    EXPECT_TRUE(strip.matches) << strip.message;
}

// The bone labels in the Preview's own starting view of the whole head:
// the head's label (the jaw's, on top of it there, hidden) is at least 12
// pixels high.
TEST_F(PreviewRenderWidgetTest, BoneLabelsAreReadableInThePreviewsStartingView)
{
    MvOgreRenderWidget& widget = *Widget();
    // The head is loaded only if no earlier test did, so this test also works when run alone.
    if (!widget.GetEntity()) {
        ASSERT_TRUE(widget.LoadRenderAsset(MvString("MvTestHead")));
    }
    MvOgreRenderWindowContainer* primary = widget.GetPrimaryViewport();
    ASSERT_NE(primary, nullptr);
    // Puts back the starting view, in case the shared camera has been moved.
    primary->ResetCamera();
    widget.OnToggleBoneLabelDisplay(nullptr, true);
    Ogre::SkeletonInstance* skeleton = widget.GetEntity()->getSkeleton();
    // The jaw's label is hidden after all labels were switched on, since switching them on would
    // show it again.
    MvOgreSkeletonVisualizationManager::getSingleton().HideBoneLabel(skeleton, skeleton->getBone("jaw"));
    // The default camera's own picture, at the viewport's size.
    Ogre::Camera* camera = primary->GetRenderWindow()->GetDefaultRig()->camera;
    // The picture takes the viewport's own size because the label's height is measured in its
    // pixels.
    const wxSize size = primary->GetRenderWindow()->GetClientSize();
    Ogre::Image shown;
    ASSERT_TRUE(MvGLOgre::Get()->RenderToImage(camera, size.GetWidth(), size.GetHeight(), shown));
    // The labels go off before the measuring starts, so a failed assertion below does not leave
    // them on for the next test. The picture already holds them.
    widget.OnToggleBoneLabelDisplay(nullptr, false);

    // The bone's derived position is in the skeleton's space; the full transform of the node
    // carrying the head takes it to the world.
    const Ogre::Vector3 world = widget.GetEntity()->getParentSceneNode()->_getFullTransform() *
                                skeleton->getBone("head")->_getDerivedPosition();
    // Ogre's product of a projection matrix and a point divides by w, so x and y come out between
    // -1 and 1 for a point in view.
    const Ogre::Vector3 clip = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
    const int width = static_cast<int>(shown.getWidth());
    const int height = static_cast<int>(shown.getHeight());
    // Maps -1..1 to pixels, with y turned over because image rows count downwards. In an 800 by
    // 600 picture (0.5, 0.5) becomes column 600 and row 150.
    const int x = static_cast<int>((clip.x + 1) / 2 * width);
    const int y = static_cast<int>((1 - clip.y) / 2 * height);
    int top = -1;
    int bottom = -1;
    // Searches a strip 24 columns wide from 80 rows above the bone to 2 below it. The limits are
    // clamped to the picture: with y at 50 the search starts at row 0, not at -30.
    for (int row = std::max(0, y - 80); row <= std::min(y + 2, height - 1); ++row)
        for (int column = std::max(0, x - 12); column < std::min(x + 12, width); ++column) {
            const Ogre::ColourValue c = shown.getColourAt(column, row, 0);
            // A pixel belongs to the label when green is strong and red and blue are both weak,
            // which leaves out the grey and bluish background.
            if (c.g > 0.6f && c.r < 0.4f && c.b < 0.4f) {
                // Rows are scanned downwards, so top keeps the first match and bottom ends at the
                // last one. Top stays at -1 if nothing matched.
                top = top < 0 ? row : top;
                bottom = row;
            }
        }
    ASSERT_GE(top, 0) << "no label above the head bone at " << x << ", " << y;
    // Both rows count: a label from row 100 to row 111 is 12 pixels high.
    EXPECT_GE(bottom - top + 1, 12);
}

TEST_F(PreviewRenderWidgetTest, AddedViewportsFloatAt640By480AndCloseAtShutDown)
{
    MvOgreRenderWidget& widget = *Widget();
    // Counting from the present number makes the checks on the additions independent of viewports
    // left open before; it is also the index of the first one added.
    const uint32_t before = widget.GetViewports()->GetNumViewports();
    bool added = false;
    widget.OnAddViewport(nullptr, added);
    EXPECT_TRUE(added);
    widget.OnAddViewport(nullptr, added);
    MvSettleEvents(10);
    ASSERT_EQ(widget.GetViewports()->GetNumViewports(), before + 2);
    MvOgreRenderWindowContainer* floating = widget.GetViewports()->GetViewport(before);
    EXPECT_FALSE(floating->IsPrimary());
    wxAuiPaneInfo& pane = widget.GetDockManager().GetPane(floating);
    ASSERT_TRUE(pane.IsOk());
    EXPECT_TRUE(pane.IsFloating());
    EXPECT_EQ(pane.caption.utf8_string(), "Viewport");
    EXPECT_EQ(pane.min_size, wxSize(640, 480));
    EXPECT_EQ(pane.best_size, wxSize(640, 480));
    const wxRect display = wxGetClientDisplayRect();
    // The position is the display's centre less half of 640 and half of 480. On a display of 1920
    // by 1080 at the origin that is (640, 300).
    EXPECT_EQ(pane.floating_pos, wxPoint(static_cast<int>(display.x + display.width * 0.5 - 320.0),
                                         static_cast<int>(display.y + display.height * 0.5 - 240.0)))
        << "centred (without a main window, on the display)";
    // Cameras and scene nodes take their names from the engine name, so two viewports in one scene
    // must not share it.
    EXPECT_NE(floating->GetRenderWindow()->GetEngineName(),
              widget.GetPrimaryViewport()->GetRenderWindow()->GetEngineName());

    widget.OnAppShutdown(nullptr);
    MvSettleEvents(10);
    EXPECT_EQ(widget.GetViewports()->GetNumViewports(), 1u) << "only the primary viewport stays";
    EXPECT_TRUE(widget.GetPrimaryViewport()->IsPrimary());
}

// Walks one workspace through two viewports: the first takes it, the second is refused, and after
// the first lets go the second succeeds. Both the window's state and the text in the choice are
// checked, since a refusal has to reset the two together.
TEST_F(PreviewRenderWidgetTest, AWorkspaceOverlayShowsInOneViewportAtATime)
{
    MvOgreRenderWidget& widget = *Widget();
    MvWorkspace lips("Lips");
    MvWorkspaceElementSlider slider;
    slider.SetXNodeName("jaw_open");
    lips.AddSlider(slider);
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(lips));
    // The workspace choices list the workspaces while an actor is open.
    MvActor face;
    // Reads the text the user would see. An entry must be selected, because a selection of -1
    // would become a huge index in the cast.
    auto chosen = [](MvOgreRenderWindowContainer* viewport) {
        const MvChoice* choice = viewport->GetWorkspaceToolbar()->GetChoice();
        return choice->GetString(static_cast<unsigned>(choice->GetSelection())).utf8_string();
    };
    MvOgreRenderWindowContainer* primary = widget.GetPrimaryViewport();
    // The tool bar is told of the actor directly, since no session opens one here.
    primary->GetWorkspaceToolbar()->OnActorChanged(&face);
    ASSERT_TRUE(primary->SelectWorkspaceChoice(MvName("Lips")));
    EXPECT_EQ(chosen(primary), "Lips");
    EXPECT_EQ(primary->GetCaption(), "w: Lips");
    EXPECT_TRUE(widget.HasViewportWithWorkspace());
    EXPECT_NE(primary->GetRenderWindow()->GetOverlayWorkspace(), nullptr) << "the overlay draws a copy of it";
    EXPECT_EQ(primary->GetWorkspaceToolbar()->GetWorkspace(), primary->GetRenderWindow()->GetOverlayWorkspace())
        << "the tool bar acts on that copy";

    bool added = false;
    widget.OnAddViewport(nullptr, added);
    ASSERT_TRUE(added);
    // Index 1 is the new viewport only if the primary was alone before, so earlier tests must have
    // closed their floating ones.
    MvOgreRenderWindowContainer* second = widget.GetViewports()->GetViewport(1);
    second->GetWorkspaceToolbar()->OnActorChanged(&face);
    // Earlier calls are dropped so that the count of one below covers the refusal alone.
    Scripted().calls.clear();
    EXPECT_FALSE(second->SelectWorkspaceChoice(MvName("Lips")));
    ASSERT_EQ(Scripted().calls.size(), 1u);
    EXPECT_NE(Scripted().calls[0].find("box Error|That workspace overlay is already selected in another viewport.  "
                                       "Workspace overlays can only be seleced in one viewport at a time."),
              std::string::npos)
        << Scripted().calls[0];
    EXPECT_STREQ(second->GetRenderWindow()->GetWorkspaceName().GetAsCstr(), "<No Workspace>");
    EXPECT_EQ(chosen(second), "<No Workspace>") << "the choice is set back";
    EXPECT_EQ(second->GetCaption(), "Viewport");
    EXPECT_FALSE(second->SelectWorkspaceChoice(MvName("Cheeks")));
    EXPECT_EQ(chosen(second), "<No Workspace>") << "an unknown name falls back";

    // The primary viewport lets it go through its choice; the second may take it.
    MvChoice* choice = primary->GetWorkspaceToolbar()->GetChoice();
    choice->SetSelection(choice->FindString("<No Workspace>", true));
    // The handler is called by hand after the selection is set in code, in place of the event a
    // user's choice would send.
    primary->GetWorkspaceToolbar()->OnChoice();
    EXPECT_STREQ(primary->GetRenderWindow()->GetWorkspaceName().GetAsCstr(), "<No Workspace>");
    EXPECT_TRUE(second->SelectWorkspaceChoice(MvName("Lips")));
    // Closes the second viewport, which was also given the address of the local actor, before that
    // actor goes out of scope. The primary stays open, so its tool bar is told separately that
    // there is no actor.
    widget.OnAppShutdown(nullptr);
    MvSettleEvents(10);
    primary->GetWorkspaceToolbar()->OnActorChanged(nullptr);
    MvWorkspaceManager::Get().RemoveWorkspace(MvName("Lips"));
    EXPECT_FALSE(widget.HasViewportWithWorkspace());
}

TEST_F(PreviewRenderWidgetTest, RemovingTheShownWorkspaceLeavesTheViewportWithout)
{
    MvOgreRenderWidget& widget = *Widget();
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(MvWorkspace("Brows")));
    MvActor face;
    MvOgreRenderWindowContainer* primary = widget.GetPrimaryViewport();
    primary->GetWorkspaceToolbar()->OnActorChanged(&face);
    ASSERT_TRUE(primary->SelectWorkspaceChoice(MvName("Brows")));
    ASSERT_NE(primary->GetRenderWindow()->GetOverlayWorkspace(), nullptr);
    // The overlay's copy, which the tool bar acts on, goes before the tool bar hears of the removal.
    ASSERT_TRUE(MvWorkspaceManager::Get().RemoveWorkspace(MvName("Brows")));
    // No events are processed between the removal and these checks, so the window, the tool bar
    // and the caption must all be up to date when RemoveWorkspace returns.
    EXPECT_STREQ(primary->GetRenderWindow()->GetWorkspaceName().GetAsCstr(), "<No Workspace>");
    EXPECT_EQ(primary->GetRenderWindow()->GetOverlayWorkspace(), nullptr);
    EXPECT_EQ(primary->GetWorkspaceToolbar()->GetWorkspace(), nullptr);
    EXPECT_EQ(primary->GetCaption(), "Viewport");
    primary->GetWorkspaceToolbar()->OnActorChanged(nullptr);
}

TEST_F(PreviewRenderWidgetTest, BoneTelemetryShowsTheNamedBonesLabelsWithTheirTransforms)
{
    MvOgreRenderWidget& widget = *Widget();
    if (!widget.GetEntity()) {
        ASSERT_TRUE(widget.LoadRenderAsset(MvString("MvTestHead")));
    }
    Ogre::SkeletonInstance* skeleton = widget.GetEntity()->getSkeleton();
    const MvOgreSkeletonVisualizationManager& labels = MvOgreSkeletonVisualizationManager::getSingleton();
    // Looks the label up afresh at each use, so that no pointer is kept across a toggle.
    auto label = [&](const char* bone) { return labels.FindBoneLabel(skeleton->getBone(bone)); };
    auto names = [](std::initializer_list<const char*> list) {
        MvArray<MvString> array;
        for (const char* name : list)
            array.PushBack(MvString(name));
        return array;
    };
    enum Step { Telemetry, AllLabels };
    struct Row
    {
        Step step;
        bool show;
        // The names stay valid as long as the table, because aggregate initialization extends the
        // life of the arrays behind these lists.
        std::initializer_list<const char*> bones;
        bool jawShown, jawInfo, headShown;
    };
    // The rows are one sequence, and each works on the state the last one left. Telemetry for the
    // jaw alone is switched on and off; then all labels come on, so switching the jaw's telemetry
    // off again leaves its label visible. The last row hides everything for the next test.
    const Row rows[] = {
        // An unknown name is skipped; the others are not touched.
        {Telemetry, true, {"nobone", "jaw"}, true, true, false},
        {Telemetry, false, {"jaw"}, false, false, false},
        {AllLabels, true, {}, true, false, true},
        {Telemetry, true, {"jaw"}, true, true, true},
        // With every label shown only the transform goes.
        {Telemetry, false, {"jaw", "nobone"}, true, false, true},
        {AllLabels, false, {}, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.step == Telemetry ? "telemetry " : "labels ") << row.show);
        if (row.step == Telemetry)
            widget.OnToggleBoneTelemetryDataDisplay(nullptr, row.show, names(row.bones));
        else
            widget.OnToggleBoneLabelDisplay(nullptr, row.show);
        // A label has to exist even while hidden, and the lines below dereference it.
        ASSERT_NE(label("jaw"), nullptr);
        EXPECT_EQ(label("jaw")->label->isVisible(), row.jawShown);
        EXPECT_EQ(label("jaw")->infoShown, row.jawInfo);
        // The caption must hold the position text exactly when the transform is meant to show, so
        // hiding it also has to take the text out.
        EXPECT_EQ(label("jaw")->label->getCaption().find("\nPosition: ") != std::string::npos, row.jawInfo)
            << label("jaw")->label->getCaption();
        EXPECT_EQ(label("head")->label->isVisible(), row.headShown);
        EXPECT_FALSE(label("head")->infoShown);
        EXPECT_EQ(widget.AreBoneLabelsShown(), row.headShown) << "only the whole skeleton's labels count";
    }
}

TEST_F(PreviewRenderWidgetTest, TheScenesBackgroundColourShowsWhereTheGradientIsOff)
{
    MvOgreRenderWidget& widget = *Widget();
    // Loads the head without asking whether one is there, so the background colour comes from a
    // fresh load.
    ASSERT_TRUE(widget.LoadRenderAsset(MvString("MvTestHead")));
    // The head's scene file gives 0.22, 0.26, 0.32.
    const Ogre::ColourValue scene(0.22f, 0.26f, 0.32f, 1.0f);
    Ogre::ColourValue kept;
    ASSERT_TRUE(widget.GetSceneBackground(kept));
    EXPECT_EQ(kept, scene);
    MvOgreRenderWindow* primary = widget.GetPrimaryViewport()->GetRenderWindow();
    EXPECT_EQ(primary->GetViewport()->getBackgroundColour(), scene);

    MvRendererSettings settings;
    widget.OnGetRendererSettings(nullptr, settings);
    // A copy of the settings taken before the change, given back at the end because the widget is
    // shared.
    const MvRendererSettings before = settings;
    settings.useBackgroundGradient = false;
    widget.OnRendererSettingsChanged(nullptr, settings);
    MvSettleEvents(10);
    widget.UpdateFromFaceGraph();
    MvSettleEvents(5);
    widget.UpdateFromFaceGraph();
    // What the engine drew, read back: another GL window of this process may
    // have kept the screen from showing the latest frame.
    Ogre::RenderWindow* engineWindow = primary->GetRenderWindow();
    ASSERT_NE(engineWindow, nullptr);
    // The image is sized like the engine window, so the copy below fills it one pixel for one.
    Ogre::Image frame(Ogre::PF_BYTE_RGB, engineWindow->getWidth(), engineWindow->getHeight());
    engineWindow->copyContentsToMemory(Ogre::Box(0, 0, frame.getWidth(), frame.getHeight()), frame.getPixelBox(),
                                       Ogre::RenderTarget::FB_AUTO);
    std::filesystem::create_directories(MV_PREVIEW_PICTURES);
    frame.save(std::string(MV_PREVIEW_PICTURES) + "/preview-scene-background.png");
    // With the gradient on, these two rows would differ, about 88 against 18 in red. Both matching
    // one flat colour shows that it is off.
    for (const uint32_t y : {2u, frame.getHeight() - 3}) {
        SCOPED_TRACE(testing::Message() << "row " << y);
        const Ogre::ColourValue pixel = frame.getColourAt(5, y, 0);
        EXPECT_NEAR(pixel.r, scene.r, 0.02f);
        EXPECT_NEAR(pixel.g, scene.g, 0.02f);
        EXPECT_NEAR(pixel.b, scene.b, 0.02f);
    }
    widget.OnRendererSettingsChanged(nullptr, before);
}

TEST_F(PreviewRenderWidgetTest, WithoutAPrimaryViewportTheLoadSaysSoAndGoesOn)
{
    MvOgreRenderWidget& widget = *Widget();
    if (!widget.GetEntity()) {
        ASSERT_TRUE(widget.LoadRenderAsset(MvString("MvTestHead")));
    }
    MvOgreRenderWindowContainer* primary = widget.GetPrimaryViewport();
    // Taking the primary out leaves no viewport only if it is the single one, which the message
    // below depends on.
    ASSERT_EQ(widget.GetViewports()->GetNumViewports(), 1u);
    widget.GetViewports()->RemoveViewport(primary);
    // Cleared after the removal and just before the call, so the lines searched come from the load
    // step or from putting the viewport back.
    Console().messages.clear();
    widget._postLoadRenderAsset();
    // The viewport goes back before anything is checked, so a failed expectation still leaves the
    // widget whole for later tests.
    widget.GetViewports()->AddViewport(primary);
    const std::vector<std::string> lines = Console().Texts();
    // The search compares whole console lines, so the message must match to the letter.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Could not find primary viewport in MvOgreRenderWidget::_postLoadRenderAsset()!"),
              lines.end())
        << testing::PrintToString(lines);
    // The hint being off is taken as the sign that the load passed the missing viewport and did
    // not return early.
    EXPECT_FALSE(MvOgreRenderWindow::IsDragAndDropHintShown()) << "the load went on to its end";
}

}  // namespace
