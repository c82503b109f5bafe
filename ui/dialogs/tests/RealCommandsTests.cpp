// The dialogs' lines run through the real command engine: the actor ends
// up as the dialog meant, names outside ASCII included (the curve
// manager's remove finds "Lächeln", its add makes exactly that curve).

#include <gtest/gtest.h>

#include "DialogsTesting.h"
#include "runtime/animation/MvAnim.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "ui/dialogs/MvAnimManagerModel.h"
#include "ui/dialogs/MvCreateNodeModel.h"
#include "ui/dialogs/MvCurveManagerModel.h"
#include "ui/dialogs/MvDialogActorQueries.h"
#include "ui/dialogs/MvLinkFnEditModel.h"
#include "ui/dialogs/MvNodeGroupManagerModel.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;

// The models here get the session's own command executor, so their lines really change the actor.
// The tests then read the actor back through queries or a model and do not compare command text.
class RealCommands : public DialogsFixture
{
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        MakeRealisticActor();
        commands = session->GetCommandExecutor();
    }
    // Returns the curve names the actor holds now, so call it again after each command; an earlier
    // list does not follow the change.
    Lines Curves(const char* group, const char* anim)
    {
        Lines curves;
        MvActorAnimCurves(actor, group, anim, curves);
        return curves;
    }
    MvCommandExecutor* commands = nullptr;
};

TEST_F(RealCommands, CurveManagerLinesChangeTheAnimations)
{
    MvCurveManagerModel model(actor, commands);
    // The name is UTF-8. The literal is split because a hex escape takes in every hex digit that
    // follows, and the "c" of "cheln" is one.
    const std::string smile = "L\xC3\xA4" "cheln";
    ASSERT_TRUE(model.RemoveCurves({"Speech", "Hello"}, {smile}));
    EXPECT_EQ(Curves("Speech", "Hello"), (Lines{"Jaw_Open"}));
    // The current animation is Speech/Hello, yet the curve must also turn up in animations of the
    // Default group.
    ASSERT_TRUE(model.AddToAllGroups({"Speech", "Hello"}, {0, "Face Graph", "All Nodes"}, {"Brow"}));
    for (const auto& [group, anim] : std::vector<std::pair<const char*, const char*>>{
             {"Default", "talk"}, {"Default", "blink"}, {"Speech", "Hello"}, {"Speech", "bye"}})
    {
        const Lines curves = Curves(group, anim);
        EXPECT_NE(std::find(curves.begin(), curves.end(), "Brow"), curves.end()) << group << "/" << anim;
    }
    // Copied from another animation under its own, non-ASCII name.
    RunAll({"curve -group \"Speech\" -anim \"bye\" -add -name \"" + smile + "\" -owner \"user\""});
    // The source animation must already own the curve, which is why the command above adds it to
    // "bye" first.
    ASSERT_TRUE(model.AddToCurrentAnim({"Default", "blink"}, {2, "Anim Group: Speech", "bye"}, {smile}));
    const Lines blink = Curves("Default", "blink");
    EXPECT_NE(std::find(blink.begin(), blink.end(), smile), blink.end());
}

TEST_F(RealCommands, AnimationManagerLinesMoveAndDelete)
{
    MvAnimManagerModel model(actor, commands);
    model.Start();
    model.OnSecondaryGroupSelected("Speech");
    // No primary group has been picked since Start, and the animations leave Default. Speech held
    // three, so the two arrivals make five.
    model.Transfer(MvAnimTransfer::MoveToSecondary, {"talk", "blink"});
    EXPECT_TRUE(model.GetAnimations("Default").empty());
    EXPECT_EQ(model.GetAnimations("Speech").size(), 5u);
    // Deleting works on the primary group, so Speech has to become primary before its animation
    // can be removed.
    model.OnPrimaryGroupSelected("Speech");
    EXPECT_EQ(model.DeleteAnimations({"\xC3\x84" "chz"}), MvAnimManagerRefresh::PrimaryList);
    EXPECT_EQ(model.GetAnimations("Speech").size(), 4u);
    model.OnPrimaryGroupSelected("Empty");
    // Removing a group changes the list of groups itself, so more must be refreshed than after
    // deleting animations, where the primary list is enough.
    EXPECT_EQ(model.DeleteGroup({}), MvAnimManagerRefresh::Everything);
    EXPECT_EQ(model.GetGroupNames(), (Lines{"Default", "Speech"}));
}

TEST_F(RealCommands, NodeGroupLinkAndCreateNodeLines)
{
    MvNodeGroupManagerModel groups(actor, commands, nullptr);
    ASSERT_TRUE(groups.AddNodes("Mouth", {"lip_corner", "Brow"}));
    // Added nodes go behind the existing ones in the order given. Removing one of the four leaves
    // three.
    EXPECT_EQ(groups.GetGroupNodes("Mouth"), (Lines{"Jaw_Open", "Lip_Upper", "lip_corner", "Brow"}));
    ASSERT_TRUE(groups.RemoveNodes("Mouth", {"Jaw_Open"}));
    EXPECT_EQ(groups.GetGroupNodes("Mouth").size(), 3u);

    MvLinkFnEditModel link(&actor->GetFaceGraph());
    ASSERT_TRUE(link.SetLink("Jaw_Open", "Lip_Upper"));
    std::vector<MvLinkFnParamRow> rows = link.GetRows("linear");
    // Only m is changed. The row for b still holds the link's 0.5 and goes out with it, so it
    // survives the edit.
    rows[0].value = "3";
    const std::optional<std::string> line = link.BuildCommand("linear", rows);
    ASSERT_TRUE(line.has_value());
    ASSERT_EQ(Run(*line), MvCommandResult::Success);
    // A second model reads the link afresh, so the values checked come from the graph and not from
    // the edited rows. The typed "3" comes back as 3.000000.
    MvLinkFnEditModel after(&actor->GetFaceGraph());
    ASSERT_TRUE(after.SetLink("Lip_Upper", "Jaw_Open"));
    EXPECT_EQ(after.GetRows("linear")[0].value, "3.000000");
    EXPECT_EQ(after.GetRows("linear")[1].value, "0.500000");

    // The model is only told the node's name, so the node has to be put into the graph first.
    RunAll({"graph -addnode -nodetype MvCombinerNode -name \"New Combiner\""});
    MvCreateNodeModel created(true, "New Combiner", commands);
    created.Cancel();
    created.Cancel();
    EXPECT_EQ(actor->GetFaceGraph().FindNode(MvName("New Combiner")), nullptr);
}

}  // namespace
}  // namespace MvTesting
