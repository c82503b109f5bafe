// The Preview tab's plain parts: the 3D tool bar's lines and states, the
// renderer options, the viewport's layout and caption, its drop target,
// and the background gradient's corner colours.

#include <string>
#include <vector>

#include <Ogre.h>

#include "OgreSupport/Inc/MvDefaultRendererSettings.h"
#include "OgreSupport/Inc/MvOgreDropTargetModel.h"
#include "OgreSupport/Inc/MvOgreGradientColoredRectangle2D.h"
#include "OgreSupport/Inc/MvOgreOptionsModel.h"
#include "OgreSupport/Inc/MvOgreToolbarModel.h"
#include "OgreSupport/Inc/MvOgreDefaultLightChain.h"
#include "OgreSupport/Inc/MvOgreViewportLayout.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "workspace/tests/WorkspaceTesting.h"

using namespace KelbruEnt::Mien;

namespace {

// Each toggle id is pressed and then released, and the engine's whole record is compared at the
// end. A missing, doubled or reordered line therefore fails as surely as a wrong one.
TEST(PreviewToolbarTests, EachToggleSendsItsPairOfOgreLines)
{
    struct Row
    {
        int32_t id;
        const char* pressed;
        const char* released;
    };
    const Row rows[] = {
        {6237, "ogre -showskeleton", "ogre -hideskeleton"},
        {6238, "ogre -showbonelabels", "ogre -hidebonelabels"},
        {6239, "ogre -showboneweights", "ogre -hideboneweights"},
        {6240, "ogre -shownormals", "ogre -hidenormals"},
        {6241, "ogre -enablewireframe", "ogre -disablewireframe"},
        {6242, "ogre -showboundingbox", "ogre -hideboundingbox"},
        {6243, "ogre -enabledefaultlighting", "ogre -disabledefaultlighting"},
    };
    MvRecordingCommandEngine engine;
    MvOgreToolbarModel model(&engine);
    std::vector<std::string> expected;
    for (const Row& row : rows) {
        model.OnToggle(row.id, true);
        model.OnToggle(row.id, false);
        expected.push_back(row.pressed);
        expected.push_back(row.released);
    }
    // Neither id has a pair of lines: the first belongs to the options button, and 6300 is outside
    // the strip's range of 6237 to 6244.
    model.OnToggle(kMvOgreToolbarOptions, true);
    model.OnToggle(6300, true);
    EXPECT_EQ(engine.lines, expected) << "the options button and other ids send nothing";
}

TEST(PreviewToolbarTests, TheStripsButtonsInOrderWithTheirLabelsAndIcons)
{
    const MvOgreToolbarButton* buttons = MvOgreToolbarModel::Buttons();
    const char* labels[] = {"SK", "BL", "BW", "NO", "WF", "BB", "DL", "OP"};
    for (int i = 0; i < kMvOgreToolbarButtonCount; ++i) {
        // Ids run without gaps in strip order, so a button's index is its id minus 6237. Other
        // tests here count on that.
        EXPECT_EQ(buttons[i].id, 6237 + i);
        EXPECT_STREQ(buttons[i].label, labels[i]);
        // The last button opens the options and keeps no pressed state, so only the first seven
        // are toggles.
        EXPECT_EQ(buttons[i].toggle, i < 7);
    }
    EXPECT_STREQ(buttons[1].icon, "tag_purple");
    EXPECT_STREQ(buttons[7].icon, "gear");
    EXPECT_STREQ(buttons[7].toolTip, "Display options");
}

TEST(PreviewToolbarTests, EverythingIsGreyedWithoutAnAssetAndTogglesFollowTheView)
{
    // Three switches are on but no asset is loaded. The missing asset has to win, so that no
    // button looks pressed while it is greyed.
    MvOgreToolbarViewState view;
    view.skeleton = view.wireframe = view.defaultLighting = true;
    for (int id = 6237; id <= 6244; ++id) {
        const MvOgreToolbarButtonState state = MvOgreToolbarModel::StateFor(id, view);
        EXPECT_FALSE(state.enabled) << id;
        EXPECT_FALSE(state.pressed) << id;
    }
    view.assetLoaded = true;
    // Indexed by id minus 6237: the skeleton is entry 0, the wireframe entry 4 and the default
    // lighting entry 6. The final entry is the options button, which is enabled but never pressed.
    const bool pressed[] = {true, false, false, false, true, false, true, false};
    for (int id = 6237; id <= 6244; ++id) {
        const MvOgreToolbarButtonState state = MvOgreToolbarModel::StateFor(id, view);
        EXPECT_TRUE(state.enabled) << id;
        EXPECT_EQ(state.pressed, pressed[id - 6237]) << id;
    }
}

TEST(PreviewOptionsTests, TheDefaultsAreTheBlueGreyToNearBlackGradientWithEverySwitchOn)
{
    const MvRendererSettings& defaults = MvDefaultRendererSettings();
    EXPECT_EQ(defaults.topLeft, MvRgbaColour(88, 111, 133));
    EXPECT_EQ(defaults.topRight, MvRgbaColour(88, 111, 133));
    EXPECT_EQ(defaults.bottomRight, MvRgbaColour(18, 18, 18));
    EXPECT_EQ(defaults.bottomLeft, MvRgbaColour(18, 18, 18));
    EXPECT_TRUE(defaults.useSolidWireframe && defaults.useBackgroundGradient && defaults.animateCameraTransitions);
    EXPECT_EQ(kMvInitialSceneBackgroundColour, MvRgbaColour(0, 0, 0, 255));

    MvOgreOptionsModel model;
    // Corner indices run clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3
    // bottom left. The two top corners share one colour and the two bottom ones another, which
    // makes the gradient vertical.
    EXPECT_EQ(model.GetColourForIndex(0), MvRgbaColour(88, 111, 133));
    EXPECT_EQ(model.GetColourForIndex(1), MvRgbaColour(88, 111, 133));
    EXPECT_EQ(model.GetColourForIndex(2), MvRgbaColour(18, 18, 18));
    EXPECT_EQ(model.GetColourForIndex(3), MvRgbaColour(18, 18, 18));
    // A model that has just been created has nothing to send.
    EXPECT_FALSE(model.IsApplyEnabled());
}

TEST(PreviewOptionsTests, CornersOutsideZeroToThreeReadRedAndWriteNothing)
{
    MvOgreOptionsModel model;
    // Pure red is the answer for an index on either side of the valid range, in place of a read
    // outside the corners.
    EXPECT_EQ(model.GetColourForIndex(-1), MvRgbaColour(255, 0, 0));
    EXPECT_EQ(model.GetColourForIndex(4), MvRgbaColour(255, 0, 0));
    // This write has to vanish without touching a neighbour, which the untouched corners below
    // confirm. The next write, to a valid index, shows that writing works at all.
    model.SetColourForIndex(4, MvRgbaColour(1, 2, 3));
    model.SetColourForIndex(2, MvRgbaColour(4, 5, 6));
    const MvRendererSettings settings = model.ToSettings();
    EXPECT_EQ(settings.bottomRight, MvRgbaColour(4, 5, 6)) << "index 2 is the bottom-right corner";
    EXPECT_EQ(settings.topLeft, MvRgbaColour(88, 111, 133));
    EXPECT_EQ(settings.bottomLeft, MvRgbaColour(18, 18, 18));
    EXPECT_STREQ(MvOgreOptionsModel::kCornerNames[2], "Bottom Right");
}

TEST(PreviewOptionsTests, ApplySendsAndGreysItselfAndCancelledColoursStillEnableIt)
{
    std::vector<MvRendererSettings> sent;
    // The callback is the model's only way out, so counting its calls shows exactly when settings
    // are sent.
    MvOgreOptionsModel model([&](const MvRendererSettings& settings) { sent.push_back(settings); });
    // The colours come in the order of the corner indices, and each is different so that swapped
    // corners would show. The first flag is the solid wireframe and the last the animated camera
    // transitions.
    MvRendererSettings current(MvRgbaColour(1, 1, 1), MvRgbaColour(2, 2, 2), MvRgbaColour(3, 3, 3),
                               MvRgbaColour(4, 4, 4), false, true, false);
    model.Load(current);
    EXPECT_EQ(model.GetColourForIndex(3), MvRgbaColour(4, 4, 4));
    EXPECT_FALSE(model.useSolidWireframe);

    // The second argument says whether the chooser was confirmed. With false the colour is dropped
    // and corner 0 keeps (1, 1, 1).
    model.OnColourChosen(0, false, MvRgbaColour(9, 9, 9));
    EXPECT_TRUE(model.IsApplyEnabled()) << "a cancelled chooser still enables Apply";
    EXPECT_EQ(model.GetColourForIndex(0), MvRgbaColour(1, 1, 1));
    model.OnColourChosen(0, true, MvRgbaColour(9, 9, 9));
    model.OnApply();
    EXPECT_FALSE(model.IsApplyEnabled());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].topLeft, MvRgbaColour(9, 9, 9));
    EXPECT_FALSE(sent[0].animateCameraTransitions);

    model.OnCheckBox();
    EXPECT_TRUE(model.IsApplyEnabled());
    // Restoring changes only the model. Its values reach the callback with OnOk below, where the
    // top left corner is the default again and no longer (9, 9, 9).
    model.OnRestoreDefaults();
    EXPECT_EQ(sent.size(), 1u) << "restoring sends nothing until Apply or OK";
    EXPECT_TRUE(model.animateCameraTransitions);
    model.OnOk();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].topLeft, MvRgbaColour(88, 111, 133));
}

