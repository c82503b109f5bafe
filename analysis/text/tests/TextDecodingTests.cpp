/*
 * Checks how bytes become text: the encoding is detected or taken from a hint, byte-order marks
 * are dropped, and the name of the chosen encoding is reported. Most of the tests go through
 * Decode, which wraps MvLoadTextBuffer and returns its text and result together. Others cover the
 * string conversions, the list of supported encodings and the two ways of reading a file. Some
 * also check the log, which shows how the encoding was chosen when the text alone cannot.
 */
#include "analysis/text/MvTextDecoding.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/text/MvTextEncodings.h"
#include "analysis/text/MvUnicodeStringConversion.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;

namespace {

std::string Utf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Takes unsigned values so that bytes such as 0xFE can be written without a narrowing error. The
// iterator pair keeps zero bytes, which a C string would end at.
std::string Bytes(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// UTF-16 bytes of an ASCII text, with a byte-order mark.
std::string Utf16WithBom(const std::string& ascii, bool bigEndian)
{
    std::string out = bigEndian ? Bytes({0xFE, 0xFF}) : Bytes({0xFF, 0xFE});
    for (char c : ascii)
    {
        // An ASCII character is its own byte plus a zero byte: 'H' is 00 48 in big-endian order
        // and 48 00 in little-endian.
        if (bigEndian)
            out += '\0';
        out += c;
        if (!bigEndian)
            out += '\0';
    }
    return out;
}

struct Decoded
{
    bool ok;
    std::string text;
    MvTextEncodingResult result;
};

// Passes the size on its own, so the zero bytes of UTF-16 input are decoded and do not end it.
Decoded Decode(const std::string& bytes, const char* hint)
{
    Decoded decoded;
    icu::UnicodeString text;
    decoded.ok = MvLoadTextBuffer(bytes.data(), static_cast<int32_t>(bytes.size()), hint, text, &decoded.result);
    decoded.text = Utf8(text);
    return decoded;
}

class TextDecodingTest : public ::testing::Test
{
protected:
    MvTesting::MvScopedCoreRuntime runtime;
    MvTesting::MvAnalysisLogCapture log;
};

// Its umlauts and sharp s take two bytes each in UTF-8, which sets the text apart from Latin-1.
// They all lie below U+0100, so the same sentence can also be written in Latin-1.
const std::string kGerman = "Grüße aus München, schöne Straße und Übermut im Käfig.";

}  // namespace

TEST_F(TextDecodingTest, ConversionsEndAtTheFirstNul)
{
    const char16_t withNul[] = {u'a', u'\xE9', 0xD83D, 0xDE00, 0, u'z', 0};
    const icu::UnicodeString converted = MvToUnicodeString(MvWString(withNul));
    // Two single units and one surrogate pair come before the NUL, which makes 4; the z after it
    // is lost.
    EXPECT_EQ(converted.length(), 4);
    EXPECT_EQ(converted.char32At(2), 0x1F600);

    icu::UnicodeString inner(u"ab");
    // The NUL is appended as a character of its own, so the string holds five units, of which only
    // "ab" may come back.
    inner.append(char16_t(0)).append(u"cd");
    MvWString back;
    MvUnicodeStringToWString(inner, back);
    EXPECT_EQ(back, MvWString(u"ab"));
}

TEST_F(TextDecodingTest, SupportedListStartsWithTheFixedNames)
{
    MvArray<MvString> encodings;
    ASSERT_TRUE(MvGetSupportedTextEncodings(encodings));
    // Guards the fixed index 32 read below.
    ASSERT_GE(encodings.Length(), 33u);
    EXPECT_STREQ(encodings[0].GetData(), "UTF-8");
    EXPECT_STREQ(encodings[11].GetData(), "ISO-8859-8");
    EXPECT_STREQ(encodings[32].GetData(), "windows-1256");
    for (uint32_t i = 0; i < encodings.Length(); ++i)
        EXPECT_EQ(encodings.Find(encodings[i]), static_cast<int32_t>(i)) << encodings[i].GetData();
    EXPECT_EQ(encodings.Find(MvString("autodetect")), -1);
}

TEST_F(TextDecodingTest, EncodingCheckUsesIcuNameComparison)
{
    const struct
    {
        // A null, empty or "autodetect" name means no hint and is accepted. Encoding names match
        // loosely, so "utf8" and "Windows1252" pass, but "autodetect" has to be spelled exactly:
        // "AUTODETECT" is taken for an unknown encoding.
        const char* name;
        bool supported;
    } cases[] = {
        {nullptr, true},     {"", true},           {"autodetect", true},  {"utf8", true},
        {"Windows1252", true}, {"latin1", true},   {"shift-jis", true},   {"AUTODETECT", false},
        {"klingon", false},  {"UTF-7", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MvIsSupportedTextEncoding(c.name), c.supported) << (c.name ? c.name : "(null)");
}

TEST_F(TextDecodingTest, ByteOrderMarksAreRemoved)
{
    const std::string bom = Bytes({0xEF, 0xBB, 0xBF});
    // The same text with and without the mark must decode alike; a mark left in would show as an
    // extra character at the start.
    const Decoded plain = Decode(kGerman, nullptr);
    const Decoded marked = Decode(bom + kGerman, nullptr);
    ASSERT_TRUE(plain.ok && marked.ok);
    EXPECT_EQ(plain.text, kGerman);
    EXPECT_EQ(marked.text, kGerman);
    EXPECT_STREQ(marked.result.encoding.GetData(), "UTF-8");

    for (bool bigEndian : {false, true})
    {
        const Decoded wide = Decode(Utf16WithBom("Hello world, this is a transcript.", bigEndian), nullptr);
        ASSERT_TRUE(wide.ok);
        EXPECT_EQ(wide.text, "Hello world, this is a transcript.");
        // The reported name carries the byte order, which is known here only from the mark and the
        // bytes, as no hint is given.
        EXPECT_STREQ(wide.result.encoding.GetData(), bigEndian ? "UTF-16BE" : "UTF-16LE");
    }
}

TEST_F(TextDecodingTest, NoHintSpellingsBehaveAlike)
{
    const Decoded reference = Decode(kGerman, nullptr);
    // Both spellings must match the null hint in text, encoding and number of candidates.
    for (const char* hint : {"", "autodetect"})
    {
        const Decoded decoded = Decode(kGerman, hint);
        EXPECT_EQ(decoded.text, reference.text);
        EXPECT_EQ(decoded.result.encoding, reference.result.encoding);
        EXPECT_EQ(decoded.result.candidates.Length(), reference.result.candidates.Length());
    }
    EXPECT_TRUE(log.Contains("MvLoadTextBuffer(): Autodetecting encoding...", 32));
}

TEST_F(TextDecodingTest, ConfirmedHintIsOpenedUnderItsOwnName)
{
    // Latin-1 bytes: the detector lists ISO-8859-1 and, here, the hint's alias spelling is used.
    std::string latin1;
    // Latin-1 bytes equal the code points up to U+00FF, so a cast is the whole conversion: U+00FC
    // becomes the byte FC.
    for (char32_t c : std::u32string(U"Grüße aus München, schöne Straße und Übermut im Käfig."))
        latin1 += static_cast<char>(c);
    const Decoded decoded = Decode(latin1, "ISO-8859-1");
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.text, kGerman);
    EXPECT_STREQ(decoded.result.encoding.GetData(), "ISO-8859-1");
    EXPECT_TRUE(log.Contains("MvLoadTextBuffer(): supplied encoding hint is ISO-8859-1", 32)) << log.Dump();
    EXPECT_TRUE(log.Contains(
        "MvLoadTextBuffer(): found supplied encoding hint in matches with sufficient confidence, using it", 32));
    // No candidate may be an empty name.
    for (const MvString& candidate : decoded.result.candidates)
        EXPECT_NE(candidate, MvString(""));
}

TEST_F(TextDecodingTest, UnconfirmedHintLeavesTheChoiceToTheDetector)
{
    // KOI8-R gives a character for any byte, so obeying the hint would yield wrong text without an
    // error. As the detector does not list it, UTF-8 must win.
    const Decoded decoded = Decode(kGerman, "KOI8-R");
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.text, kGerman);
    EXPECT_STREQ(decoded.result.encoding.GetData(), "UTF-8");
    EXPECT_EQ(decoded.result.candidates.Find(MvString("KOI8-R")), -1);
    EXPECT_TRUE(log.Contains("MvLoadTextBuffer(): detected highest confidence match encoding UTF-8", 32))
        << log.Dump();
}

