/*
 * Feeds small dictionary texts to MvPronDict and checks the pronunciations, locale, text filter
 * and log messages that result. Most tests append entries to a shared three-line header, call
 * Parse and read words back as lists of phoneme ids. A bad header or an unclosed rule block makes
 * Parse return false, while a bad entry or rule is logged and the remaining entries are still
 * read. One log capture serves every dictionary in a test, so several tests clear its lines before
 * parsing again.
 */
#include "analysis/languages/MvPronDict.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/records/testing/MvScopedNumericLocale.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;

namespace {

using Pronunciations = std::vector<std::vector<int32_t>>;

icu::UnicodeString U(const std::string& utf8)
{
    return icu::UnicodeString::fromUTF8(utf8);
}

// Version, alphabet and locale must come in this order. The closing newline lets a test append its
// first entry directly.
const std::string kHeader = "MovaraPronDictVer=1\nMovaraPronDictAlphabet=MOVARA\nMovaraProcessingLocale=en_US\n";

class PronDictTest : public ::testing::Test
{
protected:
    // Copies every alternative out as plain ids, so results compare with ==. An unknown word gives
    // an empty list instead of a failure, which lets tests check for absence with empty().
    Pronunciations Lookup(const std::string& word)
    {
        Pronunciations result;
        const MvDictionaryEntry* entry = dict.Find(U(word));
        if (!entry)
            return result;
        for (uint32_t a = 0; a < entry->GetNumPronunciations(); ++a)
        {
            result.emplace_back();
            // The phoneme index comes first and the alternative second; swapped arguments would
            // still compile.
            for (uint32_t k = 0; k < entry->GetNumPhonemes(a); ++k)
                result.back().push_back(entry->GetPhoneme(k, a));
        }
        return result;
    }

    // Members are destroyed in reverse order, so the runtime and the log outlive the dictionary
    // that uses them.
    MvTesting::MvScopedCoreRuntime runtime;
    MvTesting::MvAnalysisLogCapture log;
    MvPronDict dict;
};

// HH EH L OW, HH AX L OW, T AX M EY T OW
const Pronunciations kHello = {{25, 37, 28, 64}, {25, 54, 28, 64}};

}  // namespace

TEST_F(PronDictTest, ReadsTheExampleFile)
{
    ASSERT_TRUE(dict.Parse(U(kHeader + "hello=HH EH L OW;HH AX L OW\ntomato=T AX M EY T OW  #American\n")));
    EXPECT_EQ(Lookup("hello"), kHello);
    EXPECT_EQ(Lookup("tomato"), (Pronunciations{{3, 54, 7, 60, 3, 64}}));
    EXPECT_STREQ(dict.GetLocale().GetData(), "en_US");
    // With no filter line in the file the default pattern applies. It removes each character
    // outside U+0020 to U+206F.
    EXPECT_STREQ(dict.GetTextFilterPattern().GetData(), "[^\\u0020-\\u206F] Remove;");
    EXPECT_TRUE(log.Contains("PronDict: Reading dictionary", 32));
}

TEST_F(PronDictTest, CommentsBlankLinesAndCrLf)
{
    // Header lines allow spaces around '=' and a leading zero in the version. Words are matched
    // without regard to case and the first definition wins, so "Hello=P" does not replace "hello".
    const std::string text = "# a dictionary\r\n\r\n   \r\nMovaraPronDictVer = 01\r\n# alphabet next\r\n"
                             "MovaraPronDictAlphabet=DEFAULT\r\nMovaraProcessingLocale = en_US \r\n\r\n"
                             "hello=HH EH L OW#note\r\nHello=P\r\nhello =B\r\n\r\n";
    ASSERT_TRUE(dict.Parse(U(text))) << log.Dump();
    EXPECT_EQ(Lookup("HELLO"), (Pronunciations{{25, 37, 28, 64}}));
    // The space before '=' stays part of an entry's word, so "hello " is a separate word with its
    // own pronunciation, B.
    EXPECT_EQ(Lookup("hello "), (Pronunciations{{2}}));
}

