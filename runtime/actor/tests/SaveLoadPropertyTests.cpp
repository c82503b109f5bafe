// Whatever the public API builds saves and loads back equal: random
// animations, animation sets, phoneme lists and actors (fixed seeds), each
// compared by what it saves again after loading, and curves by their keys.

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/tests/ActorTesting.h"
#include "runtime/animation/MvAnimSet.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvMemory.h"

using namespace KelbruEnt::Mien;

namespace {

// Seeds per test. The tests start at 0, 1000, 2000 and 3000, so a count above 1000 would make
// their seed ranges overlap.
constexpr int kCases = 300;

using Bytes = std::vector<uint8_t>;

// Takes over the block a save function allocated: copies it, then frees it with the size that save
// reported. The caller's pointer is dangling afterwards.
Bytes ToBytes(void* data, uint32_t size)
{
    Bytes bytes(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    MvFree(data, size);
    return bytes;
}

template <typename T>
Bytes SaveBytes(T& object)
{
    void* data = nullptr;
    uint32_t size = 0;
    // ASSERT_EQ cannot be used here, since it returns without a value and this function has to
    // return bytes.
    EXPECT_EQ(MvSaveToMemory(object, data, size), MV_ERROR_SUCCESS);
    return ToBytes(data, size);
}

// Builds random content from one generator, so a seed shown in a failure trace replays its case.
// Adding, removing or reordering a draw changes everything drawn after it. The standard
// distributions may also give other values under another standard library.
class Builder
{
public:
    explicit Builder(uint32_t seed) : m_random(seed) {}

    // Both ends are included, unlike Float, whose upper end is excluded.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
    float Float(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_random); }
    // Draws 1 to 100, so 30 succeeds for 1 to 30, 0 never does and 100 always does.
    bool Chance(int percent) { return Int(1, 100) <= percent; }

    // Keys through every way in: inserted (sorted), set as records in any
    // order, and moved by a key's time setter without reordering.
    MvAnimCurve Curve(const std::string& name)
    {
        MvAnimCurve curve;
        curve.SetName(name.c_str());
        const int count = Int(0, 12);
        if (Chance(50))
        {
            // Four floats per key, time first, in one flat array. SetKeys takes the number of
            // keys, not of floats: 3 keys are 12 floats.
            std::vector<float> records;
            for (int i = 0; i < count; ++i)
                for (float field : {Float(-2.0f, 10.0f), Float(-1.0f, 1.0f), Float(-4.0f, 4.0f), Float(-4.0f, 4.0f)})
                    records.push_back(field);
            curve.SetKeys(records.data(), static_cast<uint32_t>(count));
        }
        else
            for (int i = 0; i < count; ++i)
                curve.InsertKey(MvAnimKey(Float(-2.0f, 10.0f), Float(-1.0f, 1.0f), Float(-4.0f, 4.0f),
                                          Float(-4.0f, 4.0f)),
                                Chance(30));
        // An inner key: the first and last key's times are cached, and
        // changes of those go through ModifyKey.
        if (curve.GetNumKeys() > 2 && Chance(40))
            curve.GetKey(static_cast<uint32_t>(Int(1, static_cast<int>(curve.GetNumKeys()) - 2)))
                .SetTime(Float(-2.0f, 10.0f));
        return curve;
    }

    void PhonemeList(MvPhonWordList& list)
    {
        // Phonemes are laid end to end, each starting where the previous one stopped and lasting
        // at least about 0.01, so there are no gaps or overlaps.
        float time = Float(0.0f, 1.0f);
        const int count = Int(0, 10);
        for (int i = 0; i < count; ++i)
        {
            const float end = time + Float(0.01f, 0.4f);
            list.AppendPhoneme(static_cast<MvPhoneme>(Int(0, 64)), time, end, Int(-1, 100));
            time = end;
        }
        if (count >= 2 && Chance(70))
        {
            // Keeps the word inside the list. With 5 phonemes first is 0 to 3 and the other bound
            // runs from first to 4, so a word may also cover a single phoneme.
            const int first = Int(0, count - 2);
            list.GroupPhonemes(MvWString(("word" + std::to_string(first)).c_str()), first, Int(first, count - 1));
        }
    }

    MvAnim Anim(const std::string& name)
    {
        MvAnim anim;
        anim.SetName(name.c_str());
        const int curves = Int(0, 5);
        for (int i = 0; i < curves; ++i)
            anim.AddAnimCurve(Curve("node" + std::to_string(Int(0, 7))));
        PhonemeList(anim.GetPhonWordList());
        if (Chance(50))
        {
            anim.SetAudioPath(MvString(("audio/" + name + ".wav").c_str()));
            anim.SetAudioName(MvString(name.c_str()));
            anim.SetAudioIndex(Int(-1, 3));
        }
        // Runs after the curves and phonemes are in, as the bounds depend on them.
        anim.FindBounds();
        if (Chance(20))
            anim.Compress(60.0f, static_cast<uint32_t>(Int(0, 100)));
        return anim;
    }

    // Fills the group recursively. Called with depth 2 it makes at most 1 + 2 + 4 = 7 groups,
    // counting the one passed in.
    void Group(MvAnimGroup& group, int depth)
    {
        const int anims = Int(0, 4);
        for (int i = 0; i < anims; ++i)
        {
            // Names come from a pool of ten and can repeat. An accepted animation belongs to the
            // group, while a refused one is still ours and must be deleted. The same holds for
            // subgroups below.
            auto* anim = new MvAnim(Anim("anim" + std::to_string(Int(0, 9))));
            if (!group.AddAnim(anim))
                delete anim;
        }
        if (depth > 0)
            for (int i = Int(0, 2); i > 0; --i)
            {
                auto* subgroup = new MvAnimGroup();
                subgroup->SetName(("group" + std::to_string(Int(0, 5))).c_str());
                Group(*subgroup, depth - 1);
                if (!group.AddSubgroup(subgroup))
                    delete subgroup;
            }
    }

    void Actor(MvActor& actor)
    {
        actor.SetName(MvName(("actor" + std::to_string(Int(0, 99))).c_str()));
        MvFaceGraph& graph = actor.GetFaceGraph();
        const int nodes = Int(1, 8);
        std::vector<std::string> names;
        for (int i = 0; i < nodes; ++i)
        {
            MvFaceGraphNode* node = Chance(50) ? static_cast<MvFaceGraphNode*>(new MvGenericTargetNode())
                                               : static_cast<MvFaceGraphNode*>(new MvCombinerNode());
            names.push_back("node" + std::to_string(i));
            node->SetName(MvName(names.back().c_str()));
            // Min is at most 0 and max at least 0.5, so the range is never empty or reversed.
            node->SetMin(Float(-1.0f, 0.0f));
            node->SetMax(Float(0.5f, 2.0f));
            graph.AddNode(node);
        }
        // Links only from lower to higher indices: never a cycle.
        for (int i = Int(0, 6); i > 0; --i)
        {
            // Self links and backward pairs are drawn too but skipped below, so six draws may give
            // fewer links, and a single node gives none.
            const int source = Int(0, nodes - 1);
            const int destination = Int(0, nodes - 1);
            MvArray<float> params;
            params.PushBack(Float(-2.0f, 2.0f));
            params.PushBack(Float(-1.0f, 1.0f));
            if (source < destination)
                graph.Link(MvName(names[static_cast<size_t>(destination)].c_str()),
                           MvName(names[static_cast<size_t>(source)].c_str()), MvName("linear"), params);
        }
        for (int i = Int(0, 3); i > 0; --i)
            actor.AddRefBone(MvBone(MvName(("bone" + std::to_string(i)).c_str()),
                                    MvTransform(MvVec3(Float(-1, 1), Float(-1, 1), Float(-1, 1)), MvQuat(),
                                                MvVec3(1.0f, 1.0f, 1.0f))));
        // Compiled only after all nodes and links are in place, since it works from the finished
        // graph.
        actor.CompileFaceGraph();
        for (int i = Int(0, 4); i > 0; --i)
            actor.AddAnim(MvName("Default"), Anim("anim" + std::to_string(i)));
        if (Chance(50))
        {
            // The group has to exist before an animation can be added to it by name.
            actor.AddAnimGroup(MvName("Extra"));
            actor.AddAnim(MvName("Extra"), Anim("extra"));
        }
        actor.SetPublished(Chance(50));
    }

private:
    std::mt19937 m_random;
};

// Compares curves by index and requires exact equality. An ASSERT here leaves only this helper, so
// the calling test carries on.
void ExpectSameCurves(const MvAnim& a, const MvAnim& b)
{
    ASSERT_EQ(a.GetNumAnimCurves(), b.GetNumAnimCurves());
    for (uint32_t c = 0; c < a.GetNumAnimCurves(); ++c)
    {
        const MvAnimCurve& x = a.GetAnimCurve(c);
        const MvAnimCurve& y = b.GetAnimCurve(c);
        ASSERT_EQ(x.GetNumKeys(), y.GetNumKeys());
        // Compares the bits of the first four floats of each key, which tells 0.0 from -0.0. It
        // relies on those floats being at the start of the key.
        for (uint32_t k = 0; k < x.GetNumKeys(); ++k)
            EXPECT_EQ(std::memcmp(&x.GetKey(k), &y.GetKey(k), 4 * sizeof(float)), 0) << c << " " << k;
        // Keys are drawn between -2 and 10, so sampling from -3 to just under 11 also covers the
        // stretches before the first key and after the last.
        for (float t = -3.0f; t < 11.0f; t += 0.37f)
            EXPECT_EQ(x.Evaluate(t), y.Evaluate(t)) << c << " " << t;
    }
}

class SaveLoadProperty : public MvTesting::ActorFixture
{
};

}  // namespace

