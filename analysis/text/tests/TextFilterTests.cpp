/*
 * Checks MvFilterTextByLanguage, which runs a transcript through a transliterator pattern, trims
 * it and logs what was removed. The tests compare the filtered text with the messages: details of
 * the removal at level 4, and warnings at level 16. They cover text that is kept, partly removed
 * or wholly removed, a pattern that cannot be built and a very long input.
 */
#include "analysis/text/MvTextFilter.h"

#include <gtest/gtest.h>

#include "analysis/records/MvAnalysisLanguageInfo.h"
#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

namespace {

const char* const kWrongLanguage =
    "All of the characters in the text were removed by the language's text filter. Did you select the wrong "
    "language?";

class TextFilterTest : public ::testing::Test
{
protected:
    // Uses the default pattern unless a test names another, which the composition and bad-pattern
    // tests do.
    MvWString Filter(const char16_t* text, const char* filter = kMvDefaultTextFilterPattern)
    {
        return MvFilterTextByLanguage(MvWString(text), MvString(filter));
    }

    MvTesting::MvScopedCoreRuntime runtime;
    MvTesting::MvAnalysisLogCapture log;
};

}  // namespace

TEST_F(TextFilterTest, KeptTextIsUnchangedAndUnreported)
{
    EXPECT_EQ(Filter(u"h\u00E9llo w\u00F6rld"), MvWString(u"h\u00E9llo w\u00F6rld"));
    // Trimming the outer spaces does not count as removal, so the log stays empty.
    EXPECT_EQ(Filter(u"  padded  "), MvWString(u"padded"));
    EXPECT_TRUE(log.lines.empty()) << log.Dump();
}

TEST_F(TextFilterTest, RemovedCharactersAreSummarised)
{
    // The count is of characters removed, not of distinct ones: U+8A9E goes twice, giving "2
    // characters" but a single entry marked 2x. The number in brackets is the code point in
    // decimal, 35486.
    EXPECT_EQ(Filter(u"a\u8A9Eb\u8A9E"), MvWString(u"ab"));
    EXPECT_TRUE(log.Contains(
        "2 characters were removed from the text by the language's text filter: [^\\u0020-\\u206F] Remove;", 4))
        << log.Dump();
    EXPECT_TRUE(log.Contains("Before Filtering: a\u8A9Eb\u8A9E", 4));
    EXPECT_TRUE(log.Contains("After Filtering: ab", 4));
    EXPECT_TRUE(log.Contains("Removed Characters: [2x '\u8A9E' (35486)] ", 4));
    EXPECT_FALSE(log.Contains(kWrongLanguage, 16));
}

TEST_F(TextFilterTest, EverythingRemovedWarnsOfTheWrongLanguage)
{
    // The two spaces pass the filter and are missing from the list of removed characters, yet the
    // result is empty because trimming takes them. The warning must therefore appear although the
    // filter itself left something.
    EXPECT_EQ(Filter(u"\u3053\u3093\u306B\u3061\u306F \u4E16\u754C \u30AB\u30CA"), MvWString());
    EXPECT_EQ(log.Count(kWrongLanguage, 16), 1) << log.Dump();
    EXPECT_TRUE(log.Contains("Removed Characters: [1x '\u3053' (12371)] [1x '\u3093' (12435)] [1x '\u306B' (12395)] "
                             "[1x '\u3061' (12385)] [1x '\u306F' (12399)] [1x '\u4E16' (19990)] "
                             "[1x '\u754C' (30028)] [1x '\u30AB' (12459)] [1x '\u30CA' (12490)] ",
                             4))
        << log.Dump();
}

TEST_F(TextFilterTest, PartlySurvivingCharactersCountButAreNotListed)
{
    // Composition removes the first 'e' and the accent; the second 'e' survives.
    EXPECT_EQ(Filter(u"e\u0301 e", "NFC"), MvWString(u"\u00E9 e"));
    // The count fits the change in length: four units go in and three come out. An 'e' is still
    // present in the result, so only the accent is listed.
    EXPECT_TRUE(log.Contains("1 characters were removed from the text by the language's text filter: NFC", 4))
        << log.Dump();
    EXPECT_TRUE(log.Contains("Removed Characters: [1x '\u0301' (769)] ", 4)) << log.Dump();
}

TEST_F(TextFilterTest, BadFilterLeavesTheTextAlone)
{
    // The outer spaces stay, so a failed pattern skips the trimming as well as the filtering.
    EXPECT_EQ(Filter(u"  keep me  ", "[unbalanced Remove;"), MvWString(u"  keep me  "));
    EXPECT_TRUE(log.Contains("MvFilterTextByLanguage(): filter creation failed with pattern string [unbalanced Remove;", 16))
        << log.Dump();
}

TEST_F(TextFilterTest, LongTranscriptWithManyRemovedRunsIsFilteredInOnePass)
{
    // Half a million units, every second one removed and 4,096 of them
    // distinct: each removal used to move the rest of the text and each
    // removed unit to search the whole result, minutes in all.
    constexpr uint32_t kPairs = 1u << 18;
    // 262144 pairs over 4096 distinct characters remove each one 64 times. They run from U+4E00 to
    // U+5DFF, outside the range the default pattern keeps.
    constexpr uint32_t kDistinct = 4096;
    MvWString text(2 * kPairs);
    for (uint32_t i = 0; i < kPairs; ++i)
    {
        text += u'a';
        text += static_cast<char16_t>(0x4E00 + i % kDistinct);
    }
    const MvWString filtered = MvFilterTextByLanguage(text, MvString(kMvDefaultTextFilterPattern));

    // Must hold before the loop, so that a wrong length is reported once and not as a wrong
    // character.
    ASSERT_EQ(filtered.Length(), kPairs);
    for (uint32_t i = 0; i < filtered.Length(); ++i)
        ASSERT_EQ(filtered[i], u'a') << "at " << i;
    EXPECT_TRUE(log.Contains("262144 characters were removed from the text by the language's text filter: "
                             "[^\\u0020-\\u206F] Remove;",
                             4))
        << log.Dump().substr(0, 2000);
    // The summary starts in order of first occurrence, 64 of each.
    const std::vector<std::string> info = log.TextsAtLevel(4);
    // Ensures that the summary at index 3 exists, and that no message is logged per removed run.
    ASSERT_EQ(info.size(), 4u);
    // rfind with position 0 can match only at the start, so this tests the prefix without
    // searching the long summary.
    EXPECT_EQ(info[3].rfind("Removed Characters: [64x '\u4E00' (19968)] [64x '\u4E01' (19969)] ", 0), 0u)
        << info[3].substr(0, 200);
}
