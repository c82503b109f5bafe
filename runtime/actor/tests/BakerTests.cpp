/*
 * Bakes face graph nodes into animation curves and checks the resulting keys, once for each of two
 * bake policies. SetUp builds an actor with the animations "bump" and "hold", the Bake helper
 * selects one of them and hands node names to the baker, and the tests then read the result curves
 * back by index. Results live in the baker until the next bake, so a curve needed for a later
 * comparison is copied first. The fixture owns the actor and deletes it, and progress fractions
 * collect in a file-level vector that SetUp empties.
 */
#include "runtime/actor/MvFaceGraphBaker.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "runtime/actor/tests/ActorTesting.h"

using namespace KelbruEnt::Mien;
using MvTesting::ActorFixture;

namespace {

// The progress callback is a plain function without a context argument, so the fractions land in
// this shared vector. SetUp clears it; otherwise the 1 that ends one bake would precede the 0 that
// starts the next.
std::vector<float> g_progress;
void RecordProgress(float fraction) { g_progress.push_back(fraction); }

// The length comparison has to come first: for a text shorter than the suffix, text + n - m would
// point before the start of the text.
bool EndsWith(const char* text, const char* suffix)
{
    const size_t n = std::strlen(text);
    const size_t m = std::strlen(suffix);
    return n >= m && std::strcmp(text + n - m, suffix) == 0;
}

}  // namespace

template <typename Policy>
class BakerTest : public ActorFixture
{
protected:
    void SetUp() override
    {
        ActorFixture::SetUp();
        actor = new MvActor();
        BuildActor(*actor);
        // "bump": A rises from 0 at 0.2 s to 1 at 0.5 s and is back at 0 at 0.8 s.
        MvAnim bump;
        bump.SetName("bump");
        MvAnimCurve a;
        a.SetName("A");
        // Pairs of time and value. Both slopes are given as 0, so the peak at 0.5 s has level
        // tangents, which the bump test looks for in the baked key.
        const float keys[][2] = {{0.0f, 0.0f}, {0.2f, 0.0f}, {0.5f, 1.0f}, {0.8f, 0.0f}, {1.0f, 0.0f}};
        for (const auto& k : keys)
            a.InsertKey(MvAnimKey(k[0], k[1], 0.0f, 0.0f));
        bump.AddAnimCurve(a);
        // "hold": C sits at 0.5 from 0 and the animation has no extent.
        MvAnim hold;
        hold.SetName("hold");
        MvAnimCurve c;
        c.SetName("C");
        c.InsertKey(MvAnimKey(0.0f, 0.5f, 0.0f, 0.0f));
        hold.AddAnimCurve(c);
        actor->AddAnim(MvName("Default"), bump);
        actor->AddAnim(MvName("Default"), hold);
        baker.SetActor(actor);
        g_progress.clear();
    }
    void TearDown() override
    {
        // Torn down in the reverse order of SetUp, the actor before the base fixture.
        delete actor;
        ActorFixture::TearDown();
    }

    // Selects an animation of the "Default" group and bakes the named nodes in the order given. An
    // empty list goes to the baker as an empty array, and the baker's own verdict is returned so
    // that tests can expect a refusal.
    bool Bake(const char* anim, std::initializer_list<const char*> nodes, bool pinEnds)
    {
        baker.SetAnimation(MvName("Default"), MvName(anim));
        MvArray<MvName> names;
        for (const char* n : nodes)
            names.PushBack(MvName(n));
        return baker.Bake(names, pinEnds);
    }

    // Looks for leftover derivative nodes by their name suffixes. It therefore cannot be used
    // where the user's own nodes carry these suffixes; that test compares node counts instead.
    void ExpectNoTemporaryNodes()
    {
        const MvFaceGraph& graph = actor->GetFaceGraph();
        for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
        {
            const char* name = graph.GetNode(i)->GetNameAsCstr();
            EXPECT_FALSE(EndsWith(name, "_$Baker_Auto_First_Derivative$_")) << name;
            EXPECT_FALSE(EndsWith(name, "_$Baker_Auto_Second_Derivative$_")) << name;
        }
        // Equal counts show that the compiled graph matches the source graph again, not just that
        // the source graph was tidied.
        EXPECT_EQ(actor->GetCompiledFaceGraph().GetNumNodes(), graph.GetNumNodes());
    }

    MvActor* actor = nullptr;
    MvFaceGraphBakerWithPolicy<Policy> baker;
};

using Policies = ::testing::Types<MvBakePolicyHighQuality, MvBakePolicyFast>;
TYPED_TEST_SUITE(BakerTest, Policies);

