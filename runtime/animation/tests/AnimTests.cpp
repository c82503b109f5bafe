/*
 * Checks how an animation keeps its time bounds, curves, events, frame rate and editor-only data
 * consistent, and how it survives saving and loading. Curves come from MakeCurve for exact keys or
 * from MakeWavyCurve when compression needs many of them. LegacyAnimWriter writes the layouts of
 * earlier class versions field by field, and RoundTrip loads those bytes into a current animation.
 * Its branches on the version and the expectations in LoadsLegacyVersions describe the same
 * layouts, so a change to one needs the matching change in the other.
 */
#include "runtime/animation/MvAnim.h"

#include <vector>

#include <gtest/gtest.h>

#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/tests/AnimationTesting.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"

using namespace KelbruEnt::Mien;
using MvTesting::HasLine;
using MvTesting::MvScopedAnimationRuntime;

namespace {

// An empty key list gives a named curve without keys, which some tests rely on.
MvAnimCurve MakeCurve(const char* name, std::initializer_list<MvAnimKey> keys)
{
    MvAnimCurve curve;
    curve.SetName(name);
    for (const MvAnimKey& key : keys)
        curve.InsertKey(key);
    return curve;
}

// Writes an animation in the layout of an older class version: curves of
// class version 1 (no keys of their own) for versions 6 and 7, whose keys
// follow in one block; a value list for versions below 8.
class LegacyAnimWriter : public MvNamedObject
{
public:
    explicit LegacyAnimWriter(uint16_t version) : m_version(version) { SetName("Old"); }

    // The order of the writes is the format: a field left out or moved shifts everything the
    // loader reads after it. Each version test switches on one field or block, so neighbouring
    // versions differ in few places.
    void Serialize(MvArchive& archive) override
    {
        MvNamedObject::Serialize(archive);
        archive.SerializeClassVersion("MvAnim", true, m_version);
        int32_t legacy = 0;
        // Versions below 4 carry one extra 32-bit integer ahead of the curve count.
        if (m_version < 4)
            archive << legacy;
        const bool blockKeys = m_version == 6 || m_version == 7;
        uint32_t curveCount = 2;
        archive << curveCount;
        const char* names[2] = {"Jaw", "Lip"};
        for (const char* name : names)
        {
            MvName curveName(name);
            MvNamedObject named(curveName);
            named.MvNamedObject::Serialize(archive);
            archive.SerializeClassVersion("MvAnimCurve", true, blockKeys ? 1 : 3);
            if (blockKeys)
            {
                // With block keys, a curve's own record ends after this integer; its keys come
                // later, once both curves have been written.
                archive << legacy;
                continue;
            }
            uint32_t count = 1;
            // One key in the order time, value, slope in, slope out: time 0.5 with value 1.
            float key[4] = {0.5f, 1.0f, 0.0f, 0.0f};
            archive << count;
            archive.SerializeWords(key, 4);
        }
        if (blockKeys)
        {
            uint32_t total = totalKeys;
            archive << total;
            // With no keys at all, neither the block nor the list of counts is written, so a
            // loader must not expect the counts after a total of 0.
            if (total > 0)
            {
                std::vector<float> block;
                // Key i has time i and value 2i, so a total of 3 gives (0, 0), (1, 2) and (2, 4).
                for (uint32_t i = 0; i < total; ++i)
                    block.insert(block.end(), {static_cast<float>(i), static_cast<float>(i) * 2.0f, 0.0f, 0.0f});
                archive.SerializeWords(block.data(), total * 4);
                MvArray<uint32_t> counts;
                // The counts deal the block out to the curves in order: with a total of 3, "Jaw"
                // gets the first key and "Lip" the other two. They have to add up to the total,
                // and a total of 1 would leave "Lip" with none.
                counts.PushBack(1);
                counts.PushBack(total - 1);
                archive << counts;
            }
        }
        if (m_version < 5)
        {
            uint32_t discarded = 0;
            archive << discarded;
        }
        if (m_version < 8)
        {
            float two[2] = {0.0f, 0.0f};
            archive << two[0] << two[1];
            uint32_t count = 2;
            archive << count;
            // "Jaw" is already among the curves and "Cheek" is not, so one list covers both the
            // entry to skip and the entry to add.
            const char* valueNames[2] = {"Jaw", "Cheek"};
            for (const char* valueName : valueNames)
            {
                uint16_t entryVersion = 0;
                MvName name(valueName);
                float value = 0.3f;
                archive << entryVersion << name << value;
            }
        }
        MvString path("speech.wav"), audioName("speech");
        if (m_version >= 1)
            archive << path << audioName;
        uint32_t audioIndex = 4;
        if (m_version >= 3)
            archive << audioIndex;
        MvEventList take;
        MvEventTemplate eventTemplate;
        if (m_version >= 7)
        {
            take.Serialize(archive);
            eventTemplate.Serialize(archive);
        }
        if (m_version >= 9)
        {
            MvPhonWordList phonemes;
            phonemes.Serialize(archive);
            MvAnimEditorOnlyData* data = nullptr;
            // Written as a null pointer, so the version 9 layout is complete without any
            // editor-only data.
            archive << data;
        }
    }

