/*
 * Runs the event command as text lines on the animation "talk", whose events mostly play "blink".
 * Two linked pieces of state are checked: the event template, which holds ranges, weights and ids,
 * and the take, which holds the events drawn from it. The tests copy one or both, run a command
 * and compare again after undo and redo. Other tests follow the events into baked curves, into
 * curves supplied by an analysis view and into the bytes of a saved take. The ids written in the
 * lines rely on a new template numbering its events from 0 in the order they are added.
 */
#include <string>
#include <tuple>
#include <vector>

#include "commands/tests/CommandsTesting.h"
#include "runtime/actor/MvContentChecks.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/testing/MvEventTakePlays.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"
#include "session/MvKeyUserData.h"
#include "session/MvSessionProxyEvents.h"
#include "session/tests/SessionTesting.h"

namespace MvTesting {
namespace {

// Answers the analysis-take request as the analysis view would: an
// "open" and an "A" curve and one curve new to the animation.
class FakeAnalysisView : public RecordingForwarder
{
public:
    void OnAnalysisActorTake(MvNotificationSender sender, MvAnim* anim, float timeMin, float timeMax) override
    {
        // The base class gets the request as well, so its own handling of the call is kept.
        RecordingForwarder::OnAnalysisActorTake(sender, anim, timeMin, timeMax);
        // Kept so that a test can see which time range the command handed over.
        requestedMin = timeMin;
        requestedMax = timeMax;
        // The three names cover the three outcomes of the merge: "open" exists and is owned by
        // analysis, "A" exists and belongs to the user, and "fresh" does not exist yet. The values
        // differ, so a key tells where it came from.
        for (const auto& [name, value] : {std::pair<const char*, float>{"open", 0.7f}, {"A", 0.9f}, {"fresh", 0.3f}})
        {
            MvAnimCurve curve;
            curve.SetName(name);
            curve.InsertKey(MvAnimKey(0.5f, value, 0.0f, 0.0f));
            anim->AddAnimCurve(curve);
        }
    }
    float requestedMin = 0.0f;
    float requestedMax = 0.0f;
};

class EventCommand : public CommandsFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, because it creates the session and engine that MakeActor and the
        // lines below use.
        CommandsFixture::SetUp();
        MakeActor();
        // Nodes A and B; "blink" also moves B.
        MvActor& actor = *session->GetActor();
        for (const char* name : {"A", "B"})
        {
            auto* node = new MvGenericTargetNode;
            node->SetName(name);
            actor.GetFaceGraph().AddNode(node);
        }
        // Compiled once, after both nodes are in the graph.
        actor.CompileFaceGraph();
        MvAnimCurve curve;
        curve.SetName("B");
        // "B" rises in a straight line from 0 at time 0 to 1 at time 1. The bake test relies on
        // this shape for its expected value.
        curve.InsertKey(MvAnimKey(0.0f, 0.0f, 1.0f, 1.0f));
        curve.InsertKey(MvAnimKey(1.0f, 1.0f, 1.0f, 1.0f));
        Anim("blink").AddAnimCurve(curve);
        // The session is given the address of a fixture member. The member outlives the session,
        // since TearDown deletes the session before the fixture is destroyed.
        session->SetForwarder(&view3d);
    }
    // The animation must exist in "Default", as the pointer from the lookup is dereferenced
    // without a check.
    MvAnim& Anim(const char* name)
    {
        MvAnim* anim = nullptr;
        MvSessionProxy::GetAnim(MvName("Default"), MvName(name), anim);
        return *anim;
    }
    const MvEventTemplate& Template() { return Anim("talk").GetEventTemplate(); }
    // Gives null when the template has no event of this id, which the tests use to see that an
    // event is gone.
    const MvChildEvent* Event(int32_t id) { return Template().FindEvent(id); }
    // Builds the line that adds a "blink" event to "talk". The options in rest follow after the
    // closing space, so the caller passes them without a leading one.
    static std::string Add(const char* rest = "")
    {
        return std::string("event -group \"Default\" -anim \"talk\" -add -eventgroup \"Default\" -eventanim \"blink\" ") +
               rest;
    }
    static std::string On(const char* rest) { return std::string("event -group \"Default\" -anim \"talk\" ") + rest; }
    void SelectTalk()
    {
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(MvName("Default")));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName("talk")));
    }
    std::vector<std::string> CurveNames(const char* name)
    {
        std::vector<std::string> names;
        for (uint32_t c = 0; c < Anim(name).GetNumAnimCurves(); ++c)
            names.push_back(Anim(name).GetAnimCurve(c).GetNameAsCstr());
        return names;
    }
    // Finds the curve by name, so the answer does not depend on its index. A missing curve gives
    // -99, a value that no key in these tests has, and the comparison then fails instead of
    // reading out of range.
    float KeyValue(const char* anim, const char* curve, uint32_t key)
    {
        const int32_t index = Anim(anim).FindAnimCurve(MvName(curve));
        return index < 0 ? -99.0f : Anim(anim).GetAnimCurve(static_cast<uint32_t>(index)).GetKey(key).GetValue();
    }

    FakeAnalysisView view3d;
};