TYPED_TEST(BakerTest, BumpGivesPeakKeyAndFollowsTheNode)
{
    this->baker.SetProgressCallback(&RecordProgress);
    // "nope" names no node. It is skipped without failing the bake, so two curves remain and keep
    // the order of the request.
    ASSERT_TRUE(this->Bake("bump", {"A", "B", "nope"}, false));
    ASSERT_EQ(this->baker.GetNumResultCurves(), 2u);
    const MvAnimCurve& a = this->baker.GetResultCurve(0);
    EXPECT_TRUE(a.GetName() == "A");
    EXPECT_TRUE(this->baker.GetResultCurve(1).GetName() == "B");

    int32_t peak = -1;
    for (uint32_t i = 0; i < a.GetNumKeys(); ++i)
        if (std::fabs(a.GetKey(i).GetTime() - 0.5f) < 0.02f)
            peak = static_cast<int32_t>(i);
    // -1 means that no key lies within 0.02 s of the peak; the assertion also keeps it from being
    // cast to a huge unsigned index.
    ASSERT_GE(peak, 0);
    const MvAnimKey& top = a.GetKey(static_cast<uint32_t>(peak));
    EXPECT_NEAR(top.GetValue(), 1.0f, 0.01f);
    EXPECT_NEAR(top.GetSlopeIn(), 0.0f, 0.1f);
    EXPECT_NEAR(top.GetSlopeOut(), 0.0f, 0.1f);
    // Keys where the value leaves and returns to 0.
    EXPECT_NEAR(a.GetKey(0).GetTime(), 0.2f, 0.02f);
    EXPECT_NEAR(a.GetKey(a.GetNumKeys() - 1).GetTime(), 0.8f, 0.02f);

    // The fit follows the node within a few percent of its range.
    MvActorInstance probe(this->actor, 0, 4, 64, 16);
    probe.PlayClientEvent(MvClientEventDesc(MvName("Default"), MvName("bump")));
    for (float t = 0.0f; t <= 1.0f; t += 0.01f)
    {
        probe.EvaluateAt(t);
        EXPECT_NEAR(a.Evaluate(t), probe.GetNodeValue(MvName("A")), 0.06f) << t;
    }

    this->ExpectNoTemporaryNodes();
    ASSERT_FALSE(g_progress.empty());
    // A bake has to report exactly 0 at the start and exactly 1 at the end. In between, a fraction
    // may drop by no more than 1e-6, which allows for rounding.
    EXPECT_EQ(g_progress.front(), 0.0f);
    EXPECT_EQ(g_progress.back(), 1.0f);
    for (size_t i = 1; i < g_progress.size(); ++i)
        EXPECT_LE(g_progress[i - 1], g_progress[i] + 1e-6f);
}

TYPED_TEST(BakerTest, FlatNodesAndPinnedEnds)
{
    // C holds 0.5 and the animation has no extent, so it is sampled over [0, 1].
    ASSERT_TRUE(this->Bake("hold", {"A", "C"}, false));
    ASSERT_EQ(this->baker.GetNumResultCurves(), 2u);
    // A does not move in "hold". Its curve is still present, so C keeps index 1, but it has no
    // keys.
    EXPECT_EQ(this->baker.GetResultCurve(0).GetNumKeys(), 0u);
    const MvAnimCurve& c = this->baker.GetResultCurve(1);
    // A constant value other than 0 needs a single key, placed at the start of the sampled range.
    ASSERT_EQ(c.GetNumKeys(), 1u);
    EXPECT_EQ(c.GetKey(0).GetTime(), 0.0f);
    EXPECT_FLOAT_EQ(c.GetKey(0).GetValue(), 0.5f);

    ASSERT_TRUE(this->Bake("hold", {"A", "C"}, true));
    EXPECT_EQ(this->baker.GetResultCurve(0).GetNumKeys(), 0u);
    const MvAnimCurve& pinned = this->baker.GetResultCurve(1);
    // Pinning adds a second key at 1, the end of the sampled range, while the curve of A above
    // stays empty even when pinned.
    ASSERT_EQ(pinned.GetNumKeys(), 2u);
    EXPECT_EQ(pinned.GetKey(1).GetTime(), 1.0f);
    EXPECT_FLOAT_EQ(pinned.GetKey(1).GetValue(), 0.5f);

    ASSERT_TRUE(this->Bake("bump", {"A"}, true));
    const MvAnimCurve& a = this->baker.GetResultCurve(0);
    EXPECT_EQ(a.GetKey(0).GetTime(), 0.0f);
    EXPECT_EQ(a.GetKey(a.GetNumKeys() - 1).GetTime(), 1.0f);
    this->ExpectNoTemporaryNodes();
}

