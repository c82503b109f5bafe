/*
 * Holds MvGapBufferText to the behaviour of icu::UnicodeString. The same operations run on both,
 * and the results must agree. One test drives both through ICU transliterators, and the other
 * applies chosen edits, a copy, an extraction and reads by code unit and code point.
 */
#include "analysis/text/MvGapBufferText.h"

#include <memory>

#include <gtest/gtest.h>
#include <unicode/translit.h>

using namespace KelbruEnt::Mien;

namespace {

std::string Utf8(const icu::UnicodeString& text)
{
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

// An ICU transliterator id and the text to run it on. The expected result is not stored, since the
// plain string supplies it.
struct TransliterationCase
{
    const char16_t* id;
    const char16_t* text;
};

// Transliterators that remove, expand, shrink and reorder, over texts with
// supplementary characters: the gap buffer must give what a plain string gives.
const TransliterationCase kCases[] = {
    {u"[^\\u0020-\\u206F] Remove", u"a\u8A9Eb\u8A9E\U0001F600c \u3053\u3093d"},
    {u"[^\\u0020-\\u206F] Remove", u"\U0001F600\U0001F600"},
    {u"NFD", u"\u00E9t\u00E9 \u00C5ngstr\u00F6m \u1E9B\u0323"},
    {u"NFC", u"e\u0301 a\u030A o\u0308\u0304"},
    {u"Any-Hex", u"ab\U0001F600c"},
    {u"Any-Upper", u"stra\u00DFe \uFB03 i\u0307"},
    {u"Latin-Greek", u"Alpha beta gamma, psyche"},
    {u"Any-Latin; Latin-ASCII", u"\u041C\u043E\u0441\u043A\u0432\u0430 \u6771\u4EAC \u00C6sir"},
    {u"[:Letter:] Remove", u""},
};

TEST(GapBufferTextTest, TransliteratesAsAPlainStringDoes)
{
    for (const TransliterationCase& c : kCases)
    {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> transliterator(
            icu::Transliterator::createInstance(icu::UnicodeString(c.id), UTRANS_FORWARD, status));
        // Stops the test here, as the pointer is used right below.
        ASSERT_TRUE(U_SUCCESS(status) && transliterator) << u_errorName(status);
        icu::UnicodeString expected(c.text);
        transliterator->transliterate(expected);
        // The plain string was changed in place, so the buffer has to start from a fresh copy of
        // the input.
        const icu::UnicodeString source(c.text);
        MvGapBufferText text(source.getBuffer(), source.length());
        transliterator->transliterate(text);
        std::string want, got;
        expected.toUTF8String(want);
        text.ToUnicodeString().toUTF8String(got);
        std::string id;
        icu::UnicodeString(c.id).toUTF8String(id);
        EXPECT_EQ(got, want) << "transliterator " << id;
    }
}

TEST(GapBufferTextTest, EditsAnywhereKeepTheText)
{
    const icu::UnicodeString source(u"0123456789");
    MvGapBufferText text(source.getBuffer(), source.length());
    icu::UnicodeString plain(source);
    // Replacements behind, ahead of and across the gap, growing and shrinking.
    const struct
    {
        // Offsets refer to the text as the earlier edits left it. By {12, 14} the text is 13 units
        // long, so the limit lies past the end and must be clamped as the plain string does. {3,
        // 7} then ends between the two halves of the emoji and leaves the second half alone. {2,
        // 2} with an empty text changes nothing.
        int32_t start, limit;
        const char16_t* with;
    } edits[] = {{8, 9, u"xyz"}, {1, 3, u""}, {5, 5, u"\U0001F600"}, {0, 0, u"<"}, {0, 1, u"["},
                 {12, 14, u"]"}, {3, 7, u"long replacement text"}, {2, 2, u""}};
    for (const auto& edit : edits)
    {
        text.handleReplaceBetween(edit.start, edit.limit, icu::UnicodeString(edit.with));
        plain.handleReplaceBetween(edit.start, edit.limit, icu::UnicodeString(edit.with));
        // Compared after each edit, so that a failure names the edit that caused it.
        ASSERT_EQ(Utf8(text.ToUnicodeString()), Utf8(plain)) << "replacing " << edit.start << ".." << edit.limit;
    }
    // Appends a copy of the first three units, so source and destination lie at opposite ends of
    // the text.
    text.copy(0, 3, text.length());
    plain.copy(0, 3, plain.length());
    EXPECT_EQ(Utf8(text.ToUnicodeString()), Utf8(plain));

    icu::UnicodeString middle;
    text.extractBetween(2, 9, middle);
    // The limits 2 and 9 of extractBetween correspond to start 2 and length 7 here.
    EXPECT_EQ(Utf8(middle), Utf8(icu::UnicodeString(plain, 2, 7)));
    // Reading at the length itself gives 0xFFFF, as UnicodeString does, and is not an error.
    EXPECT_EQ(text.charAt(text.length()), char16_t(0xFFFF));
    // A pair cut by nothing but the gap still reads as one code point.
    const int32_t pair = text.length();
    text.handleReplaceBetween(pair, pair, icu::UnicodeString(u"\U0001F600"));
    // Replaces nothing with nothing, but at a position between the two halves of the pair.
    text.handleReplaceBetween(pair + 1, pair + 1, icu::UnicodeString());
    EXPECT_EQ(text.char32At(pair), UChar32(0x1F600));
    // Asked at the second half, char32At must look back and still give the whole code point.
    EXPECT_EQ(text.char32At(pair + 1), UChar32(0x1F600));
}

}  // namespace