    // Only versions 6 and 7 read this. It is public so that a test can set it to 0 before writing.
    uint32_t totalKeys = 3;

private:
    uint16_t m_version;
};

}  // namespace

TEST(Anim, NewAnimationAndBounds)
{
    MvScopedAnimationRuntime runtime;
    MvAnim anim;
    EXPECT_EQ(anim.GetStartTime(), 0.0f);
    EXPECT_EQ(anim.GetEndTime(), 1.0f);
    // Without curves the stored end is 0, yet GetEndTime reports 1, so the two getters cannot
    // stand in for each other.
    EXPECT_EQ(anim.GetStoredEndTime(), 0.0f);
    EXPECT_EQ(anim.GetFrameRate(), 24.0f);
    EXPECT_EQ(anim.GetAudioIndex(), -1);

    EXPECT_TRUE(anim.AddAnimCurve(MakeCurve("Jaw", {MvAnimKey(0.5f, 0, 0, 0), MvAnimKey(2.0f, 1, 0, 0)})));
    // The refused curve must leave no trace: its key at 9 would otherwise push the end past 2.
    EXPECT_FALSE(anim.AddAnimCurve(MakeCurve("Jaw", {MvAnimKey(9.0f, 0, 0, 0)})));
    // The first key is at 0.5, but the start stays at 0: the bounds take in time zero even when no
    // key lies there.
    EXPECT_EQ(anim.GetStartTime(), 0.0f);
    EXPECT_EQ(anim.GetEndTime(), 2.0f);
    EXPECT_TRUE(anim.InsertAnimCurve(MakeCurve("Lip", {MvAnimKey(-1.0f, 0, 0, 0), MvAnimKey(1.0f, 1, 0, 0)}), 0));
    EXPECT_EQ(anim.FindAnimCurve("Lip"), 0);
    EXPECT_EQ(anim.GetStartTime(), -1.0f);
    EXPECT_TRUE(anim.RemoveAnimCurve("Lip"));
    EXPECT_FALSE(anim.RemoveAnimCurve("Lip"));
    // Removing "Lip" has to recompute the bounds, because the start of -1 came from that curve
    // alone.
    EXPECT_EQ(anim.GetStartTime(), 0.0f);
}

TEST(Anim, AddAnimCurvesRefusesRepeatedNamesAndFindsTheBoundsOnce)
{
    MvScopedAnimationRuntime runtime;
    MvAnim anim;
    ASSERT_TRUE(anim.AddAnimCurve(MakeCurve("Jaw", {MvAnimKey(0.5f, 0, 0, 0)})));
    MvArray<MvAnimCurve> curves;
    curves.PushBack(MakeCurve("Lip", {MvAnimKey(-1.0f, 0, 0, 0)}));
    curves.PushBack(MakeCurve("Brow", {MvAnimKey(3.0f, 0, 0, 0)}));
    ASSERT_TRUE(anim.AddAnimCurves(curves));
    ASSERT_EQ(anim.GetNumAnimCurves(), 3u);
    EXPECT_EQ(anim.FindAnimCurve("Brow"), 2);
    EXPECT_EQ(anim.GetStartTime(), -1.0f);
    EXPECT_EQ(anim.GetEndTime(), 3.0f);

    MvArray<MvAnimCurve> repeated;
    // Neither "Cheek" is in the animation yet, so the clash is found only by comparing the new
    // curves with each other.
    repeated.PushBack(MakeCurve("Cheek", {}));
    repeated.PushBack(MakeCurve("Cheek", {}));
    EXPECT_FALSE(anim.AddAnimCurves(repeated));
    MvArray<MvAnimCurve> present;
    // "Nose" would be acceptable, but "Jaw" is taken. The batch is added whole or not at all, so
    // the count stays at 3.
    present.PushBack(MakeCurve("Nose", {}));
    present.PushBack(MakeCurve("Jaw", {}));
    EXPECT_FALSE(anim.AddAnimCurves(present));
    EXPECT_EQ(anim.GetNumAnimCurves(), 3u);
}

