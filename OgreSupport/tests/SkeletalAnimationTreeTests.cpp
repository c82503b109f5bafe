/*
 * Drives the skeletal animation tree against a set of fake animation states and checks what it
 * stores, finds and plays. Definitions go in through Add, which prints a line for a refused or
 * corrected value. Queries read them back in order of start time, and a frame turns the entries
 * playing at that time into enabled flags, local times and weights on the fake states. The tree
 * and the states belong to the fixture, so within one test each step builds on what the steps
 * before it left behind. Expected numbers follow from the state lengths registered in SetUp. The
 * last test leaves the tree aside and saves and loads a single definition.
 */
#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "OgreSupport/Inc/MvOgreSkeletalAnimationTree.h"
#include "OgreSupport/tests/DriversTesting.h"
#include "OgreSupport/tests/FakeAnimationStates.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvMemory.h"

namespace MvTesting {
namespace {

using Def = MvSkeletalAnimationEventDefinition;
using V = std::vector<std::string>;
// NaN compares false with every number, so it serves both as a value Add must refuse and as a
// query time that no span contains.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// The parameter order differs from the constructor's: scale and magnitude come before the blends
// here, after them there. Make("nod", 0, 1, 0.8f, 0.5f, 0.25f) therefore means duration scale 1,
// magnitude 0.8, blend-in 0.5 and blend-out 0.25.
Def Make(const char* name, float start, float durationScale = 1.0f, float magnitude = 1.0f, float blendIn = 0.0f,
         float blendOut = 0.0f)
{
    return Def(MvString(name), start, blendIn, blendOut, durationScale, magnitude);
}

// "name@start" per definition.
V Describe(const MvArray<Def>& definitions)
{
    V out;
    for (const Def& d : definitions)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%s@%g", d.GetAnimName().GetData(), static_cast<double>(d.GetStartTime()));
        out.push_back(text);
    }
    return out;
}

class SkeletalAnimationTreeTests : public DriversFixture
{
protected:
    void SetUp() override
    {
        DriversFixture::SetUp();
        // The second argument is the length in seconds from which the tests work out spans: the
        // end is the start plus the size of the duration scale times this length. Changing a
        // length shifts the expected values in many tests.
        states.Add("nod", 1.0f);
        states.Add("shrug", 2.0f);
        // A length of zero still gets a span: the query test expects it to last 1/24 second.
        states.Add("blink", 0.0f);
        // This name is registered as a state, yet Add must answer that it does not exist. The
        // refusal is thus a rule of the tree and not a failed lookup.
        states.Add("_movara_rest_anim_", 1.0f);
        // The false makes a state with no animation behind it, which can be added and becomes
        // active but is never enabled.
        states.Add("ghost", 1.0f, false);
    }

    V All() const
    {
        MvArray<Def> out;
        tree.GetAnims(out);
        return Describe(out);
    }
    V At(float t) const
    {
        MvArray<Def> out;
        tree.GetAnimsContainingTime(t, out);
        return Describe(out);
    }
    V Between(float a, float b) const
    {
        MvArray<Def> out;
        tree.GetAnimsInTimeRange(a, b, out);
        return Describe(out);
    }
    // Runs one whole frame at a single time, in the order the tree is driven: begin, update, end.
    // Weights and local times on the fake states are read after this returns.
    void Frame(float t)
    {
        tree.BeginFrame(t);
        tree.Update(t);
        tree.EndFrame(t);
    }

