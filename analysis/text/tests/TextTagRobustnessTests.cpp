// Hostile and oversized transcripts, and the indexed alignment checked
// against the literal search-and-replace it stands for.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/text/MvEmoticonProcessor.h"
#include "analysis/text/MvTextTagParser.h"
#include "analysis/text/MvTextTagSyntax.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "analysis/records/testing/MvUtf8.h"

using namespace KelbruEnt::Mien;
using MvTesting::Utf8;

namespace {

constexpr int kWarning = 16;

MvWString Wide(const std::u16string& text)
{
    return MvWString(text.data(), static_cast<uint32_t>(text.size()));
}

// Builds the text in a std::u16string and converts it once at the end; a count of zero gives an
// empty string.
MvWString Repeated(const char16_t* unit, int times)
{
    std::u16string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return Wide(text);
}

// Every index a tag holds names a word or is -1 (curve tags default to 0).
void ExpectIndicesInRange(const MvTextTagParser& parser, uint32_t wordCount)
{
    // Signed, so that the -1 of an event tag compares as less than the count instead of wrapping
    // to a large unsigned value.
    const int32_t n = static_cast<int32_t>(wordCount);
    for (uint32_t i = 0; i < parser.GetNumCurveTags(); ++i)
    {
        const MvCurveTextTag& tag = parser.GetCurveTag(i);
        // Zero is accepted by itself because with an empty word list a curve tag still holds 0,
        // which then names no word.
        EXPECT_TRUE(tag.GetFirstWord() == 0 || (tag.GetFirstWord() >= 0 && tag.GetFirstWord() < n));
        EXPECT_TRUE(tag.GetLastWord() == 0 || (tag.GetLastWord() >= 0 && tag.GetLastWord() < n));
    }
    for (uint32_t j = 0; j < parser.GetNumEventTags(); ++j)
    {
        const MvEventTextTag& tag = parser.GetEventTag(j);
        // With no words n is 0, which leaves -1 as the one value allowed here.
        EXPECT_TRUE(tag.GetFirstWord() >= -1 && tag.GetFirstWord() < n);
        EXPECT_TRUE(tag.GetLastWord() >= -1 && tag.GetLastWord() < n);
    }
    EXPECT_GE(parser.GetStatus(), 0);
    EXPECT_LE(parser.GetStatus(), 3);
}

// ---- the alignment done literally, one search and one replacement at a time ----

struct LiteralAlignment
{
    // The marked text after both search passes, with word markers in place of the words found.
    std::u16string aligned;
    // The markers alone, without the text between them. LiteralTag erases tag markers from it, so
    // it ends as what GetMarkerSequence should return.
    std::u16string sequence;
    // First and last word by tag number, after the defaults for curve tags have been applied.
    std::vector<std::pair<int, int>> curves;
    std::vector<std::pair<int, int>> events;
};

// Writes the index in decimal between two copies of c, so word 12 becomes U+00B4, "12", U+00B4.
std::u16string Marker(char16_t c, size_t index)
{
    std::u16string marker(1, c);
    for (char ch : std::to_string(index))
        marker += char16_t(ch);
    return marker + c;
}

// Reads the number between the first and last word marker character and gives -1 unless it names a
// word. With three words, 2 is returned as 2 and 99 becomes -1.
int WordIndex(const std::u16string& marker, size_t wordCount)
{
    const size_t first = marker.find(u'\u00B4');
    const size_t last = marker.rfind(u'\u00B4');
    // Covers no marker character, a lone one, and two with nothing between them.
    if (first == std::u16string::npos || last <= first + 1)
        return -1;
    const std::string digits(marker.begin() + first + 1, marker.begin() + last);
    // Twelve characters fit easily into a long long, so a digit run of any length typed into a
    // transcript cannot overflow the conversion. Text without a leading number reads as 0.
    const long long value = std::atoll(digits.substr(0, 12).c_str());
    return value >= 0 && static_cast<size_t>(value) < wordCount ? static_cast<int>(value) : -1;
}

// Finds the first word after the opening marker and the last word before the closing one, erasing
// each tag marker it uses. The closing marker has the same text as the opening one, so it can be
// found only once the opening one is gone.
std::pair<int, int> LiteralTag(std::u16string& seq, const std::u16string& m, size_t n)
{
    int first = -1;
    int last = -1;
    size_t at = seq.find(m);
    // A marker at the very end has no word after it and is not erased, so the search below meets
    // it again as a closing marker. For words 0 and 1 followed by the marker, this gives -1 and 1.
    if (at != std::u16string::npos && at + m.size() < seq.size())
    {
        const size_t d = seq.find(u'\u00B4', at + m.size());
        const size_t e = d == std::u16string::npos ? d : seq.find(u'\u00B4', d + 1);
        first = e == std::u16string::npos ? -1 : WordIndex(seq.substr(d, e - d + 1), n);
        seq.erase(at, m.size());
    }
    at = seq.find(m);
    if (at != std::u16string::npos && at > 1)
    {
        const size_t e = seq.rfind(u'\u00B4', at - 1);
        // The test for 0 keeps e - 1 from wrapping round to the largest size_t, which would make
        // rfind search the whole string.
        const size_t f = e == std::u16string::npos || e == 0 ? std::u16string::npos : seq.rfind(u'\u00B4', e - 1);
        last = f == std::u16string::npos ? -1 : WordIndex(seq.substr(f, e - f + 1), n);
        seq.erase(at, m.size());
    }
    return {first, last};
}

bool IsMarkerChar(char16_t c)
{
    return c == u'\u00B2' || c == u'\u00B3' || c == u'\u00B4';
}

// The reference model. It needs the parser only for its marked text and tag counts, and does
// everything else by plain search and replace.
LiteralAlignment AlignLiterally(const MvTextTagParser& parser, const std::vector<std::u16string>& words)
{
    LiteralAlignment result;
    std::u16string text(parser.GetMarkedText().GetData(), parser.GetMarkedText().Length());
    std::vector<bool> matched(words.size());
    size_t found = 0;
    // The second pass is skipped once every word is placed, so the text then keeps its case. With
    // no words neither pass runs.
    for (int pass = 0; pass < 2 && found != words.size(); ++pass)
    {
        if (pass == 1)
            for (char16_t& c : text)
                if (c >= u'a' && c <= u'z')
                    c = char16_t(c - u'a' + u'A');
        for (size_t k = 0; k < words.size(); ++k)
        {
            if (matched[k])
                continue;
            // The search also sees markers already written. For words x, a and 1 in the text "a",
            // the second word becomes marker 1, and the third then matches the digit inside that
            // marker. The parser has to reproduce this too.
            const size_t at = text.find(words[k]);
            if (at == std::u16string::npos)
                continue;
            text.replace(at, words[k].size(), Marker(u'\u00B4', k));
            matched[k] = true;
            ++found;
        }
    }
    result.aligned = text;
    // Copies each run from one marker character through the next, whichever kinds they are, and
    // resumes after it. Typed marker characters can therefore pair up wrongly, and later pairs
    // shift with them. A final character without a partner is left out.
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (!IsMarkerChar(text[i]))
            continue;
        size_t j = i + 1;
        while (j < text.size() && !IsMarkerChar(text[j]))
            ++j;
        if (j == text.size())
            break;
        result.sequence += text.substr(i, j - i + 1);
        i = j;
    }
    // Curve tags come before event tags, each in number order, because all of them erase from the
    // same sequence and a different order could give different neighbours.
    for (uint32_t i = 0; i < parser.GetNumCurveTags(); ++i)
    {
        auto span = LiteralTag(result.sequence, Marker(u'\u00B3', i), words.size());
        const bool firstValid = span.second >= 0;
        // A missing end borrows the other: (-1, 2) becomes (2, 2) and (1, -1) becomes (1, 1). With
        // both missing, the result is (0, 0), even when there are no words. Event tags get no such
        // default.
        if (span.first == -1)
            span.first = firstValid ? span.second : 0;
        if (span.second == -1)
            span.second = span.first >= 0 && static_cast<size_t>(span.first) < words.size() ? span.first : 0;
        result.curves.push_back(span);
    }
    for (uint32_t j = 0; j < parser.GetNumEventTags(); ++j)
        result.events.push_back(LiteralTag(result.sequence, Marker(u'\u00B2', j), words.size()));
    return result;
}

