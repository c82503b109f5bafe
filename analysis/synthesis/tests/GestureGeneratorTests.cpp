/*
 * Checks how the gesture generator fits itself to an actor and to the events already on an
 * animation. Reading the actor's groups sets the switches for the event kinds and must come before
 * foreign events are held, since the actor decides which events are playable. Held events leave
 * the template but still answer emoticon queries until they are restored. Names with a leading
 * underscore mark analysis groups and nodes, and this convention runs through the tests.
 */
#include "analysis/synthesis/MvGestureGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/tests/ActorTesting.h"
#include "runtime/animation/MvAnim.h"

using namespace KelbruEnt::Mien;
using MvTesting::ActorFixture;

namespace {

// The order matters: the output name test expects missing groups to be appended in this sequence.
// Plain strings are used because this list is built before a runtime is started.
const std::vector<std::string> kStandard = {"_PhonemeEventGroup", "_StressEventGroup", "_AnimEventGroup",
                                            "_SilenceEventGroup", "_PitchEventGroup", "_PunctuationEventGroup",
                                            "_RhythmEventGroup", "_TempoEvents", "_GazeEvents",
                                            "_AggressiveGazeEvents", "_SubmissiveGazeEvents"};

MvArray<MvName> Names(const std::vector<std::string>& texts)
{
    MvArray<MvName> names;
    for (const std::string& t : texts)
        names.PushBack(MvName(t.c_str()));
    return names;
}

// Copies names out as strings so that whole lists can be compared at once and a failure prints
// readable text.
std::vector<std::string> Texts(const MvArray<MvName>& names)
{
    std::vector<std::string> texts;
    for (const MvName& n : names)
        texts.emplace_back(n.GetAsCstr());
    return texts;
}

MvAnim Named(const char* name)
{
    MvAnim anim;
    anim.SetName(name);
    return anim;
}

// Start and duration ranges get equal ends, which leaves nothing to chance: start 1 and duration 2
// always cover 1.0 to 3.0.
MvChildEvent Event(const char* group, const char* anim, float start = 0.0f, float duration = 1.0f)
{
    MvChildEvent event{MvName(group), MvName(anim)};
    event.SetStartRange(start, start);
    event.SetDurationRange(duration, duration);
    return event;
}

// Actor and generator hold names, so they live inside the started runtime.
struct GestureWorld
{
    MvActor actor;
    MvGestureGenerator generator;
};

// The world is created after the base fixture has started the runtime and deleted before that
// fixture shuts it down. As a plain member it would be constructed before SetUp and outlive
// TearDown.
class GestureGeneratorTest : public ActorFixture
{
protected:
    void SetUp() override
    {
        ActorFixture::SetUp();
        world = new GestureWorld();
    }
    void TearDown() override
    {
        delete world;
        ActorFixture::TearDown();
    }
    // Callers add their nodes first and compile the face graph afterwards.
    void AddNode(const char* name)
    {
        MvCombinerNode* node = new MvCombinerNode();
        node->SetName(MvName(name));
        world->actor.GetFaceGraph().AddNode(node);
    }

