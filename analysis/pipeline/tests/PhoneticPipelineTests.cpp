/*
 * Checks phoneme-driven analysis from its input to its results: a hand-built phoneme and word
 * list, or synthesised speech, goes through the analysis entry points, and the curves, event
 * groups, error codes and log messages that come out are compared with expected values. Where
 * exact keys matter, the reference is made by running the coarticulation engine, or one engine's
 * own entry point, over the same list. The fixture starts the library once for its tests and
 * supplies a default phoneme map, so the test of the unstarted library has to run before it. Text
 * tags and speech gestures stay off until a test switches them on.
 */
#include "analysis/pipeline/MvAnalysisPhoneticPipeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/recognition/testing/MvAnalysisTestRuntime.h"
#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "analysis/synthesis/MvCoarticulation.h"
#include "analysis/synthesis/MvPhonemeDurationPass.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvChildEventGroup.h"
#include "runtime/animation/MvPhonemeMap.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvAnalysisLogCapture;

namespace {

// A phoneme id with its length in seconds. It has no start time, because BuildList derives that
// from the lengths before it.
struct Timed
{
    int32_t phoneme;
    float length;
};

// Phonemes one after another from 0, grouped into words by index ranges.
void BuildList(MvPhonWordList& list, const std::vector<Timed>& phonemes,
               const std::vector<std::pair<const char16_t*, std::pair<int32_t, int32_t>>>& words = {})
{
    // Drops what the list held, so that index 0 in a word range is the first phoneme appended
    // here.
    list.ClearPhonemes();
    float at = 0.0f;
    for (const Timed& p : phonemes)
    {
        // The end is computed exactly as the next start, so neighbours meet without a gap or
        // overlap: lengths 0.3 and 0.05 give 0.0-0.3 and 0.3-0.35.
        list.AppendPhoneme(static_cast<MvPhoneme>(p.phoneme), at, at + p.length);
        at += p.length;
    }
    // Words come after all phonemes because their ranges are phoneme indices. Both ends are
    // inclusive: {1, 2} groups two phonemes, {1, 1} a single one.
    for (const auto& word : words)
        list.GroupPhonemes(MvWString(word.first), word.second.first, word.second.second);
}

// "the thick fox jumped by a sharp wall": every default target has a phoneme.
const std::vector<Timed> kSentence = {
    {0, 0.3f},   {17, 0.05f}, {54, 0.08f}, {16, 0.08f}, {51, 0.1f},  {5, 0.08f},  {14, 0.09f}, {39, 0.16f},
    {5, 0.05f},  {18, 0.1f},  {33, 0.08f}, {50, 0.1f},  {7, 0.06f},  {1, 0.05f},  {3, 0.05f},  {2, 0.07f},
    {62, 0.2f},  {54, 0.06f}, {20, 0.1f},  {39, 0.18f}, {26, 0.06f}, {1, 0.08f},  {29, 0.07f}, {41, 0.15f},
    {28, 0.1f},  {0, 0.4f}};

// Null samples and a count of zero at 16 kHz, 16 bit, mono: the format is an ordinary one, so a
// test that gets an error for it is seeing the absence of samples.
MvAnalysisAudio NoAudio() { return MvAnalysisAudio(nullptr, 0, 16000, 16, 1); }

// Compares with exact equality, slopes included, because both curves are expected to come from the
// same calculation over the same input. A tolerance would hide a run that used slightly different
// timing.
void ExpectSameKeys(const MvAnimCurve& a, const MvAnimCurve& b)
{
    // Stops the helper on a mismatch, since the loop indexes both curves by the count of the
    // first.
    ASSERT_EQ(a.GetNumKeys(), b.GetNumKeys()) << a.GetNameAsCstr();
    for (uint32_t k = 0; k < a.GetNumKeys(); ++k)
    {
        EXPECT_EQ(a.GetKey(k).GetTime(), b.GetKey(k).GetTime()) << a.GetNameAsCstr() << " key " << k;
        EXPECT_EQ(a.GetKey(k).GetValue(), b.GetKey(k).GetValue()) << a.GetNameAsCstr() << " key " << k;
        EXPECT_EQ(a.GetKey(k).GetSlopeIn(), b.GetKey(k).GetSlopeIn()) << a.GetNameAsCstr() << " key " << k;
        EXPECT_EQ(a.GetKey(k).GetSlopeOut(), b.GetKey(k).GetSlopeOut()) << a.GetNameAsCstr() << " key " << k;
    }
}

// One engine over a list, the map's entries filtered by whether their target is tongue-only.
MvCoarticulation* RunEngine(const MvPhonemeMap& map, const std::vector<std::pair<int32_t, std::pair<float, float>>>& list,
                            int tongue)
{
    // The caller owns the returned engine and has to delete it.
    MvCoarticulation* engine = new MvCoarticulation();
    // The phonemes are announced by count, added and closed before nodes are made from them;
    // mappings follow, and only then is the graph prepared and computed.
    engine->BeginPhonemes(static_cast<uint32_t>(list.size()));
    for (const auto& p : list)
        engine->AddPhoneme(p.first, p.second.first, p.second.second);
    engine->EndPhonemes();
    engine->CreatePhonemeNodes();
    for (uint32_t e = 0; e < map.GetNumMappingEntries(); ++e)
    {
        const MvPhonemeMappingEntry& entry = map.GetMappingEntry(e);
        const bool isTongue = map.GetTargetType(static_cast<uint32_t>(map.FindTarget(entry.target))) == PTT_TongueOnly;
        // A negative selector takes every entry, 1 the tongue-only ones and 0 the rest. With 0, a
        // tongue entry gives false == true and is left out.
        if (tongue < 0 || (tongue == 1) == isTongue)
            engine->AddMapping(entry.phoneme, entry.target, entry.amount);
    }
    engine->PrepareGraph();
    engine->Compute();
    return engine;
}

// Brings the list into the form RunEngine takes; the overload for the duration pass gives the same
// form, so one engine routine serves both timings.
std::vector<std::pair<int32_t, std::pair<float, float>>> ListOf(const MvPhonWordList& list)
{
    std::vector<std::pair<int32_t, std::pair<float, float>>> out;
    for (int32_t i = 0; i < static_cast<int32_t>(list.GetNumPhonemes()); ++i)
        out.push_back({list.GetPhoneme(i), {list.GetPhonemeStartTime(i), list.GetPhonemeEndTime(i)}});
    return out;
}

// Reads the pass's own start and end times, so it is meaningful only after Run.
std::vector<std::pair<int32_t, std::pair<float, float>>> ListOf(const MvPhonemeDurationPass& pass)
{
    std::vector<std::pair<int32_t, std::pair<float, float>>> out;
    for (int32_t i = 0; i < static_cast<int32_t>(pass.GetNumPhonemes()); ++i)
        out.push_back({pass.GetPhoneme(i), {pass.GetStart(i), pass.GetEnd(i)}});
    return out;
}

// Returns null when no curve has the name, so callers can assert on a missing curve. The pointer
// refers to a curve of the animation and is not to be deleted.
const MvAnimCurve* FindCurve(const MvAnim& animation, const char* name)
{
    const int32_t index = animation.FindAnimCurve(MvName(name));
    return index < 0 ? nullptr : &animation.GetAnimCurve(static_cast<uint32_t>(index));
}

// Leaves the slopes out: tests that use this care about where the keys sit and how high, not how
// the curve bends between them.
std::vector<std::pair<float, float>> Keys(const MvAnimCurve& curve)
{
    std::vector<std::pair<float, float>> keys;
    for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
        keys.push_back({curve.GetKey(k).GetTime(), curve.GetKey(k).GetValue()});
    return keys;
}

}  // namespace

