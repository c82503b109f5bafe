// The workspace manager: its lists, the order of its notifications, the
// refused rename, mode and options, and the workspace's copies.

#include "workspace/tests/WorkspaceTesting.h"

namespace MvTesting {
namespace {

// Drives the one shared workspace manager through its public calls and checks both its state and
// what its registered views hear. The fixture registers two recording containers, which keep each
// notification as a short string such as "added One", so a test can compare whole sequences. Tests
// that care only about a later step empty that record first, since adding workspaces also
// notifies. The last two tests work on workspaces directly: which fields each kind of copy
// carries, and what removing an element resets.
class WorkspaceManagerTest : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        manager().AddContainer(&first);
        manager().AddContainer(&second);
    }
    // Asks for the instance on every call instead of keeping a reference, so the tests can go on
    // using it after Destroy().
    static MvWorkspaceManager& manager() { return MvWorkspaceManager::Get(); }

    // The node name marks the contents: after a modify or rename, reading back "A" or "C" tells
    // whose slider a workspace now holds.
    static MvWorkspace WithSlider(const char* name, const char* node)
    {
        MvWorkspace workspace(name);
        MvWorkspaceElementSlider slider;
        slider.SetXNodeName(node);
        workspace.AddSlider(slider);
        return workspace;
    }

    RecordingContainer first;
    RecordingContainer second;
};

TEST_F(WorkspaceManagerTest, TheAutoWorkspaceAlwaysComesFirstAndNamesAreUnique)
{
    // The automatic workspace is added last yet lands at index 0 and pushes the others up: One to
    // 1, Two to 2. Index 3 is then past the end and gives null.
    ASSERT_TRUE(manager().AddWorkspace(MvWorkspace("One")));
    ASSERT_TRUE(manager().AddWorkspace(MvWorkspace("Two")));
    ASSERT_TRUE(manager().AddWorkspace(MvWorkspace(kMvAutoWorkspaceName)));
    EXPECT_STREQ(manager().GetWorkspace(0)->GetNameAsCstr(), kMvAutoWorkspaceName);
    EXPECT_STREQ(manager().GetWorkspace(2)->GetNameAsCstr(), "Two");
    EXPECT_EQ(manager().GetWorkspace(3), nullptr);

    // Drops the three successful adds, so an empty record proves that the refused duplicate told
    // nobody.
    first.calls.clear();
    EXPECT_FALSE(manager().AddWorkspace(MvWorkspace("One")));
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(manager().GetNumWorkspaces(), 3u);
}

TEST_F(WorkspaceManagerTest, EveryViewHearsEveryChangeInRegistrationOrder)
{
    // The options are set before the add: the record shows the two flags as digits, "10", and a
    // workspace added afterwards takes auto key from the manager, down to its sliders.
    manager().SetOptions(true, false);
    ASSERT_TRUE(manager().AddWorkspace(WithSlider("One", "A")));
    EXPECT_TRUE(manager().FindWorkspace("One").GetAutoKey());
    EXPECT_TRUE(manager().FindWorkspace("One").GetSlider(0)->GetAutoKey());
    manager().ModifyWorkspace("One", WithSlider("One", "C"));
    // An unknown name is ignored without a notification, which is why the expected list has no
    // entry for Nobody. The second RemoveWorkspace below likewise returns false and adds nothing.
    manager().ModifyWorkspace("Nobody", WithSlider("Nobody", "C"));
    EXPECT_TRUE(manager().RemoveWorkspace("One"));
    EXPECT_FALSE(manager().RemoveWorkspace("One"));
    const std::vector<std::string> expected = {"options 10", "added One", "modified+redraw One", "preremove One",
                                               "postremove One"};
    EXPECT_EQ(first.calls, expected);
    EXPECT_EQ(second.calls, expected);

    // Removing a container twice does no harm. The update that follows reaches only the second
    // view: the first stays at its five entries.
    manager().RemoveContainer(&first);
    manager().RemoveContainer(&first);
    manager().NotifyUpdate();
    EXPECT_EQ(first.calls.size(), expected.size());
    EXPECT_EQ(second.calls.back(), "update");
}

