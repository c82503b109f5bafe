// The recognition passes over injected recogniser results: how a pass's
// phonemes, words and confidence reach the phoneme and word list, the retry,
// the placeholder and the chunk offsets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/pipeline/MvAnalysisRecognitionPasses.h"
#include "analysis/recognition/testing/MvFakeRecognizer.h"
#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvFakeRecognizer;

namespace {

// Recogniser results are in frames and the phoneme list is in seconds; this is the factor between
// them. It stays a double so that rounding to float happens once, at the end.
constexpr double kFrame = kMvAnalysisFonixFrameSeconds;

// Supplies one second of zero samples, 16000 at 16 kHz. Their content does not matter, because the
// phonemes come from the results queued in the fake recogniser.
class RecognitionPassTest : public ::testing::Test
{
protected:
    RecognitionPassTest() : samples(16000), audio(samples.data(), 16000, 16000, 16, 1), context(-1, MvString())
    {
        context.languageId = 0;
        // The utterance confidence is read back from the editor-only data, so it has to exist
        // before a pass runs.
        animation.CreateEditorOnlyData();
    }

    // Each row is phoneme id, start frame and end frame, with the end being the next phoneme's
    // start. The offset is in seconds and is added after the conversion from frames.
    void ExpectPhonemes(const std::vector<std::vector<double>>& expected, double offset = 0.0)
    {
        const MvPhonWordList& list = animation.GetPhonWordList();
        // Leaves the helper on a wrong count, before the loop would index past the shorter side.
        ASSERT_EQ(list.GetNumPhonemes(), expected.size());
        for (int32_t i = 0; i < static_cast<int32_t>(expected.size()); ++i)
        {
            const auto& e = expected[static_cast<size_t>(i)];
            EXPECT_EQ(list.GetPhoneme(i), static_cast<int32_t>(e[0])) << i;
            EXPECT_FLOAT_EQ(list.GetPhonemeStartTime(i), static_cast<float>(e[1] * kFrame + offset)) << i;
            EXPECT_FLOAT_EQ(list.GetPhonemeEndTime(i), static_cast<float>(e[2] * kFrame + offset)) << i;
        }
    }

    // Has to stay declared before audio: members are initialised in declaration order, and audio
    // takes its pointer from this vector.
    std::vector<int16_t> samples;
    MvAnalysisAudio audio;
    MvAnalysisLanguageContext context;
    MvAnim animation;
    MvFakeRecognizer recognizer;
};

}  // namespace

TEST_F(RecognitionPassTest, APassGivesItsPhonemesWordsAndConfidence)
{
    MvTesting::MvAnalysisLogCapture log;
    // Rows are phoneme id, start frame, end frame and confidence, with -1 on the silences; the
    // last argument is the confidence of the whole utterance.
    MvRecognitionResult result = MvFakeRecognizer::Result(
        MV_ANALYSIS_CORE_NOERROR, {{0, 0, 30, -1}, {7, 30, 40, 80}, {62, 40, 60, 70}, {0, 60, 100, -1}}, 42);
    // The last frame of a word is inclusive, unlike a phoneme's end. Frame 59 therefore becomes a
    // word end of 60 * kFrame below, level with the end of the last phoneme in the word.
    MvFakeRecognizer::AddWord(result, u"my", 30, 59);
    recognizer.results.push_back(result);

    ASSERT_EQ(MvAnalysisRecognizeOnePass(recognizer, audio, MvWString(u"my"), context, animation), MAE_NoError);
    ASSERT_EQ(recognizer.requests.size(), 1u);
    EXPECT_EQ(recognizer.requests[0].text, u"my");
    EXPECT_EQ(recognizer.requests[0].languageId, 0);
    EXPECT_FALSE(recognizer.requests[0].pronunciationForm);
    EXPECT_EQ(recognizer.requests[0].sampleCount, 16000u);

    // The long AY is split into AE and IY, each half of it.
    ExpectPhonemes({{0, 0, 30}, {7, 30, 40}, {56, 40, 50}, {34, 50, 60}, {0, 60, 100}});
    const MvPhonWordList& list = animation.GetPhonWordList();
    ASSERT_EQ(list.GetNumWords(), 1u);
    EXPECT_TRUE(list.GetWordText(0) == MvWString(u"my"));
    EXPECT_EQ(list.GetWordStart(0), static_cast<float>(30 * kFrame));
    EXPECT_EQ(list.GetWordEnd(0), static_cast<float>(60 * kFrame));
    // Index 1 is phoneme 7, which was queued with confidence 80.
    EXPECT_EQ(list.GetPhonemeConfidence(1), 80);
    EXPECT_EQ(animation.GetEditorOnlyData()->GetUtteranceConfidence(), 42);
    EXPECT_TRUE(log.Contains("Analysis was successful.", 4));
    EXPECT_TRUE(log.Contains("Utterance confidence score: 42", 4));
}