    // Declared before the tree, which is given its address: members are built in this order and
    // destroyed in reverse, so the states outlive the tree.
    FakeAnimationStateSet states;
    MvOgreSkeletalAnimationTree tree{&states};
};

// The cases share one tree and their order matters. The first "nod" at [1, 2] is the entry that
// the later ones collide with.
TEST_F(SkeletalAnimationTreeTests, AddRefusesUnknownOwnAndOverlappingNamesAndValuesThatAreNotNumbers)
{
    struct Case
    {
        Def definition;
        bool added;
        std::string message;  // the one line printed, empty for none
    };
    const std::string bad = "[Ogre Animation Tree]: add animation failed -- ";
    // Overlap counts only between entries of one name: "shrug" at 1.5 is accepted although "nod"
    // is playing then. "nod" at 0.5 with scale 0.5 ends at 0.5 + 0.5 * 1 = 1.0 and touches the
    // first entry, so it is refused, while 2.25 starts clear of its end at 2. In the last row each
    // input is finite, but 3e38 + 3e38 * 1 exceeds the largest float and the end becomes infinite.
    const Case cases[] = {
        {Make("nod", 1), true, ""},
        {Make("nod", 1.5f), false,
         "[Ogre Animation Tree]: animation overlap detected in range [1.500000, 2.500000] for animation \"nod\" -- it "
         "is already playing in range [1.000000, 2.000000]!"},
        // Spans that only touch overlap.
        {Make("nod", 2), false,
         "[Ogre Animation Tree]: animation overlap detected in range [2.000000, 3.000000] for animation \"nod\" -- it "
         "is already playing in range [1.000000, 2.000000]!"},
        {Make("nod", 0.5f, 0.5f), false,
         "[Ogre Animation Tree]: animation overlap detected in range [0.500000, 1.000000] for animation \"nod\" -- it "
         "is already playing in range [1.000000, 2.000000]!"},
        {Make("nod", 2.25f), true, ""},
        {Make("shrug", 1.5f), true, ""},
        {Make("wave", 0), false, bad + "the animation \"wave\" does not exist!"},
        {Make("_movara_rest_anim_", 10), false, bad + "the animation \"_movara_rest_anim_\" does not exist!"},
        {Make("nod", kNaN), false, bad + "the start time [nan] for animation \"nod\" is not a finite number!"},
        {Def(MvString("nod"), 20, kInf, 0, 1, 1), false,
         bad + "the blend in time [inf] for animation \"nod\" is not a finite number!"},
        {Def(MvString("nod"), 20, 0, -kInf, 1, 1), false,
         bad + "the blend out time [-inf] for animation \"nod\" is not a finite number!"},
        {Make("nod", 20, kNaN), false, bad + "the duration scale [nan] for animation \"nod\" is not a finite number!"},
        {Make("nod", 20, 1, kInf), false,
         bad + "the magnitude scale [inf] for animation \"nod\" is not a finite number!"},
        {Make("nod", 3e38f, 3e38f), false, bad + "the end time [inf] for animation \"nod\" is not a finite number!"},
    };
    int added = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.definition.GetAnimName().GetData());
        // Emptied for each case so that Lines() holds only what this one Add printed.
        view.messages.clear();
        EXPECT_EQ(tree.Add(c.definition), c.added);
        added += c.added;
        EXPECT_EQ(Lines(), c.message.empty() ? V{} : V{c.message});
    }
    EXPECT_EQ(tree.GetNumAnims(), added);
    // The list is ordered by start time, not by insertion: "nod" at 2.25 was added before "shrug"
    // at 1.5 but comes after it.
    EXPECT_EQ(All(), (V{"nod@1", "shrug@1.5", "nod@2.25"}));
}

TEST_F(SkeletalAnimationTreeTests, OutOfRangeValuesAreCorrectedWithWarnings)
{
    // The arguments are start 3, blend-in -0.25, blend-out -0.5, duration scale -2 and magnitude
    // 1.5. Each of the last four is out of range, and the warnings are expected in that same
    // order.
    const Def definition(MvString("shrug"), 3, -0.25f, -0.5f, -2, 1.5f);
    ASSERT_TRUE(tree.Add(definition));
    EXPECT_EQ(Lines(), (V{"[Ogre Animation Tree]: detected negative blend in time [-0.250000] for animation \"shrug\" "
                          "-- using 0.250000.",
                          "[Ogre Animation Tree]: detected negative blend out time [-0.500000] for animation "
                          "\"shrug\" -- using 0.500000.",
                          "[Ogre Animation Tree]: detected negative duration scale [-2.000000] for animation "
                          "\"shrug\" -- using 2.000000 and playing backwards.",
                          "[Ogre Animation Tree]: detected magnitude scale greater than 1 [1.500000] for animation "
                          "\"shrug\" -- using 1.000000."}));
    view.messages.clear();
    ASSERT_TRUE(tree.Add(Make("nod", 0, 1, -3)));
    EXPECT_EQ(Lines(), (V{"[Ogre Animation Tree]: detected negative magnitude scale [-3.000000] for animation "
                          "\"nod\" -- using 0.000000."}));
    // The stored definition is the one given.
    MvArray<Def> all;
    tree.GetAnims(all);
    ASSERT_EQ(all.Length(), 2u);
    // Index 1 because "nod" starts at 0 and sorts first. The corrections affect playing only;
    // keeping the given values matters because Remove matches on the exact definition.
    EXPECT_TRUE(MvSameSkeletalAnimationEvent(all[1], definition));
    // Played backwards over [3, 7] at magnitude 1.
    EXPECT_EQ(At(7), (V{"shrug@3"}));
    // The span is 2 * 2 = 4 seconds from 3. At 5, two seconds have passed, which is 2 / 2 = 1
    // second of animation, and backwards from the end that gives 2 - 1 = 1. Both blends are over
    // or not yet begun, so the weight is the clamped magnitude 1.
    Frame(5);
    EXPECT_EQ(states.State("shrug").weight, 1.0f);
    EXPECT_FLOAT_EQ(states.State("shrug").time, 1.0f);
}

