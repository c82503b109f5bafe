// The animtree and previewanim commands reaching the blend manager through
// the session's notifications, answered as the 3D view answers them.

#include "OgreSupport/Inc/MvOgrePreviewAnimationRequests.h"
#include "OgreSupport/Inc/MvOgreSkeletalAnimBlendManager.h"
#include "OgreSupport/Inc/MvOgreSkeletalAnimationTreeRequests.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "OgreSupport/tests/FakeAnimationStates.h"
#include "commands/tests/CommandsTesting.h"

namespace MvTesting {
namespace {

using V = std::vector<std::string>;

// The 3D view's side of the tree and preview requests, around a blend
// manager or none.
class TreeAnswers : public MvSessionNotifications
{
public:
    void OnGetPreviewAnimationSettings(MvNotificationSender, MvPreviewAnimationSettings& settings) override
    {
        // The answers in this class pass the pointer on as it is, null included, so a test can
        // take the render asset away by clearing that one member.
        MvAnswerGetPreviewAnimationSettings(manager, settings);
    }
    void OnSetPreviewAnimationSettings(MvNotificationSender, const MvPreviewAnimationSettings& settings,
                                       bool& succeeded) override
    {
        // The notification itself returns nothing, so the outcome travels back through the
        // reference parameter.
        succeeded = MvAnswerSetPreviewAnimationSettings(manager, settings);
    }
    void OnGetRenderAssetAnimationInfo(MvNotificationSender, MvArray<MvRenderAssetAnimationInfo>& info) override
    {
        MvAnswerGetRenderAssetAnimationInfo(manager, info);
    }
    void OnRenderAssetHasSkeletalAnimationTree(MvNotificationSender, bool& has) override
    {
        has = MvAnswerRenderAssetHasSkeletalAnimationTree(manager);
    }
    void OnGetSkeletalAnimationTreeAnims(MvNotificationSender, MvArray<MvAnimationTreeEntry>& entries) override
    {
        MvAnswerGetSkeletalAnimationTreeAnims(manager, entries);
    }
    void OnGetSkeletalAnimationTreeAnimsContainingTime(MvNotificationSender, float time,
                                                       MvArray<MvAnimationTreeEntry>& entries) override
    {
        MvAnswerGetSkeletalAnimationTreeAnimsContainingTime(manager, time, entries);
    }
    void OnGetSkeletalAnimationTreeAnimsInTimeRange(MvNotificationSender, MvRange range,
                                                    MvArray<MvAnimationTreeEntry>& entries) override
    {
        MvAnswerGetSkeletalAnimationTreeAnimsInTimeRange(manager, range, entries);
    }
    void OnClearSkeletalAnimationTree(MvNotificationSender, bool& succeeded) override
    {
        succeeded = MvAnswerClearSkeletalAnimationTree(manager);
    }
    void OnAddAnimToSkeletalAnimationTree(MvNotificationSender, const MvAnimationTreeEntry& entry,
                                          bool& succeeded) override
    {
        succeeded = MvAnswerAddAnimToSkeletalAnimationTree(manager, entry);
    }
    void OnRemoveAnimFromSkeletalAnimationTree(MvNotificationSender, const MvAnimationTreeEntry& entry,
                                               bool& succeeded) override
    {
        succeeded = MvAnswerRemoveAnimFromSkeletalAnimationTree(manager, entry);
    }
    void OnActorInternalDataChanged(MvNotificationSender, MvActorDataChangedFlag flags) override
    {
        // This tests for equality, not for a bit: a notification that combines the tree flag with
        // another flag would not be counted. The bool adds 0 or 1.
        changes += flags == ADCF_AnimTree;
    }

