/*
 * Runs Python analysis languages from script to C++ and back: a script registers a tokenizer and a
 * pronouncer, and the tests call them through the static hooks and compare the converted results.
 * The fixture writes the script before Startup, since the registrations are made while the script
 * runs, and ends with Shutdown. A refused result shows in two places, as an empty array for the
 * caller and as text among the console messages. One test hands the same hooks to a
 * MvLanguageManager to see them work inside a whole pronunciation request.
 */
#include "PythonTesting.h"

#include <fstream>

#include "analysis/languages/MvLanguageManager.h"
#include "analysis/languages/MvPronunciationInterchange.h"
#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "python/MvPythonAnalysisLanguage.h"
#include "runtime/core/MvUtf8.h"

using namespace KelbruEnt::Mien;
using MvTesting::PythonTest;

namespace {

// The word chooses the shape of the result. 'two' gives a list of lists, meaning two alternatives;
// 'bytes', 'number', 'mixed' and 'raise' give results that must be refused; other words give one
// flat list, so 'ab' becomes ['A', 'B']. The tokenizer is registered by position and the
// pronouncer by keyword, which covers both ways of passing arguments.
constexpr const char* kLanguageFile = R"(
import MvAnalysis
def tokenize(text): return text.split()
def pronounce(previous, word, following):
    if word == 'two': return [['T', 'UW'], ['T', 'IH']]
    if word == 'bytes': return [b'B']
    if word == 'number': return [1]
    if word == 'mixed': return [['A'], 'B']
    if word == 'raise': raise KeyError(word)
    return list(word.upper())
MvAnalysis.registerLanguageTokenizer('Klingon', tokenize)
MvAnalysis.registerLanguagePronouncer(language='Klingon', phoneme_format='SAMPA', pronouncer=pronounce)
)";

class PythonAnalysisLanguageTest : public PythonTest
{
protected:
    PythonAnalysisLanguageTest()
    {
        // Folder and script must exist before Startup, which runs the language files it finds.
        std::filesystem::create_directories(folder.Path() + "languages");
        folder.Write("languages/klingon.py", kLanguageFile);
        // A neighbour without the .py ending. Run as Python, its text would raise a NameError.
        folder.Write("languages/notes.txt", "not run");
        MvPythonAnalysisLanguage::Startup();
    }
    // A derived destructor runs before the base one, so the layer shuts down while the base
    // fixture's members still exist. One test has already called Shutdown itself, so a second call
    // must be harmless.
    ~PythonAnalysisLanguageTest() override { MvPythonAnalysisLanguage::Shutdown(); }

    // Calls the hook with empty neighbour words. The outer array holds the alternatives, each
    // inner array the phonemes of one, and format is filled in by the call.
    MvArray<MvArray<MvWString>> Pronounce(const char* language, const char16_t* word, MvString& format)
    {
        return MvPythonAnalysisLanguage::CallPronouncerHook(MvString(language), MvWString(u""), MvWString(word),
                                                            MvWString(u""), format);
    }
};

std::string Joined(const MvArray<MvWString>& words)
{
    std::string text;
    // The separator goes before every word but the first, so an empty token would show as a
    // doubled blank. The UTF-8 temporary lives until the end of the statement, long enough for
    // std::string to copy it.
    for (uint32_t i = 0; i < words.Length(); ++i)
        text += (i ? " " : "") + std::string(MvWideToUtf8(words[i]).GetData());
    return text;
}

