// The session reaches the workspaces: the list is emptied with the actor,
// the mode follows the current animation, and renamed nodes reach the
// sliders.

#include "workspace/tests/WorkspaceTesting.h"

namespace MvTesting {
namespace {

// Changes the session through commands and the session proxy, then reads the workspace manager to
// see that it followed. No test here tells the manager about the change itself; the link between
// the two has to do that.
class WorkspaceSessionLink : public WorkspaceFixture
{
protected:
    // A failed assertion in here ends only this helper, and the calling test runs on.
    void AddOne()
    {
        MvWorkspace workspace("One");
        MvWorkspaceElementSlider slider;
        slider.SetXNodeName("A");
        workspace.AddSlider(slider);
        ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(workspace));
    }
};

TEST_F(WorkspaceSessionLink, NewCloseAndLoadEmptyTheList)
{
    MakeActor();
    const std::string path = temp.File("empty.movara");
    // Saved while the list is empty, so loading the file brings no workspace back.
    ASSERT_EQ(Run("saveactor -file \"" + path + "\""), MvCommandResult::Success);
    for (const std::string& line : {std::string("closeactor"), std::string("newactor -name \"Next\""),
                                    "loadactor -file \"" + path + "\""})
    {
        SCOPED_TRACE(line);
        // Refilled before each command. This also relies on the previous one having emptied the
        // list, as a second "One" would be refused.
        AddOne();
        ASSERT_EQ(Run(line), MvCommandResult::Success);
        EXPECT_EQ(MvWorkspaceManager::Get().GetNumWorkspaces(), 0u);
    }
}

TEST_F(WorkspaceSessionLink, TheModeFollowsTheCurrentAnimation)
{
    MakeActor();
    MvWorkspaceManager::Get().SetMode(2, false);
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(""));
    // Mode 2 stays: only the animate mode gives way to combiners.
    EXPECT_EQ(MvWorkspaceManager::Get().GetMode(), 2);
    // Selecting an animation moves mode 2 to 0; clearing it again from 0 gives 1.
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    EXPECT_EQ(MvWorkspaceManager::Get().GetMode(), 0);
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(""));
    EXPECT_EQ(MvWorkspaceManager::Get().GetMode(), 1);
}

TEST_F(WorkspaceSessionLink, RenamingANodeRenamesItInTheSliders)
{
    MakeActor();
    AddOne();
    ASSERT_EQ(Run("setname -facegraphnode -old \"A\" -new \"Jaw\""), MvCommandResult::Success);
    EXPECT_STREQ(MvWorkspaceManager::Get().FindWorkspace("One").GetSlider(0)->GetXNodeName().GetData(), "Jaw");
    // Undo has to take the same route back to the sliders.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_STREQ(MvWorkspaceManager::Get().FindWorkspace("One").GetSlider(0)->GetXNodeName().GetData(), "A");
}

}  // namespace
}  // namespace MvTesting