TEST_F(RecognitionPassTest, AFailedPassIsRetriedWithoutTextOrSpeechDetection)
{
    MvTesting::MvAnalysisLogCapture log;
    // Results are queued in the order of the passes: the first request fails, the second succeeds.
    recognizer.results.push_back(MvFakeRecognizer::Result(MV_ANALYSIS_CORE_ANALYSIS_FAILED, {}));
    recognizer.results.push_back(MvFakeRecognizer::Result(MV_ANALYSIS_CORE_NOERROR, {{0, 0, 100, -1}}, 5));

    ASSERT_EQ(MvAnalysisRecognizeOnePass(recognizer, audio, MvWString(u"hello"), context, animation), MAE_NoError);
    ASSERT_EQ(recognizer.requests.size(), 2u);
    EXPECT_EQ(recognizer.requests[1].text, u"");
    EXPECT_FALSE(recognizer.requests[1].detectSpeech);
    EXPECT_TRUE(log.Contains("First analysis attempt failed. Retrying. Discarding text. Disabling speech detection.",
                             2));
    // The text was dropped for the retry, so the log must not claim that it was used.
    EXPECT_FALSE(log.Contains("Used text: hello", 4));
    ExpectPhonemes({{0, 0, 100}});
    // The score belongs to the pass that delivered the phonemes, here the second with 5.
    EXPECT_EQ(animation.GetEditorOnlyData()->GetUtteranceConfidence(), 5);
}

TEST_F(RecognitionPassTest, TwoFailuresLeaveNoPhonemesAndScoreMinusOne)
{
    MvTesting::MvAnalysisLogCapture log;
    // One failure is queued for two expected requests, so the test counts on the fake failing the
    // retry too.
    recognizer.results.push_back(MvFakeRecognizer::Result(MV_ANALYSIS_CORE_ANALYSIS_FAILED, {}));

    // Two failures are still no error to the caller. They show only in the empty list, the score
    // of -1 and the level 1 message.
    ASSERT_EQ(MvAnalysisRecognizeOnePass(recognizer, audio, MvWString(), context, animation), MAE_NoError);
    EXPECT_EQ(recognizer.requests.size(), 2u);
    EXPECT_TRUE(log.Contains("MV_ANALYSIS_CORE_ANALYSIS_FAILED: Analysis failed (the audio data cannot be analyzed or "
                             "an internal error occurred)",
                             1));
    EXPECT_EQ(animation.GetPhonWordList().GetNumPhonemes(), 0u);
    EXPECT_EQ(animation.GetEditorOnlyData()->GetUtteranceConfidence(), -1);
}