TEST_F(WorkspaceManagerTest, ModifyingTakesTheContentsAndTouchesTheActorOnlyWhenAsked)
{
    MakeActor();
    ASSERT_TRUE(manager().AddWorkspace(WithSlider("One", "A")));
    manager().ModifyWorkspace("One", WithSlider("One", "C"));
    EXPECT_STREQ(manager().FindWorkspace("One").GetSlider(0)->GetXNodeName().GetData(), "C");
    // Neither adding nor modifying marks the actor as changed; callers who want that must use the
    // touching variant.
    EXPECT_FALSE(MvSessionProxy::IsActorModified());
    // Also for a name nobody has.
    manager().ModifyWorkspaceAndTouchActor("Nobody", MvWorkspace("Nobody"));
    EXPECT_TRUE(MvSessionProxy::IsActorModified());
}

TEST_F(WorkspaceManagerTest, ClearingRemovesTheLastFirstAfterSayingSo)
{
    ASSERT_TRUE(manager().AddWorkspace(MvWorkspace("One")));
    ASSERT_TRUE(manager().AddWorkspace(MvWorkspace("Two")));
    first.calls.clear();
    manager().ClearWorkspaces();
    // Views hear "cleared" before any removal, then a pre and post pair for each workspace from
    // the back of the list, so Two goes before One.
    const std::vector<std::string> expected = {"cleared", "preremove Two", "postremove Two", "preremove One",
                                               "postremove One"};
    EXPECT_EQ(first.calls, expected);
    EXPECT_EQ(manager().GetNumWorkspaces(), 0u);
}

TEST_F(WorkspaceManagerTest, ARenameToANameInUseIsRefusedWithoutANotification)
{
    ASSERT_TRUE(manager().AddWorkspace(WithSlider("One", "A")));
    ASSERT_TRUE(manager().AddWorkspace(WithSlider("Two", "C")));
    first.calls.clear();
    // Two separate reasons to refuse: the new name is taken, or the old name does not exist.
    EXPECT_FALSE(manager().RenameWorkspace("Two", "One"));
    EXPECT_FALSE(manager().RenameWorkspace("Nobody", "Three"));
    EXPECT_TRUE(first.calls.empty());
    // The refusal must leave both sides as they were: One still holds its own slider on A, and the
    // second entry is still called Two.
    EXPECT_STREQ(manager().FindWorkspace("One").GetSlider(0)->GetXNodeName().GetData(), "A");
    EXPECT_STREQ(manager().GetWorkspace(1)->GetNameAsCstr(), "Two");

    // A successful rename sends one notification with the old and the new name, and the contents
    // move along: Three still has the slider on C.
    EXPECT_TRUE(manager().RenameWorkspace("Two", "Three"));
    EXPECT_EQ(first.calls, std::vector<std::string>{"renamed Two Three"});
    EXPECT_STREQ(manager().FindWorkspace("Three").GetSlider(0)->GetXNodeName().GetData(), "C");
    // Renaming to its own name is no clash.
    EXPECT_TRUE(manager().RenameWorkspace("Three", "Three"));
}

TEST_F(WorkspaceManagerTest, AnUnknownNameFindsTheSharedEmptyWorkspace)
{
    // A failed lookup returns a reference, not null, so callers have to recognise it by the empty
    // name.
    MvWorkspace& empty = manager().FindWorkspace("Nobody");
    EXPECT_EQ(empty.GetNumSliders(), 0u);
    EXPECT_STREQ(empty.GetNameAsCstr(), "");
    // Both failed lookups return the same object, so a reference kept from one is an alias of the
    // next.
    EXPECT_EQ(&manager().FindWorkspace("Else"), &empty);
}

