// The workspace toolbar of a view in a real window over a real studio: the
// choice's rows and enabling, the owner's selection handler, the name
// prompts and boxes answered by a script, refills after removals, the key
// buttons reaching the workspace, and how it looks.

#include <gtest/gtest.h>

#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "session/MvSessionProxy.h"
#include "ui/controls/MvChoice.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/widgets/framework/testing/MvStudioViewFixture.h"
#include "workspace/MvWorkspaceManager.h"
#include "workspace/MvWorkspaceToolbar.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;
using Lines = std::vector<std::string>;

// Gives each test a toolbar in the fixture's frame, wired to the process-wide workspace manager
// and to an actor with one morph node, one animation group and one animation. Tests change the
// manager or call the toolbar's handlers directly, then read back rows, enabling, manager contents
// and the command lines that were recorded. The toolbar refills itself when the manager changes,
// so no test asks for a refresh. TakeLines hands over the lines gathered so far, so a test that
// checks them first drops those left by its own preparation.
class WorkspaceToolbarWindow : public MvStudioViewFixture
{
protected:
    WorkspaceToolbarWindow() : MvStudioViewFixture(wxSize(340, 60)) {}

    void SetUp() override
    {
        MvStudioViewFixture::SetUp();
        // Without a frame there is nothing to parent the toolbar to; it stays null, which the
        // delete in TearDown accepts.
        if (!frame)
            return;
        MvStudioApp::InitRun(MV_PROGRAM_FOLDER, folder.Path());
        // Mode 0 is the one with the key buttons; it is set before the toolbar exists so that its
        // first layout already has them.
        MvWorkspaceManager::Get().SetMode(0, false);
        RunAll({"newactor -name \"Hero\"", "graph -addnode -nodetype \"MvMorphTargetNode\" -name \"Jaw_Open\"",
                "animgroup -create -group \"Speech\"", "anim -add -group \"Speech\" -name \"Hello\""});
        toolbar = new MvWorkspaceToolbar(frame);
        toolbar->SetPosition(wxPoint(0, 0));
        // Drops the lines of the set-up commands, so that a later check for no lines sees only
        // what the toolbar did.
        TakeLines();
    }
    void TearDown() override
    {
        // The toolbar is a child of the frame and follows the manager, so it goes before either of
        // them. Deleting it here also takes it off the frame's child list, so the frame cannot
        // delete it a second time.
        delete toolbar;
        toolbar = nullptr;
        MvStudioViewFixture::TearDown();
        MvWorkspaceManager::Destroy();
    }
    // A failed ASSERT leaves only this helper, not the calling test, which carries on without the
    // workspace.
    static void Add(const char* name) { ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(MvWorkspace(name))); }
    static bool Has(const char* name)
    {
        for (uint32_t i = 0; i < MvWorkspaceManager::Get().GetNumWorkspaces(); ++i)
            if (MvWorkspaceManager::Get().GetWorkspace(i)->GetName() == name)
                return true;
        return false;
    }
    // An empty result means that no row is selected at all, which differs from the "<No
    // Workspace>" row being selected.
    std::string Selected() const
    {
        const int row = toolbar->GetChoice()->GetSelection();
        return row < 0 ? std::string() : toolbar->GetChoice()->GetString(static_cast<unsigned>(row)).utf8_string();
    }
    // The order of the ids fixes the meaning of the expected vectors: choice, new, copy, delete,
    // labels, key all, previous key, next key.
    std::vector<bool> Enabled() const
    {
        std::vector<bool> enabled;
        for (int id : {MvWorkspaceToolbarChoice, MvWorkspaceToolbarNew, MvWorkspaceToolbarCopy,
                       MvWorkspaceToolbarDelete, MvWorkspaceToolbarShowLabels, MvWorkspaceToolbarKeyAll,
                       MvWorkspaceToolbarPreviousKey, MvWorkspaceToolbarNextKey})
            enabled.push_back(toolbar->GetControl(id)->IsEnabled());
        return enabled;
    }
    // Takes the text of the row, so the automatic workspace is chosen as "<AutoWorkspace>".
    // OnChoice is called by hand to run the toolbar's reaction to the new row.
    void Choose(const char* name)
    {
        toolbar->GetChoice()->SetSelection(toolbar->GetChoice()->FindString(name, true));
        toolbar->OnChoice();
    }

    MvPrivateTempDir folder;
    // Owned by the fixture from the end of SetUp until TearDown.
    MvWorkspaceToolbar* toolbar = nullptr;
};

