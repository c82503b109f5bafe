// Recognition reports what it could do: a transcript that does not fit the
// speech is retried without it, and custom-language words the language
// cannot pronounce still take their place in the alignment.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/languages/MvLanguageManager.h"
#include "analysis/pipeline/MvAnalysisAudioPipeline.h"
#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/recognition/testing/MvSynthesizedSpeech.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;

namespace {

MvAnalysisAudio Audio(const std::vector<int16_t>& samples)
{
    return MvAnalysisAudio(samples.data(), static_cast<uint32_t>(samples.size()), 16000, 16, 1);
}

class HonestRecognitionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(MvAnalysisStartup(MvWString(u"" MV_ANALYSIS_DATA_FILE)), MAE_NoError); }
    static void TearDownTestSuite() { EXPECT_EQ(MvAnalysisShutdown(), MAE_NoError); }
    void SetUp() override { animation.CreateEditorOnlyData(); }
    MvAnim animation;
    MvAnalysisOptions options;
};

}  // namespace

TEST_F(HonestRecognitionTest, TranscriptThatDoesNotMatchTheSpeechIsRetriedWithoutIt)
{
    MvTesting::MvAnalysisLogCapture log;
    const auto speech = MvTesting::MvSynthesizeSpeech("the quick brown fox jumps over the lazy dog");
    const MvWString wrong(u"she sells sea shells by the sea shore in the early morning light while gulls call");
    ASSERT_EQ(MvAnalysisAnalyzeAudio(Audio(speech.samples), wrong, options, animation), MAE_NoError) << log.Dump();
    EXPECT_TRUE(log.Contains("First analysis attempt failed. Retrying. Discarding text. Disabling speech detection.", 2))
        << log.Dump();
    EXPECT_FALSE(log.Contains("Used text: she sells", 4));
    EXPECT_TRUE(log.Contains("The transcript may not match the audio: it could not be aligned, and the phonemes were "
                             "recognised without it.",
                             2))
        << log.Dump();
    // The retry's phonemes, not one silence over the whole audio.
    const MvPhonWordList& list = animation.GetPhonWordList();
    EXPECT_EQ(list.GetNumWords(), 0u);
    int spoken = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(list.GetNumPhonemes()); ++i)
        spoken += list.GetPhoneme(i) != 0;
    EXPECT_GE(spoken, 10);
}

// A custom language whose dictionary lacks a word of the transcript: the
// word is aligned with the main dictionary's pronunciation of its label.
TEST_F(HonestRecognitionTest, CustomLanguageWordsWithoutPronunciationKeepTheirPlace)
{
    MvTesting::MvPrivateTempDir folder;
    const std::string path = folder.Path() + "Elvish.dict";
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("MovaraPronDictVer=1\nMovaraPronDictAlphabet=MOVARA\nMovaraProcessingLocale=en_US\n"
                   "hello=HH EH L OW\nbrown=B R AW N\n",
                   file);
        std::fclose(file);
    }
    MvLanguageManager* manager = MvLanguageManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->RegisterDictionary(MvString("Elvish"), MvString(path.c_str())));
    options.language = MvString("Elvish");

    MvTesting::MvAnalysisLogCapture log;
    const auto speech = MvTesting::MvSynthesizeSpeech("hello brown world of sound");
    ASSERT_EQ(MvAnalysisAnalyzeAudio(Audio(speech.samples), MvWString(u"hello brown world of sound"), options,
                                     animation),
              MAE_NoError)
        << log.Dump();
    manager->UnregisterLanguage(MvString("Elvish"));
    EXPECT_FALSE(log.Contains("First analysis attempt failed", 2)) << log.Dump();
    const MvPhonWordList& list = animation.GetPhonWordList();
    ASSERT_EQ(list.GetNumWords(), 5u) << log.Dump();
    const char16_t* expected[] = {u"hello", u"brown", u"world", u"of", u"sound"};
    for (uint32_t i = 0; i < 5; ++i)
    {
        EXPECT_TRUE(list.GetWordText(static_cast<int32_t>(i)) == MvWString(expected[i])) << i;
        EXPECT_NEAR(list.GetWordStart(static_cast<int32_t>(i)), speech.wordStarts[i], 0.08) << i;
    }
}
