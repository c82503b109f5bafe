/*
 * Checks the defaults, the archive round trip and the loading of older versions of an animation's
 * editor-only data. A writer class produces the older layouts field by field under the real class
 * name, and RoundTrip loads them into a current object. Two small companion types, the preview
 * settings and the skeletal event record, are sent through the same helper.
 */
#include "runtime/animation/MvAnimEditorOnlyData.h"

#include <gtest/gtest.h>

#include "runtime/animation/MvSkeletalAnimationEventDefinition.h"
#include "runtime/animation/tests/AnimationTesting.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvScopedAnimationRuntime;

namespace {

// Writes editor-only data of an older version.
class LegacyEditorDataWriter : public MvObject
{
public:
    // Any number is accepted, but Serialize only tells apart versions below 2 and versions from 1
    // up.
    explicit LegacyEditorDataWriter(uint16_t version) : m_version(version) {}

    void Serialize(MvArchive& archive) override
    {
        MvObject::Serialize(archive);
        archive.SerializeClassVersion("MvAnimEditorOnlyData", true, m_version);
        // Versions 0 and 1 begin with two extra fields that the loader has to skip. Otherwise the
        // language would be read from the wrong bytes.
        if (m_version < 2)
        {
            bool flag = true;
            int32_t value = 5;
            archive << flag << value;
        }
        MvString language("en"), actor("Speaker"), path("a.wav"), hash("abc");
        MvWString text(u"hello");
        archive << language << actor << text;
        // One ownership entry follows: a curve name and its flag. The path and the hash after it
        // belong to the data itself.
        uint32_t entries = 1;
        MvName curve("Jaw");
        bool owned = true;
        archive << entries << curve << owned << path << hash;
        // Version 0 stops before the event template and the take. The template gets one event in
        // group G, so a successful load shows one group.
        if (m_version >= 1)
        {
            MvEventTemplate eventTemplate;
            eventTemplate.AddEvent(MvChildEvent(MvName("G"), MvName("Nod")));
            MvEventList take;
            eventTemplate.Serialize(archive);
            take.Serialize(archive);
        }
    }

private:
    uint16_t m_version;
};

}  // namespace

TEST(AnimEditorOnlyData, DefaultsAndOwnership)
{
    MvScopedAnimationRuntime runtime;
    MvAnimEditorOnlyData data;
    EXPECT_TRUE(data.GetAnalysisActor() == "Default");
    EXPECT_EQ(data.GetUtteranceConfidence(), -1);
    EXPECT_EQ(data.GetBatchId(), -1);
    EXPECT_EQ(data.GetAudioId(), -1);
    EXPECT_FALSE(data.IsCurveOwnedByAnalysis("Jaw"));
    data.SetCurveOwnedByAnalysis("Jaw", true);
    // Clearing the flag keeps the entry: the map still has length 1 although the answer is the
    // same as for an unknown curve. Only ClearCurveOwnership empties it.
    data.SetCurveOwnedByAnalysis("Jaw", false);
    EXPECT_EQ(data.GetCurveOwnership().Length(), 1u);
    EXPECT_FALSE(data.IsCurveOwnedByAnalysis("Jaw"));
    data.ClearCurveOwnership();
    EXPECT_EQ(data.GetCurveOwnership().Length(), 0u);

    MvSkeletalAnimationEventDefinition definition;
    EXPECT_EQ(definition.GetDurationScale(), 0.0f);
    EXPECT_EQ(definition.GetMagnitudeScale(), 0.0f);
}