TEST_F(WorkspaceManagerTest, ARenamedNodeTellsEveryWorkspaceAndRebindsTheInternalOnes)
{
    MakeActor();
    ASSERT_TRUE(manager().AddWorkspace(WithSlider("One", "A")));
    ASSERT_TRUE(manager().AddWorkspace(WithSlider("Two", "C")));
    MvWorkspace& canvas = manager().CreateInternalWorkspace("[FaceGraphWorkspace]");
    MvWorkspaceElementSlider slider;
    slider.SetXNodeName("Old");
    canvas.AddSlider(slider);
    first.calls.clear();

    // No slider uses this name, hence false, yet each listed workspace is still reported as
    // modified, followed by one "values". The internal workspace gets no entry of its own.
    EXPECT_FALSE(manager().ChangeNodeName("Unused", "Other"));
    const std::vector<std::string> untouched = {"modified+redraw One", "modified+redraw Two", "values"};
    EXPECT_EQ(first.calls, untouched);

    // The internal workspace's slider now names node A and is bound to it.
    EXPECT_FALSE(manager().ChangeNodeName("Old", "A"));
    // The call above returned false although it renamed this slider: the result speaks for the
    // listed workspaces and leaves out the internal ones. Renaming A next gives true, because One
    // has a slider on it.
    EXPECT_NE(canvas.GetSlider(0)->GetXNode(), nullptr);
    EXPECT_TRUE(manager().ChangeNodeName("A", "Renamed"));
    EXPECT_STREQ(manager().FindWorkspace("One").GetSlider(0)->GetXNodeName().GetData(), "Renamed");
    EXPECT_EQ(manager().GetNumInternalWorkspaces(), 1u);
}

TEST_F(WorkspaceManagerTest, ModesOneAndTwoSelectTheDefaultGroupWhenAsked)
{
    MakeActor();
    ASSERT_EQ(Run("animgroup -create -group \"Other\""), MvCommandResult::Success);
    // The default group is selected only when the mode is 1 or 2 and the flag is set. Mode 0
    // ignores the flag, and mode 1 without it leaves the selection alone.
    const struct
    {
        int32_t mode;
        bool select;
        const char* group;
    } rows[] = {{0, true, "Other"}, {1, false, "Other"}, {1, true, "Default"}, {2, true, "Default"}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.mode);
        // Selects Other again for each row, so a switch to Default in one row cannot carry over to
        // the next.
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Other"));
        first.calls.clear();
        manager().SetMode(row.mode, row.select);
        // Exactly one notification per call, even when the mode does not change: the third row
        // sets mode 1 while it is already 1.
        EXPECT_EQ(first.calls, std::vector<std::string>{"mode " + std::to_string(row.mode)});
        EXPECT_EQ(manager().GetMode(), row.mode);
        MvString group;
        ASSERT_TRUE(MvSessionProxy::GetSelectedAnimGroup(group));
        EXPECT_STREQ(group.GetData(), row.group);
    }
}

TEST_F(WorkspaceManagerTest, DestroyForgetsEverythingWithoutNotifications)
{
    ASSERT_TRUE(manager().AddWorkspace(MvWorkspace("One")));
    // A mode other than 0, so that reading 0 after Destroy() proves a reset.
    manager().SetMode(2, false);
    manager().CreateInternalWorkspace("Mine");
    first.calls.clear();
    MvWorkspaceManager::Destroy();
    // Unlike ClearWorkspaces(), this path sends neither "cleared" nor the removal pairs, so views
    // must not count on hearing about it.
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(manager().GetNumWorkspaces(), 0u);
    EXPECT_EQ(manager().GetMode(), 0);
    EXPECT_EQ(manager().GetNumInternalWorkspaces(), 0u);
}