TEST_F(WorkspaceToolbarWindow, RowsAndEnablingFollowTheActorAndTheChoice)
{
    Add(kMvAutoWorkspaceName);
    Add("Face");
    EXPECT_EQ(toolbar->GetRows(), (Lines{"<No Workspace>", "<AutoWorkspace>", "Face"}));
    EXPECT_EQ(Selected(), "<No Workspace>");
    const bool y = true;
    const bool n = false;
    // With no workspace shown, only the choice and New can be used.
    EXPECT_EQ(Enabled(), (std::vector<bool>{y, y, n, n, n, n, n, n}));
    Choose("<AutoWorkspace>");
    // The automatic workspace can be copied and keyed but not deleted, so only the fourth entry is
    // off.
    EXPECT_EQ(Enabled(), (std::vector<bool>{y, y, y, n, y, y, y, y}));
    Choose("Face");
    EXPECT_EQ(Enabled(), (std::vector<bool>{y, y, y, y, y, y, y, y}));

    // Animate shows the three key buttons; the other modes hide them and
    // end the strip after the labels toggle.
    EXPECT_TRUE(toolbar->GetControl(MvWorkspaceToolbarNextKey)->IsShown());
    // This comes to 296, and to 230 without the key buttons: the strip shrinks by exactly 3 * 22.
    EXPECT_EQ(toolbar->GetSize().GetWidth(), 198 + 20 + 7 + 3 * 22 + 5);
    MvWorkspaceManager::Get().SetMode(1, false);
    EXPECT_FALSE(toolbar->GetControl(MvWorkspaceToolbarKeyAll)->IsShown());
    EXPECT_EQ(toolbar->GetSize().GetWidth(), 198 + 20 + 7 + 5);

    // Closing the actor takes its workspaces out of the rows and disables even New and the choice
    // itself.
    ASSERT_TRUE(Run("closeactor"));
    EXPECT_EQ(toolbar->GetRows(), Lines{"<No Workspace>"});
    EXPECT_EQ(Enabled(), std::vector<bool>(8, false));
}

TEST_F(WorkspaceToolbarWindow, TheOwnersHandlerDecidesWhatIsShown)
{
    Add("Face");
    Add("Brows");
    Lines asked;
    // Returning true accepts the requested row; returning false makes the toolbar show the one
    // named in applied.
    toolbar->SetSelectionCallback([&asked](const std::string& requested, std::string& applied) {
        asked.push_back(requested);
        if (requested == "Brows")
        {
            applied = "Face";
            return false;
        }
        return true;
    });
    Choose("Face");
    Choose("Brows");
    // Falling back to "Face" does not ask the handler again, hence two entries and not three.
    EXPECT_EQ(asked, (Lines{"Face", "Brows"}));
    EXPECT_EQ(Selected(), "Face");

    EXPECT_TRUE(toolbar->SelectWorkspace("Face"));
    // An unknown name returns false but still changes the choice: it drops to "<No Workspace>",
    // and the handler is asked about that row.
    EXPECT_FALSE(toolbar->SelectWorkspace("Missing"));
    EXPECT_EQ(Selected(), "<No Workspace>");
    EXPECT_EQ(asked.back(), "<No Workspace>");
}

TEST_F(WorkspaceToolbarWindow, ARefusalNamingNoRowShowsNoWorkspace)
{
    // The view refuses and answers with the workspace it showed, which has
    // gone from the list: it shows none, and so does the choice.
    Add("Face");
    Add("Brows");
    Lines asked;
    toolbar->SetSelectionCallback([&asked](const std::string& requested, std::string& applied) {
        asked.push_back(requested);
        if (requested != "Brows")
            return true;
        applied = "Lips";
        return false;
    });
    Choose("Brows");
    EXPECT_EQ(Selected(), "<No Workspace>");
    // The second request comes from the toolbar itself: "Lips" matches no row, so it falls back
    // and lets the owner know what is now shown.
    EXPECT_EQ(asked, (Lines{"Brows", "<No Workspace>"}));
    EXPECT_FALSE(toolbar->GetControl(MvWorkspaceToolbarCopy)->IsEnabled());
}

