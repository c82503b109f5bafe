/*
 * Checks how emoticons and punctuation in a transcript become event tags. Each input goes through
 * MvEmoticonProcessText, which keeps markup and adds tags, and through
 * MvEmoticonProcessTextForTags, which gives only the plain words. Both outputs and the warnings of
 * both calls are compared. A last test pins the character classes that MvGetEmoticonCharClass
 * assigns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/text/MvEmoticonProcessor.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "analysis/records/testing/MvUtf8.h"

using namespace KelbruEnt::Mien;
using MvTesting::Utf8;

namespace {

constexpr int kWarning = 16;

// The message expected for digits that stay in the text instead of becoming a magnitude.
std::string Number(const char* digits)
{
    return std::string("Emoticon Processor: Detected a number (") + digits +
           ") not classified as a magnitude scale. Spell out all numbers as words for best analysis results.";
}
// The message expected for an emoticon that opens a stretch with no words to enclose and no
// partner.
std::string Unmatched(const char* emoticon)
{
    return std::string("Emoticon Processor: Unmatched emoticon: ") + emoticon;
}
// The message expected when phrase punctuation has no words before it, as in "! Hello".
std::string ZeroLength(const char* mark)
{
    return std::string("Emoticon Processor: Zero-length phrase ending with '") + mark + "' ignored.";
}

// One input with both expected outputs. The warnings are kept apart because the two calls differ:
// the full text of "**10 a **20" warns about 20, while its plain words warn about nothing.
struct EmoticonCase
{
    const char16_t* input;
    const char* full;
    const char* words;
    std::vector<std::string> fullWarnings;  // in order
    std::vector<std::string> wordWarnings;
};

class EmoticonProcessorTest : public ::testing::Test
{
protected:
    std::vector<std::string> Warnings() const { return log.TextsAtLevel(kWarning); }

    MvTesting::MvScopedCoreRuntime runtime;
    MvTesting::MvAnalysisLogCapture log;
};

}  // namespace

TEST_F(EmoticonProcessorTest, TranscriptsBecomeEventTagsAndPlainWords)
{
    // The first of two equal emoticons opens a tag and the second closes it; with nothing between
    // them, as in "Hi ** **", one standalone tag remains. Digits right after an opening emoticon
    // or a phrase mark are a magnitude in tenths: 25 gives 2.5. After a closing emoticon they stay
    // as text and are warned about. A phrase mark wraps the words before it, back to the previous
    // mark. In the plain words, digits attached to markup go with it ("[tag]12"), and an unclosed
    // "<" takes the rest of the text, so "<3 you" leaves nothing.
    const EmoticonCase cases[] = {
        {u"", "", "", {}, {}},
        {u" \r\n\"/|", "", "", {}, {}},
        {u"Hello :) world :)", "Hello {EmoticonEvents|:)} world {/EmoticonEvents|:)}", "Hello world", {}, {}},
        {u":)hi:)", "{EmoticonEvents|:)} hi {/EmoticonEvents|:)}", "hi", {}, {}},
        {u":-)", "", "", {Unmatched(":-)")}, {}},
        {u"Hi ** **", "Hi {EmoticonEvents|**}", "Hi", {}, {}},
        {u"**10 a **20", "{EmoticonEvents|** magnitude=1.0} a {/EmoticonEvents|**} 20", "a", {Number("20")}, {}},
        {u"Hi **12 **34", "Hi {EmoticonEvents|** magnitude=1.2} 34", "Hi", {Number("34")}, {}},
        {u"Yes!25", "{PhraseEvents|! magnitude=2.5} Yes {/PhraseEvents|!}", "Yes", {}, {}},
        {u"Go, go, go!",
         "{PhraseEvents|,} Go {/PhraseEvents|,} {PhraseEvents|,} go {/PhraseEvents|,} {PhraseEvents|!} go "
         "{/PhraseEvents|!}",
         "Go go go",
         {},
         {}},
        {u"Really?! ...", "{PhraseEvents|?!} Really {/PhraseEvents|?!}", "Really", {ZeroLength("...")}, {}},
        {u"! Hello", "Hello", "Hello", {ZeroLength("!")}, {}},
        {u"it\u2019s \u201Cfine\u201D", "it's fine", "it's fine", {}, {}},
        {u"rock'n'roll", "rock'n {PunctuationEvents|'} roll", "rock'n roll", {}, {}},
        {u"mp3", "mp 3", "mp 3", {Number("3")}, {Number("3")}},
        {u"AB12cd", "AB 12 cd", "AB 12 cd", {Number("12")}, {Number("12")}},
        {u"Wow 25 times", "Wow 25 times", "Wow 25 times", {Number("25")}, {Number("25")}},
        {u"12 apples 1234", "12 apples 1234", "12 apples 1234", {Number("12"), Number("1234")},
         {Number("12"), Number("1234")}},
        {u"Hi [tag]12 yes", "Hi [tag] 12 yes", "Hi yes", {Number("12")}, {}},
        {u"<3 you", "<3 you", "", {}, {}},
        {u"and/or", "and or", "and or", {}, {}},
        {u"a\tb\u3002c\u30FBd", "a b cd", "a b cd", {}, {}},
        {u"Wait @ me", "Wait {PunctuationEvents|@} me", "Wait me", {}, {}},
        // Markup passes whole, quotes and closers inside quotes included.
        {u"see {g|a PAYLOAD=\"x}y\"}now", "see {g|a PAYLOAD=\"x}y\"} now", "see now", {}, {}},
        {u"Hello <1.5> world [jaw] again", "Hello <1.5> world [jaw] again", "Hello world again", {}, {}},
        {u"so ]] done", "so ]] done", "so done", {}, {}},
        // Emoticon and phrase tags may overlap without nesting.
        {u"I :) love it. Really :)",
         "{PhraseEvents|.} I {EmoticonEvents|:)} love it {/PhraseEvents|.} Really {/EmoticonEvents|:)}",
         "I love it Really",
         {},
         {}},
    };
    for (const EmoticonCase& c : cases)
    {
        SCOPED_TRACE(Utf8(MvWString(c.input)));
        const MvWString input(c.input);
        log.lines.clear();
        EXPECT_EQ(Utf8(MvEmoticonProcessText(input)), c.full);
        EXPECT_EQ(Warnings(), c.fullWarnings) << log.Dump();
        // The second call logs its own warnings, so those of the first must go before it runs.
        log.lines.clear();
        EXPECT_EQ(Utf8(MvEmoticonProcessTextForTags(input)), c.words);
        EXPECT_EQ(Warnings(), c.wordWarnings) << log.Dump();
        // Neither call may alter its input, which the second call reuses.
        EXPECT_EQ(input, MvWString(c.input));
    }
}

TEST_F(EmoticonProcessorTest, EveryCharacterClassIsRecognised)
{
    // A u16string is walked rather than the literal itself, whose terminating NUL would be tested
    // as one more character.
    for (const char16_t c : std::u16string(u"!,.?"))
        EXPECT_EQ(MvGetEmoticonCharClass(c), MECC_PhrasePunctuation) << char(c);
    for (const char16_t c : std::u16string(u"#$%&'()*+-:;=@^_~\\`"))
        EXPECT_EQ(MvGetEmoticonCharClass(c), MECC_Symbol) << char(c);
    for (const char16_t c : std::u16string(u"0123456789"))
        EXPECT_EQ(MvGetEmoticonCharClass(c), MECC_Digit);
    for (const char16_t c : std::u16string(u"<>[]{}"))
        EXPECT_EQ(MvGetEmoticonCharClass(c), MECC_Bracket);
    // The double quote and the slash are separators while the single quote is a symbol, which is
    // why "and/or" splits into two words and quotation marks vanish from the output.
    for (const char16_t c : std::u16string(u" \n\r\"/|"))
        EXPECT_EQ(MvGetEmoticonCharClass(c), MECC_Separator);
    // Letters take in whatever fits no other class: here an ideograph, a control character and a
    // spacing accent count as letters too.
    for (const char16_t c : std::u16string(u"aZ\u00E9\u4E16\x01\u00B4"))
        EXPECT_EQ(MvGetEmoticonCharClass(c), MECC_Letter);
}
