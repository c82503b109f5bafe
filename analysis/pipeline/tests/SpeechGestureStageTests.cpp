/*
 * Runs speech analysis from start to finish on one synthesised sentence and checks what lands in
 * the animation: phonemes, words, curves and gesture events. The fixture starts the runtime once
 * for the suite and gives each test a fresh analysis actor, face actor and options, which hold raw
 * pointers into those actors. The tests then vary one thing at a time: the actor given in memory,
 * read from a file or missing, and regeneration of the whole or of a range. The last two tests
 * cover the output names an actor offers and the conversion of samples to doubles.
 */
#include "analysis/pipeline/MvAnalysisPhoneticPipeline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "analysis/pipeline/testing/MvGestureAnalysisActor.h"
#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvEventSystem.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvChildEventGroup.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "runtime/sdk/MvRuntimeClasses.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvAnalysisLogCapture;

namespace {

// The shared gesture actor with an input node of its own and an empty user
// gesture group, which the output names list.
void BuildAnalysisActor(MvActor& actor)
{
    MvTesting::MvBuildGestureAnalysisActor(actor);
    // The node has to be in the graph before CompileFaceGraph runs below, so that the compiled
    // graph includes it.
    MvCombinerNode* input = new MvCombinerNode();
    input->SetName(MvName("_aa_input_open"));
    actor.GetFaceGraph().AddNode(input);
    actor.CompileFaceGraph();
    // The group holds no animations, yet the output names test expects it in third place, so an
    // empty group is still listed.
    actor.AddAnimGroup(MvName("_MyGestures"));
}

// Looks for one event of the take with this group name; a null anim accepts an event of the group
// whatever animation it names.
bool HasGroup(const MvEventList& take, const char* group, const char* anim = nullptr)
{
    for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        if (take.GetEvent(i).GetGroupName() == MvName(group) &&
            (!anim || take.GetEvent(i).GetAnimName() == MvName(anim)))
            return true;
    return false;
}

// Counts events by the group name each one carries, not by the template group that holds it, so
// events of one name are found wherever they are filed. Each comparison adds 0 or 1.
uint32_t CountInTemplate(const MvEventTemplate& events, const char* group)
{
    uint32_t count = 0;
    for (uint32_t g = 0; g < events.GetNumGroups(); ++g)
        for (uint32_t e = 0; e < events.GetGroup(g).GetNumEvents(); ++e)
            count += events.GetGroup(g).GetEvent(e).GetGroupName() == MvName(group);
    return count;
}

// Copies the names into plain strings, so that EXPECT_EQ compares them in order and can print both
// lists when they differ.
std::vector<std::string> Texts(const MvArray<MvName>& names)
{
    std::vector<std::string> out;
    for (uint32_t i = 0; i < names.Length(); ++i)
        out.emplace_back(names[i].GetAsCstr());
    return out;
}

// The speech is static because one recording serves the whole suite; everything else is a member,
// so a test may change its options, actor or animation without touching the next test.
class SpeechGestureStageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MvRegisterRuntimeClasses();
        MvLinkFn::Startup();
        MvArchive::Startup();
        MvEventSystemStartup();
        // The empty u"" literal joins the narrow path macro after it into one char16_t literal. A
        // failed ASSERT leaves this function at once, so s_speech then stays null.
        ASSERT_EQ(MvAnalysisStartup(MvWString(u"" MV_ANALYSIS_DATA_FILE)), MAE_NoError);
        s_speech = new MvTesting::MvSynthesizedSpeech(MvTesting::MvSynthesizeGestureSentence());
    }
    static void TearDownTestSuite()
    {
        // The steps undo SetUpTestSuite in reverse, since the analysis goes down before the event
        // system, archive and link functions that were started ahead of it.
        delete s_speech;
        s_speech = nullptr;
        // EXPECT and not ASSERT: a failure here must not skip the shutdowns that follow.
        EXPECT_EQ(MvAnalysisShutdown(), MAE_NoError);
        MvEventSystemShutdown();
        MvArchive::Shutdown();
        MvLinkFn::Shutdown();
    }
    void SetUp() override
    {
        actor = new MvActor();
        BuildAnalysisActor(*actor);
        faceActor = new MvActor();
        faceActor->GetPhonemeMap().SetDefaultMapping();
        // Points into faceActor, so the options must not be used once TearDown has deleted it.
        options.phonemeMap = &faceActor->GetPhonemeMap();
        options.doTextTags = false;
        options.doSpeechGestures = true;
        // With all outputs on, no curve or group names need to be listed in the settings.
        options.analysisActor.useAllOutputs = true;
        options.analysisActor.actor = actor;
        // The first test relies on this name when it checks that the actor holds no animation
        // called "line" after the analysis.
        animation.SetName("line");
    }
    void TearDown() override
    {
        delete actor;
        delete faceActor;
    }

    static MvWString Transcript() { return MvWString(MvTesting::kMvGestureTranscript); }
    MvAnalysisAudio Speech() const
    {
        return MvAnalysisAudio(s_speech->samples.data(), static_cast<uint32_t>(s_speech->samples.size()), 16000, 16,
                               1);
    }
    const char* SaveActor()
    {
        // The path is kept in a member because the caller gets a bare pointer into it, which holds
        // until savedPath changes or the fixture ends.
        savedPath = folder.File("analysis_actor.movara");
        // ASSERT cannot be used here: it returns without a value, and this function returns a
        // pointer.
        EXPECT_EQ(MvSaveActorToFile(*actor, savedPath.c_str()), MV_ERROR_SUCCESS);
        return savedPath.c_str();
    }

    static MvTesting::MvSynthesizedSpeech* s_speech;
    MvActor* actor = nullptr;
    MvActor* faceActor = nullptr;  // holds the phoneme map
    MvAnim animation;
    MvAnalysisOptions options;
    MvTesting::MvPrivateTempDir folder;
    std::string savedPath;
};