TEST_F(WorkspaceToolbarWindow, NewAndCopyAskForANameAndRefuseBadOnes)
{
    MvScriptedPromptToolkit prompts;
    // Declared after prompts, so it is destroyed first and never outlives the toolkit it points
    // to.
    MvScopedPromptToolkit scoped(&prompts);
    Add("Workspace 1");
    Add("Workspace 3");
    const struct
    {
        // The scripted reply to the name prompt; an empty one ends the action without a box.
        const char* typed;
        const char* box;  // the box shown, or empty
        // Whether the workspace count grows by one and the actor becomes modified; a refused name
        // must do neither.
        bool added;
    } rows[] = {
        {"", "", false},
        {"Workspace 1", "box |A workspace with that name already exists.|5|-1,-1", false},
        {"say \"hi\"", "box Name workspace|A workspace's name cannot hold a double quote, a vertical bar or a "
                       "control character.|5|-1,-1", false},
        {"a|b", "box Name workspace|A workspace's name cannot hold a double quote, a vertical bar or a control "
                "character.|5|-1,-1", false},
        {"tab\there", "box Name workspace|A workspace's name cannot hold a double quote, a vertical bar or a "
                      "control character.|5|-1,-1", false},
        {"Workspace 2", "", true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.typed);
        prompts.calls.clear();
        // Cleared for each row, so that the flag read below can only come from this row's attempt.
        MvSessionProxy::SetActorModified(false);
        const uint32_t before = MvWorkspaceManager::Get().GetNumWorkspaces();
        prompts.text = row.typed;
        toolbar->OnNewWorkspace();
        ASSERT_FALSE(prompts.calls.empty());
        EXPECT_EQ(prompts.calls[0], "text Enter workspace's name:");
        // A missing second call counts as an empty string, so a box that should not appear fails
        // the check as well.
        EXPECT_EQ(prompts.calls.size() > 1 ? prompts.calls[1] : std::string(), row.box);
        EXPECT_EQ(MvWorkspaceManager::Get().GetNumWorkspaces(), before + (row.added ? 1 : 0));
        // Starts as the opposite of the expected value, so a getter that succeeds without writing
        // the flag is caught.
        bool modified = !row.added;
        ASSERT_TRUE(MvSessionProxy::GetActorModifiedFlag(modified));
        EXPECT_EQ(modified, row.added);
    }
    EXPECT_EQ(Selected(), "Workspace 2");
    EXPECT_TRUE(TakeLines().empty());

    // The copy takes the shown workspace's sliders under the new name.
    MvWorkspace& shown = MvWorkspaceManager::Get().FindWorkspace(MvName("Workspace 2"));
    MvWorkspaceElementSlider slider;
    slider.SetXNodeName("Jaw_Open");
    // shown is a reference into the manager, so the slider lands in the stored workspace that
    // OnCopyWorkspace reads.
    shown.AddSlider(slider);
    prompts.text = "Copied";
    toolbar->OnCopyWorkspace();
    EXPECT_EQ(Selected(), "Copied");
    EXPECT_EQ(MvWorkspaceManager::Get().FindWorkspace(MvName("Copied")).GetNumSliders(), 1u);
}