TEST(AnimEditorOnlyDataArchive, RoundTripKeepsStudioStateOut)
{
    MvScopedAnimationRuntime runtime;
    MvAnimEditorOnlyData data;
    data.SetLanguage("en");
    data.SetAnalysisText(MvWString(u"hello"));
    data.SetCurveOwnedByAnalysis("Jaw", true);
    data.SetTextFileHash("t");
    data.SetOriginalBytesHash("o");
    data.SetUtteranceConfidence(12);
    data.SetBatchId(3);
    MvArray<uint8_t> dictionary;
    dictionary.PushBack(7);
    dictionary.PushBack(9);
    data.SetPythonDictionary(dictionary);
    data.GetPreviewAnimationSettings().SetAnimName("idle");
    data.GetPreviewAnimationSettings().SetLoop(true);
    MvAnimEditorOnlyData loaded;
    ASSERT_EQ(MvTesting::RoundTrip(data, loaded, 1), 0);
    // The batch id is not archived and comes back as -1. It is set to 3 again before the two
    // objects are compared as a whole.
    EXPECT_EQ(loaded.GetBatchId(), -1);
    loaded.SetBatchId(3);
    EXPECT_TRUE(loaded == data);
    MvArray<uint8_t> bytes;
    EXPECT_TRUE(loaded.GetPythonDictionary(bytes));
    EXPECT_EQ(bytes.Length(), 2u);
    // With an animation name present, the loop setting is still marked as set after the load.
    EXPECT_TRUE(loaded.GetPreviewAnimationSettings().IsLoopSet());
    EXPECT_TRUE(loaded.IsCurveOwnedByAnalysis("Jaw"));

    // Preview settings without a name: only mode and name count as set.
    MvPreviewAnimationSettings settings;
    settings.SetStart(2.0f);
    MvPreviewAnimationSettings reloaded;
    ASSERT_EQ(MvTesting::RoundTrip(settings, reloaded), 0);
    EXPECT_TRUE(reloaded.IsBlendModeSet());
    EXPECT_TRUE(reloaded.IsAnimNameSet());
    // The start value itself arrives as 2; only its mark is lost. Code that asks IsStartSet first
    // will therefore not see it.
    EXPECT_FALSE(reloaded.IsStartSet());
    EXPECT_EQ(reloaded.GetStart(), 2.0f);

    MvSkeletalAnimationEventDefinition definition("walk", 1, 2, 3, 4, 5);
    MvSkeletalAnimationEventDefinition definitionLoaded;
    ASSERT_EQ(MvTesting::RoundTrip(definition, definitionLoaded), 0);
    EXPECT_TRUE(definitionLoaded.GetAnimName() == "walk");
    // The magnitude scale is stored last, so it reads as 5 only if the fields before it were read
    // with the right sizes.
    EXPECT_EQ(definitionLoaded.GetMagnitudeScale(), 5.0f);
}

TEST(AnimEditorOnlyDataArchive, LegacyVersions)
{
    MvScopedAnimationRuntime runtime;
    LegacyEditorDataWriter zero(0);
    MvAnimEditorOnlyData fromZero;
    ASSERT_EQ(MvTesting::RoundTrip(zero, fromZero), 0);
    // The writer stores "Speaker", yet a version 0 load ends with the default actor, while the
    // language is kept.
    EXPECT_TRUE(fromZero.GetAnalysisActor() == "Default");
    EXPECT_TRUE(fromZero.GetLanguage() == "en");
    EXPECT_EQ(fromZero.GetAnalysisEventTemplate().GetNumGroups(), 0u);

    LegacyEditorDataWriter two(2);
    MvAnimEditorOnlyData fromTwo;
    ASSERT_EQ(MvTesting::RoundTrip(two, fromTwo), 0);
    EXPECT_TRUE(fromTwo.GetAnalysisActor() == "Speaker");
    EXPECT_EQ(fromTwo.GetAnalysisEventTemplate().GetNumGroups(), 1u);
    EXPECT_TRUE(fromTwo.IsCurveOwnedByAnalysis("Jaw"));
    // Version 2 data ends after the take, so the dictionary, the confidence and the preview
    // settings must stay at their defaults.
    MvArray<uint8_t> bytes;
    fromTwo.GetPythonDictionary(bytes);
    EXPECT_EQ(bytes.Length(), 0u);
    EXPECT_EQ(fromTwo.GetUtteranceConfidence(), -1);
    EXPECT_FALSE(fromTwo.GetPreviewAnimationSettings().IsAnimNameSet());
}