    // Not owned. It points at the fixture's blend manager, or is null to act as a view with no
    // render asset.
    MvOgreSkeletalAnimBlendManager* manager = nullptr;
    int changes = 0;
};

// Joins the command session to a real blend manager running over fake animation states. A line
// given to Run travels through the session to answers and on to manager, so a test can check the
// result at either end: by sending a notification or by calling the manager's getters.
class PreviewRequestTests : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        engine = std::make_unique<MvHeadlessOgre>();
        // The second argument is the clip's length. The tests build on it: it decides which
        // entries contain a given time and is read back as the preview length.
        states.Add("nod", 1.0f);
        states.Add("shrug", 2.0f);
        // This state exists in the set, yet the tests expect it to be missing from the asset's
        // animation list and refused by the tree.
        states.Add("_movara_rest_anim_", 1.0f);
        bool missing = false;
        manager = std::make_unique<MvOgreSkeletalAnimBlendManager>(nullptr, MvArray<MvName>(), missing, &states);
        answers.manager = manager.get();
        // The manager is already in place in answers, so any notification forwarded from here on,
        // including during MakeActor, finds it.
        session->SetForwarder(&answers);
        MakeActor();
    }
    void TearDown() override
    {
        // Detach first: answers keeps a raw pointer to the manager destroyed on the next line, and
        // a notification forwarded after that would follow a dangling pointer.
        session->SetForwarder(nullptr);
        manager.reset();
        engine.reset();
        CommandsFixture::TearDown();
    }

    // Reads the tree back through the session and writes each entry as name@start/magnitude, so an
    // entry at 2 with magnitude scale 0.5 becomes "shrug@2/0.5". Blend times and the duration
    // scale are left out; a test that depends on them has to look at the entries themselves.
    V Tree()
    {
        MvArray<MvAnimationTreeEntry> entries;
        session->OnGetSkeletalAnimationTreeAnims(nullptr, entries);
        V out;
        for (const MvAnimationTreeEntry& e : entries)
        {
            char text[96];
            // A name too long for the buffer is cut off, not written past its end. The %g format
            // drops trailing zeros, which is why the expected strings say 1 and not 1.000000.
            std::snprintf(text, sizeof text, "%s@%g/%g", e.animationName.GetData(), static_cast<double>(e.startTime),
                          static_cast<double>(e.magnitudeScale));
            out.push_back(text);
        }
        return out;
    }

    std::unique_ptr<MvHeadlessOgre> engine;
    FakeAnimationStateSet states;
    std::unique_ptr<MvOgreSkeletalAnimBlendManager> manager;
    TreeAnswers answers;
};

TEST_F(PreviewRequestTests, AddRemoveAndClearWithUndoReachTheTree)
{
    // The later entry goes in first, yet the tree is expected to list nod before shrug: entries
    // come back by start time, not in the order they were added.
    ASSERT_EQ(Run("animtree -add -a \"shrug\" -st 2 -bit 0.5 -bot 0.25 -ds 1 -ms 0.5"), MvCommandResult::Success);
    ASSERT_EQ(Run("animtree -add -a \"nod\" -st 1 -bit 0 -bot 0 -ds 1 -ms 1"), MvCommandResult::Success);
    EXPECT_EQ(Tree(), (V{"nod@1/1", "shrug@2/0.5"}));
    EXPECT_EQ(answers.changes, 2);
    bool has = false;
    session->OnRenderAssetHasSkeletalAnimationTree(nullptr, has);
    EXPECT_TRUE(has);

    MvArray<MvAnimationTreeEntry> found;
    // nod covers 1 to 2 (start 1, length 1, scale 1) and shrug covers 2 to 4 (start 2, length 2,
    // scale 1), so 3.5 falls in shrug alone.
    session->OnGetSkeletalAnimationTreeAnimsContainingTime(nullptr, 3.5f, found);
    ASSERT_EQ(found.Length(), 1u);
    EXPECT_EQ(found[0].blendInTime, 0.5f);
    EXPECT_EQ(found[0].blendOutTime, 0.25f);
    // The range meets nod just at its start time of 1, and that is enough for a match. The count
    // of 1 also shows that the previous result in found was replaced, not added to.
    session->OnGetSkeletalAnimationTreeAnimsInTimeRange(nullptr, MvRange(0, 1), found);
    EXPECT_EQ(found.Length(), 1u);

    ASSERT_EQ(Run("animtree -clear"), MvCommandResult::Success);
    EXPECT_EQ(Tree(), V{});
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Tree(), (V{"nod@1/1", "shrug@2/0.5"}));
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    EXPECT_EQ(Tree(), V{});
    // Puts both entries back, since the removals that follow need them in the tree.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);

    ASSERT_EQ(Run("animtree -remove -a \"nod\" -st 1 -bit 0 -bot 0 -ds 1 -ms 1"), MvCommandResult::Success);
    EXPECT_EQ(Tree(), (V{"shrug@2/0.5"}));
    // Only the exact entry is removed.
    EXPECT_EQ(Run("animtree -remove -a \"shrug\" -st 2 -bit 0.5 -bot 0.25 -ds 1 -ms 1"), MvCommandResult::Failure);
    // The refused line differs from the stored shrug in magnitude scale alone, 1 against 0.5. The
    // message gives just the name and the start time, the latter with six decimals.
    EXPECT_TRUE(Printed("[Ogre Animation Tree]: failed to remove animation shrug with start time 2.000000 -- no such "
                        "animation exists!"));
    // One undo brings nod back, so the failed removal in between left no step of its own in the
    // undo history.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Tree(), (V{"nod@1/1", "shrug@2/0.5"}));
}