TEST_F(EventCommand, AddUndoRedoGivesANewId)
{
    ASSERT_TRUE(RunScript({Add("-start 0.2")}));
    ASSERT_NE(Event(0), nullptr);
    // The shortcut -start sets both ends of the range, here 0.2 to 0.2, so the start that is drawn
    // is fixed.
    EXPECT_FLOAT_EQ(Event(0)->GetStartRange().min, 0.2f);
    EXPECT_FLOAT_EQ(Event(0)->GetStartRange().max, 0.2f);
    EXPECT_EQ(Anim("talk").GetEventTake().GetNumEvents(), 1u);
    ASSERT_TRUE(RunScript({"undo"}));
    // The group made for the event goes away together with it.
    EXPECT_EQ(Template().GetNumGroups(), 0u);
    EXPECT_EQ(Anim("talk").GetEventTake().GetNumEvents(), 0u);
    ASSERT_TRUE(RunScript({"redo"}));
    // Redo adds the event anew instead of bringing the old one back: id 0 stays unused and the
    // event now has id 1.
    EXPECT_EQ(Event(0), nullptr);
    ASSERT_NE(Event(1), nullptr);
    // This undo has to remove id 1. An undo that still looked for the id of the first run would
    // find nothing and leave the group behind.
    ASSERT_TRUE(RunScript({"undo"}));
    EXPECT_EQ(Template().GetNumGroups(), 0u);
}

TEST_F(EventCommand, ShortcutsAndClearFlagsTakePrecedence)
{
    ASSERT_EQ(Run(Add("-minstart 0.1 -maxstart 0.4 -start 0.2 -scminduration 0.5 -clearscminduration "
                      "-scmaxmagnitude 2 -probability 0.5 -payload \"hit\" -persist true")),
              MvCommandResult::Success);
    // The reference is read only until the next command. After the edit the event is looked up
    // again.
    const MvChildEvent& event = *Event(0);
    // -start wins over the 0.1 and 0.4 given by -minstart and -maxstart on the same line.
    EXPECT_FLOAT_EQ(event.GetStartRange().min, 0.2f);
    EXPECT_FLOAT_EQ(event.GetStartRange().max, 0.2f);
    // The value given with -scminduration holds although -clearscminduration is on the same line:
    // the minimum is 0.5. The maximum was not named and is unset.
    EXPECT_FLOAT_EQ(event.GetSpawnConditionDurationRange().min, 0.5f);
    EXPECT_TRUE(MvIsUnset(event.GetSpawnConditionDurationRange().max));
    EXPECT_FLOAT_EQ(event.GetSpawnConditionMagnitudeRange().max, 2.0f);
    EXPECT_FLOAT_EQ(event.GetProbability(), 0.5f);
    EXPECT_EQ(MvString(event.GetPayload().GetAsCstr()), MvString("hit"));
    EXPECT_TRUE(event.GetPersist());
    EXPECT_FLOAT_EQ(event.GetDurationRange().min, 1.0f) << "defaults of a new event stay";

    // An edit cannot move the event; a bad boolean is reported and skipped.
    ASSERT_EQ(Run(On("-edit -id 0 -eventanim \"talk\" -persist yes -maxduration 3 -minduration 2 "
                     "-clearscmaxmagnitude")),
              MvCommandResult::Success);
    EXPECT_TRUE(Printed("Argument Type: MvBool expected true or false!"));
    EXPECT_EQ(MvString(Event(0)->GetAnimName().GetAsCstr()), MvString("blink"));
    EXPECT_TRUE(Event(0)->GetPersist());
    // The rest of the line still applies after the bad boolean: the duration maximum becomes 3,
    // and the magnitude maximum of 2 is cleared.
    EXPECT_FLOAT_EQ(Event(0)->GetDurationRange().max, 3.0f);
    EXPECT_TRUE(MvIsUnset(Event(0)->GetSpawnConditionMagnitudeRange().max));
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    // One undo takes back the whole edit: the duration maximum goes from 3 to the default 1, and
    // the cleared magnitude maximum is 2 again.
    EXPECT_FLOAT_EQ(Event(0)->GetDurationRange().max, 1.0f);
    EXPECT_FLOAT_EQ(Event(0)->GetSpawnConditionMagnitudeRange().max, 2.0f);
}