TEST(PreviewLayoutTests, TheTopStripTheSideStripAndTheRenderWindow)
{
    struct Row
    {
        MvRect client;
        bool shown;
        MvRect toolbar, side, render;
    };
    // Both strips are 27 thick. For the client {10, 5, 100, 50} the side strip starts at x = 10 +
    // 100 - 27 = 83 and y = 5 + 27 = 32 and is 50 - 27 = 23 high, which leaves the render window
    // 100 - 27 = 73 wide. A hidden side strip still gets its rectangle, but the render window then
    // takes the full width. An empty client keeps the strips' thickness, while the remaining sizes
    // stop at 0 and do not become -27.
    const Row rows[] = {
        {{0, 0, 640, 480}, false, {0, 0, 640, 27}, {613, 27, 27, 453}, {0, 27, 640, 453}},
        {{0, 0, 640, 480}, true, {0, 0, 640, 27}, {613, 27, 27, 453}, {0, 27, 613, 453}},
        {{10, 5, 100, 50}, true, {10, 5, 100, 27}, {83, 32, 27, 23}, {10, 32, 73, 23}},
        {{0, 0, 0, 0}, true, {0, 0, 0, 27}, {-27, 27, 27, 0}, {0, 27, 0, 0}},
    };
    for (const Row& row : rows) {
        const MvOgreViewportLayout layout = MvOgreViewportLayout::For(row.client, row.shown);
        SCOPED_TRACE(testing::Message() << row.client.width << "x" << row.client.height << " shown " << row.shown);
        auto same = [](const MvRect& a, const MvRect& b) {
            return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
        };
        EXPECT_TRUE(same(layout.toolbar, row.toolbar));
        EXPECT_TRUE(same(layout.sideStrip, row.side)) << layout.sideStrip.x << "," << layout.sideStrip.y;
        EXPECT_TRUE(same(layout.renderWindow, row.render)) << layout.renderWindow.width;
    }
}

