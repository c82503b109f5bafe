// The workspace toolbar's rules: rows, enabling, layout, the name prompt
// (proposal, unsafe and duplicate names) and the actions on the manager.

#include "workspace/MvWorkspaceToolbarModel.h"
#include "workspace/tests/WorkspaceTesting.h"

namespace MvTesting {
namespace {

// Checks the toolbar's decisions without a window: the model's three dialogs are replaced by
// callbacks that record their text and return canned replies. The static rules take plain
// arguments and are compared with tables. The actions run against the real workspace manager and
// session, so their effects show in the workspace count, the modified flag and the recorded
// command lines. A test sets answer or yes before it calls an action, and reads asked or shown
// afterwards; both lists grow until a test clears them.
class WorkspaceToolbarModel : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        MakeActor();
        model.SetPrompt([this](const std::string& message, const std::string& caption, const std::string& proposal) {
            asked.push_back(message + " / " + caption + " / " + proposal);
            return answer;
        });
        model.SetMessage([this](const std::string& message, const std::string& caption) {
            shown.push_back(message + " / " + caption);
        });
        model.SetConfirm([this](const std::string& message, const std::string& caption) {
            shown.push_back(message + " / " + caption);
            return yes;
        });
    }
    // A failed assertion here leaves just this helper; the calling test is marked as failed but
    // runs on.
    static void Add(const char* name) { ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(MvWorkspace(name))); }

    MvWorkspaceToolbarModel model;
    std::string answer;
    bool yes = true;
    std::vector<std::string> asked;
    std::vector<std::string> shown;
};

TEST_F(WorkspaceToolbarModel, TheChoiceStartsWithNoWorkspace)
{
    Add("Face");
    Add("Brows");
    // The argument tells whether there is an actor. Without one the list shrinks to its first row,
    // although the manager still holds both workspaces.
    EXPECT_EQ(MvWorkspaceToolbarModel::GetChoiceRows(true),
              (std::vector<std::string>{"<No Workspace>", "Face", "Brows"}));
    EXPECT_EQ(MvWorkspaceToolbarModel::GetChoiceRows(false), std::vector<std::string>{"<No Workspace>"});
}