TEST_F(PronDictTest, EmptyAndForeignPronunciationsAreDropped)
{
    // Empty pieces between semicolons are skipped, so "A;;B;" gives two alternatives. An unknown
    // phoneme is dropped by itself: "QQ P" keeps P, but "QQ WW" leaves nothing and the word is not
    // stored. A line without '=' does not fail the parse.
    ASSERT_TRUE(dict.Parse(U(kHeader + "x=A;;B;\ny=;\nz=QQ WW\nno equals sign\nw=QQ P\n")));
    EXPECT_EQ(Lookup("x"), (Pronunciations{{38}, {2}}));
    EXPECT_TRUE(Lookup("y").empty());
    EXPECT_TRUE(Lookup("z").empty());
    EXPECT_EQ(Lookup("w"), (Pronunciations{{1}}));
    EXPECT_TRUE(log.Contains("PronDict: Word \"y\" had no pronunciations. Ignoring.", 16)) << log.Dump();
    EXPECT_TRUE(log.Contains("PronDict: Word \"z\" had no pronunciations. Ignoring.", 16));
    // Reported at each use and not once per file: QQ occurs in both z and w.
    EXPECT_EQ(log.Count("PronDict: Unknown phoneme: QQ", 8), 2);
    EXPECT_EQ(log.Count("PronDict: Unknown phoneme: WW", 8), 1);
}

TEST_F(PronDictTest, OtherAlphabetsAreConverted)
{
    ASSERT_TRUE(dict.Parse(U("MovaraPronDictVer=1\nMovaraPronDictAlphabet=IPA\nMovaraProcessingLocale=en\n"
                             "cat=k \u00E6 t\nbout=b a\u028A t\n")));
    EXPECT_EQ(Lookup("cat"), (Pronunciations{{5, 56, 3}}));
    EXPECT_EQ(Lookup("bout"), (Pronunciations{{2, 61, 3}}));
    MvPronDict sampa;
    ASSERT_TRUE(sampa.Parse(U("MovaraPronDictVer=1\nMovaraPronDictAlphabet=SAMPA\nMovaraProcessingLocale=de_DE\n"
                              "ich=I C\n")));
    EXPECT_NE(sampa.Find(U("ICH")), nullptr);
}

TEST_F(PronDictTest, BadHeadersFailWithTheirMessage)
{
    // Each later case starts with valid lines, because parsing stops at the first bad one. Case
    // counts in the header: "ipa" and "EN_us" are both refused.
    const struct
    {
        std::string text;
        const char* message;
    } cases[] = {
        {"hello=P\n", "PronDict: Invalid version tag in file. Expected MovaraPronDictVer=x on first non-comment line."},
        {"MovaraPronDictVer=2\n", "PronDict: Invalid version number in file. Only version 1 files supported at this time."},
        {"MovaraPronDictVer=1\nMovaraPronDictAlphabet=ipa\n",
         "PronDict: Invalid alphabet tag in file. Expected MovaraPronDictAlphabet=[MOVARA,IPA,SAMPA] on second "
         "non-comment line."},
        {"MovaraPronDictVer=1\nMovaraPronDictAlphabet=IPA\nMovaraProcessingLocale=EN_us\n",
         "PronDict: Invalid processing locale tag in file. Expected MovaraProcessingLocale=[lowercase 2 letter "
         "language code](_[UPPERCASE 2 LETTER COUNTRY CODE])"},
        {kHeader + "MovaraLanguageTextFilterPattern=" + std::string(2049, 'x') + "\n",
         "PronDict: language text filter string too long after MovaraLanguageTextFilterPattern="},
        {kHeader + "MovaraPronunciationRulesBegin\na > b;\n",
         "ERROR: PronDict: MovaraPronunciationRulesBegin without corresponding MovaraPronunciationRulesEnd"},
        {"", "PronDict: Invalid version tag in file. Expected MovaraPronDictVer=x on first non-comment line."},
    };
    for (const auto& c : cases)
    {
        // The first and last cases expect the same message, so without this the last could pass on
        // a line left by the first.
        log.lines.clear();
        MvPronDict bad;
        EXPECT_FALSE(bad.Parse(U(c.text))) << c.message;
        EXPECT_TRUE(log.Contains(c.message, 8)) << log.Dump();
    }
}

TEST_F(PronDictTest, TextFilterLineIsOptionalAndSurvivesClear)
{
    // A header with no entries is a valid file.
    ASSERT_TRUE(dict.Parse(U(kHeader)));
    EXPECT_FALSE(dict.HasEntries());
    ASSERT_TRUE(dict.Parse(U(kHeader + "MovaraLanguageTextFilterPattern=  [^a-z ] Remove;  \nok=P\n")));
    EXPECT_STREQ(dict.GetTextFilterPattern().GetData(), "[^a-z ] Remove;");
    dict.Clear();
    EXPECT_FALSE(dict.HasEntries());
    // Neither Clear nor a file without a filter line resets the pattern, so a reused dictionary
    // keeps the one from an earlier file. Entries do not survive Clear.
    ASSERT_TRUE(dict.Parse(U(kHeader + "again=P\n")));
    EXPECT_STREQ(dict.GetTextFilterPattern().GetData(), "[^a-z ] Remove;");
    // The filter line is not an entry even when it holds '='.
    EXPECT_TRUE(Lookup("MovaraLanguageTextFilterPattern").empty());
}