TEST_F(PreviewRequestTests, BadValuesAndNamesAreRefusedWithTheirMessages)
{
    // One refused command with its expected result and message. ArgumentFailure goes with a bad
    // number and Failure with a bad name. The value 1e39 is finite as a double but above the
    // largest 32-bit float, about 3.4e38, hence its different wording.
    struct Case
    {
        const char* line;
        MvCommandResult result;
        const char* message;
    };
    // Numbers no tree could hold are refused by the engine, naming the argument;
    // names the tree cannot play are refused by the tree.
    const Case cases[] = {
        {"animtree -add -a \"nod\" -st nan -bit 0 -bot 0 -ds 1 -ms 1", MvCommandResult::ArgumentFailure,
         "-starttime must be a finite number, not \"nan\"."},
        {"animtree -add -a \"nod\" -st 0 -bit inf -bot 0 -ds 1 -ms 1", MvCommandResult::ArgumentFailure,
         "-blendintime must be a finite number, not \"inf\"."},
        {"animtree -add -a \"nod\" -st 0 -bit 0 -bot 0 -ds 1e39 -ms 1", MvCommandResult::ArgumentFailure,
         "-durationscale must be a finite number within the range of a 32-bit float, not \"1e39\"."},
        {"animtree -add -a \"nod\" -st 0 -bit 0 -bot 0 -ds 1 -ms -nan", MvCommandResult::ArgumentFailure,
         "-magnitudescale must be a finite number, not \"-nan\"."},
        {"animtree -add -a \"_movara_rest_anim_\" -st 0 -bit 0 -bot 0 -ds 1 -ms 1", MvCommandResult::Failure,
         "[Ogre Animation Tree]: add animation failed -- the animation \"_movara_rest_anim_\" does not exist!"},
        {"animtree -silent -add -a \"wave\" -st 0 -bit 0 -bot 0 -ds 1 -ms 1", MvCommandResult::Failure,
         "[Ogre Animation Tree]: add animation failed -- the animation \"wave\" does not exist!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), c.result);
        // The row with -silent still expects its message. If a message is missing, the newest one
        // is shown; the empty check is needed because back() on an empty list is undefined.
        EXPECT_TRUE(Printed(c.message)) << (view.messages.empty() ? "" : view.messages.back().text);
    }
    // Checked once after the loop: had any row slipped through, its entry would still be here.
    EXPECT_EQ(Tree(), V{});
    EXPECT_EQ(answers.changes, 0);
}

TEST_F(PreviewRequestTests, WithoutARenderAssetTheTreeIsEmptyAndRefusesChanges)
{
    answers.manager = nullptr;
    // Starts as true so that the check proves an answer was written; with false it would pass even
    // if nobody replied.
    bool has = true;
    session->OnRenderAssetHasSkeletalAnimationTree(nullptr, has);
    EXPECT_FALSE(has);
    // nod is still in the fake states, so this refusal comes from the missing manager and not from
    // the name.
    EXPECT_EQ(Run("animtree -add -a \"nod\" -st 0 -bit 0 -bot 0 -ds 1 -ms 1"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("[Ogre Animation Tree]: add animation failed -- the animation \"nod\" does not exist!"));
    EXPECT_EQ(Run("animtree -remove -a \"nod\" -st 0 -bit 0 -bot 0 -ds 1 -ms 1"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("[Ogre Animation Tree]: failed to remove animation nod with start time 0.000000 -- no such "
                        "animation exists!"));
    // Unlike adding and removing, clearing succeeds without a manager: a tree with nothing in it
    // counts as cleared.
    EXPECT_EQ(Run("animtree -clear"), MvCommandResult::Success);
    EXPECT_EQ(Tree(), V{});
}

// One continuous scenario: the first command sets the values that both later failures must leave
// in place, so changing its numbers means changing the checks after each failure too.
TEST_F(PreviewRequestTests, PreviewAnimSettingsApplyInOrderAndAFailureRestoresThePreviousOnes)
{
    ASSERT_EQ(Run("previewanim -bm normal -a \"shrug\" -st 1.5 -bit 0.5 -bot 0.25 -l 1"), MvCommandResult::Success);
    EXPECT_EQ(manager->GetBlendMode(), MvOgreSkeletalAnimBlendManager::kBlendNormal);
    EXPECT_EQ(manager->GetPreviewAnimation()->getName(), "shrug");
    EXPECT_EQ(manager->GetPreviewAnimationStart(), 1.5f);
    EXPECT_EQ(manager->GetPreviewAnimationBlendIn(), 0.5f);
    EXPECT_EQ(manager->GetPreviewAnimationBlendOut(), 0.25f);
    EXPECT_TRUE(manager->GetPreviewAnimationLoop());
    MvPreviewAnimationSettings read;
    session->OnGetPreviewAnimationSettings(nullptr, read);
    EXPECT_TRUE(read.GetAnimName() == "shrug");
    // The command gave no length. This is the one shrug's state was created with.
    EXPECT_EQ(read.GetLength(), 2.0f);
    EXPECT_TRUE(read.IsLengthSet());

    // An animation the asset lacks: refused, and what was there stays.
    EXPECT_EQ(Run("previewanim -bm movara -a \"wave\" -st 3"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("Preview animation \"wave\" does not exist in the render asset!"));
    // The refused line also asked for another blend mode and a start of 3. Finding normal and 1.5
    // shows that the whole command was dropped, not just the bad name.
    EXPECT_EQ(manager->GetBlendMode(), MvOgreSkeletalAnimBlendManager::kBlendNormal);
    EXPECT_EQ(manager->GetPreviewAnimation()->getName(), "shrug");
    EXPECT_EQ(manager->GetPreviewAnimationStart(), 1.5f);

    // A loop the engine refuses: the new animation is undone too.
    states.State("nod").failLoop = true;
    EXPECT_EQ(Run("previewanim -a \"nod\" -bit 0.25 -l 1"), MvCommandResult::Failure);
    EXPECT_EQ(manager->GetPreviewAnimation()->getName(), "shrug");
    // The failed line asked for 0.25, so 0.5 here means the earlier value is in force. Blend-out
    // was not part of that line and must not move either.
    EXPECT_EQ(manager->GetPreviewAnimationBlendIn(), 0.5f);
    EXPECT_EQ(manager->GetPreviewAnimationBlendOut(), 0.25f);
    EXPECT_TRUE(manager->GetPreviewAnimationLoop());

    // Undo goes back to no preview at all.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    // A single undo reaches the state before the first command, because neither failed command
    // added an undo step.
    EXPECT_EQ(manager->GetPreviewAnimation(), nullptr);
    EXPECT_EQ(manager->GetBlendMode(), MvOgreSkeletalAnimBlendManager::kBlendMovara);
    MvPreviewAnimationSettings none;
    session->OnGetPreviewAnimationSettings(nullptr, none);
    // With no preview, the name counts as set but is empty, while the start is not set. A reader
    // must therefore test the name for emptiness to recognise this state.
    EXPECT_TRUE(none.IsAnimNameSet());
    EXPECT_TRUE(none.GetAnimName().IsEmpty());
    EXPECT_FALSE(none.IsStartSet());

    MvArray<MvRenderAssetAnimationInfo> info;
    session->OnGetRenderAssetAnimationInfo(nullptr, info);
    // Three states were added in SetUp, but the rest animation is not reported.
    ASSERT_EQ(info.Length(), 2u);
    EXPECT_TRUE(info[0].name == "nod");
    EXPECT_TRUE(info[1].name == "shrug");
    answers.manager = nullptr;
    // nod still refuses to loop, but this line does not ask for a loop; it fails because there is
    // no manager.
    EXPECT_EQ(Run("previewanim -a \"nod\""), MvCommandResult::Failure);
    // info still holds the two entries from above, so a length of 0 shows that the answer empties
    // the list even without a manager.
    session->OnGetRenderAssetAnimationInfo(nullptr, info);
    EXPECT_EQ(info.Length(), 0u);
}

}  // namespace
}  // namespace MvTesting