TEST_F(PythonAnalysisLanguageTest, LanguageFilesRegisterTokenizerAndPronouncer)
{
    EXPECT_TRUE(PrintedContaining("Executing Python language file " + folder.Path() + "languages/klingon.py..."));
    // Registered as 'Klingon' but asked for in other cases, so the lookup must ignore case.
    EXPECT_TRUE(MvPythonAnalysisLanguage::HasTokenizerHook(MvString("KLINGON")));
    EXPECT_TRUE(MvPythonAnalysisLanguage::HasPronouncerHook(MvString("klingon")));
    EXPECT_FALSE(MvPythonAnalysisLanguage::HasTokenizerHook(MvString("USEnglish")));
    // The doubled blank yields no empty token, because split() without an argument takes a run of
    // blanks as one separator.
    EXPECT_EQ(Joined(MvPythonAnalysisLanguage::CallTokenizerHook(MvString("Klingon"), MvWString(u"nuq neH  qaH"))),
              "nuq neH qaH");
    MvString format;
    const MvArray<MvArray<MvWString>> two = Pronounce("Klingon", u"two", format);
    // The script registered 'SAMPA'; the hook hands the format back in lower case.
    EXPECT_STREQ(format.GetData(), "sampa");
    ASSERT_EQ(two.Length(), 2u);
    EXPECT_EQ(Joined(two[0]) + "|" + Joined(two[1]), "T UW|T IH");
    // A flat list counts as a single alternative, so the caller gets an outer array of length one.
    const MvArray<MvArray<MvWString>> plain = Pronounce("Klingon", u"ab", format);
    ASSERT_EQ(plain.Length(), 1u);
    EXPECT_EQ(Joined(plain[0]), "A B");
}

TEST_F(PythonAnalysisLanguageTest, BadPronouncerResultsFallBackWithTheirErrors)
{
    // 'mixed' opens with a list and goes on with a str, so it fails only at its second item, after
    // the list-of-lists mode has been chosen.
    const std::pair<const char16_t*, const char*> rows[] = {
        {u"bytes", "is in an unknown format! [it must be a list of unicode strings or a list of lists of unicode strings]"},
        {u"number", "is in an unknown format!"},
        {u"mixed", "encountered an item in the result list that is not a list while in alternate pronunciations mode!"},
        {u"raise", "The pronouncer for Klingon generated a NULL result!"},
    };
    for (const auto& [word, error] : rows)
    {
        // Without this, a message left by an earlier row could satisfy the checks of this one.
        engine.view.messages.clear();
        MvString format;
        EXPECT_EQ(Pronounce("Klingon", word, format).Length(), 0u) << error;
        EXPECT_TRUE(PrintedContaining(error)) << error;
        EXPECT_TRUE(PrintedContaining("MvPythonAnalysisLangauge raised a Python exception: [")) << error;
        EXPECT_TRUE(Printed("MvPythonAnalysisLanguage: Falling back on the native implementation due to the previous "
                            "error."))
            << error;
    }
}

TEST_F(PythonAnalysisLanguageTest, BadTokenizerResultsFallBackWithTheirErrors)
{
    // The str 'a b' could be iterated letter by letter, but only a real list is accepted.
    const std::pair<const char*, const char*> rows[] = {
        {"lambda text: ['a', b'b']",
         "The tokenizer for Klingon encountered an item in the result list that is not a unicode string!"},
        {"lambda text: 'a b'", "The tokenizer result for Klingon is not a list object!"},
        {"lambda text: 1 / 0", "The tokenizer for Klingon generated a NULL result!"},
        // A message with quotes is never pasted into Python source.
        {"lambda text: \"it's\"", "The tokenizer result for Klingon is not a list object!"},
    };
    for (const auto& [tokenizer, error] : rows)
    {
        // Registering again replaces the tokenizer in place, so no row has to unregister the one
        // before. The lower-case name reaches the same entry that the hook finds as 'Klingon'.
        ASSERT_TRUE(Exec(std::string("MvAnalysis.registerLanguageTokenizer('klingon', ") + tokenizer + ")"));
        engine.view.messages.clear();
        EXPECT_EQ(MvPythonAnalysisLanguage::CallTokenizerHook(MvString("Klingon"), MvWString(u"a b")).Length(), 0u);
        EXPECT_TRUE(PrintedContaining(error)) << tokenizer;
    }
    // Passing None removes the tokenizer.
    EXPECT_TRUE(Exec("MvAnalysis.registerLanguageTokenizer('klingon', None)"));
    EXPECT_FALSE(MvPythonAnalysisLanguage::HasTokenizerHook(MvString("Klingon")));
}