TEST_F(PronDictTest, RuleBlocksDoNotHideEntries)
{
    ASSERT_TRUE(dict.Parse(U(kHeader + "MovaraPronunciationRulesBegin\na > b;\nMovaraPronunciationRulesEnd\nhello=HH EH L OW\n")));
    EXPECT_EQ(Lookup("hello"), (Pronunciations{{25, 37, 28, 64}}));
    EXPECT_FALSE(log.Contains("ERROR: PronDict: Could not parse rule at [line 0 col 0]. Previous: ", 8));

    log.lines.clear();
    MvPronDict broken;
    // A rule that does not compile is only logged; Parse still succeeds and reads the entries
    // after the block.
    ASSERT_TRUE(broken.Parse(U(kHeader + "MovaraPronunciationRulesBegin\n a > > ;\nMovaraPronunciationRulesEnd\nx=P\n")));
    bool logged = false;
    // rfind with position 0 matches a prefix only, which leaves the line and column in the message
    // open.
    for (const auto& line : log.lines)
        logged |= line.level == 8 && line.text.rfind("ERROR: PronDict: Could not parse rule at [line ", 0) == 0;
    EXPECT_TRUE(logged) << log.Dump();
    EXPECT_NE(broken.Find(U("x")), nullptr);
}

// A rule block whose every line defines a variable as two copies of the one
// before: a few hundred bytes that ICU would expand to gigabytes.
std::string DoublingRules(int lines, const std::string& lastRule = "")
{
    // The value of $v0 has 8 characters and each line doubles it, so $vN stands for 8 * 2^N: 2048
    // characters for 8 lines, over 34 billion for 32.
    std::string rules = "MovaraPronunciationRulesBegin\n$v0=abcdefgh;\n";
    for (int i = 1; i <= lines; ++i)
        rules += "$v" + std::to_string(i) + "=$v" + std::to_string(i - 1) + "$v" + std::to_string(i - 1) + ";\n";
    return rules + "$v" + std::to_string(lines) + " > x;\n" + lastRule + "MovaraPronunciationRulesEnd\n";
}

const char* const kRulesTooLong = "ERROR: PronDict: Pronunciation rules too long to compile (at most 32768 characters, "
                                  "and 262144 with every variable replaced by its value)";

TEST_F(PronDictTest, RuleBlocksTooLargeToCompileAreReportedAndSkipped)
{
    const std::string entries = "hello=HH EH L OW\n";
    const std::string doubling = kHeader + DoublingRules(32) + entries;
    // Keeps the text far below the 32768-character limit, so only the limit on expanded length can
    // reject it.
    ASSERT_LT(doubling.size(), 700u);
    const std::string manyRules = [&] {
        std::string text = kHeader + "MovaraPronunciationRulesBegin\n";
        // The opposite case: about 3000 rules of 13 characters and no variables, too long as
        // written but well within the expanded limit.
        for (int i = 0; text.size() < 40000; ++i)
            text += "a" + std::to_string(100000 + i) + " > b;\n";
        return text + "MovaraPronunciationRulesEnd\n" + entries;
    }();
    for (const std::string& text : {doubling, manyRules})
    {
        log.lines.clear();
        MvPronDict hostile;
        ASSERT_TRUE(hostile.Parse(U(text))) << log.Dump();
        EXPECT_TRUE(log.Contains(kRulesTooLong, 8)) << log.Dump();
        EXPECT_NE(hostile.Find(U("hello")), nullptr);
    }

    // Within the limits, rules with variables are still compiled and their
    // errors reported.
    log.lines.clear();
    // $v8 expands to 2048 characters, which is within the limits. The malformed last rule shows
    // that the block reached the compiler, since the expected error comes from parsing the rules.
    MvPronDict small;
    ASSERT_TRUE(small.Parse(U(kHeader + DoublingRules(8, "a > > ;\n") + entries)));
    EXPECT_FALSE(log.Contains(kRulesTooLong, 8)) << log.Dump();
    bool compiled = false;
    for (const std::string& text : log.TextsAtLevel(8))
        compiled |= text.rfind("ERROR: PronDict: Could not parse rule at [line ", 0) == 0;
    EXPECT_TRUE(compiled) << log.Dump();
}

