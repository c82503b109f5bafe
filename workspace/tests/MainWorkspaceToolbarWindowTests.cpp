// The main workspace toolbar in a real window over a real studio: the mode
// list follows the animation, each mode shows its controls, the mapping
// and combiner actions send their lines, and how it looks.

#include <gtest/gtest.h>

#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioOptions.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "runtime/actor/MvActor.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "session/MvSessionProxySliders.h"
#include "ui/controls/MvChoice.h"
#include "ui/controls/testing/MvScreenshot.h"
#include "ui/widgets/framework/testing/MvStudioViewFixture.h"
#include "workspace/MvMainWorkspaceToolbar.h"
#include "workspace/MvWorkspaceManager.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;
using Lines = std::vector<std::string>;

// Each test starts from the same session: actor "Hero", two morph target nodes and one animation,
// with a toolbar placed at the corner of the fixture's frame. Tests change modes through
// MvWorkspaceManager or call the toolbar's handlers directly, then compare the console lines that
// TakeLines() hands back.
class ToolbarWindow : public MvStudioViewFixture
{
protected:
    ToolbarWindow() : MvStudioViewFixture(wxSize(520, 80)) {}

    void SetUp() override
    {
        MvStudioViewFixture::SetUp();
        // A return here ends only SetUp(). Without a frame the toolbar stays null, and deleting a
        // null pointer in TearDown() does nothing.
        if (!frame)
            return;
        MvStudioApp::InitRun(MV_PROGRAM_FOLDER, folder.Path());
        toolbar = new MvMainWorkspaceToolbar(frame);
        toolbar->SetPosition(wxPoint(0, 0));
        RunAll({"newactor -name \"Hero\"", "graph -addnode -nodetype \"MvMorphTargetNode\" -name \"Jaw_Open\"",
                "graph -addnode -nodetype \"MvMorphTargetNode\" -name \"Smile_L\"",
                "animgroup -create -group \"Speech\"", "anim -add -group \"Speech\" -name \"Hello\""});
        // The studio compiles what the adds put off as each line ends; these
        // hooks leave it to the first read, and the sliders are set on the
        // graph the face is evaluated on.
        MvSessionProxy::CompilePutOffFaceGraph();
        // Drops the lines sent by the set-up itself, so a later TakeLines() holds only what the
        // test caused.
        TakeLines();
    }
    void TearDown() override
    {
        // The toolbar goes first, while the frame it was built on still exists. The workspace
        // manager goes last, after both windows are finished with it.
        delete toolbar;
        toolbar = nullptr;
        MvStudioViewFixture::TearDown();
        MvWorkspaceManager::Destroy();
    }
    Lines Modes()
    {
        Lines modes;
        for (unsigned i = 0; i < toolbar->GetModeChoice()->GetCount(); ++i)
            modes.push_back(toolbar->GetModeChoice()->GetString(i).utf8_string());
        return modes;
    }

    MvPrivateTempDir folder;
    MvMainWorkspaceToolbar* toolbar = nullptr;
};

TEST_F(ToolbarWindow, TheModeListFollowsTheAnimation)
{
    // No animation while in Animate: two modes and no selection.
    toolbar->OnAnimChanged(nullptr);
    EXPECT_EQ(Modes(), (Lines{"Create Combiner", "Visual Mapping"}));
    EXPECT_EQ(toolbar->GetModeChoice()->GetSelection(), -1);
    // List position and mode number are different things. The stored mode is still 0 although
    // nothing is selected, and row 0 is now "Create Combiner", which is mode 1. Code that took the
    // row for the mode would be wrong whenever "Animate" is absent.
    EXPECT_EQ(MvStudioOptions::GetWorkspaceMode(), 0);
    // The group has to be selected first, because the next line names the animation without its
    // group.
    ASSERT_TRUE(Run("select -type \"animgroup\" -names \"Speech\""));
    ASSERT_TRUE(Run("select -type \"anim\" -names \"Hello\""));
    EXPECT_EQ(Modes(), (Lines{"Animate", "Create Combiner", "Visual Mapping"}));
    EXPECT_EQ(toolbar->GetModeChoice()->GetSelection(), 0);
    EXPECT_TRUE(toolbar->GetControl(MvWorkspaceAutoKey)->IsShown());
    EXPECT_FALSE(toolbar->GetControl(MvWorkspacePhonemeChoice)->IsShown());
}

