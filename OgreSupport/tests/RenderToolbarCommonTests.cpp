// The camera tool bar's decisions without a window: the choice list, the
// enabled buttons, the camera edits through the camera manager and the
// dialog, and what the viewport is asked to show.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "OgreSupport/Inc/MvCameraDialogLauncher.h"
#include "OgreSupport/Inc/MvRenderToolbarCommonModel.h"
#include "workspace/tests/WorkspaceTesting.h"
#include "session/MvCamera.h"
#include "session/MvCameraManager.h"

namespace MvTesting {
namespace {

// Answers like the camera dialog: adds or edits under the name given.
class ScriptedDialog : public MvCameraDialogLauncher
{
public:
    // The call is recorded before the answer is looked at, so a cancelled dialog still shows in
    // the list. Adding or editing goes through the camera manager, whose listeners can therefore
    // reach the model before this method returns the name.
    bool ShowCameraDialog(MvCameraViewport* viewport, MvActor*, const MvCamera* camera, MvName& name) override
    {
        calls.push_back(camera ? std::string("edit ") + camera->GetNameAsCstr() : std::string("create"));
        lastViewport = viewport;
        if (!ok)
            return false;
        // An edit starts from a copy of the given camera and changes only its name; the manager
        // gets the old name to find the entry and the copy to replace it.
        MvCamera result = camera ? *camera : MvCamera();
        result.SetName(MvName(answer.c_str()));
        if (camera)
            MvCameraManager::Get().EditCamera(camera->GetName(), result, viewport);
        else
            MvCameraManager::Get().AddCamera(result, viewport, true);
        name = MvName(answer.c_str());
        return true;
    }

    bool ok = true;
    std::string answer = "Close";
    std::vector<std::string> calls;
    MvCameraViewport* lastViewport = nullptr;
};

// A camera container that forwards to the model, as the tool bar does.
class ModelContainer : public MvCameraContainer
{
public:
    // Keeps a reference only, so the model has to outlive the container.
    explicit ModelContainer(MvRenderToolbarCommonModel& model) : m_model(model) {}
    void OnCameraAdded(const MvName&, MvCameraViewport*, bool) override { m_model.OnCameraListChanged(); }
    // A removal arrives in two steps: this one while the model can still note which camera is
    // shown, the next one when the list has changed.
    void OnCameraPreRemove(const MvName&, MvCameraViewport*) override { m_model.OnCameraPreRemove(); }
    void OnCameraPostRemove(const MvName&, MvCameraViewport*) override { m_model.OnCameraPostRemove(); }
    void OnCameraChanged(const MvName&, MvCameraViewport*) override { m_model.OnCameraListChanged(); }
    void OnCameraPropertiesChanged(const MvName&, const MvName&, MvCameraViewport*) override
    {
        m_model.OnCameraListChanged();
    }

private:
    MvRenderToolbarCommonModel& m_model;
};

// An address with no object behind it. It serves as a key to compare, and nothing may read through
// it.
MvCameraViewport* const kKey = reinterpret_cast<MvCameraViewport*>(0x1234);

class RenderToolbarCommon : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        MakeActor();
        // Listening starts before the cameras are added, so every addition already passes through
        // the container to the model.
        MvCameraManager::Get().AddListener(&container);
        // Plays the viewport's part and records each requested name. Accepting leaves the shown
        // name alone; a name in the refuse set is answered with an empty shown name and false.
        model.SetCameraSelectionCallback([this](const MvName& requested, MvName& shown) {
            requests.emplace_back(requested.GetAsCstr());
            if (refuse.count(requested.GetAsCstr()))
            {
                shown = MvName();
                return false;
            }
            return true;
        });
        for (const char* name : {"Front", "Side", "Top"})
            AddCamera(name);
        // Comes last, when the three cameras and the selection callback are in place, so the first
        // request is recorded too.
        model.OnActorChanged(session->GetActor());
    }
    void TearDown() override
    {
        // The container is a member of the fixture, so the manager must let go of it first.
        // Destroying the manager then keeps this test's cameras out of the next one.
        MvCameraManager::Get().RemoveListener(&container);
        MvCameraManager::Destroy();
        WorkspaceFixture::TearDown();
    }

    static void AddCamera(const char* name)
    {
        MvCamera camera;
        camera.SetName(MvName(name));
        MvCameraManager::Get().AddCamera(camera, nullptr, true);
    }