TEST_F(EventCommand, EditWeightAndUndo)
{
    // -groupchildren puts events 0 and 1 into one group, where a weight sets one against the
    // other. The weight of event 1 starts at 1, which is the value the undo must return to.
    ASSERT_TRUE(RunScript({Add(), Add(), On("-groupchildren"), On("-edit -id 1 -weight 3")}));
    EXPECT_FLOAT_EQ(Template().GetEventWeight(1), 3.0f);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_FLOAT_EQ(Template().GetEventWeight(1), 1.0f);
}

// Undo of remove and of the regroupings puts the template back whole.
TEST_F(EventCommand, UndoRestoresPickOneGroupsWeightsAndIds)
{
    // Events 0 and 1 end up in one group with the weights 1 and 3. Event 2 is added after the
    // grouping and gets a group of its own, which makes two groups.
    ASSERT_TRUE(RunScript({Add(), Add(), On("-groupchildren"), On("-edit -id 1 -weight 3"), Add("-start 2")}));
    ASSERT_EQ(Template().GetNumGroups(), 2u);
    // A copy, since the commands below change the live template.
    const MvEventTemplate before = Template();
    for (const char* line : {"-remove -id 0", "-ungroupchildren", "-groupchildren", "-remove -id 2"})
    {
        SCOPED_TRACE(line);
        ASSERT_EQ(Run(On(line)), MvCommandResult::Success);
        // Proves that the line changed something. Without this, the equality after the undo would
        // also hold for a command that did nothing.
        EXPECT_FALSE(Template() == before);
        ASSERT_EQ(Run("undo"), MvCommandResult::Success);
        EXPECT_TRUE(Template() == before);
        ASSERT_EQ(Template().GetGroup(0).GetNumEvents(), 2u);
        EXPECT_FLOAT_EQ(Template().GetEventWeight(1), 3.0f);
        ASSERT_NE(Event(2), nullptr);
    }
    ASSERT_EQ(Run(On("-remove -id 1")), MvCommandResult::Success);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    // Redo of the removal drops the same event again and leaves event 0, its neighbour in the
    // group, in place.
    EXPECT_EQ(Event(1), nullptr);
    EXPECT_NE(Event(0), nullptr);
}