MvTesting::MvSynthesizedSpeech* SpeechGestureStageTest::s_speech = nullptr;

TEST_F(SpeechGestureStageTest, SpeechBecomesPhonemesWordsCurvesAndGestureEvents)
{
    MvAnalysisLogCapture log;
    ASSERT_EQ(MvAnalysisAnalyze(Speech(), Transcript(), options, animation), MAE_NoError) << log.Dump();
    const MvPhonWordList& list = animation.GetPhonWordList();
    EXPECT_GT(list.GetNumPhonemes(), 15u);
    EXPECT_GE(list.GetNumWords(), 8u);
    EXPECT_GE(animation.FindAnimCurve(MvName("open")), 0);
    // The baked outputs: the brow of the silences, the nods of the stresses.
    ASSERT_GE(animation.FindAnimCurve(MvName("Brow")), 0);
    // FindAnimCurve gives a negative number for a missing curve. Both checks are ASSERTs because
    // the index is cast to unsigned next, where -1 would become 4294967295.
    ASSERT_GE(animation.FindAnimCurve(MvName("Head")), 0);
    const MvAnimCurve& brow = animation.GetAnimCurve(static_cast<uint32_t>(animation.FindAnimCurve(MvName("Brow"))));
    EXPECT_NEAR(brow.Evaluate(0.1f), 1.0f, 0.05f);  // leading silence

    // Analysis keeps its own groups in the editor data; the user's nods are the animation's events.
    const MvAnimEditorOnlyData* editor = animation.GetEditorOnlyData();
    ASSERT_NE(editor, nullptr);
    const MvEventList& take = editor->GetAnalysisEventTake();
    EXPECT_TRUE(HasGroup(take, "_SilenceEventGroup", "ScaledSilence"));
    EXPECT_TRUE(HasGroup(take, "_SilenceEventGroup", "Silence_Initial"));
    EXPECT_TRUE(HasGroup(take, "_StressEventGroup", "ScaledStress"));
    // Stress events are counted in the editor's template and must be absent from the animation's
    // own, where only the nods they lead to may appear.
    EXPECT_GT(CountInTemplate(editor->GetAnalysisEventTemplate(), "_StressEventGroup"), 2u);
    const uint32_t nods = CountInTemplate(animation.GetEventTemplate(), "Nods");
    EXPECT_GT(nods, 2u);
    EXPECT_EQ(CountInTemplate(animation.GetEventTemplate(), "_StressEventGroup"), 0u);
    // The analysis must not leave its working animation behind in the caller's actor.
    EXPECT_EQ(actor->GetAnim(MvName("MvAnalysis_Group"), MvName("line")), nullptr);

    // A full redo after an edit: the same list through the phonetic stages alone.
    MvAnim redo;
    redo.SetName("line");
    // Only the phoneme and word list is carried over, so the curves and events compared below must
    // come from the second run.
    redo.GetPhonWordList() = list;
    // The transcript is empty because the words are already in the list.
    ASSERT_EQ(MvAnalysisAnalyzePhonetics(Speech(), MvWString(), options, redo), MAE_NoError);
    EXPECT_EQ(redo.GetNumAnimCurves(), animation.GetNumAnimCurves());
    EXPECT_EQ(CountInTemplate(redo.GetEventTemplate(), "Nods"), nods);
    EXPECT_FLOAT_EQ(redo.GetEndTime(), animation.GetEndTime());
}