// Both ends of a span belong to it, and entries with the same start keep the order in which they
// were added: "shrug" before "nod" at 2.
TEST_F(SkeletalAnimationTreeTests, QueriesFindSpansAtTheirEndsAndEntriesOfOneStartInTheOrderAdded)
{
    ASSERT_TRUE(tree.Add(Make("shrug", 2)));  // [2, 4]
    ASSERT_TRUE(tree.Add(Make("nod", 2)));    // [2, 3]
    ASSERT_TRUE(tree.Add(Make("nod", 5, 2)));  // [5, 7]
    ASSERT_TRUE(tree.Add(Make("blink", 3.5f)));  // one frame at 24 per second
    EXPECT_EQ(All(), (V{"shrug@2", "nod@2", "blink@3.5", "nod@5"}));
    struct Case
    {
        float t;
        V found;
    };
    // "nod" is still found at 3, its exact end, and "blink" at 3.5 + 1/24, about 3.5417, but no
    // longer at 3.6. NaN finds nothing and is not an error.
    for (const Case& c : {Case{1.99f, {}}, Case{2, {"shrug@2", "nod@2"}}, Case{3, {"shrug@2", "nod@2"}},
                          Case{3.5f, {"shrug@2", "blink@3.5"}}, Case{3.5f + 1.0f / 24, {"shrug@2", "blink@3.5"}},
                          Case{3.6f, {"shrug@2"}}, Case{4, {"shrug@2"}}, Case{4.5f, {}}, Case{7, {"nod@5"}},
                          Case{7.01f, {}}, Case{kNaN, {}}})
        EXPECT_EQ(At(c.t), c.found) << c.t;
    struct Range
    {
        float a, b;
        V found;
    };
    // A range matches a span that it merely touches: [4, 5] meets the end of "shrug" and the start
    // of the second "nod", while [4.01, 4.99] fits in the gap between them. [3.2, 3.4] lies wholly
    // inside "shrug", so a search for starts or ends within the range would miss it. [7, 7] acts
    // as a single point.
    for (const Range& r : {Range{0, 1.99f, {}}, Range{0, 2, {"shrug@2", "nod@2"}}, Range{4, 5, {"shrug@2", "nod@5"}},
                           Range{4.01f, 4.99f, {}}, Range{3.2f, 3.4f, {"shrug@2"}},
                           Range{0, 100, {"shrug@2", "nod@2", "blink@3.5", "nod@5"}}, Range{7, 7, {"nod@5"}}})
        EXPECT_EQ(Between(r.a, r.b), r.found) << r.a << " " << r.b;
}