TEST(Anim, TakeEventsWidenTheBoundsUnlessTheyPlayThisAnimation)
{
    MvScopedAnimationRuntime runtime;
    MvTesting::MvFakeActor actor;
    MvAnimGroup& group = actor.AddGroup("G");
    MvAnim& self = MvTesting::MvFakeActor::AddAnim(group, "Self", 0.0f, 2.0f);
    MvTesting::MvFakeActor::AddAnim(group, "Other", 0.0f, 4.0f);
    MvEventList take;
    MvEvent other(MvName("G"), MvName("Other"));
    // The event starts at 1 and "Other" lasts until 4, so the linked end is 1 + 4 = 5, while the
    // curves themselves still end at 2.
    other.SetStartTime(1.0f);
    take.AddEvent(other);
    self.SetEventTake(take);
    self.LinkEvents(actor.Get());
    EXPECT_EQ(self.GetStoredEndTime(), 5.0f);
    EXPECT_EQ(self.GetCurveEndTime(), 2.0f);
    EXPECT_TRUE(self.GetEventTake().HasEventGroup("G"));

    MvEventList own;
    MvEvent itself(MvName("G"), MvName("Self"));
    // An event that plays its own animation would make the length depend on itself: 1 + 2 = 3,
    // then 1 + 3 = 4, and so on. It is left out of the bounds, and linking again brings the end
    // from 5 back to 2.
    itself.SetStartTime(1.0f);
    own.AddEvent(itself);
    self.SetEventTake(own);
    self.LinkEvents(actor.Get());
    EXPECT_EQ(self.GetStoredEndTime(), 2.0f);
}

TEST(Anim, FrameRateLimits)
{
    MvScopedAnimationRuntime runtime;
    MvAnim anim;
    anim.SetName("Talk");
    // Both limits are allowed values, and a refused rate leaves the last accepted one in place.
    EXPECT_TRUE(anim.SetFrameRate(24.0f));
    EXPECT_TRUE(anim.SetFrameRate(120.0f));
    EXPECT_FALSE(anim.SetFrameRate(23.9f));
    EXPECT_FALSE(anim.SetFrameRate(120.5f));
    EXPECT_EQ(anim.GetFrameRate(), 120.0f);
    EXPECT_TRUE(HasLine(runtime.capture(), "An attempt to set an invalid frame rate of 23.900000 on animation \"Talk\" was ignored", 2));
}