void ExpectSameAsLiteral(const std::u16string& transcript, const std::vector<std::u16string>& words)
{
    MvTextTagParser parser{Wide(transcript)};
    // Worked out before AlignTags is called on the same parser, so the model starts from the text
    // as construction left it.
    const LiteralAlignment literal = AlignLiterally(parser, words);
    MvArray<MvWString> wordTexts;
    for (const std::u16string& word : words)
        wordTexts.PushBack(Wide(word));
    parser.AlignTags(wordTexts);

    // Fatal, since comparing tags says little once the texts differ. ASSERT leaves only this
    // function, which is why the caller checks HasFatalFailure.
    ASSERT_EQ(Utf8(parser.GetAlignedText()), Utf8(Wide(literal.aligned)));
    ASSERT_EQ(Utf8(parser.GetMarkerSequence()), Utf8(Wide(literal.sequence)));
    for (uint32_t i = 0; i < parser.GetNumCurveTags(); ++i)
    {
        EXPECT_EQ(parser.GetCurveTag(i).GetFirstWord(), literal.curves[i].first) << i;
        EXPECT_EQ(parser.GetCurveTag(i).GetLastWord(), literal.curves[i].second) << i;
    }
    for (uint32_t j = 0; j < parser.GetNumEventTags(); ++j)
    {
        EXPECT_EQ(parser.GetEventTag(j).GetFirstWord(), literal.events[j].first) << j;
        EXPECT_EQ(parser.GetEventTag(j).GetLastWord(), literal.events[j].second) << j;
    }
}