TEST_F(SkeletalAnimationTreeTests, RemoveNeedsTheExactDefinitionAndDropsEmptyStartTimes)
{
    ASSERT_TRUE(tree.Add(Make("shrug", 1, 5)));  // [1, 11]
    ASSERT_TRUE(tree.Add(Make("nod", 1)));
    ASSERT_TRUE(tree.Add(Make("nod", 4, 1, 0.5f)));
    ASSERT_TRUE(tree.Add(Make("blink", 0.5f)));
    view.messages.clear();
    // Name and start match an entry, but the magnitude is 0.25 instead of 0.5, which is enough to
    // refuse the removal.
    EXPECT_FALSE(tree.Remove(Make("nod", 4, 1, 0.25f)));
    EXPECT_EQ(Lines(), (V{"[Ogre Animation Tree]: failed to remove animation nod with start time 4.000000 -- no such "
                          "animation exists!"}));
    EXPECT_FALSE(tree.Remove(Make("nod", 4.5f, 1, 0.5f)));
    EXPECT_FALSE(tree.Remove(Make("nod", kNaN)));
    EXPECT_EQ(tree.GetNumAnims(), 4);

    // Only "shrug" reaches 9, since its span is 2 * 5 = 10 seconds from 1; the entry sharing its
    // start ends at 2.
    EXPECT_EQ(At(9), (V{"shrug@1"}));
    // The long entry goes: its start time keeps the other entry, and the
    // maxima above no longer reach 9.
    EXPECT_TRUE(tree.Remove(Make("shrug", 1, 5)));
    EXPECT_EQ(At(9), V{});
    EXPECT_EQ(At(1.5f), (V{"nod@1"}));
    // This takes the last entry at start time 1, so the start time itself has to go, leaving 0.5
    // and 4.
    EXPECT_TRUE(tree.Remove(Make("nod", 1)));
    EXPECT_EQ(All(), (V{"blink@0.5", "nod@4"}));
    EXPECT_EQ(tree.GetNumAnims(), 2);
    // A removed playing entry stops.
    Frame(4.5f);
    EXPECT_TRUE(states.State("nod").enabled);
    // Remove has to disable the state and zero its weight itself, as no further frame runs before
    // the checks.
    EXPECT_TRUE(tree.Remove(Make("nod", 4, 1, 0.5f)));
    EXPECT_FALSE(states.State("nod").enabled);
    EXPECT_EQ(states.State("nod").weight, 0.0f);
    EXPECT_EQ(tree.GetNumActive(), 0u);
}

// Compares both queries with a plain list of the held definitions that is searched in full at each
// step, so any mistake in the tree's bookkeeping shows up as a difference.
TEST_F(SkeletalAnimationTreeTests, QueriesMatchEveryEntryThroughManyInsertionsAndRemovals)
{
    // Many animations, so that one name rarely overlaps itself.
    for (int i = 0; i < 40; ++i)
        states.Add("a" + std::to_string(i), 0.25f + 0.1f * static_cast<float>(i % 7));
    // A fixed seed repeats the same sequence, so a failing step can be reached again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> time(0.0f, 50.0f);
    std::uniform_int_distribution<int> pick(0, 39);
    std::vector<Def> held;
    for (int step = 0; step < 1500; ++step)
    {
        // Every third step removes and the other two try to add, so the tree keeps growing while
        // entries vanish from arbitrary places.
        if (!held.empty() && step % 3 == 2)
        {
            const size_t index = static_cast<size_t>(random() % held.size());
            ASSERT_TRUE(tree.Remove(held[index]));
            held.erase(held.begin() + static_cast<long>(index));
        }
        else
        {
            // Whole-second starts make shared start times common.
            const float start = step % 2 ? std::floor(time(random)) : time(random);
            const Def d = Make(("a" + std::to_string(pick(random))).c_str(), start, 1.0f + static_cast<float>(step % 5));
            // Add may refuse an entry that overlaps another of its name. The list follows the
            // return value, so it holds exactly what the tree should hold.
            if (tree.Add(d))
                held.push_back(d);
        }
        const float t = time(random);
        const float b = t + time(random) / 10;
        // Multisets ignore the order of results but still notice an entry that is returned twice.
        std::multiset<std::string> expectAt, expectBetween, gotAt, gotBetween;
        for (const Def& d : held)
        {
            // Recovers the length from the digits after the "a" and must match the formula used
            // when the states were added: "a9" gives 9 % 7 = 2 and 0.25 + 0.2 = 0.45.
            const float length = 0.25f + 0.1f * static_cast<float>(std::stoi(d.GetAnimName().GetData() + 1) % 7);
            const float end = d.GetStartTime() + d.GetDurationScale() * length;
            const std::string key = std::string(d.GetAnimName().GetData()) + std::to_string(d.GetStartTime());
            if (d.GetStartTime() <= t && t <= end)
                expectAt.insert(key);
            // Two closed spans meet when each starts no later than the other ends.
            if (d.GetStartTime() <= b && end >= t)
                expectBetween.insert(key);
        }
        MvArray<Def> out;
        tree.GetAnimsContainingTime(t, out);
        for (const Def& d : out)
            gotAt.insert(std::string(d.GetAnimName().GetData()) + std::to_string(d.GetStartTime()));
        MvArray<Def> range;
        tree.GetAnimsInTimeRange(t, b, range);
        for (const Def& d : range)
            gotBetween.insert(std::string(d.GetAnimName().GetData()) + std::to_string(d.GetStartTime()));
        ASSERT_EQ(gotAt, expectAt) << "step " << step << " t " << t;
        ASSERT_EQ(gotBetween, expectBetween) << "step " << step << " [" << t << ", " << b << "]";
        ASSERT_EQ(tree.GetNumAnims(), static_cast<int32_t>(held.size()));
    }
}