TEST_F(PronDictTest, RuleMarkersAreSearchedInOrder)
{
    // An end marker before the begin marker does not close the block.
    MvPronDict reversed;
    // The search for the end marker starts after the begin marker, so this block counts as
    // unclosed and the whole parse fails.
    EXPECT_FALSE(reversed.Parse(U(kHeader + "MovaraPronunciationRulesEnd\nMovaraPronunciationRulesBegin\nx=P\n")));
    EXPECT_TRUE(log.Contains(
        "ERROR: PronDict: MovaraPronunciationRulesBegin without corresponding MovaraPronunciationRulesEnd", 8));
    // Adjacent markers hold an empty rule set.
    EXPECT_TRUE(dict.Parse(U(kHeader + "MovaraPronunciationRulesBeginMovaraPronunciationRulesEnd\nx=P\n")));
    // Both markers shared one line above, so a marker need not stand on a line of its own.
    EXPECT_NE(dict.Find(U("x")), nullptr);
}

TEST_F(PronDictTest, TurkishLocaleLowerCasesWithTurkishRules)
{
    ASSERT_TRUE(dict.Parse(U("MovaraPronDictVer=1\nMovaraPronDictAlphabet=MOVARA\nMovaraProcessingLocale=tr_TR\n"
                             "ISTANBUL=IH S T AA N B UH L\n")));
    EXPECT_FALSE(Lookup("ISTANBUL").empty());
    EXPECT_FALSE(Lookup("\u0131stanbul").empty());
    EXPECT_TRUE(Lookup("istanbul").empty());
}

TEST_F(PronDictTest, VersionIsReadWhateverTheProcessLocale)
{
    MvTesting::MvScopedNumericLocale german("de_DE.UTF-8", "ar_EG");
    ASSERT_TRUE(dict.Parse(U("MovaraPronDictVer=0001\nMovaraPronDictAlphabet=MOVARA\nMovaraProcessingLocale=en_US\n"
                             "hello=HH EH L OW\n")))
        << log.Dump();
    EXPECT_FALSE(Lookup("hello").empty());
}

TEST_F(PronDictTest, LoadReadsFilesAndReportsBadOnes)
{
    // A missing file gives false without the "Failed to load" message; that message is for a file
    // that was read but did not parse, as below.
    EXPECT_FALSE(dict.Load("/nonexistent/missing.dict"));
    EXPECT_FALSE(log.Contains("PronDict: Failed to load /nonexistent/missing.dict", 8));

    const MvTesting::MvPrivateTempDir folder;
    // The leading byte order mark must be skipped, or the version tag would not match. The literal
    // is split before "e" because a hex escape takes in every hex digit that follows, and "e" is
    // one.
    const std::string good = folder.Write("good.dict", "\xEF\xBB\xBF" + kHeader + "gr\xC3\xBC\xC3\x9F" "e=P\n");
    ASSERT_TRUE(dict.Load(good.c_str()));
    EXPECT_FALSE(Lookup("GR\u00DC\u00DFE").empty());

    const std::string bad = folder.Write("bad.dict", "MovaraPronDictVer=7\n");
    EXPECT_FALSE(dict.Load(bad.c_str()));
    EXPECT_TRUE(log.Contains("PronDict: Failed to load " + bad, 8)) << log.Dump();
}

TEST_F(PronDictTest, PronounceWordAddsEveryAlternative)
{
    ASSERT_TRUE(dict.Parse(U(kHeader + "hello=HH EH L OW;HH AX L OW\n")));
    MvWordPronunciation word(U("Hello"));
    ASSERT_TRUE(dict.PronounceWord(word));
    ASSERT_EQ(word.GetNumPronunciations(), 2u);
    // Second phoneme of the second alternative: HH AX L OW gives AX, 54.
    EXPECT_EQ(word.GetPhoneme(1, 1), 54);
    EXPECT_TRUE(word.HasPronunciation());
    MvWordPronunciation unknown(U("Bob"));
    EXPECT_FALSE(dict.PronounceWord(unknown));
    EXPECT_FALSE(unknown.HasPronunciation());
    // Starting again while the current pronunciation is empty adds no second one, and an empty
    // pronunciation does not count for HasPronunciation.
    unknown.StartPronunciation();
    unknown.StartPronunciation();
    EXPECT_EQ(unknown.GetNumPronunciations(), 1u);
    EXPECT_FALSE(unknown.HasPronunciation());
}
