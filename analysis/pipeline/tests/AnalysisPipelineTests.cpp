/*
 * Runs speech analysis through its entry points and some of its single passes, then checks the
 * error codes, the logged messages and the phonemes and words left in an animation. Samples are
 * either synthesized speech, whose known word starts serve as the reference, or faint noise, used
 * where lengths, limits and messages matter and the words do not. They are wrapped as audio,
 * analysed into the fixture's animation, and the resulting list is checked for gaps and word
 * times. One test runs with no engine started; the others share one start-up per suite, so
 * parameters and registered languages outlive a test unless it puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/audio/MvAudioFile.h"
#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "analysis/pipeline/MvAnalysisRecognitionPasses.h"
#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/recognition/MvAnalysisFonix.h"
#include "analysis/recognition/testing/MvAnalysisTestRuntime.h"
#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;

namespace {

// The rate is just a label on the samples and nothing is resampled, which lets a test pass 16 kHz
// samples off as 44100 Hz. Depth and channel count are fixed at 16 bits and mono, so tests of
// other formats build their audio themselves.
MvAnalysisAudio Audio(const std::vector<int16_t>& samples, uint32_t rate = 16000)
{
    return MvAnalysisAudio(samples.data(), static_cast<uint32_t>(samples.size()), rate, 16, 1);
}

// Faint noise at 16 kHz, between -10 and 10. The seed is fixed, so a given length yields the same
// samples in every run and a failure can be repeated.
std::vector<int16_t> Quiet(double seconds)
{
    std::vector<int16_t> samples(static_cast<size_t>(seconds * 16000));
    uint32_t noise = 1;
    for (auto& s : samples)
    {
        // Unsigned arithmetic wraps by definition, so the overflow here is intended. The upper
        // half of the state is used because the low bits of such a generator repeat after short
        // periods.
        noise = noise * 1103515245u + 12345u;
        // The remainder is made signed before 10 is taken off, or values under 10 would wrap to
        // huge numbers. The first sample, for example: the state becomes 1103527590, its upper
        // half is 16838, the remainder by 21 is 17, and the sample is 7.
        s = static_cast<int16_t>(static_cast<int32_t>((noise >> 16) % 21) - 10);
    }
    return samples;
}

// The list covers [0, duration] without gaps.
void ExpectContiguous(const MvPhonWordList& list, float duration)
{
    // An empty list has to stop here, as the last check would otherwise ask for index -1. A fatal
    // assertion leaves just this helper, so the calling test still carries on afterwards.
    ASSERT_GT(list.GetNumPhonemes(), 0u);
    EXPECT_FLOAT_EQ(list.GetPhonemeStartTime(0), 0.0f);
    // Comparing each start with the end before it catches overlaps as well as gaps.
    for (int32_t i = 1; i < static_cast<int32_t>(list.GetNumPhonemes()); ++i)
        EXPECT_NEAR(list.GetPhonemeStartTime(i), list.GetPhonemeEndTime(i - 1), 1e-4) << i;
    EXPECT_NEAR(list.GetPhonemeEndTime(static_cast<int32_t>(list.GetNumPhonemes()) - 1), duration, 0.011);
}

// The engine is started once for the whole suite, while each test gets a fresh animation and fresh
// options. Whatever a test changes in the engine itself is therefore seen by the tests after it.
class AnalysisPipelineTest : public ::testing::Test
{
protected:
    // The empty u"" literal joins with the macro's literal and makes the whole path UTF-16, so the
    // macro has to expand to a plain string literal.
    static void SetUpTestSuite() { ASSERT_EQ(MvAnalysisStartup(MvWString(u"" MV_ANALYSIS_DATA_FILE)), MAE_NoError); }
    static void TearDownTestSuite() { EXPECT_EQ(MvAnalysisShutdown(), MAE_NoError); }
    // The utterance confidence is read from the editor-only data, so that data has to exist before
    // a test analyses into this animation.
    void SetUp() override { animation.CreateEditorOnlyData(); }
    void TearDown() override
    {
        // Some tests lower audiomax, to 9 and to 2. A limit is checked against the other one when
        // it is set, and 0.5 lies below both of those values, so restoring the minimum first is
        // accepted.
        MvAnalysisSetParameter("audiomin", 0.5f);
        MvAnalysisSetParameter("audiomax", 90.0f);
    }
    MvAnim animation;
    MvAnalysisOptions options;
};

}  // namespace

TEST(AnalysisEntryPoints, StartupAndParameters)
{
    MvTesting::MvAnalysisLogCapture log;
    // Nothing has been started yet, so there is nothing to shut down. The same call after the two
    // failed start-ups below must give the same error, which shows that a failed start-up leaves
    // nothing half running.
    EXPECT_EQ(MvAnalysisShutdown(), MAE_InternalError);
    EXPECT_EQ(MvAnalysisStartup(MvWString(u"/nonexistent/data.dat")), MAE_AnalysisDataNotFound);
    EXPECT_TRUE(log.Contains("Startup failed: The analysis data could not be found.", 1));
    EXPECT_FALSE(MvAnalysisDataArchiveIsLoaded());
    EXPECT_EQ(MvAnalysisStartupFromMemory(nullptr, 0), MAE_NullParameter);
    EXPECT_TRUE(log.Contains("Startup failed: An important parameter was NULL.", 1));
    EXPECT_EQ(MvAnalysisShutdown(), MAE_InternalError);

    float value = 0;
    // Parameters can be read without a running engine, and their names match whatever their case:
    // "audioMax" here and "audiomax" below reach the same value.
    EXPECT_EQ(MvAnalysisGetParameter("audioMax", &value), MAE_NoError);
    EXPECT_EQ(value, 90.0f);
    EXPECT_EQ(MvAnalysisGetParameter("minphonemeduration", &value), MAE_NoError);
    EXPECT_EQ(value, 0.01f);
    EXPECT_EQ(MvAnalysisGetParameter("speechDetection", &value), MAE_NoError);
    EXPECT_EQ(value, 1.0f);
    // This parameter can be read but not set, and setting it reports the same error as an unknown
    // name.
    EXPECT_EQ(MvAnalysisSetParameter("minphonemeduration", 1.0f), MAE_ParameterNotFound);
    EXPECT_EQ(MvAnalysisGetParameter("nothing", &value), MAE_ParameterNotFound);
    // The two limits may not cross. A minimum of 40 over a maximum of 30 is not stored, and the
    // minimum reads back as 0.
    MvAnalysisSetParameter("audiomax", 30.0f);
    MvAnalysisSetParameter("audiomin", 40.0f);
    MvAnalysisGetParameter("audiomin", &value);
    EXPECT_EQ(value, 0.0f);
    // The minimum has to be raised from 0 again first, or the 0.2 below would not lie under it. As
    // it does, the maximum goes to 90, and the test ends with limits of 0.5 and 90.
    MvAnalysisSetParameter("audiomin", 0.5f);
    MvAnalysisSetParameter("audiomax", 0.2f);
    MvAnalysisGetParameter("audiomax", &value);
    EXPECT_EQ(value, 90.0f);

    MvString version;
    MvAnalysisGetVersionString(version);
    EXPECT_NE(version.Find(MvString(" with backend running PocketSphinx version 5")), MvString::kNpos)
        << version.GetData();
    EXPECT_EQ(MvAnalysisGetBackend(), 0);
}

TEST_F(AnalysisPipelineTest, SecondStartupAndLanguages)
{
    MvTesting::MvAnalysisLogCapture log;
    // A second start-up is refused, and it must not take down the one that the rest of the suite
    // depends on.
    EXPECT_EQ(MvAnalysisStartup(MvWString(u"" MV_ANALYSIS_DATA_FILE)), MAE_AnalysisDataNotFound);
    EXPECT_TRUE(log.Contains("Startup failed: A generic startup error occurred.", 1));
    EXPECT_TRUE(MvAnalysisDataArchiveIsLoaded());  // the running start-up keeps its archive

    ASSERT_EQ(MvAnalysisRegisterDictionary("Klingon", ""), MAE_NoError);
    MvArray<MvAnalysisLanguageInfo> languages;
    MvAnalysisGetLanguageInfo(languages);
    // The exact count holds only while no other test leaves a custom language registered, which is
    // why this one is unregistered again below.
    ASSERT_EQ(languages.Length(), 2u);
    EXPECT_EQ(languages[0].name, "USEnglish");
    EXPECT_TRUE(languages[0].isDefault && languages[0].isNative && !languages[0].isCustom);
    EXPECT_EQ(languages[1].id, -1);
    EXPECT_EQ(languages[1].displayName, MvWString(u"unused"));
    EXPECT_EQ(languages[1].textFilterPattern, kMvDefaultTextFilterPattern);

    // The id starts at -1 and selecting by name fills it in. Case counts in these names, unlike in
    // parameter names.
    MvAnalysisLanguageContext american(-1, "American English");
    EXPECT_TRUE(MvAnalysisSelectLanguage(american));
    EXPECT_EQ(american.languageId, 0);
    MvAnalysisLanguageContext lower(-1, "american english");
    EXPECT_FALSE(MvAnalysisSelectLanguage(lower));
    MvAnalysisLanguageContext klingon(-1, "Klingon");
    EXPECT_TRUE(MvAnalysisSelectLanguage(klingon));
    // The custom language is listed with id -1 but selected with id 0, the same as American
    // English, so the id alone does not tell the two apart.
    EXPECT_EQ(klingon.languageId, 0);
    EXPECT_EQ(MvAnalysisUnregisterLanguage("Klingon"), MAE_NoError);
    EXPECT_EQ(MvAnalysisUnregisterLanguage("Klingon"), MAE_UnsupportedLanguage);

    options.language = "French";
    const auto quiet = Quiet(1.0);
    EXPECT_EQ(MvAnalysisAnalyzeAudio(Audio(quiet), MvWString(), options, animation), MAE_UnsupportedLanguage);
}

// A language that cannot run says which and why, at once and as an error.
TEST_F(AnalysisPipelineTest, ALanguageThatCannotRunNamesItselfAndTheReason)
{
    // The table separates languages that can run, languages that are known but have no acoustic
    // model, and names that are not known at all. A name in the wrong case falls in the last
    // group.
    const struct
    {
        const char* language;
        const char* problem;
    } cases[] = {
        {"USEnglish", ""},
        {"American English", ""},
        {"French", "no acoustic model is installed for French"},
        {"Japanese", "no acoustic model is installed for Japanese"},
        {"usenglish", "usenglish is neither an installed analysis language nor a custom language"},
        {"", "no analysis language was named"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MvAnalysisGetLanguageProblem(c.language), MvString(c.problem)) << c.language;

    MvTesting::MvAnalysisLogCapture log;
    options.language = "French";
    const auto quiet = Quiet(1.0);
    EXPECT_EQ(MvAnalysisAnalyzeAudio(Audio(quiet), MvWString(), options, animation), MAE_UnsupportedLanguage);
    EXPECT_TRUE(log.Contains("The analysis language French cannot run: no acoustic model is installed for French.", 1));
}

TEST_F(AnalysisPipelineTest, WrongAudioLeavesTheListAlone)
{
    MvTesting::MvAnalysisLogCapture log;
    // This phoneme is a marker: if the list were cleared before the audio is checked, the count
    // below would be 0 instead of 1.
    animation.GetPhonWordList().AppendPhoneme(PHONEME_B, 0.0f, 1.0f);
    const auto quiet = Quiet(1.0);
    EXPECT_EQ(MvAnalysisAnalyzeAudio(Audio(quiet, 44100), MvWString(), options, animation), MAE_UnsupportedSampleRate);
    EXPECT_TRUE(log.Contains("The sample rate must be 16000", 1));
    EXPECT_EQ(animation.GetPhonWordList().GetNumPhonemes(), 1u);
    // Both claimed formats stay inside the real buffer of 16000 two-byte samples: 16000 one-byte
    // samples fill half of it, and 8000 stereo frames fill it exactly.
    MvAnalysisAudio mono8(quiet.data(), 16000, 16000, 8, 1);
    EXPECT_EQ(MvAnalysisValidateAudio(mono8), MAE_UnsupportedBitsPerSample);
    MvAnalysisAudio stereo(quiet.data(), 8000, 16000, 16, 2);
    EXPECT_EQ(MvAnalysisValidateAudio(stereo), MAE_InvalidChannelCount);
    MvAnalysisAudio none(nullptr, 0, 16000, 16, 1);
    EXPECT_EQ(MvAnalysisValidateAudio(none), MAE_NullParameter);
}

TEST_F(AnalysisPipelineTest, TranscriptAlignsWordsEndToEnd)
{
    MvTesting::MvAnalysisLogCapture log;
    const auto speech = MvTesting::MvSynthesizeSpeech("we analyse speech into timed words and phonemes");
    ASSERT_EQ(MvAnalysisAnalyzeAudio(Audio(speech.samples), MvWString(u"We analyse speech into timed words and phonemes."),
                                     options, animation),
              MAE_NoError)
        << log.Dump();
    const MvPhonWordList& list = animation.GetPhonWordList();
    // This has to be fatal, because the loop below indexes the synthesizer's word starts by the
    // list's word count.
    ASSERT_EQ(list.GetNumWords(), speech.wordStarts.size()) << log.Dump();
    std::vector<double> errors;
    for (uint32_t i = 0; i < list.GetNumWords(); ++i)
        errors.push_back(std::fabs(list.GetWordStart(static_cast<int32_t>(i)) - speech.wordStarts[i]));
    std::sort(errors.begin(), errors.end());
    // The median is checked so that a few badly placed words do not fail the test. With eight
    // words this is the fifth smallest error, so up to three words may be off by more than 60 ms.
    EXPECT_LT(errors[errors.size() / 2], 0.060);
    EXPECT_TRUE(list.GetWordText(2) == MvWString(u"speech"));
    ExpectContiguous(list, speech.samples.size() / 16000.0f);
    EXPECT_TRUE(log.Contains("Used text: We analyse speech into timed words and phonemes", 4)) << log.Dump();
    EXPECT_GE(animation.GetEditorOnlyData()->GetUtteranceConfidence(), 0);
}

TEST_F(AnalysisPipelineTest, ChunkTagsAreHonouredAndAnEndPastTheAudioRetries)
{
    MvTesting::MvAnalysisLogCapture log;
    const auto speech = MvTesting::MvSynthesizeSpeech("good morning everybody", 0.3, 1.0);
    const float duration = speech.samples.size() / 16000.0f;
    // Words 1 and 2 are "morning" and "everybody"; the tag goes 0.05 s after the midpoint between
    // their starts.
    const double split = (speech.wordStarts[1] + speech.wordStarts[2]) / 2 + 0.05;
    // Four characters keep two decimals of a time below 10 s, cut and not rounded: 1.237 becomes
    // "1.23".
    const std::string tagged = "good morning <" + std::to_string(split).substr(0, 4) + "> everybody";
    const MvWString text(MvWString(tagged.c_str()));
    ASSERT_EQ(MvAnalysisAnalyzeAudio(Audio(speech.samples), text, options, animation), MAE_NoError);
    const MvPhonWordList& list = animation.GetPhonWordList();
    ASSERT_EQ(list.GetNumWords(), 3u) << log.Dump();
    EXPECT_NEAR(list.GetWordStart(2), speech.wordStarts[2], 0.1);
    // The last word belongs to the chunk that begins at the tag, so it cannot start earlier. The
    // comparison uses the cut text again, since the uncut split can be up to 0.01 s later than the
    // tag.
    EXPECT_GE(list.GetWordStart(2), std::stof(std::to_string(split).substr(0, 4)) - 0.001f);
    ExpectContiguous(list, duration);
    EXPECT_FALSE(log.Contains("There was an audio chunk tag error. Ignoring audio chunk tags and retrying.", 2));

    // A chunk that ends past the audio is refused before anything is read.
    log.lines.clear();
    const MvWString late(u"good morning <9.5> everybody <10.5>");
    ASSERT_EQ(MvAnalysisAnalyzeAudio(Audio(speech.samples), late, options, animation), MAE_NoError);
    EXPECT_TRUE(log.Contains("A chunk marker was placed that is past the end of the audio.", 1)) << log.Dump();
    EXPECT_TRUE(log.Contains("There was an audio chunk tag error. Ignoring audio chunk tags and retrying.", 2));
    // The retry drops the tags but keeps the words. The list still refers to the same animation,
    // so three words and not six show that the second result replaced the first.
    EXPECT_EQ(list.GetNumWords(), 3u);
    ExpectContiguous(list, duration);
}

TEST_F(AnalysisPipelineTest, LongAudioIsChunkedWithItsMessages)
{
    MvTesting::MvAnalysisLogCapture log;
    // With the limit lowered to 9 s, a clip of 18.2 s is already too long for one pass.
    MvAnalysisSetParameter("audiomax", 9.0f);
    const auto quiet = Quiet(18.2);
    ASSERT_EQ(MvAnalysisAnalyzeAudio(Audio(quiet), MvWString(), options, animation), MAE_NoError);
    EXPECT_TRUE(log.Contains("Audio too long to analyze in one pass. The audio will be broken into chunks. Discarding text.", 2));
    // Chunks are 4 s long and the last takes what remains: 0, 4, 8, 12 and 16 are the starts, and
    // the fifth chunk lasts 2.2 s.
    EXPECT_TRUE(log.Contains("Analyzing chunk 1 of 5: [0.000000, 4.000000]", 4)) << log.Dump();
    // The odd last digit comes from single precision: the float nearest to 18.2 prints as
    // 18.200001.
    EXPECT_TRUE(log.Contains("Analyzing chunk 5 of 5: [16.000000, 18.200001]", 4)) << log.Dump();
    ExpectContiguous(animation.GetPhonWordList(), 18.2f);
}

TEST_F(AnalysisPipelineTest, PassesPlaceholderDiphthongsAndFailedChunks)
{
    MvTesting::MvAnalysisLogCapture log;
    const auto shortAudio = Quiet(0.3);
    MvAnalysisLanguageContext context(-1, "USEnglish");
    ASSERT_TRUE(MvAnalysisSelectLanguage(context));
    // At 0.3 s the clip is shorter than the 0.5 s minimum. The pass still succeeds, with one
    // phoneme over the whole clip and the entire text as a single word, so "hi there" counts as
    // one word.
    ASSERT_EQ(MvAnalysisRecognizeOnePass(Audio(shortAudio), MvWString(u"hi there"), context, animation), MAE_NoError);
    const MvPhonWordList& list = animation.GetPhonWordList();
    ASSERT_EQ(list.GetNumPhonemes(), 1u);
    EXPECT_EQ(list.GetPhoneme(0), 37);
    EXPECT_FLOAT_EQ(list.GetPhonemeEndTime(0), 0.3f);
    ASSERT_EQ(list.GetNumWords(), 1u);
    EXPECT_TRUE(list.GetWordText(0) == MvWString(u"hi there"));
    EXPECT_FALSE(log.Contains("Used text: hi there", 4));

    MvAnim diphthongs;
    // The first diphthong lasts 0.2 s and is cut at its middle, 1.1, into phonemes 56 and 34. The
    // second lasts 0.05 s and stays whole, which makes three phonemes in all.
    diphthongs.GetPhonWordList().AppendPhoneme(static_cast<MvPhoneme>(62), 1.0f, 1.2f, 5);
    diphthongs.GetPhonWordList().AppendPhoneme(static_cast<MvPhoneme>(62), 1.2f, 1.25f, 5);
    MvAnalysisSplitDiphthongs(diphthongs);
    const MvPhonWordList& split = diphthongs.GetPhonWordList();
    ASSERT_EQ(split.GetNumPhonemes(), 3u);
    EXPECT_EQ(split.GetPhoneme(0), 56);
    EXPECT_NEAR(split.GetPhonemeEndTime(0), 1.1f, 1e-6);
    EXPECT_EQ(split.GetPhoneme(1), 34);
    EXPECT_EQ(split.GetPhoneme(2), 62);

    // A chunk the engine refuses becomes one silence over it.
    MvAnim chunked;
    const auto quiet = Quiet(2.0);
    // This chunk is as short as the clip above, but here the result is silence, phoneme 0. Its
    // times count from the start of the audio and not of the chunk.
    ASSERT_EQ(MvAnalysisRecognizeChunk(Audio(quiet), context, 1.0, 1.3, chunked), MAE_NoError);
    ASSERT_EQ(chunked.GetPhonWordList().GetNumPhonemes(), 1u);
    EXPECT_EQ(chunked.GetPhonWordList().GetPhoneme(0), 0);
    EXPECT_FLOAT_EQ(chunked.GetPhonWordList().GetPhonemeStartTime(0), 1.0f);
    EXPECT_FLOAT_EQ(chunked.GetPhonWordList().GetPhonemeEndTime(0), 1.3f);
    MvAnalysisSetParameter("audiomax", 2.0f);
    // Too long is treated differently from too short: 2.5 s exceeds the 2 s limit, and the audio
    // as well, and gives an error instead of a silence.
    EXPECT_EQ(MvAnalysisRecognizeChunk(Audio(quiet), context, 0.0, 2.5, chunked), MAE_InternalError);
}

TEST_F(AnalysisPipelineTest, AnAudioFileIsAnalysedAsItsSamples)
{
    const auto speech = MvTesting::MvSynthesizeSpeech("the big dog barked at the gate");
    const MvTesting::MvPrivateTempDir folder;
    const std::string path = folder.File("analysis-file.wav");
    {
        // The inner scope ends the writer's life before the file is decoded, so the samples
        // compared below come from the disk.
        MvAudioFile file;
        file.SetBitsPerSample(16);
        file.SetSampleRate(16000);
        file.SetNumChannels(1);
        file.SetNumFrames(static_cast<int>(speech.samples.size()));
        uint8_t* data = new uint8_t[speech.samples.size() * 2];
        std::memcpy(data, speech.samples.data(), speech.samples.size() * 2);
        file.SetData(data);
        ASSERT_TRUE(file.Save(MvString(path.c_str())));
    }
    MvInt16SampleBuffer decoded;
    ASSERT_TRUE(MvAnalysisDecodeAudioFile(MvString(path.c_str()), decoded));
    ASSERT_EQ(decoded.GetNumSamples(), speech.samples.size());
    EXPECT_TRUE(std::equal(speech.samples.begin(), speech.samples.end(), decoded.GetSamples()));

    // These options are off for both runs, as the comparison below covers just the words and their
    // start times.
    options.doCoarticulation = false;
    options.doTextTags = false;
    options.doSpeechGestures = false;
    const MvWString text(u"the big dog barked at the gate");
    MvAnim fromSamples;
    const MvAnalysisError expected = MvAnalysisAnalyze(Audio(speech.samples), text, options, fromSamples);
    // Without this check, two runs failing with the same error would count as agreement.
    ASSERT_EQ(expected, MAE_NoError);
    MvAnim fromFile;
    EXPECT_EQ(MvAnalysisAnalyzeAudioFile(MvString(path.c_str()), text, options, fromFile), expected);
    // The engine adapts between passes, so times may move by a frame or two.
    const MvPhonWordList& a = fromFile.GetPhonWordList();
    const MvPhonWordList& b = fromSamples.GetPhonWordList();
    ASSERT_EQ(a.GetNumWords(), b.GetNumWords());
    // Two empty lists would also have equal counts, and the loop would then compare nothing.
    ASSERT_GT(a.GetNumWords(), 0u);
    for (int32_t i = 0; i < static_cast<int32_t>(a.GetNumWords()); ++i)
    {
        EXPECT_TRUE(a.GetWordText(i) == b.GetWordText(i)) << i;
        EXPECT_NEAR(a.GetWordStart(i), b.GetWordStart(i), 0.05) << i;
    }
}

TEST_F(AnalysisPipelineTest, AnUnreadableAudioFileIsNamedAndAnalysesNothing)
{
    MvTesting::MvAnalysisLogCapture log;
    MvInt16SampleBuffer decoded;
    EXPECT_FALSE(MvAnalysisDecodeAudioFile(MvString("/nonexistent/speech.wav"), decoded));
    // A failed decode must leave the buffer empty, not partly filled.
    EXPECT_EQ(decoded.GetNumSamples(), 0u);
    EXPECT_EQ(MvAnalysisAnalyzeAudioFile(MvString("/nonexistent/speech.wav"), MvWString(), options, animation),
              MAE_NullParameter);
    // The error code is the one that null audio gives too, so the message is what tells the user
    // which file was at fault.
    EXPECT_TRUE(log.Contains("The audio file could not be read: /nonexistent/speech.wav", 1));
    EXPECT_EQ(animation.GetPhonWordList().GetNumPhonemes(), 0u);
}