class TextTagRobustnessTest : public ::testing::Test
{
protected:
    MvTesting::MvScopedCoreRuntime runtime;
    MvTesting::MvAnalysisLogCapture log;
};

}  // namespace

TEST_F(TextTagRobustnessTest, UnbalancedMarkupGivesAStatusAndAWarning)
{
    // A tag runs from its opening bracket to the first closing one, so "[a [b]" is a single tag
    // without a partner and gives 1 rather than 2. A malformed event tag is logged but leaves the
    // status at 0.
    struct
    {
        const char16_t* transcript;
        int status;
        const char* warning;
    } cases[] = {
        {u"[[[[ hello", 2, "Text Tag Parser: Unmatched [ in text stream."},
        {u"hello ]]]]", 2, "Text Tag Parser: Unmatched ] in text stream."},
        {u"[a] [b [c] ]", 2, "Text Tag Parser: Unmatched ] in text stream."},
        {u"{{{ hello", 2, "Text Tag Parser: Unmatched { in text stream."},
        {u"hello }}", 2, "Text Tag Parser: Unmatched } in text stream."},
        {u"[a {b] c}", 2, "Text Tag Parser: Unmatched } in text stream."},
        {u"Hello [jaw TYPE=LT", 2, "Text Tag Parser: Unmatched [ in text stream."},
        {u"Hello {g|a MAGNITUDE=2", 2, "Text Tag Parser: Unmatched { in text stream."},
        {u"[a [b] hello", 1, "Text Tag Parser: mismatched curve text tag: [a [b]"},
        {u"{\"g|a} hello", 0, "Text Tag Parser: malformed event text tag: {\"g|a}"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(MvWString(c.transcript)));
        log.lines.clear();
        MvTextTagParser parser{MvWString(c.transcript)};
        // With no words to look for, status 3 cannot arise and hide the status set by the markup.
        parser.AlignTags(MvArray<MvWString>());
        EXPECT_EQ(parser.GetStatus(), c.status);
        EXPECT_TRUE(log.Contains(c.warning, kWarning)) << log.Dump();
        ExpectIndicesInRange(parser, 0);
    }
}