TEST_F(RecognitionPassTest, TooLittleAudioGivesThePlaceholderOverTheText)
{
    recognizer.results.push_back(MvFakeRecognizer::Result(MV_ANALYSIS_CORE_NOT_ENOUGH_AUDIO, {}));
    ASSERT_EQ(MvAnalysisRecognizeOnePass(recognizer, audio, MvWString(u"hi"), context, animation), MAE_NoError);
    const MvPhonWordList& list = animation.GetPhonWordList();
    ASSERT_EQ(list.GetNumPhonemes(), 1u);
    EXPECT_EQ(list.GetPhoneme(0), kMvPlaceholderPhoneme);
    // The placeholder covers the whole audio: 16000 samples at 16 kHz make 1.0 s. The text becomes
    // a single word over it.
    EXPECT_EQ(list.GetPhonemeEndTime(0), 1.0f);
    ASSERT_EQ(list.GetNumWords(), 1u);
    EXPECT_TRUE(list.GetWordText(0) == MvWString(u"hi"));
}

TEST_F(RecognitionPassTest, TooMuchAudioIsAnInternalError)
{
    recognizer.results.push_back(MvFakeRecognizer::Result(MV_ANALYSIS_CORE_TOO_MUCH_AUDIO, {}));
    EXPECT_EQ(MvAnalysisRecognizeOnePass(recognizer, audio, MvWString(), context, animation), MAE_InternalError);
    // One request means that this status is not retried, unlike a failed analysis.
    EXPECT_EQ(recognizer.requests.size(), 1u);
}

TEST_F(RecognitionPassTest, ChunksAreShiftedByTheirStartAndAFailedOneIsSilence)
{
    recognizer.results.push_back(MvFakeRecognizer::Result(MV_ANALYSIS_CORE_NOERROR, {{0, 0, 20, -1}, {1, 20, 50, 9}}, 3));
    ASSERT_EQ(MvAnalysisRecognizeChunk(recognizer, audio, context, 0.25, 0.75, animation), MAE_NoError);
    ASSERT_EQ(recognizer.requests.size(), 1u);
    // The chunk runs from 0.25 to 0.75 s: it begins at sample 0.25 * 16000 = 4000 and has 0.5 *
    // 16000 = 8000 samples. The pointer check shows that the recogniser reads from the original
    // buffer, not from a copy.
    EXPECT_EQ(recognizer.requests[0].sampleCount, 8000u);
    EXPECT_EQ(recognizer.requests[0].samples, static_cast<const void*>(samples.data() + 4000));
    EXPECT_EQ(recognizer.requests[0].text, u"");
    // The recogniser counts frames from the start of the chunk, so 0.25 s is added to place them
    // in the whole recording.
    ExpectPhonemes({{0, 0, 20}, {1, 20, 50}}, 0.25);

    recognizer.results.clear();
    recognizer.results.push_back(MvFakeRecognizer::Result(MV_ANALYSIS_CORE_ANALYSIS_FAILED, {}));
    // Emptied so that the phonemes of the first chunk do not mix with those of the second call.
    animation.GetPhonWordList() = MvPhonWordList();
    ASSERT_EQ(MvAnalysisRecognizeChunk(recognizer, audio, context, 0.25, 0.75, animation), MAE_NoError);
    const MvPhonWordList& list = animation.GetPhonWordList();
    ASSERT_EQ(list.GetNumPhonemes(), 1u);
    // A failed chunk is filled with silence over its full span, where a failed pass over the whole
    // audio leaves the list empty. The time of the chunk thus stays covered.
    EXPECT_EQ(list.GetPhoneme(0), PHONEME_SIL);
    EXPECT_EQ(list.GetPhonemeStartTime(0), 0.25f);
    EXPECT_EQ(list.GetPhonemeEndTime(0), 0.75f);
}