TYPED_TEST(BakerTest, RefusalsLeaveNoCurves)
{
    // A bake that succeeds comes first, so that the count of 0 after the refusal shows that the
    // old curve was dropped.
    ASSERT_TRUE(this->Bake("bump", {"A"}, false));
    ASSERT_EQ(this->baker.GetNumResultCurves(), 1u);
    EXPECT_FALSE(this->Bake("missing", {"A"}, false));
    EXPECT_EQ(this->baker.GetNumResultCurves(), 0u);
    EXPECT_FALSE(this->Bake("bump", {}, false));
    this->baker.SetAnimation(MvName("NoGroup"), MvName("bump"));
    EXPECT_FALSE(this->baker.Bake(MvArray<MvName>(), false));

    const uint32_t nodes = this->actor->GetFaceGraph().GetNumNodes();
    // None of the names is a node: nothing baked.
    EXPECT_FALSE(this->Bake("bump", {"nope"}, true));
    EXPECT_EQ(this->baker.GetNumResultCurves(), 0u);
    EXPECT_EQ(this->actor->GetFaceGraph().GetNumNodes(), nodes);

    // This baker was given neither an actor nor an animation.
    MvFaceGraphBakerWithPolicy<TypeParam> detached;
    MvArray<MvName> names;
    names.PushBack(MvName("A"));
    EXPECT_FALSE(detached.Bake(names, false));
}

TYPED_TEST(BakerTest, NearlyZeroValuesBakeToExactlyZero)
{
    // The threshold lies between the two inputs: 0.0004 has to become exactly 0, while 0.001 has
    // to come through unchanged. Pinning guarantees a key at time 0, where the tiny value sits.
    for (const auto& [value, expected] : {std::pair{0.0004f, 0.0f}, std::pair{0.001f, 0.001f}})
    {
        MvAnim tiny;
        tiny.SetName("tiny");
        MvAnimCurve c;
        c.SetName("C");
        c.InsertKey(MvAnimKey(0.0f, value, 0.0f, 0.0f));
        c.InsertKey(MvAnimKey(0.5f, 0.5f, 0.0f, 0.0f));
        tiny.AddAnimCurve(c);
        this->actor->AddAnim(MvName("Default"), tiny);
        ASSERT_TRUE(this->Bake("tiny", {"C"}, true));
        const MvAnimCurve& baked = this->baker.GetResultCurve(0);
        ASSERT_GT(baked.GetNumKeys(), 0u);
        EXPECT_EQ(baked.GetKey(0).GetValue(), expected) << value;
        // Removed so that the next round can add its own "tiny" under the same name.
        this->actor->GetAnimGroup(0).RemoveAnim(MvName("tiny"));
    }
}

TYPED_TEST(BakerTest, PadFlagKeysTheEndsOfAnAnimationThatMovesOnlyInItsMiddle)
{
    MvAnim middle;
    middle.SetName("middle");
    MvAnimCurve a;
    a.SetName("A");
    const float keys[][2] = {{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}, {1.5f, 0.0f}, {2.0f, 0.0f}};
    for (const auto& k : keys)
        a.InsertKey(MvAnimKey(k[0], k[1], 0.0f, 0.0f));
    middle.AddAnimCurve(a);
    this->actor->AddAnim(MvName("Default"), middle);
    ASSERT_TRUE(this->Bake("middle", {"A"}, true));
    const MvAnimCurve& baked = this->baker.GetResultCurve(0);
    // More than the two pinned ends: the rise to 1 in the middle needs keys of its own.
    ASSERT_GT(baked.GetNumKeys(), 2u);
    EXPECT_EQ(baked.GetKey(0).GetTime(), 0.0f);
    EXPECT_EQ(baked.GetKey(0).GetValue(), 0.0f);
    EXPECT_EQ(baked.GetKey(baked.GetNumKeys() - 1).GetTime(), 2.0f);
    EXPECT_EQ(baked.GetKey(baked.GetNumKeys() - 1).GetValue(), 0.0f);

    // The end keys come from the pad flag: without it the curve starts and
    // ends where the node moves.
    ASSERT_TRUE(this->Bake("middle", {"A"}, false));
    const MvAnimCurve& unpadded = this->baker.GetResultCurve(0);
    ASSERT_GT(unpadded.GetNumKeys(), 0u);
    // The limits lie halfway between the animation's ends and the motion, which runs from 0.5 to
    // 1.5. A key at 0 or 2 fails, while a fitted key somewhat off 0.5 or 1.5 passes.
    EXPECT_GT(unpadded.GetKey(0).GetTime(), 0.25f);
    EXPECT_LT(unpadded.GetKey(unpadded.GetNumKeys() - 1).GetTime(), 1.75f);
}