// The chain is light, primary viewport, render window, camera, camera node. Each link is reached
// through the ones before it, so only the first gap is worth reporting.
TEST(PreviewDefaultLightTests, TheFirstMissingLinkToThePrimaryCameraIsNamed)
{
    const char* const light = "_defaultLight is null in MvOgreRenderWidget::_postLoadRenderAsset()!";
    const char* const primary = "Could not find primary viewport in MvOgreRenderWidget::_postLoadRenderAsset()!";
    const char* const window =
        "Could not get primary viewport's render window in MvOgreRenderWidget::_postLoadRenderAsset()!";
    const char* const camera = "Could not get default camera in primary viewport's render window in "
                               "MvOgreRenderWidget::_postLoadRenderAsset()!";
    const char* const node = "Could not get default camera's node in primary viewport's render window in "
                             "MvOgreRenderWidget::_postLoadRenderAsset()!";
    struct Row
    {
        MvOgreDefaultLightChain chain;
        const char* error;
    };
    // Several rows also break links after the first gap. They would name the wrong link if the
    // checks ran in another order.
    const Row rows[] = {
        {{true, true, true, true, true}, nullptr},
        {{false, true, true, true, true}, light},
        {{false, false, false, false, false}, light},
        {{true, false, true, true, true}, primary},
        {{true, false, false, false, false}, primary},
        {{true, true, false, true, true}, window},
        {{true, true, true, false, true}, camera},
        {{true, true, true, false, false}, camera},
        {{true, true, true, true, false}, node},
    };
    for (const Row& row : rows) {
        const MvOgreDefaultLightChain& c = row.chain;
        SCOPED_TRACE(testing::Message() << c.light << c.primaryViewport << c.renderWindow << c.camera << c.cameraNode);
        const char* error = MvOgreDefaultLightChainError(c);
        // EXPECT_STREQ accepts two null pointers as equal and a null against a text as different,
        // so the complete chain needs no branch of its own.
        EXPECT_STREQ(error, row.error);
    }
}