TEST_F(WorkspaceToolbarModel, EnablingFollowsTheActorAndTheSelectedRow)
{
    using E = MvWorkspaceToolbarEnabling;
    const auto flat = [](const E& e) {
        return std::vector<bool>{e.choice, e.newWorkspace, e.copy, e.remove, e.showLabels, e.keyAll, e.previousKey,
                                 e.nextKey};
    };
    // The automatic workspace differs from a named one in a single flag: it can be copied but not
    // removed. That depends on the row's text, while row 0 switches off whatever needs a
    // workspace.
    const struct
    {
        bool actor;
        int row;
        const char* text;
        std::vector<bool> enabled;
    } rows[] = {
        {false, 0, "<No Workspace>", {false, false, false, false, false, false, false, false}},
        {true, 0, "<No Workspace>", {true, true, false, false, false, false, false, false}},
        {true, 1, "<AutoWorkspace>", {true, true, true, false, true, true, true, true}},
        {true, 2, "Face", {true, true, true, true, true, true, true, true}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(flat(MvWorkspaceToolbarModel::GetEnabling(row.actor, row.row, row.text)), row.enabled);
    }
}

TEST_F(WorkspaceToolbarModel, OnlyAnimateModeLaysOutTheKeyButtons)
{
    int width = 0;
    // The width comes back through the second argument, also in modes that lay out no buttons. In
    // mode 0 the buttons start at x 225, the third stands at 269 and the width is 296.
    const auto animate = MvWorkspaceToolbarModel::LayoutMode(0, width);
    ASSERT_EQ(animate.size(), 3u);
    EXPECT_EQ(animate[0].id, MvWorkspaceToolbarKeyAll);
    EXPECT_EQ(animate[0].x, 225);
    EXPECT_EQ(animate[2].id, MvWorkspaceToolbarNextKey);
    EXPECT_EQ(animate[2].x, 269);
    EXPECT_EQ(width, 296);
    EXPECT_TRUE(MvWorkspaceToolbarModel::LayoutMode(1, width).empty());
    EXPECT_EQ(width, 230);
    MvWorkspaceToolbarModel::LayoutMode(2, width);
    EXPECT_EQ(width, -1);
}

TEST_F(WorkspaceToolbarModel, TheProposalIsTheFirstFreeNumber)
{
    EXPECT_EQ(MvWorkspaceToolbarModel::ProposeName(), "Workspace 1");
    Add("Workspace 1");
    Add("Workspace 3");
    // With 1 and 3 taken the proposal is 2, so a gap is filled before the numbering goes on past
    // the highest.
    EXPECT_EQ(MvWorkspaceToolbarModel::ProposeName(), "Workspace 2");
}

TEST_F(WorkspaceToolbarModel, NewAddsACheckedNameAndMarksTheActor)
{
    // The rows share one manager and their order matters: "duplicate" is refused because "plain"
    // has already added Mouth. A blank name is dropped without a message, like a cancelled prompt,
    // and the two reserved row texts count as names already in use.
    const struct
    {
        const char* name;
        std::string entered;
        bool added;
        const char* message;
    } rows[] = {
        {"cancel", "", false, nullptr},
        {"plain", "Mouth", true, nullptr},
        {"duplicate", "Mouth", false, "A workspace with that name already exists. / "},
        {"quote", "Mo\"uth", false, "A workspace's name cannot hold"},
        {"bar", "Mouth|Jaw", false, "A workspace's name cannot hold"},
        {"control", "Mouth\tJaw", false, "A workspace's name cannot hold"},
        {"blank", "   ", false, nullptr},
        {"no workspace row", "<No Workspace>", false, "A workspace with that name already exists. / "},
        {"automatic row", "<AutoWorkspace>", false, "A workspace with that name already exists. / "},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        shown.clear();
        asked.clear();
        answer = row.entered;
        // Reset for each row, since the flag set by the row that adds a workspace would otherwise
        // still be there for the refusals after it.
        MvSessionProxy::SetActorModified(false);
        const uint32_t before = MvWorkspaceManager::Get().GetNumWorkspaces();
        EXPECT_EQ(model.NewWorkspace(true), row.added ? row.entered : "");
        EXPECT_EQ(MvWorkspaceManager::Get().GetNumWorkspaces(), before + (row.added ? 1u : 0u));
        EXPECT_EQ(session->IsModified(), row.added);
        ASSERT_EQ(asked.size(), 1u);
        // The proposal stays at Workspace 1 throughout, because Mouth takes no number.
        EXPECT_EQ(asked[0], "Enter workspace's name: / Name workspace / Workspace 1");
        if (row.message)
        {
            ASSERT_EQ(shown.size(), 1u);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test and the rest of the message stays free.
            EXPECT_EQ(shown[0].rfind(row.message, 0), 0u) << shown[0];
        }
        else
            EXPECT_TRUE(shown.empty());
    }
    EXPECT_EQ(model.NewWorkspace(false), "");
    // Workspaces are added directly and not through a command, which is why the model has to mark
    // the actor as modified itself.
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(WorkspaceToolbarModel, CopyTakesTheContentsAndDeleteAsksFirst)
{
    MvWorkspace face("Face");
    MvWorkspaceElementSlider slider;
    slider.SetXNodeName("A");
    face.AddSlider(slider);
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(face));
    answer = "Face copy";
    EXPECT_EQ(model.CopyWorkspace(true, &face), "Face copy");
    EXPECT_EQ(MvWorkspaceManager::Get().FindWorkspace("Face copy").GetNumSliders(), 1u);
    // Without a source there is nothing to copy, so the result is the empty name, as for a refused
    // one.
    EXPECT_EQ(model.CopyWorkspace(true, nullptr), "");

    // Declining must leave the workspace in place: the later deletion of the same name succeeds
    // only if it is still there.
    yes = false;
    EXPECT_FALSE(model.DeleteWorkspace(true, "Face copy"));
    EXPECT_EQ(shown.back(), "Delete current workspace? / Delete workspace?");
    yes = true;
    MvSessionProxy::SetActorModified(false);
    EXPECT_TRUE(model.DeleteWorkspace(true, "Face copy"));
    EXPECT_TRUE(session->IsModified());
    EXPECT_EQ(MvWorkspaceManager::Get().GetNumWorkspaces(), 1u);
    // The reply is still yes, so the refusal comes from the name, which the manager does not hold.
    EXPECT_FALSE(model.DeleteWorkspace(true, "Gone"));
}

TEST_F(WorkspaceToolbarModel, LabelsToggleAndKeyButtonsActOnTheCurrentWorkspace)
{
    RecordingContainer container;
    MvWorkspaceManager::Get().AddContainer(&container);
    MvWorkspaceToolbarModel::ToggleShowLabels();
    EXPECT_TRUE(MvWorkspaceManager::Get().GetAlwaysShowSliderLabels());
    // One toggle notifies twice, values first and then update. The second toggle is not compared,
    // as this list would have grown by then.
    EXPECT_EQ(container.calls, (std::vector<std::string>{"values", "update"}));
    MvWorkspaceToolbarModel::ToggleShowLabels();
    EXPECT_FALSE(MvWorkspaceManager::Get().GetAlwaysShowSliderLabels());
    // The manager lives until TearDown but the container ends with this test, so it must be
    // removed or the manager would be left with a dangling pointer.
    MvWorkspaceManager::Get().RemoveContainer(&container);

    MvWorkspace workspace("Face");
    workspace.SetAnimController(&session->GetAnimController());
    workspace.SetActor(session->GetActor());
    workspace.SetAnim(Talk());
    workspace.SetCurrentTime(0.5f);
    MvWorkspaceElementSlider slider;
    slider.SetXNodeName("A");
    workspace.AddSlider(slider);
    EXPECT_TRUE(MvWorkspaceToolbarModel::RunKeyButton(MvWorkspaceToolbarNextKey, true, &workspace));
    // From 0.5 the next key on A's curve is the one at 1.0. Moving there changes the session's
    // time and issues no command, as the empty line list below confirms.
    EXPECT_FLOAT_EQ(session->GetCurrentTime(), 1.0f);
    // Both preconditions are tried alone: first no actor, then no workspace. Each returns false
    // and sends nothing.
    EXPECT_FALSE(MvWorkspaceToolbarModel::RunKeyButton(MvWorkspaceToolbarKeyAll, false, &workspace));
    EXPECT_FALSE(MvWorkspaceToolbarModel::RunKeyButton(MvWorkspaceToolbarKeyAll, true, nullptr));
    EXPECT_TRUE(engine.lines.empty());
    // Keys the slider although no SetValue came before, and wraps the work in a batch even for
    // this one slider.
    EXPECT_TRUE(MvWorkspaceToolbarModel::RunKeyButton(MvWorkspaceToolbarKeyAll, true, &workspace));
    ASSERT_FALSE(engine.lines.empty());
    EXPECT_EQ(engine.lines.front(), "batch");
}

}  // namespace
}  // namespace MvTesting
