#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/recognition/MvAlignmentConfidence.h"
#include "analysis/recognition/MvAnalysisFonix.h"
#include "analysis/recognition/MvClosurePauses.h"
#include "analysis/recognition/MvEnginePhoneSet.h"
#include "analysis/recognition/MvSpeechEnergyGate.h"
#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;

namespace {

// Noise of +-10 with tone bursts over the given frame ranges.
std::vector<int16_t> Bursts(int32_t frames, const std::vector<std::pair<int32_t, int32_t>>& bursts)
{
    std::vector<int16_t> samples(static_cast<size_t>(frames) * 160);
    uint32_t noise = 99;
    for (size_t i = 0; i < samples.size(); ++i)
    {
        noise = noise * 1103515245u + 12345u;
        samples[i] = static_cast<int16_t>(static_cast<int32_t>((noise >> 16) % 21) - 10);
    }
    for (const auto& [start, end] : bursts)
        for (size_t i = static_cast<size_t>(start) * 160; i < static_cast<size_t>(end) * 160; ++i)
            samples[i] = static_cast<int16_t>(samples[i] + 8000.0 * std::sin(0.07 * static_cast<double>(i)));
    return samples;
}

struct PassSummary
{
    int32_t code = -1;
    int32_t words = 0;
    int32_t confidence = -1;
    std::vector<MvAnalysisFonixPhoneme> phonemes;
};

PassSummary RunPass(const std::vector<int16_t>& samples, const std::u16string& text, bool detectSpeech = true)
{
    PassSummary summary;
    MvAnalysisFonixFreeResults();
    summary.code = MvAnalysisFonixAnalyze(16, 16000, 1, static_cast<uint32_t>(samples.size()), samples.data(),
                                          static_cast<int32_t>(text.size()), text.empty() ? nullptr : text.data(),
                                          0, detectSpeech);
    int32_t count = 0;
    MvAnalysisFonixGetNumPhonemes(count);
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t phoneme = 0, confidence = 0;
        double start = 0, end = 0;
        MvAnalysisFonixGetPhonemeInfo(i, phoneme, start, end, confidence);
        summary.phonemes.push_back({phoneme, static_cast<int32_t>(std::lround(start * 100)),
                                    static_cast<int32_t>(std::lround(end * 100)), confidence});
    }
    MvAnalysisFonixGetNumWords(summary.words);
    MvAnalysisFonixGetUtteranceConfidence(summary.confidence);
    return summary;
}

class SpeechEngineTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(MvAnalysisFonixStartup(u"" MV_ANALYSIS_DATA_FILE), 0); }
    static void TearDownTestSuite() { EXPECT_EQ(MvAnalysisFonixShutdown(), 0); }
};

}  // namespace

// The r a non-rhotic speaker leaves out: after a vowel and before a
// consonant or the word's end, and in the r-coloured vowel; never before a
// vowel.
TEST(EnginePhoneSet, NonRhoticPronunciations)
{
    struct Case
    {
        std::vector<const char*> phones;
        std::vector<const char*> variant;  // empty: none
    } cases[] = {
        {{"K", "AA", "R"}, {"K", "AA"}},                                           // car
        {{"AO", "R", "K", "AH", "S", "T", "R", "AH"}, {"AO", "K", "AH", "S", "T", "R", "AH"}},  // orchestra
        {{"S", "IH", "S", "T", "ER"}, {"S", "IH", "S", "T", "AH"}},               // sister
        {{"V", "EH", "R", "IY"}, {}},                                              // very
        {{"R", "EH", "D"}, {}},                                                    // red
        {{"T", "R", "AH", "K"}, {}},                                               // truck
        {{"ER"}, {"AH"}},                                                          // err
        {{"F", "AY", "ER", "Z"}, {"F", "AY", "AH", "Z"}},                          // fires
        {{}, {}},
    };
    for (const Case& c : cases)
    {
        MvArray<MvString> phones;
        for (const char* phone : c.phones)
            phones.PushBack(MvString(phone));
        MvArray<MvString> variant;
        const bool found = MvNonRhoticPronunciation(phones, variant);
        SCOPED_TRACE(c.phones.empty() ? "(none)" : c.phones[0]);
        ASSERT_EQ(found, !c.variant.empty());
        if (!found)
            continue;
        ASSERT_EQ(variant.Length(), c.variant.size());
        for (uint32_t i = 0; i < variant.Length(); ++i)
            EXPECT_EQ(variant[i], MvString(c.variant[i])) << i;
    }
}