TEST(PreviewLayoutTests, TheWorkspaceBarLeftAndTheCameraBarRightOfTheTopStrip)
{
    struct Row
    {
        MvRect client;
        int32_t workspaceWidth, cameraWidth;
        MvRect workspace, camera;
    };
    // The camera bar is aligned to the right edge: 640 - 190 = 450, or 460 when the client starts
    // at x = 10. In a client 300 wide that would be 110, inside the workspace bar, so it moves to
    // 230 and runs past the client's edge, because bars are not shrunk. A negative width counts as
    // 0.
    const Row rows[] = {
        {{0, 0, 640, 480}, 230, 190, {0, 0, 230, 27}, {450, 0, 190, 27}},
        {{10, 5, 640, 480}, 230, 190, {10, 5, 230, 27}, {460, 5, 190, 27}},
        // Too narrow for both: the camera bar starts where the workspace bar ends.
        {{0, 0, 300, 200}, 230, 190, {0, 0, 230, 27}, {230, 0, 190, 27}},
        {{0, 0, 0, 0}, 230, 190, {0, 0, 230, 27}, {230, 0, 190, 27}},
        {{0, 0, 640, 480}, -5, 190, {0, 0, 0, 27}, {450, 0, 190, 27}},
    };
    for (const Row& row : rows) {
        const MvOgreViewportLayout layout =
            MvOgreViewportLayout::For(row.client, false, row.workspaceWidth, row.cameraWidth);
        SCOPED_TRACE(testing::Message() << row.client.x << "," << row.client.width << " bars " << row.workspaceWidth
                                        << "," << row.cameraWidth);
        auto same = [](const MvRect& a, const MvRect& b) {
            return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
        };
        EXPECT_TRUE(same(layout.workspaceBar, row.workspace))
            << layout.workspaceBar.x << "," << layout.workspaceBar.width;
        EXPECT_TRUE(same(layout.cameraBar, row.camera)) << layout.cameraBar.x << "," << layout.cameraBar.width;
    }
}

TEST(PreviewLayoutTests, TheCaptionNamesTheWorkspaceThenTheCamera)
{
    // The two placeholder names stand for "nothing chosen" and drop their part of the caption, and
    // with both dropped a plain word is left. The automatic workspace is not such a placeholder
    // and is shown by its name.
    EXPECT_EQ(MvOgreViewportCaption("<No Workspace>", "<Default>"), "Viewport");
    EXPECT_EQ(MvOgreViewportCaption("Lips", "Close"), "w: Lips c: Close");
    EXPECT_EQ(MvOgreViewportCaption("Lips", "<Default>"), "w: Lips");
    EXPECT_EQ(MvOgreViewportCaption("<No Workspace>", "Close"), "c: Close");
    EXPECT_EQ(MvOgreViewportCaption("<AutoWorkspace>", "<Default>"), "w: <AutoWorkspace>");
}

