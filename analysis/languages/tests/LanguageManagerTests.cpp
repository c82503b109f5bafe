/*
 * Tests the language manager from registering dictionaries to the interchange entries that
 * Pronounce returns. The fixture creates a manager and writes a small dictionary file, which most
 * tests register as "MyLang" and then look up as "MYLANG". Results are checked through the entries
 * and through captured log lines. Script hooks are played by HookLog, whose static state is shared
 * and is therefore reset around each test.
 */
#include "analysis/languages/MvLanguageManager.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/records/testing/MvScopedNumericLocale.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "analysis/records/testing/MvUtf8.h"

using namespace KelbruEnt::Mien;
using MvTesting::Utf8;

namespace {

// Ends with a line break, so tests can append entry lines directly.
const std::string kHeader = "MovaraPronDictVer=1\nMovaraPronDictAlphabet=MOVARA\nMovaraProcessingLocale=en_US\n";

// What the script hooks saw.
struct HookLog
{
    // Puts back the state that hooks answer from: no tokens, no pronunciations and the format
    // "ipa".
    static void Reset()
    {
        calls.clear();
        tokens.Clear();
        format = "ipa";
        answer.Clear();
    }
    // Claims a hook for every language, so the tests control the outcome through what the hooks
    // return.
    static bool Has(const MvString&) { return true; }
    static MvArray<MvWString> Tokenizer(const MvString& language, const MvWString&)
    {
        calls.push_back("tokenize " + std::string(language.GetData()));
        return tokens;
    }
    static MvArray<MvArray<MvWString>> Pronouncer(const MvString& language, const MvWString& previous,
                                                 const MvWString& word, const MvWString& next, MvString& out)
    {
        calls.push_back("pronounce " + std::string(language.GetData()) + " " + Utf8(previous) + "|" + Utf8(word) +
                        "|" + Utf8(next));
        out = format;
        return answer;
    }

    // Static because the hooks are handed to the manager as plain function pointers and carry no
    // object with them.
    static inline std::vector<std::string> calls;
    static inline MvArray<MvWString> tokens;
    static inline MvString format;
    static inline MvArray<MvArray<MvWString>> answer;
};

class LanguageManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HookLog::Reset();
        // The manager is created here and deleted in TearDown, so it lives entirely within the
        // lifetime of the runtime and log members.
        manager = new MvLanguageManager();
        dictionary = folder.Write("MyLang.dict", kHeader + "hello=HH EH L OW\na=AX\nb=B IY\nrat=R A T\n"
                                                          "tomato=T AX M EY T OW;T AX M AA T OW\n");
    }
    void TearDown() override
    {
        delete manager;
        HookLog::Reset();
    }

    MvArray<MvPronunciationInterchangeEntry> Pronounce(const char16_t* text, bool overloadsNative = false)
    {
        MvArray<MvPronunciationInterchangeEntry> entries;
        // The upper-case name makes each call pass through the case-insensitive lookup as well.
        // With overloadsNative left false the phonemes come back reduced.
        manager->Pronounce(MvString("MYLANG"), MvWString(text), entries, overloadsNative);
        return entries;
    }

    MvTesting::MvScopedCoreRuntime runtime;
    MvTesting::MvAnalysisLogCapture log;
    MvLanguageManager* manager = nullptr;
    MvTesting::MvPrivateTempDir folder;
    std::string dictionary;
};

}  // namespace

TEST_F(LanguageManagerTest, IsTheSingleInstance)
{
    EXPECT_EQ(MvLanguageManager::Instance(), manager);
    // The capture has to exist before the second manager, whose constructor writes the line looked
    // for. The text names ICU 72.1, so linking another ICU version means changing it.
    MvTesting::MvAnalysisLogCapture fresh;
    MvLanguageManager second;
    EXPECT_TRUE(fresh.Contains("Initialized ICU version 72.1", 4)) << fresh.Dump();
}