TEST_F(ToolbarWindow, VisualMappingAppliesTheSliders)
{
    MvWorkspaceManager::Get().SetMode(2, false);
    EXPECT_TRUE(toolbar->GetControl(MvWorkspacePhonemeChoice)->IsShown());
    EXPECT_TRUE(toolbar->GetControl(MvWorkspaceApplyToMapping)->IsShown());
    EXPECT_FALSE(toolbar->GetControl(MvWorkspaceCreateCombiner)->IsShown());
    ASSERT_EQ(toolbar->GetPhonemeChoice()->GetCount(), 64u);
    EXPECT_EQ(toolbar->GetPhonemeChoice()->GetString(0).utf8_string(), "P\t[/p/at]");
    // Only Jaw_Open is moved. Smile_L stays where it was, which is why no map line for it appears
    // below.
    ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodeSliderValue(MvName("Jaw_Open"), 0.5f, RO_Replace));
    // Rows count from 0 and the phoneme ids behind them from 1, so row 38 is phoneme 39, "AA", the
    // id checked at the end.
    toolbar->GetPhonemeChoice()->SetSelection(38);
    toolbar->OnApplyToMapping();
    // The phoneme's old entries are removed before the new one is set, all inside one batch, so
    // the mapping is replaced and not added to.
    EXPECT_EQ(TakeLines(), (Lines{"batch", "map -remove -phoneme \"AA\"",
                                  "map -set -phoneme \"AA\" -track \"Jaw_Open\" -value 0.500000",
                                  "execBatch -changedmapping"}));
    EXPECT_FLOAT_EQ(session->GetActor()->GetPhonemeMap().GetMappingAmount(static_cast<MvPhoneme>(39), MvName("Jaw_Open")),
                    0.5f);
}

TEST_F(ToolbarWindow, CreateCombinerAsksForAName)
{
    // The toolkit is declared before the scope that points to it, so it is destroyed after that
    // scope has ended.
    MvScriptedPromptToolkit prompts;
    MvScopedPromptToolkit scoped(&prompts);
    MvWorkspaceManager::Get().SetMode(1, false);
    ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodeSliderValue(MvName("Smile_L"), 0.5f, RO_Replace));
    prompts.text = "Jaw_Open";
    toolbar->OnCreateCombiner();
    // A refused name sends nothing at all, not even an opening "batch". The two calls are the name
    // prompt and then the message box.
    EXPECT_TRUE(TakeLines().empty());
    ASSERT_EQ(prompts.calls.size(), 2u);
    // Searching backwards from position 0 matches only at the start, so this compares the
    // beginning of the call and leaves open what follows the last bar.
    EXPECT_EQ(prompts.calls[1].rfind("box Invalid Node Name|A node named Jaw_Open already exists.|", 0), 0u);
    prompts.text = "grin";
    toolbar->OnCreateCombiner();
    // The slider value becomes the slope of the link: with m = 0.5 and b = 0, a combiner at 1
    // drives Smile_L to 1 * 0.5 + 0 = 0.5, the pose that was set.
    EXPECT_EQ(TakeLines(), (Lines{"batch", "graph -addnode -nodetype \"MvCombinerNode\" -name \"grin\"",
                                  "graph -link -from \"grin\" -to \"Smile_L\" -linkfn \"linear\" -linkfnparams "
                                  "\"m=0.500000|b=0.0f\"",
                                  "execBatch -editednodes"}));
    EXPECT_NE(session->GetActor()->GetFaceGraph().FindNode(MvName("grin")), nullptr);
}

TEST_F(ToolbarWindow, Picture)
{
    MvWorkspaceManager::Get().SetMode(2, false);
    toolbar->GetPhonemeChoice()->SetSelection(38);
    // Pending layout and paint events must run first, or the capture could show the toolbar before
    // the mode change reached it.
    MvSettleEvents();
    const MvScreenshotResult shot = MvCompareScreenshot(MvCaptureShownWindow(*toolbar), MV_REFERENCE_FOLDER,
                                                        "main-workspace-toolbar", MV_FAILURE_FOLDER);
    EXPECT_TRUE(shot.matches) << shot.message;
}

}  // namespace
}  // namespace MvTesting