TEST_F(SpeechGestureStageTest, AnActorReadFromItsFileServesLikeAGivenOne)
{
    // The pointer is cleared so that the path is the only source of an actor.
    options.analysisActor.actor = nullptr;
    options.analysisActor.actorPath = SaveActor();
    ASSERT_EQ(MvAnalysisAnalyze(Speech(), Transcript(), options, animation), MAE_NoError);
    ASSERT_NE(animation.GetEditorOnlyData(), nullptr);
    EXPECT_TRUE(HasGroup(animation.GetEditorOnlyData()->GetAnalysisEventTake(), "_StressEventGroup", "ScaledStress"));
    // The loaded actor's own events were linked, so the nods spawn.
    EXPECT_GT(CountInTemplate(animation.GetEventTemplate(), "Nods"), 2u);
}

TEST_F(SpeechGestureStageTest, WithoutAnAnalysisActorTheEarlierStagesStay)
{
    MvAnalysisLogCapture log;
    options.analysisActor.actor = nullptr;
    options.analysisActor.actorPath = (::testing::TempDir() + "no_such_actor.movara").c_str();
    // With tags on, the text yields a curve "brow" without an actor. The checks below tell it from
    // the actor's baked "Brow", so they depend on names being case sensitive.
    options.doTextTags = true;
    // The error reports the missing actor, but the work done before that stage must remain in the
    // animation.
    ASSERT_EQ(MvAnalysisAnalyze(Speech(), MvWString(u"[brow] We walked home. [/brow] Then the big dog barked loudly at the gate."), options, animation),
              MAE_AnalysisActorNotLoaded);
    EXPECT_TRUE(log.Contains("Animation was not created successfully!", 1));
    EXPECT_GE(animation.FindAnimCurve(MvName("open")), 0);
    EXPECT_GE(animation.FindAnimCurve(MvName("brow")), 0);
    EXPECT_LT(animation.FindAnimCurve(MvName("Brow")), 0);
    EXPECT_EQ(animation.GetEditorOnlyData(), nullptr);
    EXPECT_GT(animation.GetEndTime(), 2.0f);  // bounds recomputed

    // Regeneration fails the same way, after redoing the curves.
    MvAnim bare;
    bare.GetPhonWordList() = animation.GetPhonWordList();
    EXPECT_EQ(MvAnalysisRegenerateFromPhonemes(options, bare), MAE_AnalysisActorNotLoaded);
    EXPECT_GE(bare.FindAnimCurve(MvName("open")), 0);
    EXPECT_GT(bare.GetEndTime(), 2.0f);
}

TEST_F(SpeechGestureStageTest, RegeneratingARangeKeepsTheEventsOutsideIt)
{
    ASSERT_EQ(MvAnalysisAnalyze(Speech(), Transcript(), options, animation), MAE_NoError);
    // A copy, not a reference: the regeneration below changes the take inside the animation.
    const MvEventList before = animation.GetEditorOnlyData()->GetAnalysisEventTake();
    const float from = 1.0f;
    const float to = 2.0f;
    // Both curves are removed first, so finding them again proves that they were rebuilt and not
    // just left in place.
    animation.RemoveAnimCurve(MvName("Brow"));
    animation.RemoveAnimCurve(MvName("open"));
    // The range is set after the first analysis, which therefore covered the whole sentence.
    options.regenerateStart = from;
    options.regenerateEnd = to;
    ASSERT_EQ(MvAnalysisRegenerateFromPhonemes(options, animation), MAE_NoError);
    EXPECT_GE(animation.FindAnimCurve(MvName("Brow")), 0);
    EXPECT_GE(animation.FindAnimCurve(MvName("open")), 0);

    // Nods hang off their stress: the parent's start places them in or out of the range.
    const MvEventList& after = animation.GetEditorOnlyData()->GetAnalysisEventTake();
    ASSERT_EQ(after.GetNumEvents(), before.GetNumEvents());
    // Starts are compared exactly, because an event that was kept must not have moved at all. Ids
    // are left out of the comparison.
    auto find = [&](const MvEvent& old) {
        for (uint32_t j = 0; j < after.GetNumEvents(); ++j)
            if (after.GetEvent(j).GetGroupName() == old.GetGroupName() &&
                after.GetEvent(j).GetAnimName() == old.GetAnimName() &&
                after.GetEvent(j).GetSpanStart() == old.GetSpanStart())
                return true;
        return false;
    };
    uint32_t outside = 0;
    uint32_t redrawn = 0;
    for (uint32_t i = 0; i < before.GetNumEvents(); ++i)
    {
        const MvEvent& old = before.GetEvent(i);
        if (!(old.GetGroupName() == MvName("Nods")))
            continue;
        // Stays at -1 when no event has the parent's id, and the ASSERT after the loop then stops
        // the test.
        float stress = -1.0f;
        for (uint32_t j = 0; j < before.GetNumEvents(); ++j)
            if (before.GetEvent(j).GetId() == old.GetParentId())
                stress = before.GetEvent(j).GetSpanStart();
        ASSERT_GE(stress, 0.0f);
        // The small tolerance counts a stress on the border as inside: one at 0.99995 passes, as
        // the lower limit is 0.9999.
        if (stress >= from - 1e-4f && stress <= to + 1e-4f)
            redrawn += !find(old);
        else
        {
            ++outside;
            EXPECT_TRUE(find(old)) << "nod at " << old.GetSpanStart();
        }
    }
    // These two counts keep the loop from passing emptily: nods must exist on both sides of the
    // border, and at least one must have changed.
    EXPECT_GT(outside, 1u);
    EXPECT_GT(redrawn, 0u);

    // Without the stored analysis there is nothing to regenerate from.
    MvAnim fresh;
    fresh.GetPhonWordList() = animation.GetPhonWordList();
    EXPECT_EQ(MvAnalysisRegenerateFromPhonemes(options, fresh), MAE_NullParameter);
    // The curve is there although the call failed, so curves are redone before the stored analysis
    // is asked for.
    EXPECT_GE(fresh.FindAnimCurve(MvName("open")), 0);

    // Nor without a phoneme map: the stored events stay untouched.
    MvAnalysisLogCapture log;
    const uint32_t groups = animation.GetEventTemplate().GetNumGroups();
    options.phonemeMap = nullptr;
    EXPECT_EQ(MvAnalysisRegenerateFromPhonemes(options, animation), MAE_NullParameter);
    EXPECT_TRUE(log.Contains("The pointer to the phoneme map must be valid.", 1));
    EXPECT_EQ(animation.GetEventTemplate().GetNumGroups(), groups);
}

