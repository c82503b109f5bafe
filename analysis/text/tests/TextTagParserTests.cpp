/*
 * Drives MvTextTagParser over small transcripts and checks what becomes of curve tags in square
 * brackets and event tags in braces. Constructing the parser reads the markup and numbers the
 * tags; AlignTags then ties them to a word list, so a test calls it before reading first and last
 * words. CurveSpans and EventSpans flatten the tags to strings, which lets a whole result be
 * compared at once. The log capture is shared by all rows of a table, so the loop empties it
 * before each parser is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/text/MvTextTagParser.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "analysis/records/testing/MvUtf8.h"

using namespace KelbruEnt::Mien;
using MvTesting::Utf8;

namespace {

constexpr int kWarning = 16;

MvArray<MvWString> Words(const std::vector<const char16_t*>& texts)
{
    MvArray<MvWString> words;
    for (const char16_t* text : texts)
        words.PushBack(MvWString(text));
    return words;
}

// "name first last" per curve tag, "group|anim first last" per event tag.
std::vector<std::string> CurveSpans(const MvTextTagParser& parser)
{
    std::vector<std::string> spans;
    for (uint32_t i = 0; i < parser.GetNumCurveTags(); ++i)
    {
        const MvCurveTextTag& tag = parser.GetCurveTag(i);
        spans.push_back(std::string(tag.GetCurveName().GetData()) + " " + std::to_string(tag.GetFirstWord()) + " " +
                        std::to_string(tag.GetLastWord()));
    }
    return spans;
}

// A -1 in a span is an end for which no word was found. Event tags keep it, as in "g|a 0 -1",
// while an aligned curve tag borrows its other end instead.
std::vector<std::string> EventSpans(const MvTextTagParser& parser)
{
    std::vector<std::string> spans;
    for (uint32_t i = 0; i < parser.GetNumEventTags(); ++i)
    {
        const MvEventTextTag& tag = parser.GetEventTag(i);
        spans.push_back(std::string(tag.GetEvent().GetGroupName().GetAsCstr()) + "|" +
                        tag.GetEvent().GetAnimName().GetAsCstr() + " " + std::to_string(tag.GetFirstWord()) + " " +
                        std::to_string(tag.GetLastWord()));
    }
    return spans;
}

struct ParserCase
{
    const char16_t* transcript;
    std::vector<const char16_t*> words;
    // 0 is a normal result, 1 a tag that was dropped or has no partner, 2 unbalanced brackets or
    // braces, 3 a word missing from the transcript. A missing word wins over the earlier problems:
    // "Hello [/jaw]" logs the mismatch but ends at 3.
    int status;
    std::vector<std::string> curves;
    std::vector<std::string> events;
    const char* plainText;
    // Compared as a whole list, so an extra, missing or reordered warning fails the row.
    std::vector<std::string> warnings;  // in order
};

class TextTagParserTest : public ::testing::Test
{
protected:
    std::vector<std::string> Warnings() const { return log.TextsAtLevel(kWarning); }

    // Members are built in this order and destroyed in reverse, so the runtime exists for as long
    // as the log capture does.
    MvTesting::MvScopedCoreRuntime runtime;
    MvTesting::MvAnalysisLogCapture log;
};

// Upper case on purpose: against "Hello world again" the first, case-exact pass finds nothing and
// the second pass, over upper-cased text, finds all three.
const std::vector<const char16_t*> kHelloWorldAgain = {u"HELLO", u"WORLD", u"AGAIN"};

}  // namespace

TEST_F(TextTagParserTest, TagsPairAndAlignToTheRecognisedWords)
{
    // A closing tag pairs with the nearest open tag of its name: in "[jaw] a [jaw] b [/jaw] c
    // [/jaw]" the inner pair covers word 1 and the outer one words 0 to 2. An unclosed curve tag
    // takes one word for both ends, the next one, or the previous one when it stands last. Event
    // tags with an unknown parameter are kept and leave the status at 0, whereas a curve tag with
    // an unknown type is dropped and gives 1.
    const ParserCase cases[] = {
        {u"Hello [jaw] world [/jaw] again", kHelloWorldAgain, 0, {"jaw 1 1"}, {}, "Hello  world  again", {}},
        {u"[jaw] Hello world again", kHelloWorldAgain, 0, {"jaw 0 0"}, {}, "Hello world again", {}},
        {u"Hello world again [jaw]", kHelloWorldAgain, 0, {"jaw 2 2"}, {}, "Hello world again", {}},
        {u"[jaw][/jaw] Hello", {u"HELLO"}, 0, {"jaw 0 0"}, {}, "Hello", {}},
        {u"[jaw TYPE=LT] Hello [/jaw] world [brow] again [/brow]", kHelloWorldAgain, 0, {"jaw 0 0", "brow 2 2"}, {},
         "Hello  world  again", {}},
        {u"[jaw] a [jaw] b [/jaw] c [/jaw]", {u"A", u"B", u"C"}, 0, {"jaw 0 2", "jaw 1 1"}, {}, "a  b  c", {}},
        {u"Hello [/jaw]", kHelloWorldAgain, 3, {}, {}, "Hello",
         {"Text Tag Parser: mismatched curve text tag: [/jaw]", "Text Tag Parser: unmatched word"}},
        {u"[jaw TYPE=SINE] Hello", {u"HELLO"}, 1, {}, {}, "Hello",
         {"Text Tag Parser: Unknown curve type: SINE", "Text Tag Parser: mismatched curve text tag: [jaw TYPE=SINE]"}},
        {u"{g|a FOO=1} Hello", {u"HELLO"}, 0, {}, {"g|a 0 -1"}, "Hello",
         {"Text Tag Parser: Unknown parameter in event text tag: FOO=1"}},
        {u"{g|a} Hello {/g|b}", {u"HELLO"}, 1, {}, {"g|a 0 -1"}, "Hello",
         {"Text Tag Parser: mismatched event text tag: {/g|b}"}},
        {u"{g|a} Hello world {/g|a} again", kHelloWorldAgain, 0, {}, {"g|a 0 1"}, "Hello world  again", {}},
        // An event tag after the last word has that word as its last word only.
        {u"Hello world {g|a}", {u"HELLO", u"WORLD"}, 0, {}, {"g|a -1 1"}, "Hello world", {}},
        // A malformed event tag is dropped and reading goes on.
        {u"{|x} Hello {g|a} world", {u"HELLO", u"WORLD"}, 0, {}, {"g|a 1 -1"}, "Hello  world",
         {"Text Tag Parser: Empty animation name in event text tag: |x",
          "Text Tag Parser: malformed event text tag: {|x}"}},
        {u"Hello ] [jaw]", kHelloWorldAgain, 3, {}, {}, "Hello ] [jaw]",
         {"Text Tag Parser: Unmatched ] in text stream.", "Text Tag Parser: Unmatched ] in text stream.",
          "Text Tag Parser: unmatched word"}},
        {u"Hello [jaw", {u"HELLO"}, 2, {}, {}, "Hello [jaw", {"Text Tag Parser: Unmatched [ in text stream."}},
        // After a brace problem the curve tags are read but no event tag.
        {u"[jaw] Hello { world", {u"HELLO", u"WORLD"}, 2, {"jaw 0 0"}, {}, "Hello { world",
         {"Text Tag Parser: Unmatched { in text stream."}},
        {u"Hello } {g|a} world", {u"HELLO", u"WORLD"}, 2, {}, {}, "Hello } {g|a} world",
         {"Text Tag Parser: Unmatched } in text stream.", "Text Tag Parser: Unmatched } in text stream."}},
        {u"Hello [jaw] there world", kHelloWorldAgain, 3, {"jaw 1 1"}, {}, "Hello  there world",
         {"Text Tag Parser: unmatched word"}},
        // Emoticons and punctuation arrive as event tags.
        {u"Hello :) world :) again.", kHelloWorldAgain, 0, {}, {"PhraseEvents|. 0 2", "EmoticonEvents|:) 1 1"},
         "Hello  world  again", {}},
        // Words already in the transcript's case are found by the first pass.
        {u"hello [jaw] WORLD [/jaw]", {u"hello", u"WORLD"}, 0, {"jaw 1 1"}, {}, "hello  WORLD", {}},
        {u"", {}, 0, {}, {}, "", {}},
    };
    for (const ParserCase& c : cases)
    {
        SCOPED_TRACE(Utf8(MvWString(c.transcript)));
        log.lines.clear();
        MvTextTagParser parser{MvWString(c.transcript)};
        parser.AlignTags(Words(c.words));
        EXPECT_EQ(parser.GetStatus(), c.status);
        EXPECT_EQ(CurveSpans(parser), c.curves);
        EXPECT_EQ(EventSpans(parser), c.events);
        EXPECT_EQ(Utf8(parser.GetPlainText()), c.plainText);
        EXPECT_EQ(Warnings(), c.warnings) << log.Dump();
    }
}

TEST_F(TextTagParserTest, MarkersStandForTagsAndWords)
{
    MvTextTagParser parser{MvWString(u"Hello [jaw] world [/jaw] {g|a}again{/g|a}")};
    // U+00B3 encloses a curve tag's number, U+00B2 an event tag's and, after alignment, U+00B4 a
    // word's. Opening and closing tag share one number, which is how the pair is found again
    // later. The event markers come out with blanks around them although "again" touches its
    // braces in the transcript.
    EXPECT_EQ(parser.GetMarkedText(), MvWString(u"Hello \u00B30\u00B3 world \u00B30\u00B3 \u00B20\u00B2 again "
                                               u"\u00B20\u00B2"));
    parser.AlignTags(Words(kHelloWorldAgain));
    EXPECT_EQ(parser.GetAlignedText(), MvWString(u"\u00B40\u00B4 \u00B30\u00B3 \u00B41\u00B4 \u00B30\u00B3 "
                                                u"\u00B20\u00B2 \u00B42\u00B4 \u00B20\u00B2"));
    // Every tag marker used is taken out; the word markers stay.
    EXPECT_EQ(parser.GetMarkerSequence(), MvWString(u"\u00B40\u00B4\u00B41\u00B4\u00B42\u00B4"));
    // Word marker 1 is the sole one between the two curve markers, so both ends are 1.
    EXPECT_EQ(CurveSpans(parser), (std::vector<std::string>{"jaw 1 1"}));
    EXPECT_EQ(EventSpans(parser), (std::vector<std::string>{"g|a 2 2"}));
}

TEST_F(TextTagParserTest, WordsMatchAsSubstringsInTextOrderOfTheirFirstOccurrence)
{
    // Each word takes its first occurrence in what is left of the text,
    // wherever that is; the second pass only handles words the first missed.
    MvTextTagParser parser{MvWString(u"b [x] a A [/x] c")};
    parser.AlignTags(Words({u"a", u"A", u"C"}));
    // The first pass places "a" and "A" and misses "C". The second upper-cases the remaining text,
    // which places "C" and also turns the untouched "b" into "B".
    EXPECT_EQ(Utf8(parser.GetAlignedText()),
              Utf8(MvWString(u"B \u00B30\u00B3 \u00B40\u00B4 \u00B41\u00B4 \u00B30\u00B3 \u00B42\u00B4")));
    // Transcript text that belongs to no word, here the "B", does not affect the status.
    EXPECT_EQ(parser.GetStatus(), 0);
    EXPECT_EQ(CurveSpans(parser), (std::vector<std::string>{"x 0 1"}));
}

TEST_F(TextTagParserTest, AWordPlacedInTheFirstPassIsNotPlacedAgain)
{
    // Without this, "A" would also take the second "A" of the upper-cased
    // text and be counted twice, hiding that "C" was never found.
    MvTextTagParser parser{MvWString(u"A b a")};
    parser.AlignTags(Words({u"A", u"B", u"C"}));
    // The first pass turns "A b a" into marker 0 followed by "b a"; the second upper-cases that
    // and places "B". The last "A" has to stay as text.
    EXPECT_EQ(Utf8(parser.GetAlignedText()), Utf8(MvWString(u"\u00B40\u00B4 \u00B41\u00B4 A")));
    EXPECT_EQ(parser.GetStatus(), 3);
    EXPECT_TRUE(log.Contains("Text Tag Parser: unmatched word", kWarning));
}

TEST_F(TextTagParserTest, StrippedTextIsTheSpokenWords)
{
    // Emoticons, tags, the chunk time and the punctuation all go, and the gaps they leave close up
    // to one blank. GetPlainText, by contrast, keeps both blanks around a removed tag.
    EXPECT_EQ(MvStripTextTags(MvWString(u"Hello :) [jaw TYPE=LT] world <2.5> {g|a}again! :)")),
              MvWString(u"Hello world again"));
}

TEST_F(TextTagParserTest, AlignsAgainstAPhonemeAndWordList)
{
    MvPhonWordList list;
    const char16_t* words[] = {u"HELLO", u"WORLD", u"AGAIN"};
    for (int k = 0; k < 3; ++k)
    {
        list.AppendPhoneme(PHONEME_SIL, 0.5f * k, 0.5f * k + 0.1f);
        list.AppendPhoneme(PHONEME_A, 0.5f * k + 0.1f, 0.5f * k + 0.5f);
        // Each round appends two phonemes, so the spoken one of word k has index 2k + 1: 1, 3 and
        // 5. The silences at 0, 2 and 4 are not grouped into the words.
        list.GroupPhonemes(MvWString(words[k]), 2 * k + 1, 2 * k + 1);
    }
    ASSERT_EQ(list.GetNumWords(), 3u);

    MvTextTagParser parser{MvWString(u"Hello, [jaw] world {g|a} again. [/jaw]")};
    parser.AlignTags(list);
    EXPECT_EQ(parser.GetStatus(), 0) << log.Dump();
    EXPECT_EQ(CurveSpans(parser), (std::vector<std::string>{"jaw 1 2"}));
    // The comma's event covers the phrase before it, word 0, and the full stop's covers words 1 to
    // 2. The unclosed g|a starts at the following word and has no last word.
    EXPECT_EQ(EventSpans(parser), (std::vector<std::string>{"PhraseEvents|, 0 0", "PhraseEvents|. 1 2", "g|a 2 -1"}));
}