TEST_F(RecognitionPassTest, RecognisedLabelsOfACustomLanguageBecomeTheTranscriptsWords)
{
    MvRecognitionResult result =
        MvFakeRecognizer::Result(MV_ANALYSIS_CORE_NOERROR, {{1, 0, 10, 5}, {2, 10, 20, 6}, {7, 20, 30, 7}});
    MvFakeRecognizer::AddWord(result, u"w0", 0, 9);
    MvFakeRecognizer::AddWord(result, u"w1", 10, 29);
    MvArray<MvPronunciationInterchangeEntry> pronunciations;
    MvPronunciationInterchangeEntry entry;
    entry.label = MvWString(u"w1");
    entry.word = MvWString(u"bim");
    // Only "w1" gets an entry, so the two words show both outcomes: replaced and left alone.
    pronunciations.PushBack(entry);

    // Called directly, without a recogniser, since only the conversion of a finished result is
    // under test; 1.5 is the offset in seconds.
    MvAnalysisAppendRecognitionResult(result, 1.5, &pronunciations, animation);
    ExpectPhonemes({{1, 0, 10}, {2, 10, 20}, {7, 20, 30}}, 1.5);
    const MvPhonWordList& list = animation.GetPhonWordList();
    ASSERT_EQ(list.GetNumWords(), 2u);
    EXPECT_TRUE(list.GetWordText(0) == MvWString(u"w0"));  // no entry: the label stays
    EXPECT_TRUE(list.GetWordText(1) == MvWString(u"bim"));
    EXPECT_FLOAT_EQ(list.GetWordStart(1), static_cast<float>(10 * kFrame + 1.5));
    // The word covers frames 10 to 29 inclusive, so it ends at frame 30, shifted by 1.5 s.
    EXPECT_FLOAT_EQ(list.GetWordEnd(1), static_cast<float>(30 * kFrame + 1.5));
}

// A transcript the speech does not fit is reported, by the alignment's
// confidence or by its refusal; a pass without the transcript does not
// pass its own score off as the transcript's.
TEST_F(RecognitionPassTest, ATranscriptThatMayNotMatchIsReported)
{
    struct Case
    {
        std::vector<int32_t> statuses;  // the passes in order
        int32_t confidence;
        const char16_t* text;
        const char* warning;  // null: none
        const char* score;
    };
    // The first two rows fix the limit: a confidence of 63 is reported, 64 is not. Without a
    // transcript even 40 gives no warning, as there is nothing to mismatch. The last row warns in
    // spite of 90, because that score comes from the retry without the text.
    const Case cases[] = {
        {{MV_ANALYSIS_CORE_NOERROR}, 63, u"my", "The transcript may not match the audio (confidence 63)",
         "Utterance confidence score: 63"},
        {{MV_ANALYSIS_CORE_NOERROR}, 64, u"my", nullptr, "Utterance confidence score: 64"},
        {{MV_ANALYSIS_CORE_NOERROR}, 40, u"", nullptr, "Utterance confidence score: 40"},
        {{MV_ANALYSIS_CORE_ANALYSIS_FAILED, MV_ANALYSIS_CORE_NOERROR}, 90, u"my",
         "The transcript may not match the audio: it could not be aligned, and the phonemes were recognised without "
         "it.",
         "Utterance confidence score without the transcript: 90"},
    };
    for (const Case& c : cases)
    {
        MvTesting::MvAnalysisLogCapture log;
        // A new recogniser, log and animation for each case, so no queued result, message or score
        // carries over.
        MvFakeRecognizer fake;
        for (int32_t status : c.statuses)
            fake.results.push_back(MvFakeRecognizer::Result(status, {{0, 0, 100, -1}}, c.confidence));
        MvAnim anim;
        anim.CreateEditorOnlyData();
        ASSERT_EQ(MvAnalysisRecognizeOnePass(fake, audio, MvWString(c.text), context, anim), MAE_NoError);
        // Counts by the common beginning of both warnings, so a case that logs the wrong one or
        // both is caught. rfind with position 0 matches only at the start of the text.
        int warnings = 0;
        for (const std::string& text : log.TextsAtLevel(2))
            warnings += text.rfind("The transcript may not match the audio", 0) == 0;
        EXPECT_EQ(warnings, c.warning ? 1 : 0) << c.confidence << "\n" << log.Dump();
        if (c.warning)
        {
            EXPECT_TRUE(log.Contains(c.warning, 2)) << c.warning << "\n" << log.Dump();
        }
        EXPECT_TRUE(log.Contains(c.score, 4)) << c.score << "\n" << log.Dump();
    }
}