TEST_F(TextDecodingTest, EmptyInputDecodesToEmptyText)
{
    // Starts with content to show that the output is replaced even when there is nothing to
    // decode.
    icu::UnicodeString text(u"stale");
    EXPECT_TRUE(MvLoadTextBuffer(nullptr, 0, nullptr, text, nullptr));
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(TextDecodingTest, FilesAreReadWhole)
{
    icu::UnicodeString text;
    EXPECT_FALSE(MvLoadTextFile("/nonexistent/transcript.txt", nullptr, text, nullptr));

    const MvTesting::MvPrivateTempDir folder;
    const std::string path = folder.File("decoding_transcript.txt");
    // Holds a byte-order mark and both kinds of line end. Only the mark may go; the line ends must
    // come back as written, so the file is opened in binary mode.
    const std::string content = Bytes({0xEF, 0xBB, 0xBF}) + kGerman + "\r\nzweite Zeile\n";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(content.data(), 1, content.size(), file);
    // Closing flushes the buffered bytes, which must be in the file before it is read.
    std::fclose(file);
    MvTextEncodingResult result;
    ASSERT_TRUE(MvLoadTextFile(path.c_str(), "utf-8", text, &result));
    EXPECT_EQ(Utf8(text), kGerman + "\r\nzweite Zeile\n");
    EXPECT_STREQ(result.encoding.GetData(), "UTF-8");
}

// A transcript is read no further than its bound: a file past it gives its
// first bytes, one within it the whole text, and a missing one nothing.
TEST_F(TextDecodingTest, TranscriptFilesAreReadNoFurtherThanTheBound)
{
    icu::UnicodeString text;
    EXPECT_FALSE(MvLoadTextFilePrefix("/nonexistent/transcript.txt", nullptr, 8, text, nullptr));

    const MvTesting::MvPrivateTempDir folder;
    const std::string path = folder.File("long_transcript.txt");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string content = "hello there, hello there";
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
    // The text has 24 bytes, so the bounds fall inside it, exactly at its end and far beyond it.
    // It is ASCII, so bytes and characters agree, and substr stops at the end for 1000.
    for (const uint32_t bound : {5u, 24u, 1000u})
    {
        SCOPED_TRACE(bound);
        ASSERT_TRUE(MvLoadTextFilePrefix(path.c_str(), "utf-8", bound, text, nullptr));
        EXPECT_EQ(Utf8(text), content.substr(0, bound));
    }
}