// Copies: what each kind of copy carries.
TEST_F(WorkspaceManagerTest, CopiesCarryContentsAndOnlyAssignmentKeepsTheBindings)
{
    MakeActor();
    // Each field checked below gets a telling value here, so a field that a copy drops can be told
    // from one that it carries.
    MvWorkspace source("Source");
    source.SetActor(session->GetActor());
    source.SetAnim(Talk());
    source.SetAnimController(&session->GetAnimController());
    source.SetMode(2);
    source.SetOptions(true, true);
    source.SetCameraName("Front");
    source.SetColour(MvRgbaColour(1, 2, 3));
    source.SetGeometryChanged();
    source.SetWorkspaceRect(MvRect{0, 0, 100, 100});
    MvWorkspaceElementSlider slider;
    slider.SetXNodeName("A");
    source.AddSlider(slider);
    // Selects the workspace's own slider, not the local one that was passed to AddSlider.
    source.SetSelectedElement(source.GetSlider(0));

    // Copy construction takes mode, options, camera name and elements, but leaves out the actor,
    // the geometry flag, the rectangle and the selection. A selection carried over would point at
    // a slider of the source.
    const MvWorkspace copied(source);
    EXPECT_EQ(copied.GetActor(), nullptr);
    EXPECT_FALSE(copied.HasGeometryChanged());
    EXPECT_EQ(copied.GetWorkspaceRect().width, 0);
    EXPECT_EQ(copied.GetMode(), 2);
    EXPECT_TRUE(copied.GetAutoSelectCurves());
    EXPECT_STREQ(copied.GetCameraName().GetAsCstr(), "Front");
    EXPECT_EQ(copied.GetSelectedElement(), nullptr);
    // A copied slider keeps its own bindings.
    EXPECT_NE(copied.GetSlider(0)->GetXNode(), nullptr);

    MvWorkspace assigned("Target");
    // The target gets its own rectangle first: assignment takes the bindings, the geometry flag
    // and even the name, but the width stays 30 instead of becoming 100.
    assigned.SetWorkspaceRect(MvRect{1, 2, 30, 40});
    assigned = source;
    EXPECT_EQ(assigned.GetActor(), session->GetActor());
    EXPECT_EQ(assigned.GetAnimController(), &session->GetAnimController());
    EXPECT_TRUE(assigned.HasGeometryChanged());
    EXPECT_EQ(assigned.GetWorkspaceRect().width, 30);
    EXPECT_EQ(assigned.GetSelectedElement(), nullptr);
    EXPECT_STREQ(assigned.GetNameAsCstr(), "Source");

    MvWorkspace contents;
    contents.SetWorkspaceRect(MvRect{0, 0, 7, 7});
    // Bound beforehand to show that SetContents() does more than skip the source's actor: it
    // clears the one the target already had. The target's rectangle survives.
    contents.SetActor(session->GetActor());
    contents.SetContents(source);
    EXPECT_EQ(contents.GetActor(), nullptr);
    EXPECT_FALSE(contents.HasGeometryChanged());
    EXPECT_EQ(contents.GetWorkspaceRect().width, 7);
    EXPECT_EQ(contents.GetNumSliders(), 1u);
}

TEST_F(WorkspaceManagerTest, RemovingAnElementForgetsEveryReferenceToIt)
{
    MvWorkspace workspace("W");
    MvWorkspaceElementSlider slider;
    workspace.AddSlider(slider);
    workspace.AddSlider(slider);
    // The same local slider was added twice and made two elements; this points at the second one
    // inside the workspace.
    MvWorkspaceElementSlider* doomed = workspace.GetSlider(1);
    workspace.SetSelectedElement(doomed);
    workspace.SetHoveredElement(doomed);
    workspace.SetCapturedElement(doomed);
    workspace.SetKeyboardEntrySlider(doomed);
    EXPECT_EQ(workspace.GetSelectedSlider(), doomed);

    // All four references have to be dropped together with the element, or the workspace would go
    // on pointing at something it no longer holds. Nothing reads through the pointer after this
    // call.
    EXPECT_TRUE(workspace.RemoveElement(doomed));
    EXPECT_EQ(workspace.GetSelectedElement(), nullptr);
    EXPECT_EQ(workspace.GetHoveredElement(), nullptr);
    EXPECT_EQ(workspace.GetCapturedElement(), nullptr);
    EXPECT_EQ(workspace.GetKeyboardEntrySlider(), nullptr);
    EXPECT_EQ(workspace.GetNumSliders(), 1u);

    // A default slider just like the one still in the workspace, so the refusal shows that
    // elements are matched by address and not by contents.
    MvWorkspaceElementSlider stranger;
    EXPECT_FALSE(workspace.RemoveElement(&stranger));
    workspace.ClearElements();
    EXPECT_EQ(workspace.GetNumSliders(), 0u);
}

}  // namespace
}  // namespace MvTesting