TEST(Anim, CompressionKeepsEarlierCompressedCurves)
{
    MvScopedAnimationRuntime runtime;
    MvAnim anim;
    anim.SetName("Talk");
    anim.AddAnimCurve(MvTesting::MakeWavyCurve("Jaw", 60, 0.1f));
    anim.AddAnimCurve(MakeCurve("Empty", {}));
    // Both arguments lie outside their ranges: the rate of 10 is raised to 24 and the
    // aggressiveness of 250 is cut to 100, as the logged line shows. That line counts 2 curves
    // because it includes the empty one.
    anim.Compress(10.0f, 250);
    EXPECT_EQ(anim.GetFrameRate(), 24.0f);
    EXPECT_EQ(anim.GetNumAnimCurves(), 0u);
    ASSERT_EQ(anim.GetNumCompressedAnimCurves(), 1u);
    EXPECT_TRUE(HasLine(runtime.capture(), "Discarding curve \"Empty\" because it does not contain any keys", 3));
    EXPECT_TRUE(HasLine(runtime.capture(),
                        "Compressing animation \"Talk\" with 2 curves [compression_framerate=24.000000 "
                        "compression_aggressiveness=100]...",
                        4));
    // The last of the 60 keys is at 5.9 s, which is frame 141.6 at 24 frames per second.
    // Compressed keys sit on whole frames, so the end may move by a part of a frame, about 0.042 s
    // at most.
    EXPECT_NEAR(anim.GetStoredEndTime(), 5.9f, 0.05f);

    // Publishing again: the compressed Jaw survives, a new Lip joins it, and
    // a new plain Jaw replaces the old compressed one.
    anim.AddAnimCurve(MvTesting::MakeWavyCurve("Lip", 30, 0.1f));
    anim.Compress(500.0f, 50);
    EXPECT_EQ(anim.GetFrameRate(), 120.0f);
    ASSERT_EQ(anim.GetNumCompressedAnimCurves(), 2u);
    EXPECT_GE(anim.FindCompressedAnimCurve("Jaw"), 0);
    EXPECT_GE(anim.FindCompressedAnimCurve("Lip"), 0);
    const uint32_t oldSize = anim.GetCompressedAnimCurve(0).GetKeyStreamSize();
    // Ten keys are fewer than in either curve compressed so far, so a smaller stream shows that
    // the new "Jaw" took the place of the old one. It is looked up by name because its index may
    // have changed.
    anim.AddAnimCurve(MvTesting::MakeWavyCurve("Jaw", 10, 0.1f));
    anim.Compress(24.0f, 50);
    ASSERT_EQ(anim.GetNumCompressedAnimCurves(), 2u);
    EXPECT_LT(anim.GetCompressedAnimCurve(static_cast<uint32_t>(anim.FindCompressedAnimCurve("Jaw"))).GetKeyStreamSize(),
              oldSize);
}

TEST(Anim, CopiesOwnTheirEditorOnlyData)
{
    MvScopedAnimationRuntime runtime;
    MvAnim anim;
    EXPECT_TRUE(anim.CreateEditorOnlyData());
    EXPECT_FALSE(anim.CreateEditorOnlyData());
    anim.GetEditorOnlyData()->SetLanguage("en");
    MvAnim copy(anim);
    ASSERT_NE(copy.GetEditorOnlyData(), anim.GetEditorOnlyData());
    // Changing the copy and then reading the original shows that the data is duplicated and not
    // merely reached through another pointer.
    copy.GetEditorOnlyData()->SetLanguage("fr");
    EXPECT_TRUE(anim.GetEditorOnlyData()->GetLanguage() == "en");
    MvAnim target;
    // The target already has data of its own, so the assignment has to replace existing content
    // and not just fill an empty slot.
    target.CreateEditorOnlyData();
    target = anim;
    EXPECT_TRUE(target.GetEditorOnlyData()->GetLanguage() == "en");
    EXPECT_TRUE(anim.DestroyEditorOnlyData());
    EXPECT_FALSE(anim.DestroyEditorOnlyData());
}