TEST_F(TextTagRobustnessTest, MarkerCharactersTypedByTheUserNeverIndexOutside)
{
    // Typed marker characters look like the parser's own: numbers beyond the word list, a negative
    // one, a run of twenty digits, empty pairs and lone characters. Only the range of the results
    // is checked, not which word is chosen.
    const char16_t* transcripts[] = {
        u"Hello \u00B30\u00B3 world [jaw] \u00B499\u00B4 again [/jaw]",
        u"\u00B4 [jaw] \u00B2 {g|a} \u00B3",
        u"[jaw] \u00B499999999999999999999\u00B4 {g|a}",
        u"{g|a}\u00B4-3\u00B4 [jaw]\u00B40\u00B4\u00B4\u00B4 x",
        u"[jaw]\u00B3\u00B3\u00B2\u00B2 one [/jaw] \u00B20\u00B2 {g|a} two",
        u"\u00B2\u00B2\u00B2 [a][b][/a] \u00B31 3\u00B3",
    };
    // The digit words can match inside markers, and one word is itself a marker character. An
    // empty list and an empty word are tried as well.
    const std::vector<const char16_t*> wordLists[] = {
        {u"HELLO", u"WORLD", u"AGAIN"}, {u"0", u"1", u"3"}, {u"\u00B4", u"X"}, {}, {u"ONE", u"", u"TWO"}};
    for (const char16_t* transcript : transcripts)
        for (const auto& list : wordLists)
        {
            SCOPED_TRACE(Utf8(MvWString(transcript)));
            MvTextTagParser parser{MvWString(transcript)};
            MvArray<MvWString> words;
            for (const char16_t* word : list)
                words.PushBack(MvWString(word));
            parser.AlignTags(words);
            ExpectIndicesInRange(parser, words.Length());
        }
}

TEST_F(TextTagRobustnessTest, HugeDigitRunsAreReadWithoutOverflow)
{
    // 100,000 digits, far more than a float can hold as a whole number.
    const MvWString digits = Repeated(u"9876543210", 10000);
    const MvCurveTextTag curve(MvWString(u"[jaw DURATION=") + digits + MvWString(u" V2=0.") + digits +
                               MvWString(u"]"));
    // Overflow is not a syntax error: the duration becomes infinite and the status stays 0. As a
    // fraction, the same digits are an ordinary 0.9876543.
    EXPECT_EQ(curve.GetStatus(), 0);
    EXPECT_EQ(curve.GetDuration(), HUGE_VALF);
    EXPECT_NEAR(curve.GetValue2(), 0.9876543f, 1e-6f);

    MvTextTagParser chunked(MvWString(u"Hello <") + digits + MvWString(u"> world"));
    ASSERT_EQ(chunked.GetNumChunks(), 2u);
    EXPECT_EQ(chunked.GetChunk(0).GetEnd(), HUGE_VALF);

    // The typed number sits where the tag looks for its first word, yet with one word in the list
    // 0 is the only index allowed.
    MvTextTagParser marked(MvWString(u"[jaw] \u00B4") + digits + MvWString(u"\u00B4 one"));
    MvArray<MvWString> words;
    words.PushBack(MvWString(u"ONE"));
    marked.AlignTags(words);
    ExpectIndicesInRange(marked, 1);

    log.lines.clear();
    EXPECT_TRUE(MvEmoticonProcessText(MvWString(u"wow **") + digits) == MvWString(u"wow ") + digits);
    EXPECT_EQ(log.lines.size(), 2u) << log.Dump();  // the number, the unmatched emoticon
}