    ScriptedDialog dialog;
    // The order of these members matters: the model takes the dialog's address and the container
    // refers to the model, so each is built after what it points to and destroyed before it.
    MvRenderToolbarCommonModel model{kKey, &dialog};
    ModelContainer container{model};
    std::vector<std::string> requests;
    std::set<std::string> refuse;
};

TEST_F(RenderToolbarCommon, ListStartsWithDefaultThenTheStudioCamerasInOrder)
{
    EXPECT_EQ(model.GetEntries(), (std::vector<std::string>{"<Default>", "Front", "Side", "Top"}));
    EXPECT_EQ(model.GetSelection(), 0);
    // "<Default>" is asked for as the empty name.
    EXPECT_EQ(requests.back(), "");
    // The flags go by position. The second and third are off for the default entry and come on
    // when a camera is chosen.
    EXPECT_EQ(model.GetControls(), (MvRenderToolbarCommonControls{true, false, false, true, true}));
}

TEST_F(RenderToolbarCommon, ControlsFollowTheActorAndTheSelection)
{
    struct Case
    {
        const char* name;
        bool actor;
        const char* select;
        MvRenderToolbarCommonControls controls;
    };
    // The rows run in order on one model, so each begins with the state the row before it left.
    const Case cases[] = {
        {"camera chosen", true, "Side", {true, true, true, true, true}},
        {"default chosen", true, "<Default>", {true, false, false, true, true}},
        {"no actor", false, "Side", {false, false, false, false, true}},
    };
    for (const Case& c : cases)
    {
        // The actor is set before the selection: without one the list holds only "<Default>", and
        // asking for "Side" finds nothing.
        model.OnActorChanged(c.actor ? session->GetActor() : nullptr);
        model.SelectCamera(MvName(c.select));
        EXPECT_EQ(model.GetControls(), c.controls) << c.name;
        if (!c.actor)
        {
            EXPECT_EQ(model.GetEntries(), std::vector<std::string>{"<Default>"}) << c.name;
        }
    }
}

TEST_F(RenderToolbarCommon, SelectCameraReportsWhetherTheNameWasListed)
{
    EXPECT_TRUE(model.SelectCamera(MvName("Top")));
    EXPECT_EQ(model.GetSelectedText(), "Top");
    EXPECT_EQ(requests.back(), "Top");
    // An unknown name does not leave the old choice standing; the model falls back to the default
    // entry and asks the viewport for it.
    EXPECT_FALSE(model.SelectCamera(MvName("Nowhere")));
    EXPECT_EQ(model.GetSelectedText(), "<Default>");
    EXPECT_EQ(requests.back(), "");
}

TEST_F(RenderToolbarCommon, ViewportThatRefusesTheCameraCorrectsTheChoice)
{
    refuse.insert("Side");
    // Chooses by row, and row 2 is "Side" because "<Default>" takes row 0.
    model.Choose(2);
    EXPECT_EQ(requests.back(), "Side");
    EXPECT_EQ(model.GetSelectedText(), "<Default>");
    // The buttons must follow the corrected choice, not the one that was asked for.
    EXPECT_FALSE(model.GetControls().deleteCamera);
}

TEST_F(RenderToolbarCommon, RemovingTheShownCameraFallsBackToDefault)
{
    model.SelectCamera(MvName("Side"));
    model.DeleteCamera();
    EXPECT_EQ(model.GetEntries(), (std::vector<std::string>{"<Default>", "Front", "Top"}));
    EXPECT_EQ(model.GetSelectedText(), "<Default>");
    EXPECT_EQ(requests.back(), "");
    EXPECT_EQ(MvCameraManager::Get().GetNumCameras(), 2u);
    // No console command and nothing to undo.
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_FALSE(MvVM::CanUndo());
}

TEST_F(RenderToolbarCommon, RemovingAnotherCameraKeepsTheShownOne)
{
    model.SelectCamera(MvName("Top"));
    // Taking out "Front" moves "Top" from row 3 to row 2, so a choice kept by row number alone
    // would end up past the end of the list.
    MvCameraManager::Get().RemoveCamera(MvName("Front"), nullptr);
    EXPECT_EQ(model.GetEntries(), (std::vector<std::string>{"<Default>", "Side", "Top"}));
    EXPECT_EQ(model.GetSelectedText(), "Top");
    EXPECT_EQ(requests.back(), "Top");
}

