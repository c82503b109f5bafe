/*
 * Runs the recognition wrapper on synthesised speech and checks its error codes, phonemes, words
 * and confidence. The wrapper is state shared by the whole process: tests of the unstarted state
 * run outside the fixture, which starts it once for its own suite. Analyze frees the former
 * results and runs one pass, and ReadPass then copies everything out through the getters. Reading
 * the confidence frees the results, so it has to come last. Word starts are compared with the
 * times the synthesiser recorded, within a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/recognition/MvAnalysisDataArchive.h"
#include "analysis/recognition/MvAnalysisFonix.h"
#include "analysis/recognition/testing/MvAnalysisTestRuntime.h"
#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "runtime/core/MvFile.h"
#include "runtime/core/MvMemory.h"

using namespace KelbruEnt::Mien;

namespace {

std::u16string ErrorString(int32_t code, int32_t length = 1024)
{
    // Filled with '#' so that the end of the text must come from the call itself. The vector has
    // at least one element even for a length of zero.
    std::vector<char16_t> buffer(static_cast<size_t>(std::max(length, 1)), u'#');
    MvAnalysisFonixGetErrorString(code, length, buffer.data());
    return std::u16string(buffer.data());
}

// A copy of one pass that stays valid after the wrapper has freed its results. words and
// wordStarts share their index.
struct PassResult
{
    std::vector<MvAnalysisFonixPhoneme> phonemes;
    std::vector<std::u16string> words;
    std::vector<double> wordStarts;
    // Starts below the valid range, so a check for at least 0 also shows that a value was written.
    int32_t confidence = -1;
};

// Works once per pass and needs a successful analysis before it. Phonemes and words are read
// before the confidence, because that last call frees them. The checks are EXPECTs, as a function
// that returns a value can't use ASSERT.
PassResult ReadPass()
{
    PassResult result;
    int32_t count = 0;
    EXPECT_EQ(MvAnalysisFonixGetNumPhonemes(count), 0);
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t phoneme = 0, confidence = 0;
        double start = 0, end = 0;
        EXPECT_EQ(MvAnalysisFonixGetPhonemeInfo(i, phoneme, start, end, confidence), 0);
        // Times come back in seconds and are turned into frame numbers again. Rounding matters: a
        // quotient of 28.9999 has to become frame 29, and a plain cast would give 28 and make
        // neighbouring phonemes seem to overlap or part.
        result.phonemes.push_back({phoneme, static_cast<int32_t>(std::lround(start / kMvAnalysisFonixFrameSeconds)),
                                   static_cast<int32_t>(std::lround(end / kMvAnalysisFonixFrameSeconds)), confidence});
    }
    int32_t words = 0;
    EXPECT_EQ(MvAnalysisFonixGetNumWords(words), 0);
    for (int32_t i = 0; i < words; ++i)
    {
        // The size is passed to the call as 128 below, so the two must change together.
        char16_t text[128];
        double start = 0, end = 0;
        EXPECT_EQ(MvAnalysisFonixGetWordInfo(i, 128, text, start, end), 0);
        result.words.push_back(text);
        result.wordStarts.push_back(start);
    }
    EXPECT_EQ(MvAnalysisFonixGetUtteranceConfidence(result.confidence), 0);
    return result;
}

// The wrapper started once for the whole suite: start-up loads the models.
class RecognitionWrapperTest : public ::testing::Test
{
protected:
    // The u prefix applies to the joined literal, which turns the narrow path of the macro into
    // the char16_t string that start-up takes.
    static void SetUpTestSuite() { ASSERT_EQ(MvAnalysisFonixStartup(u"" MV_ANALYSIS_DATA_FILE), 0); }
    static void TearDownTestSuite() { EXPECT_EQ(MvAnalysisFonixShutdown(), 0); }
    void TearDown() override
    {
        // The limits outlast a test, and the long speech test raises the maximum to 120 s. Both
        // are put back here so that the tests don't depend on their order.
        MvAnalysisFonixSetAudioMin(0.5f);
        MvAnalysisFonixSetAudioMax(90.0f);
    }

    // Runs one pass with a transcript, or without one if text is empty. The return code of the
    // freeing call is ignored, since there may be nothing to free.
    int32_t Analyze(const MvTesting::MvSynthesizedSpeech& speech, const std::u16string& text, uint32_t rate = 16000,
                    uint32_t bits = 16)
    {
        MvAnalysisFonixFreeResults();
        return MvAnalysisFonixAnalyze(bits, rate, 1, static_cast<uint32_t>(speech.samples.size()),
                                      speech.samples.data(), static_cast<int32_t>(text.size()),
                                      text.empty() ? nullptr : text.data(), 0, true);
    }

    // Aligns the synthesised text with itself; the listed words must start
    // within 50 ms of where the synthesiser began them.
    void ExpectWordsStartWhereSpoken(const char* sentence, const std::vector<size_t>& words)
    {
        // The ASSERTs below leave just this helper, so a loop that calls it goes on with its next
        // sentence.
        const auto speech = MvTesting::MvSynthesizeSpeech(sentence);
        const MvWString text(sentence);
        ASSERT_EQ(Analyze(speech, std::u16string(text.GetData())), 0);
        const PassResult result = ReadPass();
        // The listed positions index both lists, so the counts must agree before any start is
        // compared; one word more or less would shift all later pairs.
        ASSERT_EQ(result.words.size(), speech.wordStarts.size()) << sentence;
        for (size_t w : words)
            EXPECT_NEAR(result.wordStarts[w], speech.wordStarts[w], 0.050) << sentence << ": " << speech.words[w];
    }
};

}  // namespace

TEST(RecognitionWrapperCodes, ErrorStrings)
{
    EXPECT_EQ(ErrorString(0), u"MV_ANALYSIS_CORE_NOERROR: Success (not an error)");
    // A text that doesn't fit is cut: a length of 20 leaves 19 characters and the terminator.
    EXPECT_EQ(ErrorString(12, 20), u"MV_ANALYSIS_CORE_NO");
    EXPECT_EQ(ErrorString(99), u"unknown MvAnalysisFonix error code: 99");
    // The x shows whether the call wrote anything: a length of 0 must give 8 and leave the buffer
    // as it was.
    char16_t buffer[4] = {u'x', 0, 0, 0};
    EXPECT_EQ(MvAnalysisFonixGetErrorString(99, 16, nullptr), 7);
    EXPECT_EQ(MvAnalysisFonixGetErrorString(0, 0, buffer), 8);
    EXPECT_EQ(buffer[0], u'x');
    EXPECT_EQ(MvAnalysisFonixGetErrorString(99, 4, buffer), 8);
    EXPECT_EQ(MvAnalysisFonixGetErrorString(2, 4, buffer), 8);
    // Searching backwards from position 0 can match at the very start alone, so this is a test for
    // the prefix; the rest of the message is left open.
    EXPECT_EQ(ErrorString(14).rfind(u"MV_ANALYSIS_CORE_INTERNAL_ERROR: A serious internal error occurred.", 0), 0u);
}

TEST(RecognitionWrapperCodes, PhonemeMapAndEnginePhones)
{
    // A phone has two symbols: a base and a combining mark or the second half of a diphthong, with
    // 0 for none. Plain r and the turned r (0x0279) are different phonemes, 26 and 10.
    EXPECT_EQ(MvAnalysisFonixMapPhoneme({{u'e', 0x0303}}), 36);
    EXPECT_EQ(MvAnalysisFonixMapPhoneme({{0, 0}}), 0);
    EXPECT_EQ(MvAnalysisFonixMapPhoneme({{u'r', 0}}), 26);
    EXPECT_EQ(MvAnalysisFonixMapPhoneme({{0x0279, 0}}), 10);
    EXPECT_EQ(MvAnalysisFonixMapPhoneme({{u'a', 0x028A}}), 61);
    // An unknown pair gives 0, the same value as the empty pair above, so the test also looks for
    // the log line. It prints the symbols in decimal: 'a' is 97 and 0x0303 is 771.
    MvTesting::MvAnalysisLogCapture log;
    EXPECT_EQ(MvAnalysisFonixMapPhoneme({{u'a', 0x0303}}), 0);
    EXPECT_TRUE(log.Contains("Unknown phoneme: iSymbol[0] = 97  iSymbol[1] = 771", 16)) << log.Dump();
}

// Needs a wrapper that isn't running. The state is checked before the arguments: the null samples
// passed to the analysis give 5 here, while a started wrapper answers null samples with 14.
TEST(RecognitionWrapperCodes, NotStartedAndLimits)
{
    int32_t count = 0;
    EXPECT_EQ(MvAnalysisFonixShutdown(), 6);
    EXPECT_EQ(MvAnalysisFonixFreeResults(), 5);
    EXPECT_EQ(MvAnalysisFonixGetNumPhonemes(count), 5);
    EXPECT_EQ(MvAnalysisFonixAnalyze(16, 16000, 1, 0, nullptr, 0, nullptr, 0, true), 5);
    EXPECT_EQ(MvAnalysisFonixStartup(nullptr), 7);
    EXPECT_EQ(MvAnalysisFonixStartupFromMemory(nullptr, 10), 7);
    EXPECT_EQ(MvAnalysisFonixStartup(u"/nonexistent/data.dat"), 3);
    EXPECT_FALSE(MvAnalysisDataArchiveIsLoaded());

    float min = 0, max = 0;
    // Values out of range are not kept: after 100 the minimum reads 0, and after -1 the maximum
    // reads 90.
    MvAnalysisFonixSetAudioMin(100.0f);
    MvAnalysisFonixGetAudioMin(min);
    EXPECT_EQ(min, 0.0f);
    MvAnalysisFonixSetAudioMax(-1.0f);
    MvAnalysisFonixGetAudioMax(max);
    EXPECT_EQ(max, 90.0f);
    // A maximum below the minimum isn't kept either: with the minimum at 0.5, setting 0.2 leaves
    // 90. This also ends the test with 0.5 and 90, the values the fixture restores.
    MvAnalysisFonixSetAudioMin(0.5f);
    MvAnalysisFonixSetAudioMax(0.2f);
    MvAnalysisFonixGetAudioMax(max);
    EXPECT_EQ(max, 90.0f);
    MvAnalysisFonixGetMinPhonemeDuration(min);
    EXPECT_EQ(min, 0.01f);
}

// An archive whose only language has no model: start-up fails and unloads it.
TEST(RecognitionWrapperCodes, FailedStartupLeavesNothingLoaded)
{
    MvTesting::MvAnalysisLogCapture log;
    EXPECT_EQ(MvAnalysisFonixStartup(u"" MV_ANALYSIS_DATA_FILE "-missing"), 3);
    EXPECT_FALSE(MvAnalysisDataArchiveIsLoaded());
}

TEST_F(RecognitionWrapperTest, StartupFromMemoryKeepsTheCallersBlock)
{
    // The suite has already started the wrapper, so a second start is answered with 1, and one
    // shutdown is still enough to stop it.
    EXPECT_EQ(MvAnalysisFonixStartup(u"" MV_ANALYSIS_DATA_FILE), 1);
    EXPECT_EQ(MvAnalysisFonixShutdown(), 0);
    uint32_t length = 0;
    // The wrapper uses the caller's block without taking it over, so the block is kept until after
    // the shutdown and then freed here with the length it was read with.
    void* block = MvFile::ReadWholeFile(MV_ANALYSIS_DATA_FILE, length);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(MvAnalysisFonixStartupFromMemory(block, length), 0);
    EXPECT_EQ(MvAnalysisFonixShutdown(), 0);
    MvFree(block, length);  // still ours
    // The remaining tests of the suite share the running wrapper, so it is started again from the
    // file.
    ASSERT_EQ(MvAnalysisFonixStartup(u"" MV_ANALYSIS_DATA_FILE), 0);
    EXPECT_STREQ(MvAnalysisFonixGetBackendName(), "PocketSphinx 5prealpha");
}

TEST_F(RecognitionWrapperTest, StartupLeavesTheSpeechModelToTheFirstPass)
{
    // Restarting gives a new archive with its read count at 0, whatever passes earlier tests have
    // run.
    EXPECT_EQ(MvAnalysisFonixShutdown(), 0);
    ASSERT_EQ(MvAnalysisFonixStartup(u"" MV_ANALYSIS_DATA_FILE), 0);
    ASSERT_NE(MvAnalysisDataArchiveGet(), nullptr);
    EXPECT_EQ(MvAnalysisDataArchiveGet()->GetNumRecordReads(), 0u);
    const auto speech = MvTesting::MvSynthesizeSpeech("hello there");
    ASSERT_EQ(Analyze(speech, u"Hello there."), 0);
    // The same counter has to rise during the first pass, which shows that the model is read then
    // and not at start-up.
    EXPECT_GT(MvAnalysisDataArchiveGet()->GetNumRecordReads(), 0u);
    EXPECT_FALSE(ReadPass().words.empty());
}

// Passes one bad argument at a time and checks which code comes back. One second of zeros serves
// as audio, since these calls are refused before any recognition.
TEST_F(RecognitionWrapperTest, ChecksInOrder)
{
    MvTesting::MvAnalysisLogCapture log;
    std::vector<int16_t> quiet(16000, 0);
    auto run = [&](uint32_t bits, uint32_t rate, uint32_t count, const int16_t* samples, int32_t language) {
        MvAnalysisFonixFreeResults();
        return MvAnalysisFonixAnalyze(bits, rate, 1, count, samples, 0, nullptr, language, true);
    };
    EXPECT_EQ(run(16, 44100, 44100, quiet.data(), 0), 13);
    EXPECT_TRUE(log.Contains("Invalid sample rate passed to MvAnalysisFonixGetLanguageInfo (must be 16000)!", 8));
    EXPECT_EQ(run(8, 16000, 16000, quiet.data(), 0), 10);
    EXPECT_EQ(run(16, 16000, 16000, quiet.data(), 2), 13);  // no French model is installed
    EXPECT_TRUE(log.Contains("No speech model is installed for the language French.", 8)) << log.Dump();
    // The lengths sit 16 samples, or 1 ms, beyond the limits: 1440016 samples are just over 90 s
    // and give 11, while 7984 are just under the 8000 of half a second and give 12.
    std::vector<int16_t> long_(90 * 16000 + 16, 0);
    EXPECT_EQ(run(16, 16000, 90 * 16000 + 16, long_.data(), 0), 11);
    EXPECT_EQ(run(16, 16000, 7984, quiet.data(), 0), 12);
    EXPECT_EQ(run(16, 16000, 16000, nullptr, 0), 14);
    int32_t count = 0;
    // A refused analysis leaves no results, and the getters answer that with 14, as they do after
    // the results have been freed.
    EXPECT_EQ(MvAnalysisFonixGetNumPhonemes(count), 14);
}

TEST_F(RecognitionWrapperTest, AlignsTranscriptWordsToSynthesizedSpeech)
{
    const auto speech = MvTesting::MvSynthesizeSpeech("the quick brown fox jumps over the lazy dog");
    ASSERT_EQ(Analyze(speech, u"The quick brown fox, jumps over the lazy dog."), 0);
    const PassResult result = ReadPass();
    ASSERT_EQ(result.words.size(), speech.wordStarts.size());
    // Words come back as written in the transcript, with their capitals but without the comma
    // after "fox".
    EXPECT_EQ(result.words[0], u"The");
    EXPECT_EQ(result.words[3], u"fox");
    std::vector<double> errors;
    for (size_t i = 0; i < result.words.size(); ++i)
        errors.push_back(std::fabs(result.wordStarts[i] - speech.wordStarts[i]));
    std::sort(errors.begin(), errors.end());
    // The median of the nine errors, the fifth after sorting, is what counts, so one badly placed
    // word doesn't fail the test.
    EXPECT_LT(errors[errors.size() / 2], 0.060);
    // The list covers the audio without gaps and ends at its last frame.
    ASSERT_FALSE(result.phonemes.empty());
    EXPECT_EQ(result.phonemes.front().startFrame, 0);
    for (size_t i = 1; i < result.phonemes.size(); ++i)
        EXPECT_EQ(result.phonemes[i].startFrame, result.phonemes[i - 1].endFrame);
    // A frame is 160 samples, 10 ms at 16000 Hz. The division drops a started frame at the end:
    // 1700 samples would make 10 frames.
    EXPECT_EQ(result.phonemes.back().endFrame, static_cast<int32_t>(speech.samples.size() / 160));
    EXPECT_GE(result.confidence, 0);
    // Reading the confidence freed the results.
    int32_t count = 0;
    EXPECT_EQ(MvAnalysisFonixGetNumPhonemes(count), 14);
}

// British speech, whose vowel of "go" the search may hear as two phones:
// the phonemes are still the dictionary's, one OW per OW, and the words
// start where they are spoken.
TEST_F(RecognitionWrapperTest, BritishVowelsAreReportedAsTheDictionarysPhonemes)
{
    const auto speech =
        MvTesting::MvSynthesizeSpeech("go over the old road slowly", 0.3, 0.3, "en-gb-x-rp");
    ASSERT_EQ(Analyze(speech, u"go over the old road slowly"), 0);
    const PassResult result = ReadPass();
    ASSERT_EQ(result.words.size(), speech.wordStarts.size());
    for (size_t i = 0; i < result.words.size(); ++i)
        EXPECT_NEAR(result.wordStarts[i], speech.wordStarts[i], 0.08) << i;
    // The numbers are looked up from the symbols. An unknown symbol would map to 0, the number of
    // silence, and the loop would then count pauses; the ASSERT below rules that out.
    const int32_t ow = MvAnalysisFonixMapPhoneme({{0x0259, 0x028A}});
    const int32_t uh = MvAnalysisFonixMapPhoneme({{0x028A, 0}});
    ASSERT_NE(ow, 0);
    int owCount = 0;
    for (const MvAnalysisFonixPhoneme& phoneme : result.phonemes)
    {
        owCount += phoneme.phonemeEnum == ow;
        EXPECT_NE(phoneme.phonemeEnum, uh);
    }
    // One each in go, over, old, road and slowly. A vowel reported as two phones would raise the
    // count or show up as the phoneme that the loop forbids.
    EXPECT_EQ(owCount, 5);
}

TEST_F(RecognitionWrapperTest, UnknownWordsArePronouncedByRule)
{
    // The capture has to exist before the analysis, as the message is written while the words are
    // looked up.
    MvTesting::MvAnalysisLogCapture log;
    const auto speech = MvTesting::MvSynthesizeSpeech("hello zorblatt");
    ASSERT_EQ(Analyze(speech, u"hello zorblatt"), 0);
    EXPECT_TRUE(log.Contains(
        "The word \"zorblatt\" is not in the dictionary; its pronunciation was made by rule.", 16))
        << log.Dump();
    const PassResult result = ReadPass();
    ASSERT_EQ(result.words.size(), 2u);
    // The word is reported under its spelling in the transcript although its phonemes were made by
    // rule.
    EXPECT_EQ(result.words[1], u"zorblatt");
}

TEST_F(RecognitionWrapperTest, PhoneticFormGivesPlausiblePhonemes)
{
    const auto speech = MvTesting::MvSynthesizeSpeech("she sells sea shells");
    // Without a transcript the phones are recognised freely, so the checks below are loose bounds
    // and not an exact list.
    ASSERT_EQ(Analyze(speech, u""), 0);
    const PassResult result = ReadPass();
    EXPECT_TRUE(result.words.empty());
    int sibilants = 0, speechPhonemes = 0;
    for (const auto& p : result.phonemes)
    {
        speechPhonemes += p.phonemeEnum != 0;
        sibilants += (p.phonemeEnum >= 14 && p.phonemeEnum <= 24) || (p.phonemeEnum >= 31 && p.phonemeEnum <= 33);  // fricatives, affricates
    }
    EXPECT_GE(speechPhonemes, 8);
    // The sentence has six such sounds, and three are enough to pass. The message lists all
    // phonemes and is built just when the check fails.
    EXPECT_GE(sibilants, 3) << [&] { std::string s; for (const auto& p : result.phonemes) s += std::to_string(p.phonemeEnum) + " "; return s; }();
}

TEST_F(RecognitionWrapperTest, PronunciationFormAlignsLabels)
{
    const auto speech = MvTesting::MvSynthesizeSpeech("hello world");
    // In this form the caller gives the phones of each word. The label is free text that comes
    // back as the word, so w0 and w1 stand in for hello and world.
    MvArray<MvPronunciationInterchangeEntry> entries;
    const char16_t* labels[] = {u"w0", u"w1"};
    const std::vector<std::vector<const char16_t*>> ipa = {{u"h", u"\u0259", u"l", u"o\u028A"},
                                                           {u"w", u"\u025D", u"l", u"d"}};
    for (int i = 0; i < 2; ++i)
    {
        MvPronunciationInterchangeEntry entry;
        entry.label = labels[i];
        MvArray<MvWString> symbols;
        for (const char16_t* s : ipa[static_cast<size_t>(i)])
            symbols.PushBack(MvWString(s));
        // An entry holds a list of pronunciations, each a list of symbols; here there is one per
        // word.
        entry.pronunciations.PushBack(symbols);
        entries.PushBack(entry);
    }
    // This call doesn't go through the Analyze helper, so the former results are freed here.
    MvAnalysisFonixFreeResults();
    ASSERT_EQ(MvAnalysisFonixAnalyzePronunciations(16, 16000, 1, static_cast<uint32_t>(speech.samples.size()),
                                                   speech.samples.data(), entries, 0, true),
              0);
    const PassResult result = ReadPass();
    ASSERT_EQ(result.words.size(), 2u);
    EXPECT_EQ(result.words[1], u"w1");
    EXPECT_NEAR(result.wordStarts[1], speech.wordStarts[1], 0.08);
}

// The search lays pauses over the closures of stops after vowels and starts
// those words at their release: the closure is given back to the word.
TEST_F(RecognitionWrapperTest, StopsAfterVowelsStartAtTheirClosure)
{
    struct Case
    {
        const char* text;
        // Positions count from 0: in the first sentence 1 is "go" after "you", and 3, "the", is
        // left out as it doesn't begin with a stop.
        std::vector<size_t> stopWords;  // stop-initial words after a vowel
    };
    const Case cases[] = {
        {"you go by the tree to buy a pie", {1, 2, 4, 5, 6, 8}},
        {"she gave me a cup of tea today", {4, 7}},
    };
    for (const Case& c : cases)
        ExpectWordsStartWhereSpoken(c.text, c.stopWords);
}

// The search lays pauses over soft onsets after vowels too (an l, a w):
// a gap that sounds all through is given to the word after it.
TEST_F(RecognitionWrapperTest, SoftOnsetsAfterVowelsStartWhereTheySound)
{
    struct Case
    {
        const char* text;
        std::vector<size_t> softWords;  // l- or w-initial words after a vowel
    };
    const Case cases[] = {
        {"the lazy lion saw the lake below a low wall", {1, 2, 5, 6, 8, 9}},
        {"we like the line you wrote the way you love it", {1, 3, 7, 9}},
    };
    // The helper still requires the whole transcript to be aligned; the list just chooses which
    // starts are scored.
    for (const Case& c : cases)
        ExpectWordsStartWhereSpoken(c.text, c.softWords);
}

// A pause a listener hears stays a pause, also before a stop.
TEST_F(RecognitionWrapperTest, AHeardPauseBeforeAStopStaysAPause)
{
    // The last two arguments are the seconds of quiet before and after the speech. The 0.15 after
    // the first sentence and the 0.15 before the second make the 300 ms pause at the join.
    const auto first = MvTesting::MvSynthesizeSpeech("the cat sat quietly", 0.3, 0.15);
    const auto second = MvTesting::MvSynthesizeSpeech("dogs bark at the gate", 0.15, 0.3);
    MvTesting::MvSynthesizedSpeech speech = first;
    speech.samples.insert(speech.samples.end(), second.samples.begin(), second.samples.end());
    // The second sentence's word times count from its own start and must be moved by the length of
    // the first. It is taken from first, as speech has already grown: 32000 samples would move
    // them by 2 s.
    const double offset = static_cast<double>(first.samples.size()) / 16000.0;
    for (size_t i = 0; i < second.words.size(); ++i)
    {
        speech.words.push_back(second.words[i]);
        speech.wordStarts.push_back(second.wordStarts[i] + offset);
    }
    ASSERT_EQ(Analyze(speech, u"the cat sat quietly dogs bark at the gate"), 0);
    const PassResult result = ReadPass();
    ASSERT_EQ(result.words.size(), speech.wordStarts.size());
    // The first sentence has four words, so index 4 is "dogs".
    EXPECT_NEAR(result.wordStarts[4], speech.wordStarts[4], 0.050);
    // Most of the 300 ms of quiet put there is one silence up to "dogs".
    const int32_t dogs = static_cast<int32_t>(std::lround(result.wordStarts[4] / kMvAnalysisFonixFrameSeconds));
    // Stays 0 if no silence ends exactly where "dogs" begins, and the check below then fails.
    // Since the list has no gaps, a phoneme that ends there is the one right before the word.
    int32_t silence = 0;
    for (const MvAnalysisFonixPhoneme& phoneme : result.phonemes)
        if (phoneme.phonemeEnum == 0 && phoneme.endFrame == dogs)
            silence = phoneme.endFrame - phoneme.startFrame;
    // 25 frames are 250 ms, which leaves 50 ms of the pause for the sounds at its edges.
    EXPECT_GE(silence, 25);
}

// A synthesiser's pause may hold faint noise rather than digital silence,
// with digitally silent padding around the speech: against the speech's
// level the pause is still quiet, and the word after it starts where it is
// spoken, not inside the pause.
TEST_F(RecognitionWrapperTest, AWordAfterAFaintPauseStartsAfterIt)
{
    struct Case
    {
        const char* before;
        const char* after;     // its first word is scored
        double pauseSeconds;
        // Relative to one sample step: 40 dB is an RMS of 100, and 55 dB is about 562.
        double noiseDecibels;  // RMS of the pause's noise
    };
    const Case cases[] = {
        {"we waited for the rain", "and then we walked home", 0.12, 40.0},
        {"the river was wide", "and the boat was small", 0.08, 35.0},
        {"she opened the door", "only to find the room empty", 0.14, 45.0},
        {"the lights went out", "as the wind rose", 0.10, 55.0},
    };
    for (const Case& c : cases)
    {
        // Without the synthesiser's own quiet at the join: the pause is the
        // noise alone.
        auto trimmed = [](const MvTesting::MvSynthesizedSpeech& speech, size_t& lead) {
            lead = 0;
            while (lead < speech.samples.size() && std::abs(speech.samples[lead]) <= 1)
                ++lead;
            size_t end = speech.samples.size();
            while (end > lead && std::abs(speech.samples[end - 1]) <= 1)
                --end;
            return std::vector<int16_t>(speech.samples.begin() + static_cast<std::ptrdiff_t>(lead),
                                        speech.samples.begin() + static_cast<std::ptrdiff_t>(end));
        };
        const auto first = MvTesting::MvSynthesizeSpeech(c.before, 0.0, 0.0);
        const auto second = MvTesting::MvSynthesizeSpeech(c.after, 0.0, 0.0);
        ASSERT_FALSE(first.samples.empty());
        ASSERT_FALSE(second.samples.empty());
        size_t lead = 0;
        const std::vector<int16_t> a = trimmed(first, lead);
        const std::vector<int16_t> b = trimmed(second, lead);  // lead: the second's quiet cut off
        MvTesting::MvSynthesizedSpeech speech;
        // 4800 zeros, 0.3 s, go before and after the speech. They are true digital silence, in
        // contrast to the noise in the pause.
        const size_t padding = 16000 * 3 / 10;
        speech.samples.assign(padding, 0);
        speech.samples.insert(speech.samples.end(), a.begin(), a.end());
        // Evenly spread noise between -A and A has an RMS of A divided by the square root of 3,
        // hence the factor. For 40 dB the peak is about 173.
        const double amplitude = std::sqrt(3.0) * std::pow(10.0, c.noiseDecibels / 20.0);
        // A fixed seed gives the same noise in every run. The generator relies on unsigned
        // overflow, which wraps; sixteen of its bits are scaled to the range -1 to 1.
        uint32_t noise = 4242;
        for (size_t i = 0; i < static_cast<size_t>(c.pauseSeconds * 16000); ++i)
        {
            noise = noise * 1103515245u + 12345u;
            speech.samples.push_back(static_cast<int16_t>(amplitude * (((noise >> 8) & 0xFFFF) / 32767.5 - 1.0)));
        }
        // Must be worked out before the second part is appended, while the sample count still
        // marks where that part begins. A first word recorded at 0.05 s with 400 samples (0.025 s)
        // cut starts 0.025 s into it. The max covers a cut that reaches past the recorded start.
        const double spoken = static_cast<double>(speech.samples.size()) / 16000.0 +
                              std::max(0.0, second.wordStarts[0] - static_cast<double>(lead) / 16000.0);
        speech.samples.insert(speech.samples.end(), b.begin(), b.end());
        speech.samples.insert(speech.samples.end(), padding, 0);

        const MvWString text((std::string(c.before) + " " + c.after).c_str());
        ASSERT_EQ(Analyze(speech, std::u16string(text.GetData())), 0) << c.after;
        const PassResult result = ReadPass();
        auto count = [](const char* words) {
            // Words are counted as spaces plus one. "we waited for the rain" has five, so index 5
            // is the first word after the pause.
            return static_cast<size_t>(std::count(words, words + std::strlen(words), ' ') + 1);
        };
        const size_t word = count(c.before);
        ASSERT_EQ(result.words.size(), word + count(c.after)) << c.after;
        EXPECT_NEAR(result.wordStarts[word], spoken, 0.050) << c.after;
    }
}

// Synthesised speech with no noise floor at all (its closures and padding
// pure digital silence) aligns however long it is: from about 45 s of it on,
// the search laid pauses over the speech and lost the transcript.
TEST_F(RecognitionWrapperTest, LongSpeechWithDigitallySilentPausesAligns)
{
    const char* sentences[] = {
        "the quick brown fox jumps over the lazy dog",
        "please remember to close the window before you leave the house",
        "they built a wooden cabin at the edge of the forest",
        "a flock of geese flew south over the frozen lake",
        "the baker rises early to prepare the bread for the village",
        "she sells sea shells by the sea shore in the early morning",
        "thunder rolled across the valley while the farmers gathered hay",
        "would you like some bread with your soup this evening",
        "the train to the coast leaves the station every hour",
        "a small boat drifted slowly toward the sandy beach",
        "nobody expected the old bridge to hold the weight of the truck",
        "my sister plays the violin in a small orchestra downtown",
        "the teacher asked the students to read the first chapter aloud",
        "his grandfather told stories about sailing around the world",
        "every animation begins with a line of dialogue and a transcript",
        "our captain ordered the crew to lower the sails at once",
        "the engineer checked every bolt on the wheel twice",
        "fresh vegetables taste better when they come straight from the field",
        "the library will stay open late during the exam season",
        "a gentle breeze moved through the tall grass near the river",
    };
    std::string text;
    // Ends each sentence with a full stop and a space, the last one too, so the number of spaces
    // equals the number of words; the count check below relies on it.
    for (const char* sentence : sentences)
        text += std::string(sentence) + ". ";
    MvTesting::MvSynthesizedSpeech speech = MvTesting::MvSynthesizeSpeech(text, 0.0, 0.0, "en-us", 210);
    // The fault this guards against showed from about 45 s on, so shorter speech would pass
    // without testing anything.
    ASSERT_GT(speech.samples.size(), 16000u * 45);
    const size_t padding = 16000 * 3 / 10;
    // Moves the audio by 0.3 s but not the recorded word starts; the comparison below adds the
    // padding back.
    speech.samples.insert(speech.samples.begin(), padding, 0);
    speech.samples.insert(speech.samples.end(), padding, 0);
    // No noise floor: the synthesiser's closures are digital silence.
    size_t silentRuns = 0;
    // Counts runs of at least 160 zero samples (10 ms) between the paddings and wants one per
    // sentence on average. It jumps over a run once counted and otherwise moves on by one sample,
    // so no run counts twice.
    for (size_t i = padding; i < speech.samples.size() - padding;)
    {
        size_t end = i;
        while (end < speech.samples.size() && speech.samples[end] == 0)
            ++end;
        silentRuns += end - i >= 160 ? 1 : 0;
        i = end > i ? end : i + 1;
    }
    ASSERT_GE(silentRuns, std::size(sentences));

    // Makes room for speech longer than the usual 90 s; TearDown puts the limit back.
    MvAnalysisFonixSetAudioMax(120.0f);
    const MvWString wide(text.c_str());
    ASSERT_EQ(Analyze(speech, std::u16string(wide.GetData())), 0);
    const PassResult result = ReadPass();
    ASSERT_EQ(result.words.size(), static_cast<size_t>(std::count(text.begin(), text.end(), ' ')));
    // Each spoken word is found among the next few placed ones, as the
    // synthesiser's word events may join or split words.
    size_t matched = 0, near = 0, next = 0;
    for (size_t i = 0; i < speech.words.size(); ++i)
        for (size_t k = next; k < result.words.size() && k < next + 3; ++k)
            if (std::equal(result.words[k].begin(), result.words[k].end(), speech.words[i].begin(),
                           speech.words[i].end()))
            {
                ++matched;
                const double spoken = speech.wordStarts[i] + static_cast<double>(padding) / 16000.0;
                near += std::fabs(result.wordStarts[k] - spoken) <= 0.050 ? 1 : 0;
                next = k + 1;
                break;
            }
    // Whole numbers instead of a division: at least nine tenths of the spoken words must be found,
    // 180 of 200 for example, and nine tenths of those found must start within 50 ms.
    ASSERT_GE(matched * 10, speech.words.size() * 9);
    EXPECT_GE(near * 10, matched * 9) << near << " of " << matched << " words within 50 ms";
}