TEST_F(TextTagRobustnessTest, LargeTranscriptsParseAndAlign)
{
    struct
    {
        const char16_t* unit;
        int status;
    } cases[] = {
        {u"Hello [jaw TYPE=LT] there {g|a MAGNITUDE=2} world{/g|a}! [/jaw] :) <1.5> again, ", 0},
        {u"[[[[ {{{{ ", 2},
        {u"<<<<<<<<<", 0},
        {u"\"\"\"\"\"[a \"b]\" ", 1},
        {u"\u00B4\u00B3\u00B2 12 ", 0},
        {u"[x", 2},
        {u"[jaw] {g|a} ", 0},
    };
    for (const auto& c : cases)
    {
        const MvWString unit(c.unit);
        // The extra repeat takes the length past 100,000: a unit of 9 characters is repeated
        // 11,112 times, giving 100,008.
        const MvWString transcript = Repeated(c.unit, static_cast<int>(100000 / unit.Length() + 1));
        SCOPED_TRACE(Utf8(unit));
        log.lines.clear();
        MvTextTagParser parser(transcript);
        // Checked before AlignTags, because units that contain none of the words would turn the
        // status into 3.
        EXPECT_EQ(parser.GetStatus(), c.status) << log.Dump().substr(0, 2000);
        MvArray<MvWString> words;
        for (int i = 0; i < 2000; ++i)
            words.PushBack(MvWString(i % 3 == 0 ? u"HELLO" : (i % 3 == 1 ? u"WORLD" : u"AGAIN")));
        parser.AlignTags(words);
        ExpectIndicesInRange(parser, words.Length());
        EXPECT_GT(MvTokenizeTagText(transcript).Length(), 0u);
    }
    // One tag holding the whole text.
    const MvCurveTextTag huge(MvWString(u"[jaw ") + Repeated(u"\"a b\" c= ", 12000) + MvWString(u"]"));
    // The name is readable, so unknown parameters give 1 and not 2, however many there are.
    EXPECT_EQ(huge.GetStatus(), 1);
}

TEST_F(TextTagRobustnessTest, IndexedAlignmentEqualsTheLiteralSearch)
{
    // Random transcripts over a small alphabet, so words overlap, repeat,
    // differ only in case, hide inside other words and meet markers.
    std::mt19937 random(20261221);
    // The generator has a fixed seed, so a failing round comes back on the next run. Stray
    // brackets and marker characters are part of the alphabet, and the blank appears twice to make
    // it more frequent.
    const std::u16string alphabet = u"aAbBcC  xy.[]/{}|1\u00B4\u00B3";
    const std::u16string fragments[] = {u"[t]", u"[/t]", u"[u]", u"{g|a}", u"{/g|a}", u"{h|b}", u"ab", u"AB", u"ba"};
    for (int round = 0; round < 400; ++round)
    {
        std::u16string transcript;
        // At least one piece, so the transcript is never empty and the remainder by its size
        // further down is defined.
        const int length = 1 + static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i)
            transcript += random() % 3 == 0 ? fragments[random() % std::size(fragments)]
                                            : std::u16string(1, alphabet[random() % alphabet.size()]);
        std::vector<std::u16string> words;
        const int wordCount = static_cast<int>(random() % 8);
        for (int k = 0; k < wordCount; ++k)
        {
            std::u16string word;
            // Near the end of the transcript substr returns fewer characters, but the start is
            // inside the text, so no word is empty.
            const int size = 1 + static_cast<int>(random() % 4);
            if (random() % 2 == 0)
            {
                // Text taken from the transcript itself, sometimes upper-cased.
                word = transcript.substr(random() % transcript.size(), static_cast<size_t>(size));
                // Upper-casing a piece of lower-case text usually leaves it for the second pass to
                // find.
                if (random() % 2 == 0)
                    for (char16_t& c : word)
                        if (c >= u'a' && c <= u'z')
                            c = static_cast<char16_t>(c - u'a' + u'A');
            }
            else
                for (int i = 0; i < size; ++i)
                    word += u"aAbBcCxy1"[random() % 9];
            words.push_back(word);
        }
        SCOPED_TRACE(Utf8(Wide(transcript)));
        ExpectSameAsLiteral(transcript, words);
        if (HasFatalFailure())
            return;
    }
}