// The vowel of "go" from a central vowel: each OW becomes two grammar
// phones that report one OW; the helpers read them back.
TEST(EnginePhoneSet, CentralGoatPronunciationReportsOnePhone)
{
    struct Case
    {
        std::vector<const char*> phones;
        std::vector<const char*> variant;  // empty: none
    } cases[] = {
        {{"G", "OW"}, {"G", "OW=AH", "+UH"}},                                  // go
        {{"OW", "V", "ER"}, {"OW=AH", "+UH", "V", "ER"}},                      // over
        {{"S", "L", "OW", "L", "IY"}, {"S", "L", "OW=AH", "+UH", "L", "IY"}},  // slowly
        {{"R", "EH", "D"}, {}},                                                // red
        {{}, {}},
    };
    for (const Case& c : cases)
    {
        MvArray<MvString> phones;
        for (const char* phone : c.phones)
            phones.PushBack(MvString(phone));
        MvArray<MvString> variant;
        SCOPED_TRACE(c.phones.empty() ? "(none)" : c.phones[0]);
        ASSERT_EQ(MvCentralGoatPronunciation(phones, variant), !c.variant.empty());
        if (c.variant.empty())
            continue;
        ASSERT_EQ(variant.Length(), c.variant.size());
        for (uint32_t i = 0; i < variant.Length(); ++i)
            EXPECT_EQ(variant[i], MvString(c.variant[i])) << i;
    }
    struct Phone
    {
        const char* grammar;
        const char* heard;
        const char* reported;
        bool continues;
    } grammar[] = {{"OW", "OW", "OW", false}, {"OW=AH", "AH", "OW", false}, {"+UH", "UH", "", true}};
    for (const Phone& g : grammar)
    {
        SCOPED_TRACE(g.grammar);
        EXPECT_EQ(MvGrammarPhoneHeard(MvString(g.grammar)), MvString(g.heard));
        EXPECT_EQ(MvGrammarPhoneReported(MvString(g.grammar)), MvString(g.reported));
        EXPECT_EQ(MvGrammarPhoneContinues(MvString(g.grammar)), g.continues);
    }
}

TEST(SpeechEnergyGate, StretchesAreBridgedPaddedAndFreeOfClicks)
{
    // Bursts at 100-150 and 170-220 (a 20-frame gap: bridged), 400-450
    // (a 180-frame gap: apart) and a 3-frame click at 600.
    const auto samples = Bursts(800, {{100, 150}, {170, 220}, {400, 450}, {600, 603}});
    const MvSpeechEnergyGate gate(samples.data(), static_cast<uint32_t>(samples.size()));
    EXPECT_EQ(gate.FrameCount(), 800);
    EXPECT_FALSE(gate.IsVoiced(50));
    EXPECT_TRUE(gate.IsVoiced(120));
    EXPECT_EQ(gate.CountVoiced(100, 150), 50);
    EXPECT_EQ(gate.CountVoiced(0, 100), 0);
    const MvArray<MvSpeechStretch> stretches = gate.FindStretches();
    ASSERT_EQ(stretches.Length(), 2u);
    const int32_t pad = MvSpeechEnergyGate::kPaddingFrames;
    EXPECT_EQ(stretches[0].startFrame, 100 - pad);
    EXPECT_EQ(stretches[0].endFrame, 220 + pad);
    EXPECT_EQ(stretches[1].startFrame, 400 - pad);
    EXPECT_EQ(stretches[1].endFrame, 450 + pad);

    // Padding stops at the audio's ends; silence alone has no stretch.
    const auto edges = Bursts(300, {{0, 40}, {280, 300}});
    const MvArray<MvSpeechStretch> clipped =
        MvSpeechEnergyGate(edges.data(), static_cast<uint32_t>(edges.size())).FindStretches();
    ASSERT_EQ(clipped.Length(), 2u);
    EXPECT_EQ(clipped[0].startFrame, 0);
    EXPECT_EQ(clipped[1].endFrame, 300);
    const auto quiet = Bursts(300, {});
    EXPECT_TRUE(MvSpeechEnergyGate(quiet.data(), static_cast<uint32_t>(quiet.size())).FindStretches().IsEmpty());
    EXPECT_TRUE(MvSpeechEnergyGate(nullptr, 0).FindStretches().IsEmpty());
}

// Long stretches are cut at their quietest frame near the limit.
TEST(SpeechEnergyGate, LongStretchesAreSplitAtAQuietFrame)
{
    const auto samples = Bursts(1000, {{0, 540}, {550, 1000}});
    const MvSpeechEnergyGate gate(samples.data(), static_cast<uint32_t>(samples.size()));
    const MvArray<MvSpeechStretch> parts = gate.Split({0, 1000}, 600);
    ASSERT_EQ(parts.Length(), 2u);
    EXPECT_EQ(parts[0].startFrame, 0);
    EXPECT_GT(parts[0].endFrame, 540);
    EXPECT_LE(parts[0].endFrame, 550);
    EXPECT_EQ(parts[1].startFrame, parts[0].endFrame);
    EXPECT_EQ(parts[1].endFrame, 1000);
    const MvArray<MvSpeechStretch> whole = gate.Split({100, 400}, 600);
    ASSERT_EQ(whole.Length(), 1u);
    EXPECT_EQ(whole[0].startFrame, 100);
    EXPECT_EQ(whole[0].endFrame, 400);
}