TYPED_TEST(BakerTest, UserNodeWithTemporaryNameSurvives)
{
    // A user's node that happens to carry the baker's temporary names.
    MvFaceGraph& graph = this->actor->GetFaceGraph();
    // The second name is the first one with the second derivative's suffix appended, so both names
    // are already taken when A is baked.
    for (const char* name : {"A_$Baker_Auto_First_Derivative$_", "A_$Baker_Auto_First_Derivative$__$Baker_Auto_Second_Derivative$_"})
    {
        MvFaceGraphNode* node = new MvGenericTargetNode();
        node->SetName(MvName(name));
        node->SetMax(1.0f);
        ASSERT_TRUE(graph.AddNode(node));
    }
    // The link marks the user's node: finding one input link on it after the bake shows that it
    // was neither replaced by a new node nor given further inputs.
    graph.Link(MvName("A_$Baker_Auto_First_Derivative$_"), MvName("A"), MvName("linear"), MvArray<float>());
    const uint32_t nodes = graph.GetNumNodes();

    ASSERT_TRUE(this->Bake("bump", {"A"}, false));
    EXPECT_GT(this->baker.GetResultCurve(0).GetNumKeys(), 2u);
    EXPECT_EQ(graph.GetNumNodes(), nodes);
    MvFaceGraphNode* kept = graph.FindNode(MvName("A_$Baker_Auto_First_Derivative$_"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetNumInputLinks(), 1u);
    EXPECT_NE(graph.FindNode(MvName("A_$Baker_Auto_First_Derivative$__$Baker_Auto_Second_Derivative$_")), nullptr);
}

TYPED_TEST(BakerTest, RecordedSamplesGiveTheSameCurvesAsEvaluating)
{
    // "sway" starts before 0 so that its sample times carry rounding.
    MvAnim sway;
    sway.SetName("sway");
    MvAnimCurve a;
    a.SetName("A");
    // Time, value and one slope that serves both sides of the key.
    const float keys[][3] = {{-0.3f, 0.1f, 2.0f}, {0.4f, 0.9f, -1.0f}, {1.1f, 0.2f, 3.0f}, {1.9f, 0.7f, 0.0f}};
    for (const auto& k : keys)
        a.InsertKey(MvAnimKey(k[0], k[1], k[2], k[2]));
    sway.AddAnimCurve(a);
    this->actor->AddAnim(MvName("Default"), sway);

    for (const char* anim : {"bump", "sway"})
    {
        std::vector<MvAnimCurve> evaluated;
        // A limit of 0 leaves no room for recorded samples, so this bake evaluates the graph
        // instead.
        this->baker.SetSampleRecordLimit(0);
        ASSERT_TRUE(this->Bake(anim, {"A", "B", "C"}, true));
        // Copied, because the second bake replaces the baker's results.
        for (uint32_t i = 0; i < this->baker.GetNumResultCurves(); ++i)
            evaluated.push_back(this->baker.GetResultCurve(i));

        this->baker.SetSampleRecordLimit(MvBakeSession::kDefaultRecordLimit);
        ASSERT_TRUE(this->Bake(anim, {"A", "B", "C"}, true));
        ASSERT_EQ(this->baker.GetNumResultCurves(), evaluated.size());
        EXPECT_GT(evaluated[0].GetNumKeys(), 3u) << anim;
        for (uint32_t i = 0; i < evaluated.size(); ++i)
        {
            const MvAnimCurve& recorded = this->baker.GetResultCurve(i);
            ASSERT_EQ(recorded.GetNumKeys(), evaluated[i].GetNumKeys()) << anim << " " << i;
            for (uint32_t k = 0; k < recorded.GetNumKeys(); ++k)
            {
                const MvAnimKey& x = recorded.GetKey(k);
                const MvAnimKey& y = evaluated[i].GetKey(k);
                // Compared exactly on purpose. Recorded samples have to be the same floats as
                // evaluated ones, since a small difference could move or add a key in the fit.
                EXPECT_EQ(x.GetTime(), y.GetTime()) << anim << " " << i << " " << k;
                EXPECT_EQ(x.GetValue(), y.GetValue()) << anim << " " << i << " " << k;
                EXPECT_EQ(x.GetSlopeIn(), y.GetSlopeIn()) << anim << " " << i << " " << k;
                EXPECT_EQ(x.GetSlopeOut(), y.GetSlopeOut()) << anim << " " << i << " " << k;
            }
        }
    }
}
