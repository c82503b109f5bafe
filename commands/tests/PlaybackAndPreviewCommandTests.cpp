/*
 * Checks the playback, view, render, preview-animation and animation-tree commands by what reaches
 * a fake 3D view and by what they leave on the undo stack. The session forwards its notifications
 * to that view, which keeps settings and tree entries and answers requests through output
 * parameters, and that answer decides whether a command succeeds. With no view attached, a request
 * such as rendering goes unanswered and the command must fail. The last tests add the process-wide
 * animation player, whose clock moves only when a test moves it, so its OnTimer has to be called
 * by hand.
 */
#include "commands/tests/CommandsTesting.h"
#include "runtime/animation/MvRange.h"
#include "session/MvPreviewRecords.h"
#include "session/MvStudioAnimPlayer.h"

namespace MvTesting {
namespace {

// A 3D view as the commands see it: it keeps the preview settings and the
// skeletal animation tree, answers the render and viewport requests as told
// and records the order of what it received.
class FakePreview : public MvSessionNotifications
{
public:
    void OnPlayAnimation(MvNotificationSender, float start, float end, bool loop) override
    {
        // Stored as received, so a play without a range shows up as times for which MvIsUnset is
        // true.
        plays.push_back({start, end, loop});
    }
    void OnRefresh(MvNotificationSender) override { received.push_back("Refresh"); }
    void OnToggleSkeleton(MvNotificationSender, bool show) override { Toggle("Skeleton", show); }
    void OnToggleWireframe(MvNotificationSender, bool on) override { Toggle("Wireframe", on); }
    void OnToggleBoneTelemetryDataDisplay(MvNotificationSender, bool show, const MvArray<MvString>& bones) override
    {
        // The flag comes first and the bones follow in their given order, for example "Telemetry:1
        // Head Jaw".
        std::string line = std::string("Telemetry:") + (show ? "1" : "0");
        for (const MvString& bone : bones)
            line += std::string(" ") + bone.GetData();
        received.push_back(line);
    }
    void OnAddViewport(MvNotificationSender, bool& added) override { added = canAddViewport; }
    void OnRenderFrameToFile(MvNotificationSender, const MvRenderFrameRequest& request, bool& succeeded) override
    {
        // Kept before the answer is given, so a test can look at the arguments whatever the
        // result.
        lastRequest = request;
        succeeded = renders;
    }
    void OnGetPreviewAnimationSettings(MvNotificationSender, MvPreviewAnimationSettings& out) override
    {
        // Without an animation name there is no preview to report, so the caller's object stays as
        // it was passed in and is not marked as set.
        if (settings.GetAnimName().IsEmpty())
            return;
        out = settings;
        out.MarkSet();
    }
    void OnSetPreviewAnimationSettings(MvNotificationSender, const MvPreviewAnimationSettings& in,
                                       bool& succeeded) override
    {
        // Refuses before any field is copied, so the stored settings stay as they were. The result
        // flag is not written either and keeps the caller's value.
        if (in.IsAnimNameSet() && in.GetAnimName() == "missing")
            return;
        // Only fields marked as set are merged. A request that holds just a start time of 2.5
        // leaves the animation name and the blend mode alone.
        if (in.IsBlendModeSet())
            settings.SetBlendMode(in.GetBlendMode());
        if (in.IsAnimNameSet())
            settings.SetAnimName(in.GetAnimName());
        if (in.IsStartSet())
            settings.SetStart(in.GetStart());
        if (in.IsLoopSet())
            settings.SetLoop(in.GetLoop());
        succeeded = true;
    }
    void OnGetSkeletalAnimationTreeAnims(MvNotificationSender, MvArray<MvAnimationTreeEntry>& entries) override
    {
        // Drops whatever the caller passed in, so the result is exactly the tree, in tree order.
        entries.Clear();
        for (const MvAnimationTreeEntry& entry : tree)
            entries.PushBack(entry);
    }
    void OnClearSkeletalAnimationTree(MvNotificationSender, bool& succeeded) override
    {
        tree.clear();
        succeeded = true;
    }
    void OnAddAnimToSkeletalAnimationTree(MvNotificationSender, const MvAnimationTreeEntry& entry,
                                          bool& succeeded) override
    {
        // The render asset has no animation of this name.
        if (entry.animationName == "missing")
            return;
        // New entries go to the end. That is why undoing the removal of b from a, b, c gives a, c,
        // b.
        tree.push_back(entry);
        succeeded = true;
    }
    void OnRemoveAnimFromSkeletalAnimationTree(MvNotificationSender, const MvAnimationTreeEntry& entry,
                                               bool& succeeded) override
    {
        // An entry matches by name and start time alone, and the first match is removed. If none
        // matches, the result flag is not written and the command has to report a failure.
        for (auto it = tree.begin(); it != tree.end(); ++it)
        {
            if (it->animationName == entry.animationName && it->startTime == entry.startTime)
            {
                // Erasing makes the iterator invalid, so the loop must be left right after it.
                tree.erase(it);
                succeeded = true;
                return;
            }
        }
    }
    void OnActorInternalDataChanged(MvNotificationSender, MvActorDataChangedFlag flags) override
    {
        // Only flags exactly equal to this one are recorded. A combination with other flags would
        // not show up.
        if (flags == ADCF_AnimTree)
            received.push_back("AnimTree");
    }