// The speech detection switch: on, only the voiced stretches are decoded,
// so a long quiet stretch holds no phoneme; off, the whole audio is.
TEST_F(SpeechEngineTest, SpeechDetectionDecodesOnlyTheVoicedStretches)
{
    const auto speech = MvTesting::MvSynthesizeSpeech("she sells sea shells", 0.2, 3.0);
    const int32_t speechEnd = static_cast<int32_t>(speech.samples.size() / 160) - 300;
    for (bool detect : {true, false})
    {
        SCOPED_TRACE(detect);
        const PassSummary pass = RunPass(speech.samples, u"", detect);
        ASSERT_EQ(pass.code, 0);
        int spoken = 0, inQuiet = 0;
        for (const MvAnalysisFonixPhoneme& p : pass.phonemes)
            if (p.phonemeEnum != 0)
            {
                ++spoken;
                inQuiet += p.startFrame > speechEnd + 50;
            }
        EXPECT_GE(spoken, 8);
        if (detect)
        {
            EXPECT_EQ(inQuiet, 0);
        }
        EXPECT_EQ(pass.phonemes.back().endFrame, static_cast<int32_t>(speech.samples.size() / 160));
    }
}

// Confidences tell a right transcript from a wrong one.
TEST_F(SpeechEngineTest, WrongTranscriptScoresClearlyLower)
{
    const auto speech = MvTesting::MvSynthesizeSpeech("the quick brown fox jumps over the lazy dog");
    const PassSummary right = RunPass(speech.samples, u"the quick brown fox jumps over the lazy dog");
    const PassSummary wrong = RunPass(speech.samples, u"a slow green cat sits under her busy frog");
    ASSERT_EQ(right.code, 0);
    ASSERT_EQ(right.words, 9);
    EXPECT_GE(right.confidence, 50);
    EXPECT_LE(right.confidence, 100);
    // A transcript that cannot be aligned at all is a failure, not a score.
    if (wrong.code == 0 && wrong.words > 0)
    {
        EXPECT_LT(wrong.confidence, right.confidence - 25) << right.confidence << " " << wrong.confidence;
    }
    // Per phone too: the spread uses the scale rather than sitting at 99.
    int low = 0, high = 0;
    for (const MvAnalysisFonixPhoneme& p : right.phonemes)
        if (p.confidence >= 0)
        {
            low += p.confidence < 90;
            high += p.confidence >= 50;
        }
    EXPECT_GT(low, 0);
    EXPECT_GT(high, 0);
}

// Linux paths are UTF-8: a data file below a folder named "dé" starts.
TEST_F(SpeechEngineTest, DataPathIsUtf8)
{
    EXPECT_EQ(MvAnalysisFonixShutdown(), 0);
    const MvTesting::MvPrivateTempDir temporary;
    const std::string base = temporary.Path().substr(0, temporary.Path().size() - 1);
    const std::string folder = base + "/d\xC3\xA9";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::symlink(MV_ANALYSIS_DATA_FILE, (folder + "/data.dat").c_str()), 0);
    const std::u16string path = std::u16string(base.begin(), base.end()) + u"/d\u00E9/data.dat";
    EXPECT_EQ(MvAnalysisFonixStartup(path.c_str()), 0);
    if (MvAnalysisFonixIsStarted())
    {
        EXPECT_EQ(MvAnalysisFonixShutdown(), 0);
    }
    ASSERT_EQ(MvAnalysisFonixStartup(u"" MV_ANALYSIS_DATA_FILE), 0);
}