TEST_F(PythonAnalysisLanguageTest, RegistrationErrorsRaiseWithTheirTexts)
{
    // A try statement cannot stand inside an expression, so this function catches the exception
    // and returns its type and text as a str that Eval can show.
    Exec("def attempt(call):\n    try:\n        return call()\n    except (RuntimeError, TypeError) as e:\n"
         "        return type(e).__name__ + ': ' + str(e)\n");
    // The expected values are reprs, outer quotes included. The last uses double quotes because
    // Python switches to them when the text holds an apostrophe, here in "didn't".
    const std::pair<const char*, const char*> rows[] = {
        {"attempt(lambda: MvAnalysis.registerLanguagePronouncer('Klingon', 'arpabet', print))",
         "'RuntimeError: registerLanguagePronouncer: The specified phoneme format is not recognized.'"},
        {"attempt(lambda: MvAnalysis.registerLanguageTokenizer('Klingon', 3))",
         "'TypeError: registerLanguageTokenizer: tokenizer parameter must be callable!'"},
        {"attempt(lambda: MvAnalysis.registerLanguagePronouncer('Klingon', 'ipa', 'x'))",
         "'TypeError: registerLanguagePronouncer: pronouncer parameter must be callable!'"},
        {"attempt(lambda: MvAnalysis.unregisterLanguage('Vulcan'))",
         "'RuntimeError: unregisterLanguage: The specified language was not a registered custom language.'"},
        {"attempt(lambda: MvAnalysis.registerLanguageDictionary('Klingon', '/no/such.dict'))",
         "\"RuntimeError: registerLanguageDictionary: The specified dictionary file was invalid or didn't exist.\""},
    };
    for (const auto& [expression, expected] : rows)
        EXPECT_EQ(Eval(expression), expected) << expression;
    // The Python function can still be called after Shutdown, but it must raise. As len is
    // callable, the error does not come from the argument check.
    MvPythonAnalysisLanguage::Shutdown();
    EXPECT_EQ(Eval("attempt(lambda: MvAnalysis.registerLanguageTokenizer('Klingon', len))"),
              "'RuntimeError: registerLanguageTokenizer: An internal error occurred.'");
}

TEST_F(PythonAnalysisLanguageTest, PythonLanguagesTakePartInPronunciation)
{
    MvLanguageManager manager;
    ASSERT_TRUE(manager.RegisterDictionary(MvString("Klingon"), MvString()));
    manager.SetTokenizerHooks(&MvPythonAnalysisLanguage::HasTokenizerHook, &MvPythonAnalysisLanguage::CallTokenizerHook);
    manager.SetPronouncerHooks(&MvPythonAnalysisLanguage::HasPronouncerHook,
                               &MvPythonAnalysisLanguage::CallPronouncerHook);
    MvArray<MvPronunciationInterchangeEntry> entries;
    // The two blanks again make no extra entry: the result is 'two' and 'bytes'.
    manager.Pronounce(MvString("Klingon"), MvWString(u"two  bytes"), entries, false);
    ASSERT_EQ(entries.Length(), 2u);
    EXPECT_EQ(std::string(MvWideToUtf8(entries[0].word).GetData()), "two");
    // Two alternatives from the pronouncer; the bad result falls back.
    EXPECT_EQ(entries[0].pronunciations.Length(), 2u);
    // A word whose pronouncer result is refused keeps its entry, only without pronunciations.
    EXPECT_EQ(entries[1].pronunciations.Length(), 0u);
    EXPECT_TRUE(PrintedContaining("The pronouncer result for Klingon is in an unknown format!"));
}

TEST(PythonRegistrationErrorCode, EveryCodeHasItsText)
{
    // The codes are plain ints so that the table can also hold 5, which gets the text for an
    // invalid code.
    const std::pair<int, const char*> rows[] = {
        {0, "No error."},
        {1, "An internal error occurred."},
        {2, "The specified language was not a registered custom language."},
        {3, "The specified phoneme format is not recognized."},
        {4, "The specified dictionary file was invalid or didn't exist."},
        {5, "Invalid RegistrationErrorCode!"},
    };
    for (const auto& [code, text] : rows)
        EXPECT_STREQ(MvPythonRegistrationErrorText(static_cast<MvPythonRegistrationErrorCode>(code)), text);
}

}  // namespace
