// A derived configuration's console-variable overrides last exactly as long
// as one file's analysis, whatever the analysis set meanwhile.

#include <gtest/gtest.h>

#include <string>

#include "console/MvConsoleVariable.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "session/MvAnalysisConfigOverrides.h"

namespace {

using namespace KelbruEnt::Mien;

std::string Value(const char* name) { return MvVM::FindConsoleVariable(MvString(name))->GetString().GetData(); }

TEST(AnalysisConfigOverrides, EarlierTextsComeBackEvenAfterTheAnalysisChangedThem)
{
    MvTesting::MvScopedConsoleEngine engine;
    for (const auto& [name, value] : {std::pair{"a_detectspeech", "on"}, std::pair{"a_audiomin", "0.5"},
                                      std::pair{"a_audiomax", "0.9"}, std::pair{"g_maxaudioduration", "600.0"},
                                      std::pair{"g_usenewcoarticulation", "1"}, std::pair{"g_other", "x"}})
        ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString(name), MvString(value), 0));

    MvStudioAnalysisConfig config;
    config.detectSpeech = "false";
    config.audioMin = "0.2";
    config.maxAudioDuration = "30";
    config.group = "g_other";  // not a variable of the overrides
    {
        MvAnalysisConfigOverrides overrides(config);
        EXPECT_EQ(Value("a_detectspeech"), "false");
        EXPECT_EQ(Value("a_audiomin"), "0.2");
        EXPECT_EQ(Value("a_audiomax"), "0.9");
        EXPECT_EQ(Value("g_maxaudioduration"), "30");
        // The analysis adjusts the thresholds to what the library accepts.
        MvVM::FindConsoleVariable(MvString("a_audiomin"))->SetString(MvString("0.25"));
        MvVM::FindConsoleVariable(MvString("a_audiomax"))->SetString(MvString("0.95"));
    }
    EXPECT_EQ(Value("a_detectspeech"), "on");
    EXPECT_EQ(Value("a_audiomin"), "0.5");
    EXPECT_EQ(Value("g_maxaudioduration"), "600.0");
    EXPECT_EQ(Value("g_usenewcoarticulation"), "1");
    EXPECT_EQ(Value("g_other"), "x");
    // Not overridden: what the analysis set stays.
    EXPECT_EQ(Value("a_audiomax"), "0.95");
}

}  // namespace
