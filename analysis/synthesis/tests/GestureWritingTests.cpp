/*
 * Runs the generator's full path on one animation: AnalyzeAudio, then WriteEvents, which bakes the
 * played gestures into curves and keeps the analysis take and template in the animation's editor
 * data. The fixture builds an actor whose one gesture raises Brow, and a 3 s line with phonemes,
 * two curves and an emoticon event. CollectOutputNames has to fill the name lists before
 * ReadEventGroups takes them, and both come before the analysis. The tests check the baked result,
 * the rewriting of a time range on top of a stored take, and a generator that has read no actor.
 */
#include "analysis/synthesis/MvGestureGenerator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/tests/ActorTesting.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvPhonWordList.h"

using namespace KelbruEnt::Mien;
using MvTesting::ActorFixture;

namespace {

// Two keys of equal value hold the curve level, so a test can sample between them and expect that
// value.
MvAnimCurve Flat(const char* name, float value, float from, float to)
{
    MvAnimCurve curve;
    curve.SetName(MvName(name));
    curve.InsertKey(MvAnimKey(from, value, 0.0f, 0.0f), false);
    curve.InsertKey(MvAnimKey(to, value, 0.0f, 0.0f), false);
    return curve;
}

struct World
{
    MvActor actor;
    MvGestureGenerator generator;
    MvAnim anim;
};

class GestureWritingTest : public ActorFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the actor is made; TearDown mirrors this and deletes
        // world first.
        ActorFixture::SetUp();
        world = new World();
        MvActor& actor = world->actor;
        MvFaceGraph& graph = actor.GetFaceGraph();
        for (const char* name : {"Brow", "Jaw", "_aa_input_Jaw"})
        {
            MvCombinerNode* node = new MvCombinerNode();
            node->SetName(MvName(name));
            // The range 0 to 2 contains the values used below, 1.0 for Brow and 0.5 for Jaw, so
            // limits play no part in the results.
            node->SetMin(0.0f);
            node->SetMax(2.0f);
            graph.AddNode(node);
        }
        graph.Link(MvName("Jaw"), MvName("_aa_input_Jaw"), MvName("linear"), MvArray<float>());
        actor.CompileFaceGraph();
        // Only the silence gestures move anything: the brow rises in every silence.
        actor.AddAnimGroup(MvName("_SilenceEventGroup"));
        MvAnim silence;
        silence.SetName("ScaledSilence");
        silence.AddAnimCurve(Flat("Brow", 1.0f, 0.0f, 1.0f));  // scaled to each silence
        actor.AddAnim(MvName("_SilenceEventGroup"), silence);

        MvAnim& anim = world->anim;
        anim.SetName("line");
        MvPhonWordList& list = anim.GetPhonWordList();
        // Silences lie at 0 to 0.5, 0.8 to 1.5 and 2.0 to 3.0 s, with a vowel in each gap. The
        // sample times and group counts in the tests follow from these.
        list.AppendPhoneme(static_cast<MvPhoneme>(0), 0.0f, 0.5f);
        list.AppendPhoneme(static_cast<MvPhoneme>(38), 0.5f, 0.8f);
        list.AppendPhoneme(static_cast<MvPhoneme>(0), 0.8f, 1.5f);
        list.AppendPhoneme(static_cast<MvPhoneme>(38), 1.5f, 2.0f);
        list.AppendPhoneme(static_cast<MvPhoneme>(0), 2.0f, 3.0f);
        anim.AddAnimCurve(Flat("Jaw", 0.5f, 0.0f, 3.0f));
        // Here _aa_input_ stands inside the name and not at its start, so the curve must come
        // through with its name whole.
        anim.AddAnimCurve(Flat("Other_aa_input_x", 0.25f, 0.0f, 3.0f));
        MvChildEvent smile(MvName("EmoticonEvents"), MvName(":)"));
        smile.SetStartRange(0.4f, 0.4f);
        smile.SetDurationRange(1.0f, 1.0f);
        anim.GetEventTemplate().AddEvent(smile);

        MvArray<MvName> curves;
        MvArray<MvName> groups;
        // A fatal failure here makes gtest skip the test body, while TearDown still runs and
        // deletes world.
        ASSERT_TRUE(world->generator.CollectOutputNames(&actor, curves, groups));
        ASSERT_TRUE(world->generator.ReadEventGroups(&actor, curves, groups));
    }
    void TearDown() override
    {
        delete world;
        ActorFixture::TearDown();
    }
    World* world = nullptr;
};