    GestureWorld* world = nullptr;
};

// A switch goes off when its group is among the outputs and the actor has neither the group nor a
// matching analysis node. Here stress survives through its node, pitch has neither and goes off,
// and silence stays on because it was taken out of the outputs.
TEST_F(GestureGeneratorTest, SwitchesFollowTheActorsGroupsAndAnalysisNodes)
{
    MvActor& actor = world->actor;
    MvGestureGenerator& generator = world->generator;
    EXPECT_FALSE(generator.ReadEventGroups(nullptr, MvArray<MvName>(), Names(kStandard)));
    // Without an actor the call fails and must leave the switches as they were.
    EXPECT_TRUE(generator.useStressEvents);

    // Has every group but the stress, pitch and silence ones; a node keeps stress.
    for (const std::string& g : kStandard)
        if (g != "_StressEventGroup" && g != "_PitchEventGroup" && g != "_SilenceEventGroup")
            actor.AddAnimGroup(MvName(g.c_str()));
    AddNode("_Analysis_Normalized_Stress");
    AddNode("Jaw");
    actor.CompileFaceGraph();
    std::vector<std::string> outputs = kStandard;
    outputs.erase(std::find(outputs.begin(), outputs.end(), "_SilenceEventGroup"));
    ASSERT_TRUE(generator.ReadEventGroups(&actor, Names({"Jaw"}), Names(outputs)));
    EXPECT_EQ(generator.GetAnalysisActor(), &actor);
    EXPECT_TRUE(generator.useStressEvents);
    EXPECT_FALSE(generator.usePitchEvents);
    EXPECT_TRUE(generator.useSilenceEvents);  // not an output: stays on
    EXPECT_TRUE(generator.usePhonemeEvents && generator.useAnimEvents && generator.useRhythmEvents &&
                generator.useTempoEvents && generator.useGazeEvents && generator.useSubmissiveGazeEvents &&
                generator.useAggressiveGazeEvents);
    EXPECT_FALSE(generator.IsUserEventGroup(MvName("_StressEventGroup")));
    EXPECT_TRUE(generator.IsUserEventGroup(MvName("_SilenceEventGroup")));

    // Switches never come back on.
    actor.AddAnimGroup(MvName("_PitchEventGroup"));
    // The actor now has the pitch group, yet a second reading does not bring the switch back; a
    // generator meant for another actor would carry over what was turned off.
    ASSERT_TRUE(generator.ReadEventGroups(&actor, Names({}), Names(outputs)));
    EXPECT_FALSE(generator.usePitchEvents);
}

TEST_F(GestureGeneratorTest, OutputNamesListAnalysisGroupsThenMissingStandardOnes)
{
    MvActor& actor = world->actor;
    MvGestureGenerator& generator = world->generator;
    MvArray<MvName> untouched = Names({"keep"});
    // One array serves as both outputs, so a single length check shows that the failed call
    // cleared neither.
    EXPECT_FALSE(generator.CollectOutputNames(nullptr, untouched, untouched));
    EXPECT_EQ(untouched.Length(), 1u);
    actor.AddAnimGroup(MvName("_Custom"));
    actor.AddAnimGroup(MvName("_StressEventGroup"));
    actor.AddAnimGroup(MvName("Talk"));
    for (const char* n : {"Mouth", "_aa_input_Jaw", "Brow", "_Analysis_Normalized_Pitch", "Blink"})
        AddNode(n);
    actor.CompileFaceGraph();
    // The old entry must be gone afterwards, since the lists are replaced and not extended.
    MvArray<MvName> curves = Names({"stale"});
    MvArray<MvName> groups;
    ASSERT_TRUE(generator.CollectOutputNames(&actor, curves, groups));
    // The two nodes with a leading underscore are left out, and the rest come back in alphabetical
    // order although they were added as Mouth, Brow, Blink.
    EXPECT_EQ(Texts(curves), (std::vector<std::string>{"Blink", "Brow", "Mouth"}));
    // The actor's own analysis groups come first, in the order they were added. Talk has no
    // underscore and is left out, and the stress group is not repeated among the standard ones.
    std::vector<std::string> expected = {"_Custom", "_StressEventGroup"};
    for (const std::string& g : kStandard)
        if (g != "_StressEventGroup")
            expected.push_back(g);
    EXPECT_EQ(Texts(groups), expected);
}

TEST_F(GestureGeneratorTest, ForeignSingleEventsAreHeldAndRestored)
{
    MvActor& actor = world->actor;
    MvGestureGenerator& generator = world->generator;
    actor.AddAnimGroup(MvName("Heads"));
    actor.AddAnim(MvName("Heads"), Named("Nod"));
    ASSERT_TRUE(generator.ReadEventGroups(&actor, Names({}), Names(kStandard)));

    MvAnim anim;
    MvEventTemplate& events = anim.GetEventTemplate();
    events.AddEvent(Event("PhraseEvents", "Question"));
    events.AddEvent(Event("PhraseEvents", "Other"), 1.0f);  // two alternatives: never held
    events.AddEvent(Event("EmoticonEvents", ":)", 1.0f, 2.0f));  // foreign: held
    events.AddEvent(Event("Heads", "Nod"));                       // playable: stays
    events.AddEvent(Event("_StressEventGroup", "Missing"));        // analysis group: stays
    events.AddEvent(Event("PunctuationEvents", "Comma"));         // foreign: held
    ASSERT_EQ(events.GetGroup(0).GetNumEvents(), 2u);
    const uint32_t groupsBefore = events.GetNumGroups();

    generator.HoldForeignEvents(anim);
    ASSERT_EQ(generator.GetHeldEvents().Length(), 2u);
    EXPECT_TRUE(generator.GetHeldEvents()[0].GetAnimName() == ":)");
    EXPECT_TRUE(generator.GetHeldEvents()[1].GetAnimName() == "Comma");
    // Holding an event takes its whole group out of the template, so two held events mean two
    // groups fewer.
    EXPECT_EQ(events.GetNumGroups(), groupsBefore - 2);

    // The held emoticon still counts, and only when it covers the whole span.
    EXPECT_TRUE(generator.FindEmoticonAt(anim, 1.5f, 2.5f) == ":)");
    // The emoticon covers 1.0 to 3.0. This span begins before it and the next one ends after it,
    // so a partial overlap gives the empty name.
    EXPECT_TRUE(generator.FindEmoticonAt(anim, 0.5f, 2.5f) == "");
    EXPECT_TRUE(generator.FindEmoticonAt(anim, 2.5f, 3.5f) == "");

    actor.AddAnim(MvName("Heads"), Named("Nod_:)"));
    // The variant name is the animation, an underscore and the emoticon, and it is used if the
    // actor has it in that group. A group without it, or a span without an emoticon, falls back to
    // the plain name.
    EXPECT_TRUE(generator.GetVariantAnimName(anim, 1.5f, 2.5f, MvName("Heads"), MvName("Nod")) == "Nod_:)");
    EXPECT_TRUE(generator.GetVariantAnimName(anim, 1.5f, 2.5f, MvName("Other"), MvName("Nod")) == "Nod");
    EXPECT_TRUE(generator.GetVariantAnimName(anim, 4.0f, 4.5f, MvName("Heads"), MvName("Nod")) == "Nod");

    generator.RestoreHeldEvents(anim);
    EXPECT_EQ(events.GetNumGroups(), groupsBefore);
    // Restored groups go to the end of the template and keep their order, so Comma, held second,
    // is last. Group positions taken before holding are therefore no longer valid.
    const MvChildEventGroup& last = events.GetGroup(events.GetNumGroups() - 1);
    ASSERT_EQ(last.GetNumEvents(), 1u);
    EXPECT_TRUE(last.GetEvent(0).GetAnimName() == "Comma");
    EXPECT_GE(last.GetEvent(0).GetId(), 0);
}

TEST_F(GestureGeneratorTest, TemplateEmoticonsAreFoundAfterHeldOnes)
{
    MvGestureGenerator& generator = world->generator;
    MvAnim anim;
    anim.GetEventTemplate().AddEvent(Event("EmoticonEvents", ":(", 0.0f, 1.0f));
    EXPECT_TRUE(generator.FindEmoticonAt(anim, 0.0f, 1.0f) == ":(");
    // The span may touch both ends of the emoticon, as 0.0 to 1.0 does above, but running 0.1 s
    // past it already fails.
    EXPECT_TRUE(generator.FindEmoticonAt(anim, 0.0f, 1.1f) == "");
    EXPECT_TRUE(generator.stressChannel.GetName() == "_Analysis_Normalized_Stress");
    EXPECT_TRUE(generator.rateChannel.GetName() == "_Analysis_ROS_Scale");
    EXPECT_TRUE(generator.IsAnalysisName(MvName("_x")));
    // The empty name has no first character to test and must count as an ordinary name.
    EXPECT_FALSE(generator.IsAnalysisName(MvName("")));
    EXPECT_FALSE(generator.IsAnalysisName(MvName("Default")));
}

}  // namespace
