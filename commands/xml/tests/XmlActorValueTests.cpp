// The value readers and writers of the format: numbers in the C locale's
// notation whatever the process locale, float lists, texts and character
// references.

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <tinyxml2.h>

#include "commands/xml/MvXmlActorCharacterReferences.h"
#include "commands/xml/MvXmlActorValues.h"
#include "commands/xml/tests/XmlActorTesting.h"
#include "runtime/animation/MvRange.h"

using namespace KelbruEnt::Mien;
using namespace KelbruEnt::Mien::MvXmlActor;

namespace {

// Runs a test under German number formatting (',' as decimal separator).
class GermanLocale
{
public:
    // The null call only queries the current locale. Its result is copied into a string because
    // the next setlocale may overwrite the buffer; m_saved is declared first, so the copy is made
    // before the switch. A null result, meaning the locale is not installed, turns m_applied
    // false.
    GermanLocale() : m_saved(std::setlocale(LC_ALL, nullptr)) { m_applied = std::setlocale(LC_ALL, "de_DE.UTF-8"); }
    // Restores the locale even when an ASSERT leaves the test early, so later tests in the process
    // are unaffected.
    ~GermanLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    bool Applied() const { return m_applied; }

private:
    std::string m_saved;
    bool m_applied;
};

class XmlActorValues : public MvTesting::XmlActorFixture
{
protected:
    // Parsing replaces the document's former content, so the returned element is valid only until
    // the next call.
    const tinyxml2::XMLElement* Element(const std::string& attributes, const std::string& text = "")
    {
        const std::string xml = "<e " + attributes + ">" + text + "</e>";
        EXPECT_EQ(m_document.Parse(xml.c_str()), tinyxml2::XML_SUCCESS) << xml;
        return m_document.FirstChildElement("e");
    }
    std::vector<float> Split(const char* text)
    {
        MvArray<float> values;
        SplitFloats(text, values);
        return std::vector<float>(values.begin(), values.end());
    }