// An add or an edit draws only its event's group into the take: the events
// drawn before stay as they were, and undo gives the take back whole.
TEST_F(EventCommand, AddsAndEditsRedrawOnlyTheirGroupAndUndoGivesTheTakeBack)
{
    ASSERT_TRUE(RunScript({Add("-start 0.1"), Add("-start 0.4"), Add("-start 0.2")}));
    // This is a copy that keeps the take as it stood, while the reference named take below follows
    // the commands.
    const MvEventList three = Anim("talk").GetEventTake();
    ASSERT_EQ(three.GetNumEvents(), 3u);
    ASSERT_EQ(Run(Add("-start 0.3")), MvCommandResult::Success);
    const MvEventList& take = Anim("talk").GetEventTake();
    ASSERT_EQ(take.GetNumEvents(), 4u);
    uint32_t kept = 0;
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
    {
        // Skips the new event, which has template id 3, wherever it was inserted. The others must
        // match the old take in the same order, with kept as the index into that old take.
        if (take.GetEvent(i).GetTemplateId() != 3)
        {
            EXPECT_TRUE(take.GetEvent(i) == three.GetEvent(kept++)) << i;
        }
    }
    EXPECT_EQ(kept, 3u);
    EXPECT_TRUE(take.HasEventGroup(MvName("Default")));
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_TRUE(Anim("talk").GetEventTake() == three);
    EXPECT_EQ(Anim("talk").GetEventTake().GetTakeNumber(), three.GetTakeNumber());

    ASSERT_EQ(Run(On("-edit -id 1 -start 0.05")), MvCommandResult::Success);
    ASSERT_EQ(take.GetNumEvents(), 3u);
    // Moved from 0.4 to 0.05, the event now starts before those at 0.1 and 0.2 and so comes first
    // in the take.
    EXPECT_FLOAT_EQ(take.GetEvent(0).GetStartTime(), 0.05f);
    EXPECT_EQ(take.GetEvent(0).GetTemplateId(), 1);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_TRUE(Anim("talk").GetEventTake() == three);
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    EXPECT_FLOAT_EQ(Anim("talk").GetEventTake().GetEvent(0).GetStartTime(), 0.05f);
}

TEST_F(EventCommand, BadInputChangesNothing)
{
    ASSERT_EQ(Run(Add()), MvCommandResult::Success);
    // A first event in which "talk" plays itself is accepted. It is there so that the case adding
    // a second one can be refused.
    ASSERT_EQ(Run(On("-add -eventgroup \"Default\" -eventanim \"talk\"")), MvCommandResult::Success);
    // Empties the history, so that CanUndo at the end speaks for the refused lines and not for the
    // two adds.
    MvVM::FlushUndoRedo();
    const MvEventTemplate before = Template();
    const MvEventList take = Anim("talk").GetEventTake();
    struct Case
    {
        const char* line;
        const char* message;
    };
    // The first case names no mode at all. Half a pair, such as -minstart without -maxstart, is
    // refused and not completed from the other end. Only ids 0 and 1 exist here, so id 7 finds no
    // event.
    const Case cases[] = {
        {"", "Specify -add, -edit, -remove, -bake, -newtake, -partialtake, analysistake, -groupchildren or "
             "-ungroupchildren."},
        {"-add -eventgroup \"Default\" -eventanim \"blink\" -minstart 1",
         "You must specify both -minstart and -maxstart. To set them to the same value, use -start."},
        {"-edit -id 0 -maxblendout 1",
         "You must specify both -minblendout and -maxblendout. To set them to the same value, use -blendout."},
        {"-add -eventanim \"blink\"", "You must specify -eventgroup and -eventanim when adding an event to a template."},
        {"-edit", "You must specify -id when editing or removing an event in the template."},
        {"-edit -id 7 -start 1", "Could not find event of that ID"},
        {"-remove -id 7", "Could not find event of that ID"},
        {"-add -eventgroup \"Default\" -eventanim \"talk\"", "Only one recursive event is allowed per template."},
        {"-bake", "You must specify -ids when baking events in the template."},
        {"-partialtake -mintime 1 -ids \"0\"",
         "You must specify both -mintime and -maxtime if you specify either, or use -ids to enumerate the template "
         "parent ids."},
        {"-partialtake", "You must specify -ids to re-take when doing a partial take."},
        {"-analysistake -maxtime 1", "You must specify both -mintime and -maxtime if you specify either."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(On(c.line)), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(c.message));
        EXPECT_TRUE(Template() == before);
        EXPECT_TRUE(Anim("talk").GetEventTake() == take);
    }
    EXPECT_FALSE(MvVM::CanUndo());
}