// Which side of a short silence between two words takes it; a gap with
// sound all through is no pause and goes whole to the word after it.
TEST(ClosurePauses, AShortSilenceJoinsTheClosurePhoneBesideIt)
{
    const MvAnalysisFonixSymbolPair a{{0x0251, 0}}, p{{'p', 0}}, m{{'m', 0}}, s{{'s', 0}}, k{{'k', 0}},
        l{{'l', 0}};
    struct Case
    {
        MvAnalysisFonixSymbolPair last, first;  // the first word's last phone, the second's first
        int32_t gap;                            // frames of silence between them
        int32_t lastEnd, firstStart;            // afterwards
        bool sound = false;                     // the gap is loud, not quiet
    };
    const Case cases[] = {
        {a, p, 6, 19, 20},    // before a stop: its closure
        {a, m, 5, 19, 20},    // before a nasal
        {a, p, 9, 19, 23},    // longer than a closure: the rest is a pause
        {p, a, 9, 25, 29},    // longer than a hold
        {p, a, 6, 25, 26},    // after a stop, before a vowel: its hold
        {m, p, 6, 19, 20},    // both, the lips close: the closure of the one after
        {k, k, 5, 24, 25},    // both, the lips stay open: the first is held
        {p, k, 5, 24, 25},
        {a, s, 6, 19, 26},    // no closure on either side: a pause
        {a, p, 10, 19, 30},   // heard: a pause
        {a, p, 0, 19, 20},    // no silence
        {a, l, 9, 19, 20, true},    // sound: the next word started there
        {a, l, 14, 19, 20, true},
        {p, s, 9, 19, 20, true},    // also after a closure phone
        {a, l, 9, 19, 29},          // quiet: a pause
        {a, l, 15, 19, 35, true},   // as long as a phone and more: a pause the words keep
    };
    for (const Case& c : cases)
    {
        MvArray<MvSpeechEngineWord> words(2);
        words.PushBack(MvSpeechEngineWord());
        words.PushBack(MvSpeechEngineWord());
        words[0].phones.PushBack({a, 10, 14, 50});
        words[0].phones.PushBack({c.last, 15, 19, 50});
        words[1].phones.PushBack({c.first, 20 + c.gap, 24 + c.gap, 50});
        const std::vector<int16_t> audio =
            c.sound ? Bursts(60, {{10, 25 + c.gap}}) : Bursts(60, {{10, 20}, {20 + c.gap, 25 + c.gap}});
        MvJoinClosurePauses(words, MvSpeechEnergyGate(audio.data(), static_cast<uint32_t>(audio.size())));
        EXPECT_EQ(words[0].phones.Back().endFrame, c.lastEnd) << c.gap;
        EXPECT_EQ(words[1].phones[0].startFrame, c.firstStart) << c.gap;
        EXPECT_EQ(words[0].phones[0].startFrame, 10);
    }
}

// The fit of an alignment is that of its weakest few seconds clear of the
// weakest: weak phones in one stretch alone do not decide, in two they do;
// speech laid under a pause counts nothing and decides wherever it is;
// quiet outside the words is not counted.
TEST(AlignmentConfidence, TheWeakestStretchClearOfTheWeakestIsTheFit)
{
    const MvAnalysisFonixSymbolPair a{{0x0251, 0}};
    struct Case
    {
        const char* what;
        int32_t frames;
        std::vector<std::pair<int32_t, int32_t>> sound;  // frame ranges that sound
        std::vector<std::array<int32_t, 3>> phones;        // start, end (inclusive), confidence
        int32_t low, high;                                 // the confidence lies in [low, high]
    };
    const Case cases[] = {
        {"phones over all the sound: the weaker part", 2000, {{100, 1900}}, {{100, 999, 90}, {1000, 1899, 80}},
         80, 80},
        {"quiet between the words is not counted", 1000, {{100, 300}, {700, 900}},
         {{100, 299, 90}, {700, 899, 90}}, 90, 90},
        {"sound under no phone counts nothing, even in one place", 3000, {{100, 2900}},
         {{100, 1399, 90}, {1500, 2899, 90}}, 55, 65},
        {"weak phones in one place", 3000, {{100, 2900}}, {{100, 1399, 90}, {1400, 1499, 10}, {1500, 2899, 90}},
         85, 90},
        {"weak phones in two places", 3000, {{100, 2900}},
         {{100, 899, 90}, {900, 999, 10}, {1000, 1999, 90}, {2000, 2099, 10}, {2100, 2899, 90}}, 60, 70},
        {"too short for two stretches: the mean", 500, {{10, 490}}, {{10, 249, 90}, {250, 489, 60}}, 74, 76},
        {"a clip shorter than the stretch", 150, {{10, 140}}, {{10, 69, 80}, {70, 139, 60}}, 69, 71},
        {"nothing counted", 500, {}, {}, 0, 0},
    };
    for (const Case& c : cases)
    {
        const std::vector<int16_t> audio = Bursts(c.frames, c.sound);
        MvArray<MvSpeechEngineWord> words;
        for (const auto& [start, end, confidence] : c.phones)
        {
            MvSpeechEngineWord word;
            word.phones.PushBack({a, start, end, confidence});
            words.PushBack(word);
        }
        const int32_t confidence =
            MvAlignmentConfidence(words, MvSpeechEnergyGate(audio.data(), static_cast<uint32_t>(audio.size())));
        EXPECT_GE(confidence, c.low) << c.what;
        EXPECT_LE(confidence, c.high) << c.what;
    }
}