TEST_F(GestureWritingTest, AnalysisPlaysThroughTheActorIntoCurvesAndEvents)
{
    MvGestureGenerator& g = world->generator;
    MvAnim& anim = world->anim;
    ASSERT_TRUE(g.AnalyzeAudio(nullptr, 0, 16000, &anim));
    // The emoticon is the one event set aside during analysis; WriteEvents puts it back into the
    // template.
    EXPECT_EQ(g.GetHeldEvents().Length(), 1u);
    ASSERT_TRUE(g.WriteEvents(&anim, kMvUnsetValue, kMvUnsetValue));

    // Baked outputs replace the inputs; the input names come back only where free.
    std::vector<std::string> names;
    for (uint32_t i = 0; i < anim.GetNumAnimCurves(); ++i)
        names.emplace_back(anim.GetAnimCurve(i).GetName().GetAsCstr());
    EXPECT_EQ(names, (std::vector<std::string>{"Other_aa_input_x", "Brow", "Jaw"}));
    const MvAnimCurve& brow = anim.GetAnimCurve(static_cast<uint32_t>(anim.FindAnimCurve(MvName("Brow"))));
    EXPECT_NEAR(brow.Evaluate(0.1f), 1.0f, 0.05f);  // the initial silence
    // 0.65 s is inside the vowel from 0.5 to 0.8, where no silence gesture plays, so the brow must
    // be down again.
    EXPECT_NEAR(brow.Evaluate(0.65f), 0.0f, 0.05f);
    EXPECT_NEAR(brow.Evaluate(0.9f), 1.0f, 0.05f);
    const MvAnimCurve& jaw = anim.GetAnimCurve(static_cast<uint32_t>(anim.FindAnimCurve(MvName("Jaw"))));
    EXPECT_NEAR(jaw.Evaluate(1.0f), 0.5f, 0.02f);

    // Analysis groups are played, not kept; the emoticon comes back.
    const MvEventTemplate& events = anim.GetEventTemplate();
    ASSERT_EQ(events.GetNumGroups(), 1u);
    EXPECT_TRUE(events.GetGroup(0).GetEvent(0).GetGroupName() == "EmoticonEvents");
    // The editor data keeps what the template no longer shows. With three silences the stored
    // template has 2 averages + 3 * 2 silence gestures = 8 groups.
    const MvAnimEditorOnlyData* editor = anim.GetEditorOnlyData();
    ASSERT_NE(editor, nullptr);
    EXPECT_GT(editor->GetAnalysisEventTake().GetNumEvents(), 3u);
    // Both averages, and a plain and a scaled gesture per silence.
    EXPECT_EQ(editor->GetAnalysisEventTemplate().GetNumGroups(), 8u);
    EXPECT_EQ(world->actor.GetAnim(MvName("MvAnalysis_Group"), MvName("line")), nullptr);
}

TEST_F(GestureWritingTest, RegeneratingARangeKeepsTheEventsOutsideIt)
{
    MvGestureGenerator& g = world->generator;
    MvAnim& anim = world->anim;
    ASSERT_TRUE(g.AnalyzeAudio(nullptr, 0, 16000, &anim));
    ASSERT_TRUE(g.WriteEvents(&anim, kMvUnsetValue, kMvUnsetValue));
    // Copied by value, because the take is read through the same accessor again after the second
    // WriteEvents.
    const MvEventList before = anim.GetEditorOnlyData()->GetAnalysisEventTake();

    // A later edit: restore the analysis take and template, regenerate 0.9 .. 1.0.
    MvGestureGenerator again;
    ASSERT_TRUE(again.ReadEventGroups(&world->actor, g.GetCurveOutputs(), g.GetEventGroupOutputs()));
    // After the first WriteEvents the animation's own template holds just the emoticon, so the
    // stored analysis take and template are put back before the range is rewritten.
    anim.SetEventTake(anim.GetEditorOnlyData()->GetAnalysisEventTake());
    anim.SetEventTemplate(anim.GetEditorOnlyData()->GetAnalysisEventTemplate());
    ASSERT_TRUE(again.WriteEvents(&anim, 0.9f, 1.0f));
    const MvEventList& after = anim.GetEditorOnlyData()->GetAnalysisEventTake();
    ASSERT_EQ(after.GetNumEvents(), before.GetNumEvents());
    uint32_t kept = 0;
    uint32_t outside = 0;
    for (uint32_t i = 0; i < before.GetNumEvents(); ++i)
    {
        const MvEvent& old = before.GetEvent(i);
        // Events that start within the range, both ends included, may change and are not compared.
        // One that starts at 0.8 and runs through the range still counts as outside.
        if (old.GetStartRange().min >= 0.9f && old.GetStartRange().min <= 1.0f)
            continue;
        ++outside;
        for (uint32_t j = 0; j < after.GetNumEvents(); ++j)
            if (after.GetEvent(j).GetAnimName() == old.GetAnimName() &&
                after.GetEvent(j).GetStartRange().min == old.GetStartRange().min)
            {
                ++kept;
                break;
            }
    }
    // Keeps the comparison below from passing on an empty set.
    EXPECT_GT(outside, 3u);
    EXPECT_EQ(kept, outside);
}

TEST_F(GestureWritingTest, WithoutAnActorNothingChanges)
{
    // This generator never calls ReadEventGroups, so both calls must refuse and leave the two
    // curves and the emoticon group as SetUp made them.
    MvGestureGenerator lone;
    MvAnim& anim = world->anim;
    EXPECT_FALSE(lone.AnalyzeAudio(nullptr, 0, 16000, &anim));
    EXPECT_FALSE(lone.WriteEvents(&anim, kMvUnsetValue, kMvUnsetValue));
    EXPECT_EQ(anim.GetNumAnimCurves(), 2u);
    EXPECT_EQ(anim.GetEventTemplate().GetNumGroups(), 1u);
    EXPECT_EQ(anim.GetEditorOnlyData(), nullptr);
}

}  // namespace
