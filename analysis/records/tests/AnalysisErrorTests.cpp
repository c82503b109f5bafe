/*
 * Pins the exact sentence for each result code, and that the lookup reports MAE_NoError even for
 * codes it does not know.
 */
#include "analysis/records/MvAnalysisError.h"

#include <gtest/gtest.h>

using namespace KelbruEnt::Mien;

TEST(AnalysisErrorTest, EveryCodeHasItsText)
{
    const struct
    {
        // A plain integer, so the table can also hold values without an enumerator: 1, 99 and -1.
        int32_t code;
        const char* text;
    } cases[] = {
        {0, "No error."},
        {2, "A required parameter was NULL."},
        {3, "The specified bits per sample is unsupported. Bits per sample must be 16"},
        {4, "The specified sample rate is unsupported. Sample rate must be 16000"},
        {5, "The channel count is invalid. Channel count must be 1 (mono)."},
        {6, "The specified language is not supported."},
        {7, "The analysis data file was not found."},
        {8, "A parameter with the given name does not exist."},
        {9, "Could not load Analysis Actor."},
        {10, "There was a problem with the chunk markers in the analysis text."},
        {11, "Invalid MvAnalysisError enumeration value."},
        {12, "A custom dictionary could not be loaded properly or did not exist."},
        {1, "Invalid MvAnalysisError enumeration value."},
        {99, "Invalid MvAnalysisError enumeration value."},
        {-1, "Invalid MvAnalysisError enumeration value."},
    };
    for (const auto& c : cases)
    {
        // Old content shows that the call replaces the string; appending would give "staleNo
        // error." for code 0.
        MvString text("stale");
        EXPECT_EQ(MvAnalysisGetErrorString(text, static_cast<MvAnalysisError>(c.code)), MAE_NoError);
        EXPECT_STREQ(text.GetData(), c.text) << "code " << c.code;
    }
}

// Built from kMvAnalysisSupportContact, so a new contact needs no change here.
TEST(AnalysisErrorTest, InternalErrorNamesTheSupportContact)
{
    MvString text;
    MvAnalysisGetErrorString(text, MAE_InternalError);
    const std::string expected = std::string("An internal error occurred. Please contact ") +
                                 kMvAnalysisSupportContact +
                                 " with a description of how you encountered this error.";
    // One side is a std::string, so this compares characters and not pointers.
    EXPECT_EQ(text.GetData(), expected);
}