// Every hook appends a line to one list, so the tests check the order of calls across hooks as
// well as their arguments.
class PreviewDropTargetTest : public MvTesting::WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        MvOgreDropTargetHooks hooks;
        hooks.beginPreview = [this](float u, float v, const std::string& text) {
            calls.push_back("begin " + Pair(u, v) + " '" + text + "'");
        };
        hooks.movePreview = [this](float u, float v) { calls.push_back("move " + Pair(u, v)); };
        hooks.commit = [this](float u, float v, const std::string& text) {
            calls.push_back("commit " + Pair(u, v) + " " + text);
        };
        hooks.cancelPreview = [this] { calls.push_back("cancel"); };
        hooks.filesDropped = [this](const std::vector<std::string>& files) {
            calls.push_back("files " + std::to_string(files.size()));
        };
        hooks.refresh = [this] { calls.push_back("refresh"); };
        target = std::make_unique<MvOgreDropTargetModel>(hooks);
        // Positions are fractions of this rectangle: the point (50, 52) gives u = 50 / 200 = 0.25
        // and v = (52 - 27) / 100 = 0.25.
        target->SetRect({0, 27, 200, 100});
    }
    static std::string Pair(float u, float v)
    {
        char text[64];
        // Two fixed decimals keep rounding noise out of the compared texts.
        std::snprintf(text, sizeof text, "%.2f,%.2f", u, v);
        return text;
    }

    std::unique_ptr<MvOgreDropTargetModel> target;
    std::vector<std::string> calls;
};

TEST_F(PreviewDropTargetTest, ADragPreviewsInsideAndCancelsOutside)
{
    // The first move inside begins the preview, with an empty text because the dragged data is not
    // passed until the drop. Later moves only shift it.
    EXPECT_EQ(target->OnDragOver(50, 52), MvOgreDragAnswer::Move);
    EXPECT_EQ(target->OnDragOver(100, 77), MvOgreDragAnswer::Move);
    EXPECT_FLOAT_EQ(target->GetLastU(), 0.5f);
    EXPECT_EQ(target->OnDragOver(100, 10), MvOgreDragAnswer::None) << "over the tool strip";
    // The drag was already cancelled by the move before, so this one adds no call to the list.
    EXPECT_EQ(target->OnDragOver(100, 5), MvOgreDragAnswer::None);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin 0.25,0.25 ''", "move 0.50,0.50", "cancel", "refresh"}));
    EXPECT_FALSE(target->IsDragging());
    // Leaving resets the last position, so a stale one cannot be taken for the start of the next
    // drag.
    EXPECT_EQ(target->GetLastU(), MvOgreDropTargetModel::kUnset);
}

TEST_F(PreviewDropTargetTest, TextCommitsFilesGoToTheStudioAsACopyAndOtherFormatsAreReported)
{
    target->OnDragOver(50, 52);
    // Dropped text turns the running preview into a commit at the drop position.
    EXPECT_EQ(target->OnData(50, 52, MvOgreDropFormat::Text, "jaw", {}), MvOgreDragAnswer::Move);
    EXPECT_EQ(target->OnData(50, 52, MvOgreDropFormat::Files, "", {"/tmp/a.wav", "/tmp/b.wav"}),
              MvOgreDragAnswer::Copy)
        << "a move would let the file manager delete the dropped files";
    EXPECT_EQ(target->OnData(50, 52, MvOgreDropFormat::Other, "", {}), MvOgreDragAnswer::Move);
    EXPECT_TRUE(Printed("Unknown data format in MvOgreRenderWindowContainerDropTarget::OnData()!"));
    // x = 300 is beyond the right edge at 200. The drop is refused, and the list holds only the
    // one commit from before.
    EXPECT_EQ(target->OnData(300, 52, MvOgreDropFormat::Text, "jaw", {}), MvOgreDragAnswer::None);
    // The cancel comes ahead of the files line, so no preview is left standing when the files are
    // handed over.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin 0.25,0.25 ''", "commit 0.25,0.25 jaw", "refresh", "cancel",
                                               "files 2", "refresh", "refresh"}));
    EXPECT_FALSE(target->IsDragging());
}