// Runs first: the library is not started yet.
TEST(PhoneticAnalysisBeforeStartup, AnswersNotStarted)
{
    // Relies on GoogleTest running suites in the order they are defined. PhoneticAnalysisTest
    // starts the library in its suite set-up, so moving this test below it, or shuffling, would
    // change the answer.
    MvAnalysisLogCapture log;
    MvPhonemeMap map;
    map.SetDefaultMapping();
    MvAnalysisOptions options;
    // A filled map is supplied so that a missing one cannot be the reason for the error.
    options.phonemeMap = &map;
    MvAnim animation;
    EXPECT_EQ(MvAnalysisAnalyzePhonetics(NoAudio(), MvWString(), options, animation), MAE_AnalysisDataNotFound);
    EXPECT_TRUE(log.Contains("The analysis library has not been started.", 1));
    EXPECT_EQ(animation.GetNumAnimCurves(), 0u);
}

// GoogleTest builds a new object for each test, so actor, animation and options start fresh, while
// the started library is shared by the whole suite.
class PhoneticAnalysisTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Started before the analysis library and shut down after it, in mirrored order.
        MvLinkFn::Startup();
        // The empty u"" literal joins with the path literal from the macro and turns the whole
        // into a char16_t string, as MvWString is given here.
        ASSERT_EQ(MvAnalysisStartup(MvWString(u"" MV_ANALYSIS_DATA_FILE)), MAE_NoError);
    }
    static void TearDownTestSuite()
    {
        EXPECT_EQ(MvAnalysisShutdown(), MAE_NoError);
        MvLinkFn::Shutdown();
    }
    void SetUp() override
    {
        actor.GetPhonemeMap().SetDefaultMapping();
        // The options only point at the actor's map, so a later change to that map is seen by the
        // analysis as well.
        options.phonemeMap = &actor.GetPhonemeMap();
        // Off by default here, so that the curves in a test come from coarticulation alone unless
        // the test asks for more.
        options.doTextTags = false;
        options.doSpeechGestures = false;
    }

    MvActor actor;
    MvAnim animation;
    MvAnalysisOptions options;
};