TEST_F(WorkspaceToolbarWindow, DeleteAsksFirstAndTheChoiceKeepsItsRow)
{
    MvScriptedPromptToolkit prompts;
    MvScopedPromptToolkit scoped(&prompts);
    Add("Face");
    Add("Brows");
    Add("Lips");
    Choose("Brows");
    prompts.answer = MBR_No;
    toolbar->OnDeleteWorkspace();
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0], "box Delete workspace?|Delete current workspace?|" +
                                    std::to_string(MBS_YesNo | MBS_IconQuestion | MBS_Centre) + "|-1,-1");
    EXPECT_TRUE(Has("Brows"));
    // Cleared after the refused deletion, so that the modified flag below is due to the accepted
    // one.
    MvSessionProxy::SetActorModified(false);

    // The removed row's index stays selected while it is inside the list.
    prompts.answer = MBR_Yes;
    toolbar->OnDeleteWorkspace();
    EXPECT_FALSE(Has("Brows"));
    bool modified = false;
    ASSERT_TRUE(MvSessionProxy::GetActorModifiedFlag(modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(toolbar->GetRows(), (Lines{"<No Workspace>", "Face", "Lips"}));
    // "Brows" was row 2 of four; once it is gone, "Lips" moves up from row 3 to row 2 and is
    // selected.
    EXPECT_EQ(Selected(), "Lips");
    toolbar->OnDeleteWorkspace();
    // Deleting "Lips" leaves rows 0 and 1, so index 2 is past the end and the choice returns to
    // row 0.
    EXPECT_EQ(Selected(), "<No Workspace>");
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(WorkspaceToolbarWindow, AWorkspaceAddedOrRemovedElsewhereLeavesTheShownOneShown)
{
    // The automatic workspace goes first and another viewport removes
    // workspaces: the rows move under the shown one, which stays shown.
    Add("Face");
    Add("Lips");
    Lines asked;
    toolbar->SetSelectionCallback([&asked](const std::string& requested, std::string&) {
        asked.push_back(requested);
        return true;
    });
    Choose("Lips");
    // "Lips" goes from row 2 to row 3 here, then back to 2 and on to 1 with the removals, so
    // keeping the index would show the wrong workspace.
    Add(kMvAutoWorkspaceName);
    EXPECT_EQ(Selected(), "Lips");
    ASSERT_TRUE(MvWorkspaceManager::Get().RemoveWorkspace(MvName("Face")));
    EXPECT_EQ(Selected(), "Lips");
    ASSERT_TRUE(MvWorkspaceManager::Get().RemoveWorkspace(MvName(kMvAutoWorkspaceName)));
    EXPECT_EQ(Selected(), "Lips");
    EXPECT_EQ(toolbar->GetRows(), (Lines{"<No Workspace>", "Lips"}));
    // One request from Choose and one from each of the three refills: the owner is asked again
    // even though the name stays the same.
    EXPECT_EQ(asked, Lines(4, "Lips"));
}

TEST_F(WorkspaceToolbarWindow, TheKeyButtonsAndTheLabelsToggleActOnTheShownWorkspace)
{
    MvWorkspace face("Face");
    MvWorkspaceElementSlider slider;
    slider.SetXNodeName("Jaw_Open");
    face.AddSlider(slider);
    ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(face));
    ASSERT_TRUE(Run("select -type \"animgroup\" -names \"Speech\""));
    ASSERT_TRUE(Run("select -type \"anim\" -names \"Hello\""));
    // Drops the lines of the two selections, so that the check below sees only the button's.
    TakeLines();

    // Nothing is shown: nothing is keyed.
    toolbar->OnKeyButton(MvWorkspaceToolbarKeyAll);
    EXPECT_TRUE(TakeLines().empty());

    Choose("Face");
    toolbar->OnKeyButton(MvWorkspaceToolbarKeyAll);
    const Lines lines = TakeLines();
    // The animation has no "Jaw_Open" curve yet, so a first batch adds it. The key needs a second
    // batch because it addresses the curve by index, 0, which exists only once the first has run.
    EXPECT_EQ(lines, (Lines{"batch", "curve -group \"Speech\" -anim \"Hello\" -add -name \"Jaw_Open\" -owner \"user\"",
                            "execBatch -addedcurves", "batch",
                            "key -curveIndex 0 -insert -time 0.000000 -value 0.000000 -noClearSelection",
                            "execBatch -editedcurves"}));

    // Compared with the earlier value, so the test does not depend on the default.
    const bool before = MvWorkspaceManager::Get().GetAlwaysShowSliderLabels();
    toolbar->OnToggleLabels();
    EXPECT_NE(MvWorkspaceManager::Get().GetAlwaysShowSliderLabels(), before);
}

TEST_F(WorkspaceToolbarWindow, TheToolkitMakesItByNameWithoutAParent)
{
    // Creation by class name uses the default constructor, so the object has no window or child
    // controls until Create is called.
    wxObject* made = wxCreateDynamicObject("MvWorkspaceToolbar");
    ASSERT_NE(made, nullptr);
    auto* bare = dynamic_cast<MvWorkspaceToolbar*>(made);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetChoice(), nullptr);
    // Deleting a toolbar that was never created must work too.
    delete bare;
    // Created later it is a whole toolbar.
    auto* late = dynamic_cast<MvWorkspaceToolbar*>(wxCreateDynamicObject("MvWorkspaceToolbar"));
    ASSERT_TRUE(late->Create(frame));
    EXPECT_EQ(late->GetRows(), Lines{"<No Workspace>"});
    delete late;
    // Neither is told of a change any more.
    Add("After");
    // A deleted toolbar still registered with the manager would be called by this Add; the
    // fixture's own must go on following it.
    EXPECT_EQ(toolbar->GetRows(), (Lines{"<No Workspace>", "After"}));
}

TEST_F(WorkspaceToolbarWindow, Picture)
{
    Add(kMvAutoWorkspaceName);
    Add("Face");
    Choose("Face");
    // Lets pending events run before the capture, so the picture shows the toolbar after the
    // choice has changed.
    MvSettleEvents();
    const MvScreenshotResult shot =
        MvCompareScreenshot(MvCaptureShownWindow(*toolbar), MV_REFERENCE_FOLDER, "workspace-toolbar", MV_FAILURE_FOLDER);
    EXPECT_TRUE(shot.matches) << shot.message;
}

}  // namespace
}  // namespace MvTesting