TEST_F(SaveLoadProperty, AnimationsLoadBackEqual)
{
    for (int seed = 0; seed < kCases; ++seed)
    {
        SCOPED_TRACE(seed);
        Builder build(static_cast<uint32_t>(seed));
        MvAnimSet set;
        MvAnim anim = build.Anim("anim");
        // The set gets its own heap copy, leaving anim untouched for the comparison after loading.
        set.GetAnimGroup().AddAnim(new MvAnim(anim));
        const Bytes saved = SaveBytes(set);
        MvAnimSet loaded;
        ASSERT_EQ(MvLoadAnimSetFromMemory(loaded, saved.data(), static_cast<uint32_t>(saved.size())),
                  MV_ERROR_SUCCESS);
        const MvAnim* back = loaded.GetAnimGroup().FindAnim(MvName("anim"));
        ASSERT_NE(back, nullptr);
        ExpectSameCurves(anim, *back);
        EXPECT_EQ(SaveBytes(loaded), saved);
    }
}

TEST_F(SaveLoadProperty, AnimationSetsLoadBackEqual)
{
    for (int seed = 0; seed < kCases; ++seed)
    {
        SCOPED_TRACE(seed);
        Builder build(static_cast<uint32_t>(1000 + seed));
        MvAnimSet set;
        set.SetActorName(MvName("someone"));
        set.SetPublished(build.Chance(50));
        build.Group(set.GetAnimGroup(), 2);
        const Bytes saved = SaveBytes(set);
        MvAnimSet loaded;
        ASSERT_EQ(MvLoadAnimSetFromMemory(loaded, saved.data(), static_cast<uint32_t>(saved.size())),
                  MV_ERROR_SUCCESS);
        // Equal bytes alone would not reveal a field that saving leaves out, because both saves
        // would lack it.
        EXPECT_TRUE(loaded.GetAnimGroup() == set.GetAnimGroup());
        EXPECT_EQ(SaveBytes(loaded), saved);
    }
}