TEST_F(RenderToolbarCommon, AShorterListBelowTheSelectionSelectsDefault)
{
    model.SelectCamera(MvName("Top"));
    // Gone without the remove notifications' saved name: a plain refresh.
    MvCameraManager::Get().RemoveListener(&container);
    // With the container off the list of listeners, the model still holds row 3 while only rows 0
    // and 1 remain.
    MvCameraManager::Get().RemoveCamera(MvName("Top"), nullptr);
    MvCameraManager::Get().RemoveCamera(MvName("Side"), nullptr);
    // Put back before the refresh, because TearDown removes it again.
    MvCameraManager::Get().AddListener(&container);
    model.RefreshCameraList();
    EXPECT_EQ(model.GetSelectedText(), "<Default>");
}

TEST_F(RenderToolbarCommon, CreateAndEditGoThroughTheDialogWithTheViewportKey)
{
    model.CreateCamera();
    EXPECT_EQ(dialog.calls, std::vector<std::string>{"create"});
    EXPECT_TRUE(dialog.lastViewport == kKey);
    EXPECT_EQ(model.GetSelectedText(), "Close");
    EXPECT_EQ(requests.back(), "Close");

    // A new name in the dialog stays at the same row and selected.
    model.SelectCamera(MvName("Side"));
    dialog.answer = "Profile";
    model.EditCamera();
    EXPECT_EQ(dialog.calls.back(), "edit Side");
    // "Side" was in row 2 and its new name must be there too; the camera created above was added
    // behind "Top".
    EXPECT_EQ(model.GetEntries()[2], "Profile");
    EXPECT_EQ(model.GetSelectedText(), "Profile");

    // Cancelled: nothing changes.
    dialog.ok = false;
    // Taken before the two cancelled calls, so that any change they make to the list shows.
    const std::vector<std::string> before = model.GetEntries();
    model.CreateCamera();
    model.EditCamera();
    EXPECT_EQ(model.GetEntries(), before);
    EXPECT_EQ(model.GetSelectedText(), "Profile");
    EXPECT_TRUE(engine.lines.empty());
}

// Covers two states: with an actor but the default entry chosen, deleting and editing do nothing;
// with no actor, creating does nothing either. An untouched dialog and three cameras prove both.
TEST_F(RenderToolbarCommon, EditsNeedAnActorAndACamera)
{
    model.SelectCamera(MvName("<Default>"));
    model.DeleteCamera();
    model.EditCamera();
    model.OnActorChanged(nullptr);
    model.CreateCamera();
    EXPECT_TRUE(dialog.calls.empty());
    EXPECT_EQ(MvCameraManager::Get().GetNumCameras(), 3u);
}

TEST_F(RenderToolbarCommon, WithoutTheSelectionCallbackNothingIsApplied)
{
    // Has no dialog, and no container forwards to it, so it changes only through the direct calls
    // below.
    MvRenderToolbarCommonModel bare(kKey, nullptr);
    bare.OnActorChanged(session->GetActor());
    EXPECT_EQ(bare.GetEntries().size(), 4u);
    bare.Choose(1);
    EXPECT_EQ(bare.GetSelectedText(), "Front");
    // Applying alone leaves the controls; the actor change updated them.
    EXPECT_FALSE(bare.GetControls().deleteCamera);
    bare.UpdateControls();
    EXPECT_TRUE(bare.GetControls().deleteCamera);
    bool toggled = false;
    // Made before a callback is set, so it must pass without one; the second call is the one that
    // sets the flag.
    bare.RendererControlsToggled(true);
    bare.SetRendererControlsCallback([&](bool value) { toggled = value; });
    bare.RendererControlsToggled(true);
    EXPECT_TRUE(toggled);
}

TEST_F(RenderToolbarCommon, LongCameraNameIsListedAndSelectedWhole)
{
    // A name cut short in the list, in the lookup or on its way to the viewport would fail one of
    // the checks below.
    const std::string longName(511, 'c');
    AddCamera(longName.c_str());
    EXPECT_EQ(model.GetEntries().back(), longName);
    EXPECT_TRUE(model.SelectCamera(MvName(longName.c_str())));
    EXPECT_EQ(requests.back(), longName);
}

}  // namespace
}  // namespace MvTesting