TEST_F(SkeletalAnimationTreeTests, FramesActivateBlendAndNormaliseThePlayingEntries)
{
    // Three at once with magnitudes 1, 1 and 0.5.
    states.Add("a", 1.0f);
    states.Add("b", 1.0f);
    states.Add("c", 1.0f);
    ASSERT_TRUE(tree.Add(Make("a", 0)));
    ASSERT_TRUE(tree.Add(Make("b", 0.2f)));
    ASSERT_TRUE(tree.Add(Make("c", 0.4f, 1, 0.5f)));
    // All three play at 0.5. The magnitudes sum to 2.5, above 1, so each is divided by the sum: 1
    // / 2.5 = 0.4 and 0.5 / 2.5 = 0.2. Nothing remains.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(states.State("a").weight, 0.4f);
    EXPECT_FLOAT_EQ(states.State("b").weight, 0.4f);
    EXPECT_FLOAT_EQ(states.State("c").weight, 0.2f);
    EXPECT_TRUE(states.State("c").enabled);
    EXPECT_FLOAT_EQ(tree.GetRemainingWeight(), 0.0f);
    EXPECT_EQ(tree.GetNumActive(), 3u);

    // Only c is left: not normalised, the rest remains.
    Frame(1.3f);
    EXPECT_FALSE(states.State("a").enabled);
    EXPECT_EQ(states.State("a").weight, 0.0f);
    EXPECT_FLOAT_EQ(states.State("c").weight, 0.5f);
    EXPECT_FLOAT_EQ(states.State("c").time, 0.9f);
    EXPECT_FLOAT_EQ(tree.GetRemainingWeight(), 0.5f);

    // Masks go to the playing entries only.
    tree.BeginFrame(1.3f);
    // Both states get a mask so that the untouched one on "a" proves that an entry which is no
    // longer playing is passed over.
    for (const char* name : {"a", "c"})
        states.State(name).CreateBlendMask(3, 1.0f);
    tree.SetBlendMaskEntry(2, 0.25f);
    EXPECT_EQ(states.State("a").mask[2], 1.0f);
    EXPECT_EQ(states.State("c").mask[2], 0.25f);
    tree.SetBlendMaskEntry(7, 0.25f);

    Frame(5);
    EXPECT_EQ(tree.GetNumActive(), 0u);
    EXPECT_FLOAT_EQ(tree.GetRemainingWeight(), 1.0f);
    EXPECT_FALSE(states.State("c").enabled);
}