    // The first argument turns on entity decoding, so a name written as a&#9;b reaches the readers
    // with a real tab in it.
    tinyxml2::XMLDocument m_document{true, tinyxml2::PRESERVE_WHITESPACE};
};

// Leading blanks and a sign are accepted and reading stops at the first character that doesn't
// fit, so "12.7" gives 12. 4294967300 is 2^32 + 4 and must be refused, not wrapped to 4. The
// preset 99 shows that malformed and absent values leave the variable alone.
TEST_F(XmlActorValues, IntegersReadAsPercentD)
{
    struct Case
    {
        const char* text;
        QueryResult result;
        int32_t value;
    } const cases[] = {
        {"v=\"12\"", QR_Read, 12},         {"v=\"12.7\"", QR_Read, 12},        {"v=\" -3x\"", QR_Read, -3},
        {"v=\"+5\"", QR_Read, 5},          {"v=\"abc\"", QR_Malformed, 99},    {"v=\"\"", QR_Malformed, 99},
        {"v=\"+-1\"", QR_Malformed, 99},   {"v=\"4294967300\"", QR_Malformed, 99},
        {"v=\"-2147483648\"", QR_Read, INT32_MIN},                              {"w=\"1\"", QR_Absent, 99},
    };
    for (const Case& c : cases)
    {
        int32_t value = 99;
        EXPECT_EQ(QueryIntAttribute(Element(c.text), "v", value), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

// 1e40 exceeds the largest float, about 3.4e38, so it becomes infinity and is replaced by 1.0 with
// an error line, yet still counts as read. 1e-50 is below the smallest subnormal and becomes 0
// without a message. " 7,5" stops at the comma.
TEST_F(XmlActorValues, FloatsReadAsPercentFAndAreSanitised)
{
    struct Case
    {
        const char* text;
        QueryResult result;
        float value;
        const char* message;
    } const cases[] = {
        {"v=\"0.1\"", QR_Read, 0.1f, nullptr},
        {"v=\"-2.5e-3\"", QR_Read, -2.5e-3f, nullptr},
        {"v=\" 7,5\"", QR_Read, 7.0f, nullptr},
        {"v=\"1e40\"", QR_Read, 1.0f, "A floating point value read from XML was +infinity: set to 1.0 instead."},
        {"v=\"-1e40\"", QR_Read, -1.0f, "A floating point value read from XML was -infinity: set to -1.0 instead."},
        {"v=\"1e-50\"", QR_Read, 0.0f, nullptr},
        {"v=\"1e999999\"", QR_Read, 1.0f, "A floating point value read from XML was +infinity: set to 1.0 instead."},
        {"v=\"NaN\"", QR_Read, 1.0f, "A floating point value read from XML was NaN: set to 1.0 instead."},
        {"v=\"-inf\"", QR_Read, -1.0f, "A floating point value read from XML was -infinity: set to -1.0 instead."},
        {"v=\"0x1p3\"", QR_Read, 8.0f, nullptr},
        {"v=\"x1\"", QR_Malformed, 5.0f, nullptr},
        {"w=\"1\"", QR_Absent, 5.0f, nullptr},
    };
    for (const Case& c : cases)
    {
        log.Clear();
        float value = 5.0f;
        EXPECT_EQ(QueryFloatAttribute(Element(c.text), "v", value), c.result) << c.text;
        // Comparing bits also tells 0.0 from -0.0, which == would treat as equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(c.value)) << c.text;
        if (c.message)
            EXPECT_TRUE(Logged(c.message, Logging::Error)) << c.text << "\n" << LogDump();
        else
            EXPECT_TRUE(log.lines.empty()) << c.text << "\n" << LogDump();
    }
}

TEST_F(XmlActorValues, FrameRateIsReadWithoutSanitising)
{
    float value = 24.0f;
    EXPECT_EQ(QueryRawFloatAttribute(Element("v=\"nan\""), "v", value), QR_Read);
    EXPECT_TRUE(std::isnan(value));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(XmlActorValues, FloatListsSplitAtSingleBlanks)
{
    using V = std::vector<float>;
    // Two blanks in a row enclose an empty piece, which ends the list, so the 3 is not read.
    EXPECT_EQ(Split("1 2  3"), (V{1.0f, 2.0f}));
    EXPECT_EQ(Split(" \n\t1 2 3\r\n "), (V{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(Split("1\t2"), (V{1.0f}));
    // A piece without a number still takes its place as 0, which keeps the later values at their
    // index.
    EXPECT_EQ(Split("1 abc 2.5x"), (V{1.0f, 0.0f, 2.5f}));
    EXPECT_EQ(Split(""), V{});
    EXPECT_EQ(Split("   "), V{});
    EXPECT_EQ(Split("nan -1e40"), (V{1.0f, -1.0f}));
}

TEST_F(XmlActorValues, NumbersIgnoreTheProcessLocale)
{
    GermanLocale german;
    // Without the locale the checks below would pass and prove nothing, so the test stops here.
    ASSERT_TRUE(german.Applied()) << "de_DE.UTF-8 is not installed";
    float value = 0.0f;
    EXPECT_EQ(QueryFloatAttribute(Element("v=\"1.5\""), "v", value), QR_Read);
    EXPECT_EQ(value, 1.5f);
    EXPECT_EQ(Split("0.25 1e-3"), (std::vector<float>{0.25f, 1e-3f}));
    char text[kFloatTextSize];
    FormatFloat(text, 1234.5f);
    EXPECT_STREQ(text, "1234.5");
    FormatFloat(text, kMvUnsetValue);
    EXPECT_STREQ(text, "-2147483648");
}

TEST_F(XmlActorValues, EveryFloatTextReadsBackAsTheSameBits)
{
    // Strides through the whole 32-bit range, specials and subnormals included.
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += 65521)
    {
        // The odd stride of 65521 changes the low mantissa bits at each step and gives about
        // 65,500 samples. The counter has 64 bits because a 32-bit one would wrap and never exceed
        // the limit.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        // Infinities and NaN can't make the round trip, as SplitFloats replaces them by 1 or -1.
        if (!std::isfinite(value))
            continue;
        char text[kFloatTextSize];
        FormatFloat(text, value);
        MvArray<float> read;
        SplitFloats(text, read);
        ASSERT_EQ(read.Length(), 1u);
        ASSERT_EQ(std::bit_cast<uint32_t>(read[0]), static_cast<uint32_t>(bits)) << text;
    }
}

TEST_F(XmlActorValues, Int64AndSwitches)
{
    int64_t value = 0;
    // This is 2^53 + 1, which a double can't hold; a detour through double would give ...992.
    EXPECT_TRUE(ParseInt64("9007199254740993", value));
    EXPECT_EQ(value, 9007199254740993ll);
    EXPECT_FALSE(ParseInt64("ten", value));
    EXPECT_FALSE(ParseInt64("99999999999999999999", value));
    // The case of the letters doesn't matter. A value such as "no" is neither on nor off, so one
    // check is not the negation of the other.
    const tinyxml2::XMLElement* e = Element("a=\"OFF\" b=\"On\" c=\"no\"");
    EXPECT_TRUE(IsSwitchOff(e, "a"));
    EXPECT_TRUE(IsSwitchOn(e, "b"));
    EXPECT_FALSE(IsSwitchOn(e, "c"));
    EXPECT_FALSE(IsSwitchOff(e, "c"));
    EXPECT_FALSE(IsSwitchOn(e, "d"));
}

// 511 bytes pass and 512 are refused, while an empty name counts as absent. The last case holds
// bytes above 0x7F, which must not be taken for control characters.
TEST_F(XmlActorValues, NamesAreRefusedWhenTooLongOrHoldingQuotesOrControls)
{
    const std::string longest(511, 'n');
    struct Case
    {
        std::string attributes;
        QueryResult result;
    } const cases[] = {
        {"name=\"jaw\"", QR_Read},
        {"name=\"" + longest + "\"", QR_Read},
        {"name=\"" + longest + "n\"", QR_Malformed},
        {"name=\"a&quot;b\"", QR_Malformed},
        {"name=\"a&#9;b\"", QR_Malformed},
        {"name=\"a&#x7F;b\"", QR_Malformed},
        {"name=\"\"", QR_Absent},
        {"other=\"x\"", QR_Absent},
        {"name=\"\xF0\x9F\x98\x80\"", QR_Read},
    };
    for (const Case& c : cases)
    {
        log.Clear();
        // The preset value shows that a refused name leaves the target unchanged.
        MvName name("kept");
        EXPECT_EQ(ReadName(Element(c.attributes), "name", name), c.result) << c.attributes;
        if (c.result == QR_Malformed)
        {
            EXPECT_STREQ(name.GetAsCstr(), "kept");
            EXPECT_TRUE(Logged("Refused the name of the e element on line 1: a name holds at most 511 characters, "
                               "no double quote and no control character.",
                               Logging::Error))
                << LogDump();
        }
    }
}

TEST_F(XmlActorValues, TextsDecodeToSevenBitsAndToUtf16)
{
    // The byte order mark is dropped and each remaining byte loses its top bit: C3 A9 becomes 43
    // 29, which is "C)".
    EXPECT_STREQ(Utf8ToAscii("\xEF\xBB\xBF" "a\xC3\xA9").GetData(), "aC)");
    const MvWString wide = Utf8ToWide("\xEF\xBB\xBF" "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    const std::u16string expected = u"A\u00e9\u20ac\U0001F600";
    // Five units: one each for A, U+00E9 and U+20AC, and a surrogate pair for U+1F600.
    ASSERT_EQ(wide.Length(), expected.size());
    EXPECT_EQ(std::u16string(wide.GetData(), wide.Length()), expected);
    EXPECT_EQ(WideToUtf8(wide), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // Bytes that form no character, cut sequences and lone surrogates.
    EXPECT_EQ(std::u16string(Utf8ToWide("a\x80" "b\xE2\x82").GetData()), u"a\uFFFDb\uFFFD\uFFFD");
    // These bytes would encode the surrogate U+D800, which UTF-8 forbids, so each of the three
    // becomes its own U+FFFD.
    EXPECT_EQ(std::u16string(Utf8ToWide("\xED\xA0\x80").GetData()), u"\uFFFD\uFFFD\uFFFD");
    const char16_t lone[] = {u'x', 0xD800, 0};
    EXPECT_EQ(WideToUtf8(MvWString(lone)), "x\xEF\xBF\xBD");
}

TEST_F(XmlActorValues, LogTextsKeepLinesShort)
{
    const std::string longName(900, 'g');
    const LogText text(longName.c_str());
    // The three extra bytes are the dots that mark a cut text.
    EXPECT_EQ(std::strlen(text.Get()), LogText::kMaxBytes + 3);
    // Never cut inside a character.
    std::string wide;
    for (int i = 0; i < 150; ++i)
        wide += "\xC3\xA9";
    const LogText cut(wide.c_str());
    const std::string kept(cut.Get());
    // The 150 characters take 300 bytes; 100 whole ones, 200 bytes, are kept and the dots follow.
    // Offset 198 is where the last kept character starts.
    EXPECT_EQ(kept.size(), 203u);
    EXPECT_EQ(kept.substr(198), "\xC3\xA9...");
}

// The search works on raw text, so it also handles unfinished markup. Comments and CDATA are
// skipped, even a comment that is never closed, and a reference needs its semicolon and a
// lower-case x. 57343 is 0xDFFF, the last surrogate, and 0x110000 is one past the end of Unicode.
// The very long number must be refused, not wrapped into the valid range.
TEST(XmlActorCharacterReferences, RefusesNulSurrogatesAndBeyondUnicode)
{
    struct Case
    {
        const char* text;
        bool refused;
        uint32_t line;
    } const cases[] = {
        {"<a>&#65;&#x1F600;&amp;</a>", false, 0},
        {"<a>\n&#0;</a>", true, 2},
        {"<a v=\"&#x0000;\"/>", true, 1},
        {"<a>&#xD800;</a>", true, 1},
        {"<a>&#57343;</a>", true, 1},
        {"<a>&#x110000;</a>", true, 1},
        {"<a>&#99999999999999999999999;</a>", true, 1},
        {"<a><!-- &#0; --><![CDATA[&#0;]]></a>", false, 0},
        {"<a>&#0</a>", false, 0},
        {"<a>&#X0;</a>", false, 0},
        {"<a><!-- open &#0;", false, 0},
        {"<a>&#", false, 0},
        {"&#0;", true, 1},
        {"<a><!-- x --> &#0;", true, 1},
    };
    for (const Case& c : cases)
    {
        const RefusedCharacterReference r = FindRefusedCharacterReference(c.text, std::strlen(c.text));
        EXPECT_EQ(r.found, c.refused) << c.text;
        // Lines count from 1, and 0 goes with nothing found.
        EXPECT_EQ(r.line, c.line) << c.text;
    }
}

}  // namespace