TEST_F(EventCommand, BakeCreatesTangentLockedCurvesAndUndoRemovesThem)
{
    SelectTalk();
    ASSERT_TRUE(RunScript({Add("-start 0.2"), On("-bake -ids \"0\"")}));
    // Baking uses the event up: it leaves both the template and the take, and "blink"'s curve "B"
    // appears in "talk" as keys.
    EXPECT_EQ(Template().GetNumGroups(), 0u);
    EXPECT_EQ(Anim("talk").GetEventTake().GetNumEvents(), 0u);
    ASSERT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "B"}));
    // The reference is used only before the undo, which removes this curve.
    const MvAnimCurve& baked = Anim("talk").GetAnimCurve(1);
    ASSERT_GT(baked.GetNumKeys(), 1u);
    for (uint32_t k = 0; k < baked.GetNumKeys(); ++k)
    {
        const auto* record = static_cast<const MvKeyUserData*>(baked.GetKey(k).GetUserData());
        ASSERT_NE(record, nullptr);
        // Compared for equality and not as a bit test, so a further flag on a key would fail too.
        EXPECT_EQ(record->flags, KF_TangentsLocked);
    }
    // At 0.7 the animation started at 0.2 has run for 0.5, where "B" has the value 0.5. The
    // tolerance leaves room for the error of the baked keys.
    EXPECT_NEAR(baked.Evaluate(0.7f), 0.5f, 0.02f) << "blink's curve played from 0.2";

    ASSERT_TRUE(RunScript({"undo"}));
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A"}));
    ASSERT_NE(Event(0), nullptr);
    EXPECT_EQ(Anim("talk").GetEventTake().GetNumEvents(), 1u);
    ASSERT_TRUE(RunScript({"redo"}));
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventCommand, BakeLeavesPayloadEventsAsFixedEvents)
{
    // The ids are separated by bars. Event 0 has a payload, event 1 has none, and id 9 does not
    // exist, which does not stop the command.
    ASSERT_TRUE(RunScript({Add("-minstart 0.1 -maxstart 0.3 -payload \"sound\""), Add("-start 5"),
                           On("-bake -ids \"0|1|9\"")}));
    EXPECT_TRUE(Printed("Some events contained custom payloads."));
    // The one group left is that of the payload event. Event 1 was baked and has left the
    // template.
    ASSERT_EQ(Template().GetNumGroups(), 1u);
    const MvChildEvent& fixed = Template().GetGroup(0).GetEvent(0);
    EXPECT_EQ(fixed.GetId(), 2) << "a new id";
    // The range of 0.1 to 0.3 has shrunk to a single time. Its value is not compared, because it
    // was drawn from that range.
    EXPECT_EQ(fixed.GetStartRange().min, fixed.GetStartRange().max);
    EXPECT_EQ(MvString(fixed.GetPayload().GetAsCstr()), MvString("sound"));
    EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventCommand, AnalysisTakeMergesOnlyAnalysisCurves)
{
    MvAnim& talk = Anim("talk");
    MvAnimCurve open;
    open.SetName("open");
    open.InsertKey(MvAnimKey(0.0f, 0.1f, 0.0f, 0.0f));
    talk.AddAnimCurve(open);
    // This mark is what lets the merge replace "open". "A" has no such mark and must stay as the
    // user left it.
    talk.GetEditorOnlyData()->SetCurveOwnedByAnalysis(MvName("open"), true);

    // Runs once with "talk" selected and once with no animation selected. The curves must come out
    // the same.
    for (bool selected : {true, false})
    {
        SCOPED_TRACE(selected ? "selected" : "not selected");
        if (selected)
            SelectTalk();
        else
            ASSERT_TRUE(MvSessionProxy::ClearAnimSelection());
        ASSERT_EQ(Run(On("-analysistake")), MvCommandResult::Success);
        // Without -mintime and -maxtime the view must receive unset times, not zeros.
        EXPECT_TRUE(MvIsUnset(view3d.requestedMin));
        EXPECT_TRUE(MvIsUnset(view3d.requestedMax));
        // "open" is replaced at its old index 1, and "fresh" is appended at the end.
        EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "open", "fresh"}));
        EXPECT_FLOAT_EQ(KeyValue("talk", "open", 0), 0.7f);
        // The old "A" has a second key of value 1. The view's "A" has a single key of 0.9, so a
        // merge by mistake would show here.
        EXPECT_FLOAT_EQ(KeyValue("talk", "A", 1), 1.0f) << "the user's curve stays";
        EXPECT_FALSE(Anim("talk").GetEditorOnlyData()->IsCurveOwnedByAnalysis(MvName("A")));
        EXPECT_TRUE(Anim("talk").GetEditorOnlyData()->IsCurveOwnedByAnalysis(MvName("fresh")));

        ASSERT_EQ(Run("undo"), MvCommandResult::Success);
        EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "open"}));
        EXPECT_FLOAT_EQ(KeyValue("talk", "open", 0), 0.1f);
        ASSERT_EQ(Run("redo"), MvCommandResult::Success);
        EXPECT_EQ(CurveNames("talk"), (std::vector<std::string>{"A", "open", "fresh"}));
        EXPECT_FLOAT_EQ(KeyValue("talk", "open", 0), 0.7f);
        // Puts "open" back to 0.1, so that the next round has something to replace.
        ASSERT_EQ(Run("undo"), MvCommandResult::Success);
        // The mark is held by name apart from the curve, which the undo has removed. Clearing it
        // makes the next round set it again by itself.
        Anim("talk").GetEditorOnlyData()->SetCurveOwnedByAnalysis(MvName("fresh"), false);
    }
}