TEST_F(LanguageManagerTest, LanguageNamesComeFromFileNames)
{
    // The name runs from the last separator, '/' or '\', to the first dot after it, so
    // "French.old.dict" gives "French". Mixed separators and a name without a dot are covered too.
    const struct
    {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\Lang\\French.old.dict", "French"}, {"/usr/share/movara/German.dict", "German"},
        {"C:/Lang/Spanish.dict", "Spanish"},     {"mixed\\a/b\\Italian.x.dict", "Italian"},
        {"/a\\b/Korean.dict", "Korean"},         {"NoExtension", "NoExtension"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(MvLanguageManager::LanguageNameFromPath(MvString(c.path)).GetData(), c.name) << c.path;
}

TEST_F(LanguageManagerTest, RegistrationKeepsLanguagesThatFailToLoad)
{
    // An empty path means a language without a dictionary and counts as success.
    EXPECT_TRUE(manager->RegisterDictionary(MvString("Empty"), MvString("")));
    EXPECT_FALSE(manager->RegisterDictionary(MvString("Missing"), MvString("/nonexistent/x.dict")));
    // Fails in the header, since the alphabet tag accepts only upper-case names.
    const std::string bad = folder.Write("Broken.dict", "MovaraPronDictVer=1\nMovaraPronDictAlphabet=ipa\n");
    EXPECT_FALSE(manager->RegisterDictionary(MvString("Broken"), MvString(bad.c_str())));
    EXPECT_TRUE(manager->RegisterDictionary(MvString("MyLang"), MvString(dictionary.c_str())));
    // The two failed registrations are counted too: Empty, Missing, Broken and MyLang.
    ASSERT_EQ(manager->GetNumLanguages(), 4);
    EXPECT_EQ(manager->GetLanguageName(1), MvName("Missing"));
    EXPECT_TRUE(manager->IsCustomLanguage(MvString("broken")));

    MvArray<MvString> paths;
    paths.PushBack(MvString("/nonexistent/Ghost.dict"));
    paths.PushBack(MvString(bad.c_str()));
    paths.PushBack(MvString(dictionary.c_str()));
    // Unlike RegisterDictionary, loading by path adds no language for the file that does not
    // exist. The other two names are already registered, so the count stays at 4.
    manager->LoadDictionaries(paths);
    EXPECT_EQ(manager->GetNumLanguages(), 4);
    EXPECT_FALSE(manager->IsCustomLanguage(MvString("Ghost")));
    std::remove(bad.c_str());
}

TEST_F(LanguageManagerTest, NamesAreFoundWhateverTheirCase)
{
    manager->RegisterDictionary(MvString("First"), MvString(""));
    manager->RegisterDictionary(MvString("MyLang"), MvString(""));
    manager->RegisterDictionary(MvString("Last"), MvString(""));
    // Index 1 lies between two other languages, so an answer that merely defaults to the first or
    // last one would be noticed.
    for (const char* name : {"MYLANG", "mylang", "MyLang"})
        EXPECT_EQ(manager->FindLanguageIndex(MvString(name)), 1) << name;
    // A name that differs only in case has to find the existing language and not create a second.
    EXPECT_EQ(manager->FindOrCreateLanguage(MvString("mYlAnG")), manager->FindLanguage(MvString("MyLang")));

    EXPECT_FALSE(manager->UnregisterLanguage(MvString("Nobody")));
    EXPECT_TRUE(manager->UnregisterLanguage(MvString("mylang")));
    ASSERT_EQ(manager->GetNumLanguages(), 2);
    EXPECT_EQ(manager->GetLanguageName(0), MvName("First"));
    // Removing the middle language moves Last from index 2 to 1 and keeps the order of the rest.
    EXPECT_EQ(manager->GetLanguageName(1), MvName("Last"));
    // No dictionary was loaded for this language, so the default filter is expected.
    EXPECT_STREQ(manager->GetLanguageTextFilterPattern(1).GetData(), "[^\\u0020-\\u206F] Remove;");
    EXPECT_STREQ(MvLanguageManager::GetCustomLanguageBaseLanguage(MvString("Last")).GetData(), "USEnglish");
}

TEST_F(LanguageManagerTest, PronouncesTheExample)
{
    ASSERT_TRUE(manager->RegisterDictionary(MvString("MyLang"), MvString(dictionary.c_str())));
    // Drops the lines written during registration, so that the checks below see only those from
    // Pronounce.
    log.lines.clear();
    const auto entries = Pronounce(u"Hello, Bob");
    EXPECT_TRUE(log.Contains("Language Manager: Attempting to pronounce \"Hello, Bob\" in MYLANG", 32)) << log.Dump();
    EXPECT_TRUE(log.Contains("Original text: Hello, Bob", 4));
    // The summary shows a word without a pronunciation in double brackets, and the comma is not a
    // word.
    EXPECT_TRUE(log.Contains("Pronunciation: HH EH L OW ((Bob))", 4)) << log.Dump();
    ASSERT_EQ(entries.Length(), 2u);
    EXPECT_EQ(Utf8(entries[0].word), "Hello");
    EXPECT_EQ(Utf8(entries[0].label), "w0");
    ASSERT_EQ(entries[0].pronunciations.Length(), 1u);
    std::vector<std::string> symbols;
    for (const MvWString& symbol : entries[0].pronunciations[0])
        symbols.push_back(Utf8(symbol));
    // Reduction is on here but has no case for HH, EH, L or OW, so these are the dictionary's own
    // phonemes. The OW sound is one symbol of two characters, which is why four strings are
    // expected.
    EXPECT_EQ(symbols, (std::vector<std::string>{"h", "\u025B", "l", "\u0259\u028A"}));
    // An unpronounced word keeps its own text as label and has no alternatives.
    EXPECT_EQ(Utf8(entries[1].label), "Bob");
    EXPECT_EQ(entries[1].pronunciations.Length(), 0u);
}

TEST_F(LanguageManagerTest, SummaryAndLabelsCoverEveryWord)
{
    ASSERT_TRUE(manager->RegisterDictionary(MvString("MyLang"), MvString(dictionary.c_str())));
    // Kept alive through the call, so that the labels and the summary are produced under a
    // different numeric locale and must read the same.
    MvTesting::MvScopedNumericLocale german;
    log.lines.clear();
    // Eleven words take the labels to "w10", which covers an index of two digits. The unknown
    // "xyz" uses up index 1, so "b" is labelled "w2".
    const auto entries = Pronounce(u"a xyz b tomato a a a a a a a");
    // Several alternatives stand in square brackets, divided by a slash. The summary names AX as
    // the dictionary does, although ReducePhoneme turns AX into AH for the entries.
    EXPECT_TRUE(log.Contains("Pronunciation: AX ((xyz)) B IY [T AX M EY T OW / T AX M AA T OW] AX AX AX AX AX AX AX",
                             4))
        << log.Dump();
    ASSERT_EQ(entries.Length(), 11u);
    EXPECT_EQ(Utf8(entries[0].label), "w0");
    EXPECT_EQ(Utf8(entries[1].label), "xyz");
    EXPECT_EQ(Utf8(entries[2].label), "w2");
    EXPECT_EQ(Utf8(entries[10].label), "w10");
    EXPECT_EQ(entries[3].pronunciations.Length(), 2u);
}

TEST_F(LanguageManagerTest, EmptyTextsAndUnknownLanguages)
{
    ASSERT_TRUE(manager->RegisterDictionary(MvString("MyLang"), MvString(dictionary.c_str())));
    log.lines.clear();
    // An empty text gives no entries, yet both log lines are still expected.
    EXPECT_EQ(Pronounce(u"").Length(), 0u);
    EXPECT_TRUE(log.Contains("Original text: ", 4));
    EXPECT_TRUE(log.Contains("Pronunciation: ", 4));
    // Blanks and punctuation alone hold no words.
    EXPECT_EQ(Pronounce(u" ,.!? ").Length(), 0u);

    MvArray<MvPronunciationInterchangeEntry> entries;
    // Calls the manager directly because the fixture's helper always asks for "MYLANG".
    manager->Pronounce(MvString("Nowhere"), MvWString(u"hello"), entries, false);
    EXPECT_EQ(entries.Length(), 0u);
    EXPECT_TRUE(log.Contains("Language Manager: Can not process custom language: Nowhere", 8));
}

TEST_F(LanguageManagerTest, ReductionAppliesOnlyWithoutANativeLanguage)
{
    ASSERT_TRUE(manager->RegisterDictionary(MvString("MyLang"), MvString(dictionary.c_str())));
    // The same word is pronounced with and without a native language, so any difference comes from
    // the reduction: R goes from 26 to 10 and A from 38 to 39.
    const auto native = Pronounce(u"rat", true);
    const auto reduced = Pronounce(u"rat", false);
    ASSERT_EQ(native[0].pronunciations[0].Length(), 3u);
    EXPECT_EQ(Utf8(native[0].pronunciations[0][0]), "\u0279");   // 26 R
    EXPECT_EQ(Utf8(native[0].pronunciations[0][1]), "a");        // 38 A
    EXPECT_EQ(Utf8(reduced[0].pronunciations[0][0]), "r");       // 10 RA
    EXPECT_EQ(Utf8(reduced[0].pronunciations[0][1]), "\u0251");  // 39 AA

    // Written out again here so that a changed case in ReducePhoneme shows up; a deliberate change
    // has to be made in both places.
    const std::vector<std::pair<int, int>> table = {
        {21, 20}, {22, 5},  {23, 5},  {24, 6},  {26, 10}, {30, 25}, {31, 32}, {38, 39}, {40, 39}, {41, 45},
        {42, 45}, {44, 43}, {46, 45}, {47, 43}, {48, 43}, {52, 50}, {54, 50}, {55, 50}, {57, 59}, {58, 59}};
    // Runs over the whole id range, 0 to 64, so ids without a row are also checked to map to
    // themselves.
    for (int id = 0; id < 65; ++id)
    {
        int expected = id;
        for (const auto& row : table)
            if (row.first == id)
                expected = row.second;
        EXPECT_EQ(MvPronunciationInterchangeBuilder::ReducePhoneme(id), expected) << id;
    }
}

TEST_F(LanguageManagerTest, CustomLanguageTokenizesWordsOnly)
{
    MvCustomLanguage language(MvString("English"));
    MvArray<icu::UnicodeString> tokens;
    language.Tokenize(icu::UnicodeString(u"It's 42 o'clock!"), tokens);
    // Apostrophes stay inside words, a number counts as a word, and blanks and the exclamation
    // mark are dropped.
    ASSERT_EQ(tokens.Length(), 3u);
    EXPECT_EQ(tokens[0], icu::UnicodeString(u"It's"));
    EXPECT_EQ(tokens[1], icu::UnicodeString(u"42"));
    EXPECT_EQ(tokens[2], icu::UnicodeString(u"o'clock"));

    MvWordPronunciation word(icu::UnicodeString(u"hello"));
    // With neither a dictionary nor a hook both ways of pronouncing answer false, and the word
    // must be left without even an empty alternative.
    EXPECT_FALSE(language.PronounceFromDictionary(word));
    EXPECT_FALSE(language.PronounceInContext(icu::UnicodeString(u"a"), word, icu::UnicodeString(u"b")));
    EXPECT_EQ(word.GetNumPronunciations(), 0u);
}

TEST_F(LanguageManagerTest, ReloadingReplacesTheEntries)
{
    MvCustomLanguage language(MvString("MyLang"));
    ASSERT_TRUE(language.LoadDictionary(MvString(dictionary.c_str())));
    const std::string second = folder.Write("Second.dict", kHeader + "bob=B AA B\n");
    // MvPronDict::Parse alone only adds entries, so this checks that the language drops the old
    // ones before it loads again.
    ASSERT_TRUE(language.LoadDictionary(MvString(second.c_str())));
    MvWordPronunciation hello(icu::UnicodeString(u"hello"));
    MvWordPronunciation bob(icu::UnicodeString(u"Bob"));
    EXPECT_FALSE(language.PronounceFromDictionary(hello));
    // "Bob" is found under the key "bob" because the lookup lower-cases the word.
    EXPECT_TRUE(language.PronounceFromDictionary(bob));
}

TEST_F(LanguageManagerTest, TokenizerHookRulesUnlessItAnswersNothing)
{
    ASSERT_TRUE(manager->RegisterDictionary(MvString("MyLang"), MvString(dictionary.c_str())));
    manager->SetTokenizerHooks(&HookLog::Has, &HookLog::Tokenizer);
    EXPECT_EQ(Pronounce(u"hello a").Length(), 2u);  // empty hook answer: word breaks
    // The token holds a blank to show that a hook's tokens are taken whole and not split again.
    HookLog::tokens.PushBack(MvWString(u"hel lo"));
    const auto entries = Pronounce(u"hello a");
    ASSERT_EQ(entries.Length(), 1u);
    EXPECT_EQ(Utf8(entries[0].word), "hel lo");
    // The hook is given the name as registered, not the upper-case form that the caller used.
    EXPECT_EQ(HookLog::calls.front(), "tokenize MyLang");

    // A null tokenizer falls back to word breaks even though the first hook claims the language.
    manager->SetTokenizerHooks(&HookLog::Has, nullptr);
    EXPECT_EQ(Pronounce(u"hello a").Length(), 2u);
}

TEST_F(LanguageManagerTest, PronouncerHookFillsOnlyUnknownWords)
{
    ASSERT_TRUE(manager->RegisterDictionary(MvString("MyLang"), MvString(dictionary.c_str())));
    manager->SetPronouncerHooks(&HookLog::Has, &HookLog::Pronouncer);
    MvArray<MvWString> alternative;
    // The three symbols are one that is known, one that is not, and one found only through the
    // alias table.
    alternative.PushBack(MvWString(u"b"));
    alternative.PushBack(MvWString(u"QQ"));
    alternative.PushBack(MvWString(u"\u0252"));  // an alias: AO
    HookLog::answer.PushBack(alternative);

    const auto entries = Pronounce(u"hello bob a");
    // One call is expected for three words: "hello" and "a" come from the dictionary and serve
    // only as neighbours of "bob".
    ASSERT_EQ(HookLog::calls.size(), 1u);
    EXPECT_EQ(HookLog::calls[0], "pronounce MyLang hello|bob|a");
    EXPECT_TRUE(log.Contains("Pronounce: Unknown phoneme: QQ", 8)) << log.Dump();
    ASSERT_EQ(entries[1].pronunciations.Length(), 1u);
    // The unknown symbol is reported and left out, and the rest of the alternative is kept.
    EXPECT_EQ(entries[1].pronunciations[0].Length(), 2u);
    EXPECT_EQ(Utf8(entries[1].label), "w1");
    // Two steps meet here: the alias gives AO, 41, which ReducePhoneme turns into 45, written "u"
    // in IPA.
    EXPECT_EQ(Utf8(entries[1].pronunciations[0][1]), "u");  // AO reduced to UW

    log.lines.clear();
    // Format names are matched in exact lower case, so "SAMPA" counts as no alphabet and even "b"
    // becomes unknown.
    HookLog::format = "SAMPA";
    const auto upper = Pronounce(u"bob");
    EXPECT_EQ(log.Count("Pronounce: Unknown phoneme: b", 8), 1) << log.Dump();
    // With every symbol refused nothing is left of the alternative, so the word ends up
    // unpronounced and keeps its text as label.
    EXPECT_EQ(upper[0].pronunciations.Length(), 0u);
    EXPECT_EQ(Utf8(upper[0].label), "bob");
}