TEST_F(PreviewDropTargetTest, ALoneDroppedScriptIsLoggedBeforeTheStudioRunsIt)
{
    // The extension is matched without regard to case, as the capital letters here show.
    target->OnData(10, 30, MvOgreDropFormat::Files, "", {"/home/anim/Setup.MVL"});
    EXPECT_TRUE(Printed("Running the script dropped on the viewport: /home/anim/Setup.MVL"));
    EXPECT_TRUE(MvOgreDropTargetModel::IsScript("a/b.py"));
    // Only the end of the path counts: a folder name that looks like a script does not make the
    // file one.
    EXPECT_FALSE(MvOgreDropTargetModel::IsScript("a.py/b"));
    EXPECT_FALSE(MvOgreDropTargetModel::IsScript("voice.wav"));
}

TEST_F(PreviewDropTargetTest, LeavingCancelsADragAndZeroSizedRectanglesTakeNothing)
{
    target->OnDragOver(50, 52);
    target->OnLeave();
    // Without a drag there is nothing to cancel, so a repeated leave only refreshes.
    target->OnLeave();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin 0.25,0.25 ''", "cancel", "refresh", "refresh"}));
    // Dividing by this width or height to get a fraction would divide by zero. Even the
    // rectangle's own corner therefore counts as outside, and no hook is called.
    target->SetRect({0, 27, 0, 0});
    calls.clear();
    EXPECT_EQ(target->OnDragOver(0, 27), MvOgreDragAnswer::None);
    EXPECT_TRUE(calls.empty());
}

TEST(PreviewGradientTests, CornerColoursAreWrittenTopLeftBottomLeftTopRightBottomRightOnSourceTwo)
{
    // The rectangle creates its vertex buffers through Ogre's buffer manager, so the engine has to
    // exist before it and, being declared first, is destroyed after it.
    MvHeadlessOgre engine;
    MvOgreGradientColoredRectangle2D rectangle;
    EXPECT_EQ(rectangle.GetColourSource(), 2);
    Ogre::RenderOperation op;
    rectangle.getRenderOperation(op);
    const Ogre::VertexElement* colour = op.vertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_DIFFUSE);
    ASSERT_NE(colour, nullptr);
    // The colours lie alone in their own buffer, at offset 0 of source 2, so they can be rewritten
    // without touching the positions.
    EXPECT_EQ(colour->getSource(), 2);
    EXPECT_EQ(colour->getOffset(), 0u);
    EXPECT_EQ(op.vertexData->vertexCount, 4u);

    // Four different colours reveal any swap, and the half transparent one shows that alpha is
    // written too.
    const Ogre::ColourValue corners[4] = {Ogre::ColourValue(1, 0, 0, 1), Ogre::ColourValue(0, 1, 0, 1),
                                          Ogre::ColourValue(0, 0, 1, 1), Ogre::ColourValue(1, 1, 1, 0.5f)};
    rectangle.SetColours(corners[0], corners[1], corners[2], corners[3]);
    Ogre::HardwareVertexBufferSharedPtr buffer = op.vertexData->vertexBufferBinding->getBuffer(2);
    // Each vertex holds one packed 32 bit colour, so four of them fill the buffer.
    uint32_t written[4] = {};
    buffer->readData(0, sizeof written, written);
    // The order of the channels in a packed colour depends on the render system, so the expected
    // values go through Ogre's own conversion and are not written out as constants.
    const Ogre::VertexElementType type = Ogre::VertexElement::getBestColourVertexElementType();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(written[i], Ogre::VertexElement::convertColourValue(corners[i], type)) << "vertex " << i;

    // With texture coordinates the colours have to move to another source, since two elements of
    // different buffers cannot share one binding.
    MvOgreGradientColoredRectangle2D textured(true);
    EXPECT_NE(textured.GetColourSource(), 2) << "texture coordinates keep their own source";
}

}  // namespace