TEST_F(EventCommand, NewAndPartialTakesAreUndoable)
{
    ASSERT_TRUE(RunScript({Add("-start 0.5"), Add("-start 3")}));
    const MvEventList before = Anim("talk").GetEventTake();
    // What the partial take draws is not checked here, only that the undo gives back the take from
    // before.
    ASSERT_EQ(Run(On("-partialtake -mintime 2 -maxtime 4 -ids \"0\"")), MvCommandResult::Success);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_TRUE(Anim("talk").GetEventTake() == before);
    ASSERT_EQ(Run(On("-newtake -bake")), MvCommandResult::Failure) << "-bake wins and needs -ids";
    ASSERT_EQ(Run(On("-newtake")), MvCommandResult::Success);
    // A new take draws both template events again, one event for each.
    EXPECT_EQ(Anim("talk").GetEventTake().GetNumEvents(), 2u);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_TRUE(Anim("talk").GetEventTake() == before);
}

// The take alone as a saved file holds it.
class TakeFile : public MvObject
{
public:
    // Holds a copy of the take, so later commands cannot change what Bytes writes.
    explicit TakeFile(const MvEventList& take) : m_take(take) {}
    void Serialize(MvArchive& archive) override
    {
        MvObject::Serialize(archive);
        m_take.Serialize(archive);
    }
    std::vector<uint8_t> Bytes()
    {
        void* data = nullptr;
        uint32_t size = 0;
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // A failed save is reported, and the function goes on.
        EXPECT_EQ(MvSaveToMemory(*this, data, size), MV_ERROR_SUCCESS);
        // The bytes are copied out before MvFree releases the buffer that MvSaveToMemory provided.
        // MvFree needs the size as well as the pointer.
        const std::vector<uint8_t> bytes(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
        MvFree(data, size);
        return bytes;
    }

private:
    MvEventList m_take;
};

// Every blink of the take plays a nod inside it, at its start: each nested
// event is such a nod, whose parent is a blink of the same template event.
::testing::AssertionResult NodsSitInTheirBlinks(const MvEventList& take)
{
    // Two counts are kept because the loop checks only events that have a parent. A blink with no
    // nod passes the loop and shows up only when the totals are compared.
    uint32_t blinks = 0;
    uint32_t nods = 0;
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
    {
        const MvEvent& event = take.GetEvent(i);
        if (event.GetAnimName() == MvName("blink"))
            ++blinks;
        // A parent id of -1 marks an event that is not nested in another.
        if (event.GetParentId() == -1)
            continue;
        ++nods;
        // Parent ids refer to the ids within this take, not to template ids. If the id matches no
        // event, parent stays null and the check below fails.
        const MvEvent* parent = nullptr;
        for (uint32_t j = 0; j < take.GetNumEvents(); ++j)
            if (take.GetEvent(j).GetId() == event.GetParentId())
                parent = &take.GetEvent(j);
        // The null test comes before the reads through parent, so the short-circuit keeps those
        // reads from running on a null pointer.
        if (event.GetAnimName() != MvName("nod") || !parent || parent->GetAnimName() != MvName("blink") ||
            parent->GetTemplateId() != event.GetTemplateId() || parent->GetStartTime() != event.GetStartTime())
            return ::testing::AssertionFailure() << "event " << event.GetId() << " at " << event.GetStartTime()
                                                 << " has the parent id " << event.GetParentId();
    }
    if (nods != blinks)
        return ::testing::AssertionFailure() << nods << " nods in " << blinks << " blinks";
    return ::testing::AssertionSuccess();
}

// The undo of an add or an edit gives the take back as its file holds it,
// byte for byte: events that end together in their order, the event group
// names in theirs. A select whose take check draws part of the take again
// renumbers it, and its undo keeps that take; the add's undo after it still
// leaves a take the next load accepts, each nod in its blink, playing what
// it played before the add.
TEST_F(EventCommand, UndoOfAnAddOrEditGivesTheTakeBackExactlyOrValidAfterARenumbering)
{
    const std::string other = "event -group \"Default\" -anim \"talk\" -add -eventgroup \"Other\" -eventanim \"wave\" ";
    // The animation named here is not created in the setup of any case. The third case uses the
    // event, and there the select reports the take as out of date.
    const std::string missing =
        "event -group \"Default\" -anim \"talk\" -add -eventgroup \"Default\" -eventanim \"missing\" ";
    struct Case
    {
        const char* what;
        std::vector<std::string> before;
        std::string change;
        bool renumbered;  // a select of talk, whose take check renumbers the take, follows the change
    };
    // In the first case the edit sets the start the event already has, so a wrong undo would show
    // in order or ids and not in times. In the second, the event of "Other" starts at 0.1, ahead
    // of the older one at 0.5, so order in time and order of adding differ.
    const Case cases[] = {
        {"an edit of the first of two events ending together", {Add("-start 0.5"), Add("-start 0.5")},
         On("-edit -id 0 -start 0.5"), false},
        {"an add after an event of another group came in ahead", {Add("-start 0.5"), other + "-start 0.1"},
         Add("-start 0.3"), false},
        {"an add, then a select that renumbers the take", {Add("-start 0.1"), missing + "-start 0.2"},
         Add("-start 0.05"), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new actor for each case, so events and ids of the case before do not carry over.
        MakeActor();
        // Every blink nests a nod.
        ASSERT_TRUE(RunScript({"animgroup -create -group \"Other\"", "anim -add -group \"Other\" -name \"wave\"",
                               "anim -add -group \"Default\" -name \"nod\"",
                               "event -group \"Default\" -anim \"blink\" -add -eventgroup \"Default\" -eventanim "
                               "\"nod\""}));
        // Runs after "blink" has its nod, so that each blink drawn into the take of "talk" brings
        // a nod along.
        ASSERT_TRUE(RunScript(c.before));
        const MvEventList before = Anim("talk").GetEventTake();
        const std::vector<uint8_t> bytes = TakeFile(before).Bytes();
        // Checked before the change, so a later failure can be traced to the command or its undo
        // and not to the setup.
        ASSERT_TRUE(NodsSitInTheirBlinks(before));

        ASSERT_EQ(Run(c.change), MvCommandResult::Success);
        if (c.renumbered)
        {
            ASSERT_EQ(Run("select -type \"anim\" -group \"Default\" -names \"talk\""), MvCommandResult::Success);
            ASSERT_TRUE(Printed("The take for Default.talk is out of date. Updating..."));
            // The select is an undo step of its own and is taken back first. The undo after this
            // block then reaches the add.
            ASSERT_EQ(Run("undo"), MvCommandResult::Success);
        }
        ASSERT_EQ(Run("undo"), MvCommandResult::Success);

        const MvEventList& take = Anim("talk").GetEventTake();
        EXPECT_TRUE(MvContentChecks::Internal::IsTakeValid(Template(), take));
        EXPECT_TRUE(NodsSitInTheirBlinks(take));
        // Ids differ after a renumbering, so neither equality nor bytes can be expected. What the
        // two takes play is compared instead.
        if (c.renumbered)
            EXPECT_EQ(Plays(take), Plays(before));
        else
        {
            EXPECT_TRUE(take == before);
            EXPECT_TRUE(TakeFile(take).Bytes() == bytes) << "the saved take differs";
        }
    }
}

}  // namespace
}  // namespace MvTesting