    std::vector<std::string> TreeNames() const
    {
        std::vector<std::string> names;
        for (const MvAnimationTreeEntry& entry : tree)
            names.push_back(entry.animationName.GetData());
        return names;
    }

    struct Play
    {
        float start;
        float end;
        bool loop;
    };
    std::vector<Play> plays;
    std::vector<std::string> received;
    bool canAddViewport = false;
    bool renders = true;
    MvRenderFrameRequest lastRequest;
    MvPreviewAnimationSettings settings;
    std::vector<MvAnimationTreeEntry> tree;

private:
    void Toggle(const char* what, bool on) { received.push_back(std::string(what) + ":" + (on ? "1" : "0")); }
};

class PlaybackAndPreviewCommands : public CommandsFixture
{
protected:
    // Kept out of SetUp so that a test can first see how a command behaves with no view attached.
    void UseFakePreview() { session->SetForwarder(&preview); }

    FakePreview preview;
};

using V = std::vector<std::string>;

TEST_F(PlaybackAndPreviewCommands, PlayAndStopKeepBatchesUndoable)
{
    MakeActor();
    // Gives the time a known value ahead of the batch, so that undoing the batch must land on
    // 0.25.
    ASSERT_EQ(Run("currenttime -new 0.25"), MvCommandResult::Success);
    // Play and stop sit between undoable commands here. If they counted as not undoable, the batch
    // would print the warning checked next.
    ASSERT_TRUE(RunScript({"batch", "currenttime -new 0.75", "play -start 0 -end 1", "stop", "execBatch"}));
    EXPECT_FALSE(Printed("One or more batched commands are not undoable"));
    const uint32_t depth = MvVM::GetUndoStackDepth();
    ASSERT_GE(depth, 2u);
    // Outside a batch, play and stop must not add an entry either, or the undo below would meet
    // them and not the batch.
    ASSERT_EQ(Run("play"), MvCommandResult::Success);
    ASSERT_EQ(Run("stop"), MvCommandResult::Success);
    EXPECT_EQ(MvVM::GetUndoStackDepth(), depth);
    // The undo after play and stop undoes the batch before them.
    Run("undo");
    float time = 0.0f;
    MvSessionProxy::GetCurrentTime(time);
    EXPECT_FLOAT_EQ(time, 0.25f);
}

TEST_F(PlaybackAndPreviewCommands, PlayRangesAndTheirRefusals)
{
    MakeActor();
    UseFakePreview();
    // The third line gives both ends, yet a start of -2147483648 is treated as not given, so it is
    // refused like the line with -end alone.
    for (const char* line : {"play -start 1.5", "play -end 3", "play -start -2147483648 -end 3"})
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed("-start and -end must be specified together!"));
    }
    // No animation is selected yet, so -all has nothing to play. Further down, with talk selected,
    // it succeeds.
    EXPECT_EQ(Run("play -all"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("internal error!"));
    // The refusals must come before the view is notified, so it has seen no play at all.
    EXPECT_TRUE(preview.plays.empty());

    ASSERT_EQ(Run("play -start 1 -end 2 -loop"), MvCommandResult::Success);
    ASSERT_EQ(preview.plays.size(), 1u);
    EXPECT_FLOAT_EQ(preview.plays[0].start, 1.0f);
    EXPECT_FLOAT_EQ(preview.plays[0].end, 2.0f);

    ASSERT_EQ(Run("select -type \"anim\" -group \"Default\" -names \"talk\""), MvCommandResult::Success);
    // Moves the time away from 0, so that the jump back to 0 made by -all can be seen.
    ASSERT_EQ(Run("currenttime -new 0.5"), MvCommandResult::Success);
    // The range on this line is ignored in favour of -all: the view gets both ends unset, while
    // the loop flag still gets through.
    ASSERT_EQ(Run("play -all -start 1 -end 2 -loop"), MvCommandResult::Success);
    ASSERT_EQ(preview.plays.size(), 2u);
    EXPECT_TRUE(MvIsUnset(preview.plays[1].start));
    EXPECT_TRUE(MvIsUnset(preview.plays[1].end));
    EXPECT_TRUE(preview.plays[1].loop);
    float time = -1.0f;
    MvSessionProxy::GetCurrentTime(time);
    EXPECT_FLOAT_EQ(time, 0.0f);
}

TEST_F(PlaybackAndPreviewCommands, OgreTogglesInTableOrderAndCameraDefaults)
{
    MakeActor();
    UseFakePreview();
    // The order on the line doesn't count: -hideskeleton stands first, yet showing is handled
    // before hiding, so the skeleton ends up hidden. Each option sends its own refresh, and the
    // bone list is split at the bar.
    ASSERT_EQ(Run("ogre -hideskeleton -showskeleton -enablewireframe -showbonetelemetry \"Head|Jaw\""),
              MvCommandResult::Success);
    EXPECT_EQ(preview.received, V({"Skeleton:1", "Refresh", "Skeleton:0", "Refresh", "Wireframe:1", "Refresh",
                                   "Telemetry:1 Head Jaw", "Refresh"}));

    // The default is held in a console variable, which lets the test read it back and see that
    // refused values left it at 45.
    MvConsoleVariable* fov = MvVM::FindConsoleVariable(MvString("ogre_default_fov"));
    ASSERT_NE(fov, nullptr);
    // Both limits are themselves excluded, so 180 and 0 are refused while 179.9 passes further
    // down.
    for (const char* line : {"ogre -defaultfov 180", "ogre -defaultfov 0"})
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed("Invalid value for -defaultfov! Value must be greater than 0 and less than 180."));
        EXPECT_STREQ(fov->GetString().GetData(), "45");
    }
    // Another option on the line still counts.
    EXPECT_EQ(Run("ogre -defaultfov 180 -defaultfarclipdistance 900"), MvCommandResult::Success);
    EXPECT_EQ(Run("ogre -defaultfov 179.9"), MvCommandResult::Success);
    EXPECT_NEAR(fov->GetFloat(), 179.9f, 1e-4f);
    // Zero is accepted here, unlike for the field of view.
    EXPECT_EQ(Run("ogre -defaultnearclipdistance 0"), MvCommandResult::Success);
    EXPECT_EQ(Run("ogre"), MvCommandResult::Failure);
    // No view here adds viewports.
    EXPECT_EQ(Run("ogre -addviewport"), MvCommandResult::Failure);
    preview.canAddViewport = true;
    EXPECT_EQ(Run("ogre -addviewport"), MvCommandResult::Success);
    // The lines that succeeded count here too: none of these view options leaves an undo entry.
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 0u);
}