TEST_F(SpeechGestureStageTest, OutputNamesListTheActorsCurvesAndGestureGroups)
{
    const std::vector<std::string> curves = {"Brow", "Head"};
    // The order is part of the check. "Nods" is not expected here, although analysed animations
    // contain events of that group.
    const std::vector<std::string> groups = {
        "_SilenceEventGroup", "_StressEventGroup", "_MyGestures",           "_PhonemeEventGroup",
        "_AnimEventGroup",    "_PitchEventGroup",  "_PunctuationEventGroup", "_RhythmEventGroup",
        "_TempoEvents",       "_GazeEvents",       "_AggressiveGazeEvents",  "_SubmissiveGazeEvents"};
    MvAnalysisActorSettings given;
    given.actor = actor;
    // The stale name shows that the call replaces the lists and does not append to them.
    given.curveNames.PushBack(MvName("stale"));
    ASSERT_EQ(MvAnalysisGetOutputNames(given), MAE_NoError);
    EXPECT_EQ(Texts(given.curveNames), curves);
    EXPECT_EQ(Texts(given.eventGroupNames), groups);

    MvAnalysisActorSettings fromFile;
    fromFile.actorPath = SaveActor();
    ASSERT_EQ(MvAnalysisGetOutputNames(fromFile), MAE_NoError);
    EXPECT_EQ(Texts(fromFile.curveNames), curves);
    EXPECT_EQ(Texts(fromFile.eventGroupNames), groups);

    MvAnalysisActorSettings missing;
    missing.actorPath = (::testing::TempDir() + "no_such_actor.movara").c_str();
    missing.eventGroupNames.PushBack(MvName("stale"));
    // A failed call must empty the lists too, so the stale name may not survive.
    EXPECT_EQ(MvAnalysisGetOutputNames(missing), MAE_AnalysisActorNotLoaded);
    EXPECT_EQ(missing.curveNames.Length(), 0u);
    EXPECT_EQ(missing.eventGroupNames.Length(), 0u);
}

TEST(AnalysisSamplesToDoubles, TakesTheFirstChannelUnscaled)
{
    const int16_t stereo[6] = {-32768, 1, 32767, 2, -5, 3};
    // The count is per channel: six values in two channels make 3. The pairs are (-32768, 1),
    // (32767, 2) and (-5, 3), and the first of each is kept.
    double* values = MvAnalysisSamplesToDoubles(MvAnalysisAudio(stereo, 3, 16000, 16, 2));
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values[0], -32768.0);
    EXPECT_EQ(values[1], 32767.0);
    EXPECT_EQ(values[2], -5.0);
    // The array belongs to the caller and was made with new[].
    delete[] values;
    // Null samples and a count of zero each give null, not an empty array.
    EXPECT_EQ(MvAnalysisSamplesToDoubles(MvAnalysisAudio(nullptr, 3, 16000, 16, 1)), nullptr);
    EXPECT_EQ(MvAnalysisSamplesToDoubles(MvAnalysisAudio(stereo, 0, 16000, 16, 1)), nullptr);
}

}  // namespace