TEST_F(PhoneticAnalysisTest, DefaultMappingGetsACurveOnEveryTargetWithTongueTargetsOnTheListTiming)
{
    MvAnalysisLogCapture log;
    // The sentence lasts 2.9 s, with its last silence starting at 2.5 s, which is why an end time
    // above 2.0 can be demanded below.
    BuildList(animation.GetPhonWordList(), kSentence);
    ASSERT_EQ(MvAnalysisAnalyzePhonetics(NoAudio(), MvWString(), options, animation), MAE_NoError);
    const MvPhonemeMap& map = actor.GetPhonemeMap();
    ASSERT_EQ(animation.GetNumAnimCurves(), map.GetNumTargets());

    // The visible targets follow the duration pass, the tongue the list itself.
    MvPhonemeDurationPass pass;
    // Repeats the duration pass on the same list to get the adjusted timing. Feeding the raw list
    // to the visible engine would give other keys wherever the pass moves a boundary.
    for (const auto& p : ListOf(animation.GetPhonWordList()))
        pass.AddPhoneme(p.first, p.second.first, p.second.second);
    pass.Run();
    MvCoarticulation* visible = RunEngine(map, ListOf(pass), 0);
    MvCoarticulation* tongue = RunEngine(map, ListOf(animation.GetPhonWordList()), 1);
    for (uint32_t t = 0; t < map.GetNumTargets(); ++t)
    {
        const MvName& name = map.GetTarget(t).name;
        const MvAnimCurve* curve = FindCurve(animation, name.GetAsCstr());
        ASSERT_NE(curve, nullptr) << name.GetAsCstr();
        EXPECT_GE(curve->GetNumKeys(), 2u) << name.GetAsCstr();
        MvCoarticulation* engine = map.GetTargetType(t) == PTT_TongueOnly ? tongue : visible;
        // Matched by name, not by index: an engine was fed only part of the map's entries, so its
        // curve numbering need not follow the map's targets.
        for (uint32_t c = 0; c < engine->GetNumCurves(); ++c)
            if (engine->GetCurve(c).GetName() == name)
                ExpectSameKeys(*curve, engine->GetCurve(c));
    }
    // Sampling every 1/60 s and refinement keys: far fewer keys than samples.
    EXPECT_LT(FindCurve(animation, "open")->GetNumKeys(), visible->GetNumSamples() / 2);
    EXPECT_GT(animation.GetEndTime(), 2.0f);
    delete visible;
    delete tongue;
}