TEST_F(SaveLoadProperty, PhonemeListsLoadBackEqual)
{
    for (int seed = 0; seed < kCases; ++seed)
    {
        SCOPED_TRACE(seed);
        Builder build(static_cast<uint32_t>(2000 + seed));
        MvPhonWordList list;
        build.PhonemeList(list);
        const Bytes saved = SaveBytes(list);
        MvPhonWordList loaded;
        ASSERT_EQ(MvLoadFromMemory(loaded, saved.data(), static_cast<uint32_t>(saved.size())), MV_ERROR_SUCCESS);
        // Must stop on a mismatch, because the loop indexes the loaded list by the original's
        // count.
        ASSERT_EQ(loaded.GetNumPhonemes(), list.GetNumPhonemes());
        for (int32_t i = 0; i < static_cast<int32_t>(list.GetNumPhonemes()); ++i)
        {
            EXPECT_EQ(loaded.GetPhoneme(i), list.GetPhoneme(i));
            EXPECT_EQ(loaded.GetPhonemeStartTime(i), list.GetPhonemeStartTime(i));
            EXPECT_EQ(loaded.GetPhonemeEndTime(i), list.GetPhonemeEndTime(i));
        }
        EXPECT_EQ(loaded.GetNumWords(), list.GetNumWords());
        EXPECT_EQ(SaveBytes(loaded), saved);
    }
}

TEST_F(SaveLoadProperty, ActorsLoadBackEqual)
{
    for (int seed = 0; seed < kCases; ++seed)
    {
        SCOPED_TRACE(seed);
        Builder build(static_cast<uint32_t>(3000 + seed));
        MvActor actor;
        build.Actor(actor);
        void* data = nullptr;
        uint32_t size = 0;
        ASSERT_EQ(MvSaveActorToMemory(actor, data, size), MV_ERROR_SUCCESS);
        const Bytes saved = ToBytes(data, size);
        MvActor loaded;
        ASSERT_EQ(MvLoadActorFromMemory(loaded, saved.data(), static_cast<uint32_t>(saved.size())),
                  MV_ERROR_SUCCESS);
        // The variables can be reused because ToBytes has already freed the first block.
        ASSERT_EQ(MvSaveActorToMemory(loaded, data, size), MV_ERROR_SUCCESS);
        EXPECT_EQ(ToBytes(data, size), saved);
        EXPECT_EQ(loaded.GetNumAnimGroups(), actor.GetNumAnimGroups());
    }
}