TEST_F(PlaybackAndPreviewCommands, RenderNeedsItsArgumentsAndAView)
{
    MakeActor();
    EXPECT_EQ(Run("render -width 64 -height 32"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("-width, -height, and -file must all be specified!"));
    // Without a 3D view nobody renders.
    const std::string file = temp.File("frame.png");
    EXPECT_EQ(Run("render -width 64 -height 32 -file \"" + file + "\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("Rendering failed.  Make sure the render system has been initialized."));

    UseFakePreview();
    // The short forms -w, -h and -f must fill the same fields as the long options.
    EXPECT_EQ(Run("render -w 64 -h 32 -fsaa 1 -camera \"Front\" -f \"" + file + "\""), MvCommandResult::Success);
    EXPECT_EQ(preview.lastRequest.width, 64);
    EXPECT_EQ(preview.lastRequest.height, 32);
    EXPECT_EQ(preview.lastRequest.fsaaLevel, 1u);
    EXPECT_STREQ(preview.lastRequest.cameraName.GetAsCstr(), "Front");
    EXPECT_EQ(preview.lastRequest.fileName, MvString(file.c_str()));
    // The second request replaces the first in the fake view. An empty camera name and an fsaa
    // level of 0 show that options left out do not carry over from the line before.
    EXPECT_EQ(Run("render -w 64 -h 32 -f \"" + file + "\""), MvCommandResult::Success);
    EXPECT_STREQ(preview.lastRequest.cameraName.GetAsCstr(), "");
    EXPECT_EQ(preview.lastRequest.fsaaLevel, 0u);
}

TEST_F(PlaybackAndPreviewCommands, PreviewAnimSetsAndUndoesTheSettings)
{
    MakeActor();
    EXPECT_EQ(Run("previewanim"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("invalid arguments!"));
    // Headless nobody applies the settings.
    EXPECT_EQ(Run("previewanim -animation \"walk\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("failed to apply preview animation settings!"));

    UseFakePreview();
    // The blend mode is checked before anything is sent, so the valid animation name on the same
    // line must not arrive either.
    EXPECT_EQ(Run("previewanim -blendmode \"fancy\" -animation \"walk\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("Invalid preview animation blend mode: must be either \"movara\" or \"normal\"!"));
    EXPECT_TRUE(preview.settings.GetAnimName().IsEmpty());

    // Blend mode texts are matched without regard to case, so "Normal" is accepted.
    ASSERT_EQ(Run("previewanim -blendmode \"Normal\" -animation \"walk\" -loop 1"), MvCommandResult::Success);
    EXPECT_EQ(preview.settings.GetBlendMode(), MvPreviewAnimationSettings::kNormalBlending);
    EXPECT_TRUE(preview.settings.GetLoop());
    // Only the start time is given. The name walk must survive, and the first undo must reset just
    // this start to 0.
    ASSERT_EQ(Run("previewanim -starttime 2.5"), MvCommandResult::Success);
    EXPECT_FLOAT_EQ(preview.settings.GetStart(), 2.5f);
    EXPECT_STREQ(preview.settings.GetAnimName().GetData(), "walk");
    Run("undo");
    EXPECT_FLOAT_EQ(preview.settings.GetStart(), 0.0f);
    // Undoing the first one switches the preview off with blend mode movara.
    Run("undo");
    EXPECT_TRUE(preview.settings.GetAnimName().IsEmpty());
    EXPECT_EQ(preview.settings.GetBlendMode(), MvPreviewAnimationSettings::kMovaraBlending);

    // Taken after the undos above, so the check compares against whatever depth they left. A
    // request the view refuses must not add an entry.
    const uint32_t depth = MvVM::GetUndoStackDepth();
    EXPECT_EQ(Run("previewanim -animation \"missing\""), MvCommandResult::Failure);
    EXPECT_EQ(MvVM::GetUndoStackDepth(), depth);
}

TEST_F(PlaybackAndPreviewCommands, AnimTreeModesAndTheirRefusals)
{
    MakeActor();
    UseFakePreview();
    struct Case
    {
        const char* line;
        const char* message;
    };
    // A mode conflict is reported ahead of missing arguments: the first row gives -add without any
    // of its values and still gets the message about several modes. The last row leaves out just
    // -ms, which is enough to be refused.
    const Case cases[] = {
        {"animtree -clear -add",
         "invalid arguments: multiple modes specified -- only one mode can be active at a time [-clear, -add, or "
         "-remove]!"},
        {"animtree -add -remove -a \"x\" -st 0 -bit 0 -bot 0 -ds 1 -ms 1",
         "invalid arguments: multiple modes specified -- only one mode can be active at a time [-clear, -add, or "
         "-remove]!"},
        {"animtree -clear -animation \"x\"",
         "invalid arguments: -animation, -starttime, -blendintime, -blendouttime, -durationscale, and "
         "-magnitudescale are not allowed when the mode is -clear!"},
        {"animtree -a \"x\"", "invalid arguments: no mode specified [-clear, -add, or -remove]!"},
        {"animtree -add -a \"x\" -st 0 -bit 0 -bot 0 -ds 1",
         "invalid arguments: -animation, -starttime, -blendintime, -blendouttime, -durationscale, and "
         "-magnitudescale must all be specified!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(c.message));
    }
    // These lines fail on their arguments alone, so the view has seen neither a tree change nor a
    // refresh.
    EXPECT_TRUE(preview.received.empty());
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 0u);
}

TEST_F(PlaybackAndPreviewCommands, AnimTreeAddRemoveClearAndUndo)
{
    MakeActor();
    UseFakePreview();
    for (const char* name : {"a", "b", "c"})
        ASSERT_EQ(Run(std::string("animtree -add -a \"") + name + "\" -st 1 -bit 0 -bot 0 -ds 1 -ms 1"),
                  MvCommandResult::Success);
    EXPECT_EQ(preview.TreeNames(), V({"a", "b", "c"}));
    Run("undo");
    EXPECT_EQ(preview.TreeNames(), V({"a", "b"}));
    // Brings c back, so that b is removed from the middle of a full tree.
    Run("redo");
    ASSERT_EQ(Run("animtree -remove -a \"b\" -st 1 -bit 0 -bot 0 -ds 1 -ms 1"), MvCommandResult::Success);
    EXPECT_EQ(preview.TreeNames(), V({"a", "c"}));
    Run("undo");
    EXPECT_EQ(preview.TreeNames(), V({"a", "c", "b"}));

    ASSERT_EQ(Run("animtree -clear"), MvCommandResult::Success);
    EXPECT_TRUE(preview.tree.empty());
    // Cleared to look at the undo alone. Restoring three entries must send one tree change and one
    // refresh, not a pair for each entry.
    preview.received.clear();
    Run("undo");
    EXPECT_EQ(preview.TreeNames(), V({"a", "c", "b"}));
    EXPECT_EQ(preview.received, V({"AnimTree", "Refresh"}));

    preview.received.clear();
    // With -silent the entry is still added, but neither the tree change nor the refresh is sent.
    ASSERT_EQ(Run("animtree -silent -add -a \"d\" -st 2 -bit 0 -bot 0 -ds 1 -ms 1"), MvCommandResult::Success);
    EXPECT_TRUE(preview.received.empty());
}

TEST_F(PlaybackAndPreviewCommands, SilentAnimTreeRefusalStaysAFailure)
{
    MakeActor();
    UseFakePreview();
    // The view refuses "missing" when it is added, and "absent" matches no entry when it is
    // removed. Silence covers notifications only, so the result must still be a failure, with
    // nothing to undo.
    for (const char* line : {"animtree -add -a \"missing\" -st 0 -bit 0 -bot 0 -ds 1 -ms 1",
                             "animtree -silent -add -a \"missing\" -st 0 -bit 0 -bot 0 -ds 1 -ms 1",
                             "animtree -silent -remove -a \"absent\" -st 0 -bit 0 -bot 0 -ds 1 -ms 1"})
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line), MvCommandResult::Failure);
    }
    EXPECT_EQ(MvVM::GetUndoStackDepth(), 0u);
}

}  // namespace
}  // namespace MvTesting

namespace MvTesting {
namespace {

// Time stands still until a test adds to it, which makes the elapsed playback time exact. It
// starts at 5000 and not at 0, so a player that took the clock's value itself as elapsed time
// would give wrong results.
class HandClock : public MvTickClock
{
public:
    int64_t NowMilliseconds() const override { return now; }
    int64_t now = 5000;
};

// play and stop reach the process-wide player through the session.
class PlayerCommands : public PlaybackAndPreviewCommands
{
protected:
    void SetUp() override
    {
        PlaybackAndPreviewCommands::SetUp();
        // The player must exist before Get can hand it the session, and it needs that session
        // before the first play. It reads this fixture's clock through the address given here.
        MvStudioAnimPlayer::Startup(&clock);
        MvStudioAnimPlayer::Get()->SetSession(session);
        MakeActor();
        UseFakePreview();
    }
    void TearDown() override
    {
        // Shut down ahead of the base fixture, in the reverse order of SetUp, so the player is
        // gone before the session and the clock it was given.
        MvStudioAnimPlayer::Shutdown();
        PlaybackAndPreviewCommands::TearDown();
    }
    HandClock clock;
};

TEST_F(PlayerCommands, PlayRunsTheRangeOnceAndStopEndsIt)
{
    MvStudioAnimPlayer* player = MvStudioAnimPlayer::Get();
    ASSERT_EQ(Run("play -start 1 -end 2 -loop"), MvCommandResult::Success);
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->GetStartTime(), 1.0f);
    EXPECT_FLOAT_EQ(player->GetEndTime(), 2.0f);
    // Half a second after a start at 1 the current time is 1.5. Another 600 ms make 1.1 seconds in
    // all, which passes the end at 2, so that timer call ends the run.
    clock.now += 500;
    player->OnTimer();
    float time = 0.0f;
    MvSessionProxy::GetCurrentTime(time);
    EXPECT_FLOAT_EQ(time, 1.5f);
    // A range plays once even when -loop is given.
    clock.now += 600;
    player->OnTimer();
    EXPECT_FALSE(player->IsPlaying());

    // A new range must start after the last run ended by itself, and it is long enough that only
    // the stop can end it, since the clock doesn't move.
    ASSERT_EQ(Run("play -start 0 -end 3"), MvCommandResult::Success);
    ASSERT_TRUE(player->IsPlaying());
    ASSERT_EQ(Run("stop"), MvCommandResult::Success);
    EXPECT_FALSE(player->IsPlaying());
    // Selecting an animation stops playback too.
    ASSERT_EQ(Run("play -start 0 -end 3"), MvCommandResult::Success);
    ASSERT_EQ(Run("select -type \"anim\" -group \"Default\" -names \"talk\""), MvCommandResult::Success);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(PlayerCommands, PlayWithoutARangeOrTimelineStartsNoRun)
{
    // Command-line mode wires no timeline, so there is no range to play.
    ASSERT_EQ(Run("play -loop"), MvCommandResult::Success);
    // The command succeeds and the view still hears of the play with its loop flag. Only the
    // player stays idle, so success of play does not prove that a run has started.
    EXPECT_FALSE(MvStudioAnimPlayer::Get()->IsPlaying());
    ASSERT_EQ(preview.plays.size(), 1u);
    EXPECT_TRUE(preview.plays[0].loop);
}

}  // namespace
}  // namespace MvTesting