TEST_F(SkeletalAnimationTreeTests, LocalTimesAndBlendWeightsFollowScaleDirectionAndBlends)
{
    // For "nod" at 3 with scale -2 the span is [3, 5]: at 3.5 a quarter has passed, and backwards
    // that is 1 - 0.25 = 0.75. Halfway into the blend-in the weight is 0.8 * 0.5 = 0.4. Where both
    // blends cover 0.25, the blend-out gives MvSmoothStep(0.75) = 0.84375 and is used instead of
    // the blend-in's 0.15625. Reversed entries blend by local time: at 0.75 the local time is
    // 0.25, half of the 0.5 blend-in.
    struct Case
    {
        const char* what;
        Def definition;
        float t;
        float local;
        float weight;
        bool playing;
    };
    // MvSmoothStep(0.5) is 0.5; MvSmoothStep(0.25) is 0.15625.
    const Case cases[] = {
        {"duration scale -2 from 3", Make("nod", 3, -2), 3.5f, 0.75f, 1.0f, true},
        {"duration scale -2 at its end", Make("nod", 3, -2), 5, 0.0f, 1.0f, true},
        {"duration scale 2", Make("nod", 3, 2), 4, 0.5f, 1.0f, true},
        {"duration scale 0 at its start", Make("nod", 3, 0), 3, 0.0f, 1.0f, true},
        {"duration scale 0 just after", Make("nod", 3, 0), 3.001f, 0.0f, 0.0f, false},
        {"halfway into the blend-in", Make("nod", 0, 1, 0.8f, 0.5f, 0.25f), 0.25f, 0.25f, 0.4f, true},
        {"between the blends", Make("nod", 0, 1, 0.8f, 0.5f, 0.25f), 0.6f, 0.6f, 0.8f, true},
        {"halfway out", Make("nod", 0, 1, 0.8f, 0.5f, 0.25f), 0.875f, 0.875f, 0.4f, true},
        {"both blends: the blend-out wins", Make("nod", 0, 1, 1, 1, 1), 0.25f, 0.25f, 0.84375f, true},
        {"reversed: the blend-in comes last", Make("nod", 0, -1, 1, 0.5f, 0), 0.75f, 0.25f, 0.5f, true},
        {"reversed: the blend-out comes first", Make("nod", 0, -1, 1, 0, 0.5f), 0.25f, 0.75f, 0.5f, true},
        {"magnitude clamped", Make("nod", 0, 1, 7), 0.5f, 0.5f, 1.0f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without this the "nod" of one case would overlap that of the next and Add would refuse
        // it.
        tree.Clear();
        FakeAnimationState& nod = states.State("nod");
        // No case expects -1, so a frame that failed to write the time would be noticed.
        nod.time = -1;
        ASSERT_TRUE(tree.Add(c.definition));
        Frame(c.t);
        EXPECT_EQ(nod.enabled, c.playing);
        if (c.playing)
        {
            EXPECT_NEAR(nod.time, c.local, 1e-6f);
        }
        // Checked for entries that are not playing as well, whose weight must be 0.
        EXPECT_NEAR(nod.weight, c.weight, 1e-6f);
    }
}

TEST_F(SkeletalAnimationTreeTests, InertEntriesAndClearing)
{
    // A state without an animation behind it weighs nothing.
    ASSERT_TRUE(tree.Add(Make("ghost", 0)));
    ASSERT_TRUE(tree.Add(Make("nod", 0)));
    Frame(0.5f);
    EXPECT_FALSE(states.State("ghost").enabled);
    // "ghost" counts as active although it is not enabled. Since it adds no weight, "nod" keeps
    // its full 1 and nothing remains.
    EXPECT_EQ(tree.GetNumActive(), 2u);
    EXPECT_FLOAT_EQ(tree.GetRemainingWeight(), 0.0f);
    // Clearing also stops what is playing at once, without waiting for the next frame.
    tree.Clear();
    EXPECT_EQ(tree.GetNumAnims(), 0);
    EXPECT_EQ(tree.GetNumActive(), 0u);
    EXPECT_EQ(tree.GetRemainingWeight(), 1.0f);
    EXPECT_FALSE(states.State("nod").enabled);
    EXPECT_EQ(All(), V{});
    // Adding after a clear works as before.
    ASSERT_TRUE(tree.Add(Make("nod", 0)));
    EXPECT_EQ(At(0.5f), (V{"nod@0"}));
}

TEST_F(SkeletalAnimationTreeTests, TheDefinitionArchiveRoundTripsByteForByte)
{
    MvSkeletalAnimationEventDefinition::StaticClass();
    // The quotes in the name and the negative values are there to be carried through unchanged;
    // nothing here goes through Add, so nothing is corrected.
    Def definition(MvString("nod \"twice\""), 1.25f, -0.5f, 0.75f, -2.0f, 0.3f);
    void* first = nullptr;
    uint32_t firstSize = 0;
    ASSERT_EQ(MvSaveToMemory(definition, first, firstSize), 0);
    Def loaded;
    ASSERT_EQ(MvLoadObjectFromMemory(loaded, "MvSkeletalAnimationEventDefinition", first, firstSize, nullptr, 0.01f),
              0);
    EXPECT_TRUE(MvSameSkeletalAnimationEvent(loaded, definition));
    void* second = nullptr;
    uint32_t secondSize = 0;
    ASSERT_EQ(MvSaveToMemory(loaded, second, secondSize), 0);
    // The sizes are compared first because memcmp reads firstSize bytes from both buffers.
    ASSERT_EQ(firstSize, secondSize);
    EXPECT_EQ(std::memcmp(first, second, firstSize), 0);
    // Each save hands its buffer to the caller, who frees it with the size that the save reported.
    MvFree(first, firstSize);
    MvFree(second, secondSize);
    MvClass* description = MvClass::FindClassDesc("MvSkeletalAnimationEventDefinition");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->GetCurrentVersion(), 0u);
    EXPECT_EQ(description->GetBase(), MvObject::StaticClass());
}

}  // namespace
}  // namespace MvTesting