TEST_F(PhoneticAnalysisTest, EngineChoiceFollowsTheOptionAndTheClassicTargets)
{
    BuildList(animation.GetPhonWordList(), kSentence);
    MvPhonemeMap legacy;
    const char* names[] = {"Eat",  "Earth",  "If",   "Ox",   "Oat", "Wet", "Size", "Church",
                           "Fave", "Though", "Told", "Bump", "New", "Roar", "Cage"};
    // Steps of two from PHONEME_IY, offsets 0 to 28, give each of the fifteen targets a phoneme of
    // its own.
    for (int k = 0; k < 15; ++k)
        legacy.SetMappingAmount(static_cast<MvPhoneme>(PHONEME_IY + k * 2), names[k], 1.0f);
    legacy.SetMappingAmount(PHONEME_M, "Bump", 1.0f);
    legacy.SetTargetType(MvName("Told"), PTT_TongueOnly);
    // Copied before the removal, so that legacy keeps all fifteen targets and the two maps differ
    // only by "Cage".
    MvPhonemeMap lacking = legacy;
    lacking.RemoveTarget(MvName("Cage"));

    struct Case
    {
        const char* name;
        const MvPhonemeMap* map;
        bool useNew;
        bool classic;
    };
    // The classic engine is expected when the newer one is not asked for, or when the map has all
    // fifteen classic targets. The third row therefore gets classic despite useNew, and the
    // fourth, lacking just one target, gets the newer engine.
    const Case cases[] = {
        {"default map, newer engine asked", &actor.GetPhonemeMap(), true, false},
        {"default map, classic asked", &actor.GetPhonemeMap(), false, true},
        {"all fifteen classic targets", &legacy, true, true},
        {"one classic target missing", &lacking, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MvAnim got;
        // Only the phoneme list is carried over. A curve left from an earlier case would be kept
        // as it is and spoil the comparison.
        got.GetPhonWordList() = animation.GetPhonWordList();
        MvAnalysisOptions o = options;
        o.phonemeMap = const_cast<MvPhonemeMap*>(c.map);
        o.useNewCoarticulation = c.useNew;
        ASSERT_EQ(MvAnalysisAnalyzePhonetics(NoAudio(), MvWString(), o, got), MAE_NoError);
        MvAnim expected;
        if (c.classic)
            MvAnalysisRunClassicCoarticulation(*c.map, animation.GetPhonWordList(), expected);
        else
            MvAnalysisRunNewCoarticulation(*c.map, animation.GetPhonWordList(), expected);
        ASSERT_EQ(got.GetNumAnimCurves(), expected.GetNumAnimCurves());
        // Two empty results would also compare equal, so at least one curve is required.
        ASSERT_GT(got.GetNumAnimCurves(), 0u);
        for (uint32_t i = 0; i < got.GetNumAnimCurves(); ++i)
            ExpectSameKeys(got.GetAnimCurve(i), expected.GetAnimCurve(i));
    }
    // The two engines differ on the same list.
    MvAnim classic, newer;
    MvAnalysisRunClassicCoarticulation(actor.GetPhonemeMap(), animation.GetPhonWordList(), classic);
    MvAnalysisRunNewCoarticulation(actor.GetPhonemeMap(), animation.GetPhonWordList(), newer);
    // Without a difference on this very list, the cases above could pass whichever engine had run.
    EXPECT_NE(Keys(*FindCurve(classic, "open")), Keys(*FindCurve(newer, "open")));
}

TEST_F(PhoneticAnalysisTest, MissingOrEmptyMapAndExistingCurves)
{
    MvAnalysisLogCapture log;
    BuildList(animation.GetPhonWordList(), kSentence);
    MvAnalysisOptions noMap = options;
    noMap.phonemeMap = nullptr;
    // A null map is an error logged at level 1, whereas the empty map below is only a level 2
    // message and still returns MAE_NoError.
    EXPECT_EQ(MvAnalysisAnalyzePhonetics(NoAudio(), MvWString(), noMap, animation), MAE_NullParameter);
    EXPECT_TRUE(log.Contains("The pointer to the phoneme map must be valid.", 1));
    // The coarticulation step is also called directly, to show that it refuses a null map by
    // itself and does not depend on a check by its caller.
    EXPECT_EQ(MvAnalysisRunCoarticulation(noMap, animation), MAE_NullParameter);
    EXPECT_EQ(animation.GetNumAnimCurves(), 0u);

    MvPhonemeMap empty;
    MvAnalysisOptions emptyMap = options;
    emptyMap.phonemeMap = &empty;
    EXPECT_EQ(MvAnalysisAnalyzePhonetics(NoAudio(), MvWString(), emptyMap, animation), MAE_NoError);
    EXPECT_TRUE(log.Contains("The phoneme map is empty.", 2));
    EXPECT_EQ(animation.GetNumAnimCurves(), 0u);

    // A curve already named as a target stays as it is.
    MvAnimCurve mine;
    mine.SetName(MvName("open"));
    // A single key at a chosen place: replacing the curve or adding to it would change the count
    // of 1 checked below.
    mine.InsertKey(MvAnimKey(0.5f, 0.25f, 0.0f, 0.0f));
    animation.AddAnimCurve(mine);
    EXPECT_EQ(MvAnalysisAnalyzePhonetics(NoAudio(), MvWString(), options, animation), MAE_NoError);
    EXPECT_EQ(FindCurve(animation, "open")->GetNumKeys(), 1u);
    // The total equals the number of targets only if the other targets got their curves and "open"
    // was not added a second time.
    EXPECT_EQ(animation.GetNumAnimCurves(), actor.GetPhonemeMap().GetNumTargets());

    // Damaged ids in the list are skipped, not read past the tables.
    MvAnim damaged;
    BuildList(damaged.GetPhonWordList(), {{0, 0.3f}, {39, 0.2f}, {0, 0.3f}});
    // Overwrites just the id; the timing of the list stays valid, so the id is the only thing out
    // of order.
    damaged.GetPhonWordList().SetPhoneme(1, static_cast<MvPhoneme>(90));
    EXPECT_EQ(MvAnalysisAnalyzePhonetics(NoAudio(), MvWString(), options, damaged), MAE_NoError);
}

TEST_F(PhoneticAnalysisTest, CurveTagsAddKeys)
{
    // Words "ONE" 1.0-2.0 (two phonemes) after a second of silence.
    BuildList(animation.GetPhonWordList(), {{0, 1.0f}, {39, 0.5f}, {8, 0.5f}, {0, 1.0f}}, {{u"ONE", {1, 2}}});
    // With coarticulation off, a curve in the result can come only from the tags.
    options.doCoarticulation = false;
    options.doTextTags = true;
    struct Case
    {
        const char16_t* text;
        std::vector<std::pair<float, float>> keys;
    };
    // In the first row the curve rises over the 0.2 s before the word and falls over the 0.2 s
    // after it: 1.0 - 0.2 = 0.8 and 2.0 + 0.2 = 2.2. DURATION=0.5 moves the end to 1.0 + 0.5 =
    // 1.5, and the fall then ends at 1.7. The TYPE rows have a single peak, at the word's middle
    // (1.5), start (1.0) or end (2.0).
    const Case cases[] = {
        {u"[brow] one [/brow]", {{0.8f, 0.0f}, {1.0f, 1.0f}, {2.0f, 1.0f}, {2.2f, 0.0f}}},
        {u"[brow DURATION=0.5] one [/brow]", {{0.8f, 0.0f}, {1.0f, 1.0f}, {1.5f, 1.0f}, {1.7f, 0.0f}}},
        {u"[brow V4=1] one [/brow]", {{0.8f, 0.0f}, {1.0f, 1.0f}, {2.0f, 1.0f}}},
        {u"[brow TYPE=CT V3=0] one [/brow]", {{0.8f, 0.0f}, {1.5f, 1.0f}, {2.2f, 0.0f}}},
        {u"[brow TYPE=LT V3=0] one [/brow]", {{0.8f, 0.0f}, {1.0f, 1.0f}, {2.2f, 0.0f}}},
        {u"[brow TYPE=TT V3=0] one [/brow]", {{0.8f, 0.0f}, {2.0f, 1.0f}, {2.2f, 0.0f}}},
    };
    for (const Case& c : cases)
    {
        // Narrows character by character, which keeps the text readable because the tags are plain
        // ASCII.
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        MvAnim got;
        got.GetPhonWordList() = animation.GetPhonWordList();
        ASSERT_EQ(MvAnalysisAnalyzePhonetics(NoAudio(), MvWString(c.text), options, got), MAE_NoError);
        const MvAnimCurve* curve = FindCurve(got, "brow");
        ASSERT_NE(curve, nullptr);
        const auto keys = Keys(*curve);
        ASSERT_EQ(keys.size(), c.keys.size());
        for (size_t k = 0; k < keys.size(); ++k)
        {
            // Times are sums and differences of floats and need a tolerance; the values are taken
            // over unchanged and are compared exactly.
            EXPECT_NEAR(keys[k].first, c.keys[k].first, 1e-5f) << k;
            EXPECT_EQ(keys[k].second, c.keys[k].second) << k;
        }
    }

    // Without recognised words the keys sit at TIMESHIFT; a tag may add to a coarticulation curve.
    MvAnim bare;
    BuildList(bare.GetPhonWordList(), {{0, 1.0f}, {39, 0.5f}, {0, 1.0f}});
    // Coarticulation is on again, so "open" also has keys of its own and the tag's keys must be
    // picked out by time.
    options.doCoarticulation = true;
    ASSERT_EQ(MvAnalysisAnalyzePhonetics(NoAudio(), MvWString(u"[open TIMESHIFT=3 EASEIN=0.5] one"), options, bare),
              MAE_NoError);
    const MvAnimCurve* open = FindCurve(bare, "open");
    ASSERT_NE(open, nullptr);
    int atShift = 0;
    // Each key adds at most one, however many of the three times it is compared with, so the two
    // keys at 3.0 count as two.
    for (const auto& key : Keys(*open))
        atShift += std::fabs(key.first - 2.5f) < 1e-5f || std::fabs(key.first - 3.0f) < 1e-5f ||
                   std::fabs(key.first - 3.2f) < 1e-5f;
    EXPECT_EQ(atShift, 4);  // 2.5, 3.0, 3.0 and 3.2
}

TEST_F(PhoneticAnalysisTest, EventTagsBecomeEventGroups)
{
    // "A" 1.0-2.0, "THREE" 3.0-3.8.
    BuildList(animation.GetPhonWordList(), {{0, 1.0f}, {38, 1.0f}, {0, 1.0f}, {16, 0.4f}, {34, 0.4f}, {0, 0.5f}},
              {{u"A", {1, 1}}, {u"THREE", {3, 4}}});
    options.doCoarticulation = false;
    options.doTextTags = true;
    ASSERT_EQ(MvAnalysisAnalyzePhonetics(NoAudio(),
                                         MvWString(u"{g|wave} a {nod|yes MINSTART=0 MAXSTART=0.1} three {/nod|yes}"),
                                         options, animation),
              MAE_NoError);
    const MvEventTemplate& events = animation.GetEventTemplate();
    // The closing {/nod|yes} tag sets the length of the nod and makes no group of its own.
    ASSERT_EQ(events.GetNumGroups(), 2u);
    const MvChildEvent& wave = events.GetGroup(0).GetEvent(0);
    EXPECT_EQ(wave.GetGroupName(), MvName("g"));
    // The tag stands before "a", so it starts with that word at 1.0.
    EXPECT_FLOAT_EQ(wave.GetStartRange().min, 1.0f);
    const MvChildEvent& nod = events.GetGroup(1).GetEvent(0);
    EXPECT_FLOAT_EQ(nod.GetStartRange().min, 3.0f);
    // MAXSTART is added to the start of the next word: 3.0 + 0.1 = 3.1.
    EXPECT_FLOAT_EQ(nod.GetStartRange().max, 3.1f);
    // The closing tag follows "three", so the event lasts to that word's end: 3.8 - 3.0 = 0.8,
    // with no spread between minimum and maximum.
    EXPECT_NEAR(nod.GetDurationRange().min, 0.8f, 1e-5f);
    EXPECT_NEAR(nod.GetDurationRange().max, 0.8f, 1e-5f);
}

TEST_F(PhoneticAnalysisTest, GestureAudioChecks)
{
    MvAnalysisLogCapture log;
    BuildList(animation.GetPhonWordList(), kSentence);
    options.doSpeechGestures = true;
    const int16_t samples[4] = {0, 0, 0, 0};
    EXPECT_EQ(MvAnalysisAnalyzePhonetics(MvAnalysisAudio(samples, 4, 22050, 16, 1), MvWString(), options, animation),
              MAE_UnsupportedSampleRate);
    // The error concerns the gestures only: the coarticulation curves are there all the same, so a
    // caller that gets an error may still hold a changed animation.
    EXPECT_EQ(animation.GetNumAnimCurves(), actor.GetPhonemeMap().GetNumTargets());

    // A fresh animation, since the first one already has its curves and could not show that this
    // call made them.
    MvAnim other;
    other.GetPhonWordList() = animation.GetPhonWordList();
    EXPECT_EQ(MvAnalysisAnalyzePhonetics(NoAudio(), MvWString(), options, other), MAE_NullParameter);
    EXPECT_TRUE(log.Contains(
        "Speech gestures will not be processed without an audio stream to which to align the gestures.", 2));
    EXPECT_EQ(other.GetNumAnimCurves(), actor.GetPhonemeMap().GetNumTargets());
    EXPECT_GT(other.GetEndTime(), 2.0f);
}

TEST_F(PhoneticAnalysisTest, SynthesisedSpeechOpensTheMouthOnOpenVowels)
{
    MvAnalysisLogCapture log;
    const auto speech = MvTesting::MvSynthesizeSpeech("father saw a large black cat");
    const MvAnalysisAudio audio(speech.samples.data(), static_cast<uint32_t>(speech.samples.size()), 16000, 16, 1);
    options.doTextTags = true;
    ASSERT_EQ(MvAnalysisAnalyze(audio, MvWString(u"Father saw a large black cat."), options, animation), MAE_NoError)
        << log.Dump();
    EXPECT_TRUE(log.Contains("Animation created successfully!", 4));
    const MvPhonWordList& list = animation.GetPhonWordList();
    // Guards the rest of the test: with hardly any phonemes recognised, the search for jaw maxima
    // would say little.
    ASSERT_GT(list.GetNumPhonemes(), 10u);
    const MvAnimCurve* open = FindCurve(animation, "open");
    ASSERT_NE(open, nullptr);

    // Local maxima of the jaw above half its peak fall on open vowels.
    const MvPhonemeMap& map = actor.GetPhonemeMap();
    // A vowel counts as open when the map gives it at least 0.4 on "open". The 0.05 s margin on
    // both sides allows for curves timed a little off the list: a vowel at 0.50-0.60 accepts 0.45
    // to 0.65.
    auto openVowelNear = [&](float t) {
        for (int32_t i = 0; i < static_cast<int32_t>(list.GetNumPhonemes()); ++i)
            if (list.GetPhoneme(i) >= PHONEME_IY && map.GetMappingAmount(list.GetPhoneme(i), MvName("open")) >= 0.4f &&
                list.GetPhonemeStartTime(i) - 0.05f <= t && t <= list.GetPhonemeEndTime(i) + 0.05f)
                return true;
        return false;
    };
    float peak = 0.0f;
    for (float t = 0.0f; t < animation.GetEndTime(); t += 0.005f)
        peak = std::fmax(peak, open->Evaluate(t));
    // The threshold below is relative to the peak, so a nearly flat curve would turn tiny ripples
    // into maxima.
    ASSERT_GT(peak, 0.3f);
    int maxima = 0;
    // Starts one step in, so that looking back by 0.005 does not go below zero.
    for (float t = 0.005f; t < animation.GetEndTime(); t += 0.005f)
    {
        const float v = open->Evaluate(t);
        // The comparison is loose on the left and strict on the right, so a plateau counts once,
        // at its last sample: in 0.6, 0.7, 0.7, 0.6 only the second 0.7 qualifies.
        if (v > 0.5f * peak && v >= open->Evaluate(t - 0.005f) && v > open->Evaluate(t + 0.005f))
        {
            ++maxima;
            EXPECT_TRUE(openVowelNear(t)) << "jaw maximum at " << t;
        }
    }
    // Without a minimum, a curve with no maxima would pass the loop unchecked.
    EXPECT_GE(maxima, 3);
}
