/*
 * Drives a command line widget through its mediator and checks what state the widget keeps and
 * which client hooks it calls, with the render engine switched off. A recording subclass turns
 * each overridden hook into a string, so a test sends mediator events and then compares one
 * ordered list. The engine switch is static state, so it is turned off before a widget exists and
 * reset after the test. Smaller tests cover wxWidgets class information and a container flag, and
 * the last one counts load notifications that travel through a session.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OgreSupport/Inc/MvOgreCommandLineWidget.h"
#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "OgreSupport/Inc/MvRenderWidget.h"
#include "OgreSupport/Inc/MvRenderWindowContainerBase.h"
#include "runtime/actor/MvActor.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

using namespace KelbruEnt::Mien;

namespace {

// Records what reaches the client part; the engine stays off.
class RecordingWidget : public MvOgreCommandLineWidget
{
public:
    using MvOgreCommandLineWidget::MvOgreCommandLineWidget;
    using MvOgreCommandLineWidget::OnActorChanged;
    using MvOgreCommandLineWidget::OnRenderAssetNameChanged;
    using MvOgreCommandLineWidget::OnSaveActor;
    using MvOgreCommandLineWidget::OnTimeChanged;
    using MvOgreCommandLineWidget::OnToggleBoneWeights;
    using MvOgreCommandLineWidget::OnToggleBoundingBox;
    using MvOgreCommandLineWidget::OnToggleNormals;
    using MvOgreCommandLineWidget::OnToggleSkeleton;

    // An override hides the base's other overloads of the same name; the using declarations above
    // keep those visible and make them public.
    void OnSaveActor(const MvString& previous, const MvString& path) override
    {
        calls.push_back(std::string("save ") + previous.GetData() + " -> " + path.GetData());
    }
    void OnRenderAssetNameChanged(const MvString& path) override
    {
        calls.push_back(std::string("rename ") + path.GetData());
    }
    void OnActorChanged(MvActor* actor) override
    {
        // Compares with GetActor() at the moment of the call, so the entry records whether the
        // widget had already stored the pointer. For a null actor "stored" means that GetActor()
        // already returned null.
        calls.push_back(std::string("actor ") + (actor == GetActor() ? "stored" : "not stored"));
    }
    // std::to_string writes six decimals, so 2.0f is logged as "time 2.000000".
    void OnTimeChanged(float time) override { calls.push_back("time " + std::to_string(time)); }
    // The toggles log only which hook ran; the flag's value is dropped.
    void OnToggleSkeleton(bool) override { calls.push_back("skeleton"); }
    void OnToggleBoneWeights(bool) override { calls.push_back("weights"); }
    void OnToggleNormals(bool) override { calls.push_back("normals"); }
    void OnToggleBoundingBox(bool) override { calls.push_back("box"); }

    std::vector<std::string> calls;
};

class CommandLineWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { MvOgreRenderEngine::Disable(); }
    void TearDown() override { MvOgreRenderEngine::ResetDisabledForTesting(); }

    // A fixture member, so it outlives the widgets local to a test body, which unregister from it
    // when they are destroyed.
    MvWidgetMediator mediator;
};

TEST_F(CommandLineWidgetTest, ActorPathFollowsLoadSaveNewImportAndClose)
{
    RecordingWidget widget(&mediator);
    // Constructing the widget is enough to register it; no separate call is made.
    EXPECT_EQ(mediator.GetNumWidgets(), 1u);
    EXPECT_EQ(widget.GetSceneManager(), nullptr);
    // The first save of a new actor passes an empty previous path.
    mediator.OnSaveActor(nullptr, MvString("/a/one.mvl"));
    // The previous path comes from the widget's own state: the save before left /a/one.mvl there,
    // and that is what the client gets beside the new path.
    mediator.OnSaveActor(nullptr, MvString("/b/two.mvl"));
    // This event carries no path, so the client is handed the path the widget holds. The test uses
    // it as a probe after each change.
    mediator.OnRenderAssetNameChanged(nullptr);
    mediator.OnLoadActor(nullptr, MvString("/c/three.mvl"));
    mediator.OnRenderAssetNameChanged(nullptr);
    // The import itself causes a rename entry with the XML path. The probe on the next line then
    // logs an empty path, and the following save has an empty previous path.
    mediator.OnImportedActorFromXml(nullptr, MvString("/d/four.xml"), MvString("head"));
    mediator.OnRenderAssetNameChanged(nullptr);
    mediator.OnSaveActor(nullptr, MvString("/e/five.mvl"));
    // Starting a new actor drops /e/five.mvl, so the save to /f/six.mvl is again reported as a
    // first save.
    mediator.OnNewActor(nullptr);
    mediator.OnRenderAssetNameChanged(nullptr);
    mediator.OnSaveActor(nullptr, MvString("/f/six.mvl"));
    mediator.OnCloseActor(nullptr);
    mediator.OnRenderAssetNameChanged(nullptr);
    const std::vector<std::string> expected = {
        "save  -> /a/one.mvl",     "save /a/one.mvl -> /b/two.mvl",
        "rename /b/two.mvl",       "rename /c/three.mvl",
        // The XML import empties the path before the client renames.
        "rename /d/four.xml",      "rename ",
        "save  -> /e/five.mvl",    "rename ",
        "save  -> /f/six.mvl",     "rename "};
    EXPECT_EQ(widget.calls, expected);
}

TEST_F(CommandLineWidgetTest, ActorIsStoredBeforeTheClientHearsIt)
{
    RecordingWidget widget(&mediator);
    MvActor stored;
    MvActor* actor = &stored;
    mediator.OnActorChanged(nullptr, actor);
    mediator.OnActorChanged(nullptr, nullptr);
    EXPECT_EQ(widget.GetActor(), nullptr);
    // Two events, two entries: the null actor is passed on to the client as well, not swallowed.
    EXPECT_EQ(widget.calls, (std::vector<std::string>{"actor stored", "actor stored"}));
    // The actor path is not changed by an actor change.
    mediator.OnLoadActor(nullptr, MvString("/x/y.mvl"));
    mediator.OnActorChanged(nullptr, actor);
    EXPECT_STREQ(widget.GetActorPath().GetData(), "/x/y.mvl");
}

TEST_F(CommandLineWidgetTest, OnlyTheFourDebugTogglesAndTheTimeReachTheClient)
{
    RecordingWidget widget(&mediator);
    // These first four events must leave no entry, so the expected list starts with "skeleton".
    mediator.OnToggleBoneLabelDisplay(nullptr, true);
    mediator.OnToggleWireframe(nullptr, true);
    mediator.OnToggleDefaultLighting(nullptr, true);
    mediator.OnToggleBoneTelemetryDataDisplay(nullptr, true, MvArray<MvString>());
    mediator.OnToggleSkeleton(nullptr, true);
    mediator.OnToggleBoneWeights(nullptr, true);
    mediator.OnToggleNormals(nullptr, true);
    mediator.OnToggleBoundingBox(nullptr, true);
    // Without the evaluate flag: the client always updates.
    mediator.OnTimeChanged(nullptr, 2.0f, false);
    EXPECT_EQ(widget.calls,
              (std::vector<std::string>{"skeleton", "weights", "normals", "box", "time " + std::to_string(2.0f)}));
}

TEST_F(CommandLineWidgetTest, WithoutAnEngineEveryQueryAnswersNothing)
{
    // The plain widget is used here, not the recorder, so the client hooks that run are its own.
    MvOgreCommandLineWidget widget(&mediator);
    // Starts as the opposite of the expected answer, which proves that the handler wrote to it.
    bool valid = true;
    mediator.OnIsRenderAssetValid(nullptr, valid);
    EXPECT_FALSE(valid);
    bool added = false;
    mediator.OnAddViewport(nullptr, added);
    EXPECT_FALSE(added);
    mediator.OnRefresh(nullptr);
    mediator.OnCloseActor(nullptr);
    mediator.OnClearScene(nullptr);
    MvRendererSettings settings;
    // Set to false first, so the true read back below must come from the handler. The settings are
    // filled in even though no engine runs.
    settings.useSolidWireframe = false;
    mediator.OnGetRendererSettings(nullptr, settings);
    EXPECT_TRUE(settings.useSolidWireframe);
    EXPECT_EQ(settings.topLeft.red, 88);
    EXPECT_EQ(settings.bottomRight.red, 18);
}

TEST_F(CommandLineWidgetTest, DestructionUnregisters)
{
    {
        // The inner scope ends the widget's life while the mediator still exists, so the count can
        // be read after the destructor.
        MvOgreCommandLineWidget widget(&mediator);
        EXPECT_EQ(mediator.GetNumWidgets(), 1u);
    }
    EXPECT_EQ(mediator.GetNumWidgets(), 0u);
}

TEST(RenderWidget, IsKnownToTheToolkitAsAWindow)
{
    // Looks the class up by its name string in the toolkit's run-time class table; the next check
    // stops the test before a null result is dereferenced.
    const wxClassInfo* info = wxClassInfo::FindClass("MvRenderWidget");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info, wxCLASSINFO(MvRenderWidget));
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxWindow)));
    // Only its derived widgets are made.
    EXPECT_FALSE(info->IsDynamic());
}

TEST(RenderWindowContainerBase, PrimaryFlag)
{
    MvRenderWindowContainerBase container;
    EXPECT_FALSE(container.IsPrimary());
    container.SetPrimary(true);
    EXPECT_TRUE(container.IsPrimary());
}

}  // namespace

#include "commands/tests/CommandsTesting.h"

namespace MvTesting {
namespace {

// Stands in as the session's forwarder and counts one kind of notification; the others keep their
// inherited behaviour.
class CountingLoads : public MvSessionNotifications
{
public:
    void OnRenderAssetLoaded(MvNotificationSender) override { ++loaded; }
    int loaded = 0;
};

using CommandLineWidgetSession = CommandsFixture;

TEST_F(CommandLineWidgetSession, ALoadedAssetIsAnnouncedThroughTheSession)
{
    // This fixture does not switch the engine off itself, so the test does it and resets it at its
    // end.
    MvOgreRenderEngine::Disable();
    CountingLoads views;
    MvWidgetMediator mediator;
    session->SetForwarder(&views);
    {
        MvOgreCommandLineWidget widget(&mediator);
        widget._postLoadRenderAsset();
        EXPECT_EQ(views.loaded, 1);
        // Without a session nothing is sent.
        MvSessionProxy::SetSession(nullptr);
        widget._postLoadRenderAsset();
        MvSessionProxy::SetSession(session);
        EXPECT_EQ(views.loaded, 1);
        // No entity: nothing to update.
        widget.RedrawViewports();
        EXPECT_EQ(widget.GetMediator(), &mediator);
    }
    // The forwarder is a local of this test, so the session must let go of it before it goes out
    // of scope.
    session->SetForwarder(nullptr);
    MvOgreRenderEngine::ResetDisabledForTesting();
}

}  // namespace
}  // namespace MvTesting
