/*
 * Checks the defaults and stored fields of the plain analysis records, and the process-wide speech
 * detection flag.
 */
#include <gtest/gtest.h>

#include "analysis/records/MvAnalysisAudio.h"
#include "analysis/records/MvAnalysisLanguageInfo.h"
#include "analysis/records/MvAnalysisOptions.h"
#include "analysis/records/MvAnalysisSpeechDetection.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

TEST(AnalysisRecordTest, OptionsDefaults)
{
    // Declared first and so destroyed last, which keeps the runtime up while options and copy
    // release their MvName lists.
    MvTesting::MvScopedCoreRuntime runtime;
    MvAnalysisOptions options;
    EXPECT_EQ(options.phonemeMap, nullptr);
    EXPECT_STREQ(options.language.GetData(), "USEnglish");
    EXPECT_TRUE(options.analysisActor.useAllOutputs);
    EXPECT_EQ(options.analysisActor.actor, nullptr);
    EXPECT_TRUE(options.analysisActor.actorPath.IsEmpty());
    EXPECT_TRUE(options.doCoarticulation && options.useNewCoarticulation && options.doTextTags &&
                options.doSpeechGestures);
    EXPECT_EQ(options.regenerateStart, kMvAnalysisUnsetValue);

    options.analysisActor.curveNames.PushBack(MvName("_Analysis_Normalized_Pitch"));
    // A copy must carry the name lists along with the plain fields.
    MvAnalysisOptions copy(options);
    ASSERT_EQ(copy.analysisActor.curveNames.Length(), 1u);
    EXPECT_EQ(copy.analysisActor.curveNames[0], MvName("_Analysis_Normalized_Pitch"));
}

TEST(AnalysisRecordTest, LanguageInfoDefaultsAnEmptyFilter)
{
    MvAnalysisLanguageInfo empty(-1, MvString("Klingon"), MvWString(u"unused"), MvString(""), false, false, true);
    // The doubled backslashes are C++ escapes; the stored pattern holds single ones, which ICU
    // reads itself.
    EXPECT_STREQ(empty.textFilterPattern.GetData(), "[^\\u0020-\\u206F] Remove;");
    MvAnalysisLanguageInfo given(3, MvString("German"), MvWString(), MvString("[^a-z] Remove;"), false, true, false);
    EXPECT_STREQ(given.textFilterPattern.GetData(), "[^a-z] Remove;");
    EXPECT_EQ(given.id, 3);
}

TEST(AnalysisRecordTest, AudioKeepsItsFields)
{
    const int16_t samples[4] = {};
    MvAnalysisAudio audio(samples, 4, 16000, 16, 1);
    // Compares addresses: the record keeps the pointer and copies no samples, so the buffer must
    // outlive it.
    EXPECT_EQ(audio.samples, samples);
    EXPECT_EQ(audio.sampleCount, 4u);
    EXPECT_EQ(audio.channelCount, 1);
}

TEST(AnalysisRecordTest, SpeechDetectionIsOnUntilCleared)
{
    EXPECT_TRUE(MvAnalysisGetSpeechDetection());
    MvAnalysisSetSpeechDetection(false);
    EXPECT_FALSE(MvAnalysisGetSpeechDetection());
    // The flag outlives the test, so it is put back for later tests and for a repeat of this one,
    // which begins by expecting it on.
    MvAnalysisSetSpeechDetection(true);
}