TEST(AnimArchive, RoundTripCurrentVersion)
{
    MvScopedAnimationRuntime runtime;
    MvAnim anim;
    anim.SetName("Talk");
    anim.AddAnimCurve(MvTesting::MakeWavyCurve("Jaw", 40, 0.1f));
    anim.AddAnimCurve(MvTesting::MakeWavyCurve("Lip", 40, 0.1f));
    anim.Compress(30.0f, 50);
    // Added after Compress so that the animation holds a plain curve beside two compressed ones
    // and both kinds go through the archive.
    anim.AddAnimCurve(MakeCurve("Brow", {MvAnimKey(0, 1, 0, 0), MvAnimKey(7, 2, 0, 0)}));
    anim.SetAudioPath("a/b.wav");
    anim.SetAudioName("b");
    anim.SetAudioIndex(3);
    anim.GetEventTemplate().AddEvent(MvChildEvent(MvName("G"), MvName("Nod")));
    anim.CreateEditorOnlyData();
    anim.GetEditorOnlyData()->SetUtteranceConfidence(77);
    for (int byteOrder : {0, 1})
    {
        MvAnim loaded;
        ASSERT_EQ(MvTesting::RoundTrip(anim, loaded, byteOrder), 0);
        EXPECT_EQ(loaded.GetNumAnimCurves(), 1u);
        EXPECT_EQ(loaded.GetNumCompressedAnimCurves(), 2u);
        EXPECT_EQ(loaded.GetFrameRate(), 30.0f);
        EXPECT_EQ(loaded.GetStoredEndTime(), anim.GetStoredEndTime());
        EXPECT_EQ(loaded.GetCurveStartTime(), anim.GetCurveStartTime());
        EXPECT_EQ(loaded.GetAudioIndex(), 3);
        EXPECT_TRUE(loaded.GetAudioPath() == "a/b.wav");
        EXPECT_TRUE(loaded.GetEventTemplate() == anim.GetEventTemplate());
        ASSERT_NE(loaded.GetEditorOnlyData(), nullptr);
        EXPECT_EQ(loaded.GetEditorOnlyData()->GetUtteranceConfidence(), 77);
        // A cache remembers a position inside one curve's key stream, so each curve needs its own.
        // The results are compared exactly because the stream should come back unchanged.
        MvCompressedAnimCurveCache a, b;
        EXPECT_EQ(loaded.GetCompressedAnimCurve(0).Evaluate(1.23f, 30.0f, a),
                  anim.GetCompressedAnimCurve(0).Evaluate(1.23f, 30.0f, b));
    }
}

TEST(AnimArchive, LoadsLegacyVersions)
{
    MvScopedAnimationRuntime runtime;
    // Each step in this list crosses at least one change of layout, from the audio strings after 0
    // to the editor-only data at 9.
    for (uint16_t version : {0, 2, 4, 5, 6, 7, 8, 9})
    {
        LegacyAnimWriter writer(version);
        MvAnim loaded;
        ASSERT_EQ(MvTesting::RoundTrip(writer, loaded), 0) << version;
        // The writer stores no frame rate for any of these versions, so the default of 24 has to
        // remain.
        EXPECT_EQ(loaded.GetFrameRate(), 24.0f);
        const int32_t jaw = loaded.FindAnimCurve("Jaw");
        ASSERT_GE(jaw, 0) << version;
        if (version == 6 || version == 7)
        {
            EXPECT_EQ(loaded.GetAnimCurve(0).GetNumKeys(), 1u);
            EXPECT_EQ(loaded.GetAnimCurve(1).GetNumKeys(), 2u);
            // Key 1 of the second curve is key 2 of the block, hence the value 2 * 2 = 4 and an
            // end time of 2.
            EXPECT_EQ(loaded.GetAnimCurve(1).GetKey(1).GetValue(), 4.0f);
            EXPECT_EQ(loaded.GetStoredEndTime(), 2.0f);
        }
        else
        {
            EXPECT_EQ(loaded.GetAnimCurve(0).GetKey(0).GetTime(), 0.5f);
        }
        // The value list adds only the curves that do not exist.
        const int32_t cheek = loaded.FindAnimCurve("Cheek");
        if (version < 8)
        {
            ASSERT_GE(cheek, 0) << version;
            // Two stored curves plus "Cheek"; a fourth would mean that "Jaw" from the value list
            // had been added again.
            EXPECT_EQ(loaded.GetNumAnimCurves(), 3u);
            EXPECT_EQ(loaded.GetAnimCurve(static_cast<uint32_t>(cheek)).GetKey(0).GetValue(), 0.3f);
        }
        else
        {
            EXPECT_LT(cheek, 0);
        }
        // Below version 3 there is no index to read, and -1 is what a new animation holds.
        EXPECT_EQ(loaded.GetAudioIndex(), version >= 3 ? 4 : -1);
        EXPECT_TRUE(loaded.GetAudioName() == (version >= 1 ? "speech" : ""));
    }

    LegacyAnimWriter noKeys(7);
    noKeys.totalKeys = 0;
    MvAnim loaded;
    ASSERT_EQ(MvTesting::RoundTrip(noKeys, loaded), 0);
    // The curve still exists, only without keys.
    EXPECT_EQ(loaded.GetAnimCurve(0).GetNumKeys(), 0u);
}
