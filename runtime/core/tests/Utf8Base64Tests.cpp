/*
 * Checks the UTF-8, Base64 and number-reading helpers against fixed inputs, many of them
 * malformed, cut short or followed by other text. The fixture holds a core runtime that exists
 * before the test body runs and outlives the strings made in it. Results are compared by length as
 * well as content where the text may hold units outside ASCII.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "runtime/core/MvBase64.h"
#include "runtime/core/MvFormat.h"
#include "runtime/core/MvUtf8.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

namespace {

class Utf8Base64Test : public ::testing::Test
{
protected:
    MvTesting::MvScopedCoreRuntime runtime;
};

std::u16string Units(const MvWString& text) { return std::u16string(text.GetData(), text.Length()); }

TEST_F(Utf8Base64Test, Utf8DecodesEverySequenceLengthAndSkipsALeadingMark)
{
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, so the letter a would otherwise join \xBF.
    const std::string text = "\xEF\xBB\xBF" "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(Units(MvUtf8ToWide(text.data(), static_cast<uint32_t>(text.size()))), u"a\u00E9\u20AC\U0001F600");
    const MvString back = MvWideToUtf8(MvWString(u"a\u00E9\u20AC\U0001F600"));
    EXPECT_EQ(std::string(back.GetData(), back.Length()), text.substr(3));
}

TEST_F(Utf8Base64Test, MalformedUtf8GivesOneReplacementPerBadByte)
{
    struct Row
    {
        const char* bytes;
        std::u16string units;
    };
    const Row rows[] = {
        {"\xC0\xAF", u"\uFFFD\uFFFD"},          // overlong
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},  // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xF0\x9F\x98", u"\uFFFD\uFFFD\uFFFD"},  // cut short
        {"x\x80y", u"x\uFFFDy"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Units(MvUtf8ToWide(MvString(row.bytes))), row.units) << row.bytes;
    // An unpaired surrogate has no UTF-8 form, so it comes out as the three bytes of U+FFFD and
    // the x after it survives.
    EXPECT_EQ(std::string(MvWideToUtf8(MvWString(u"\xD800x")).GetData()), "\xEF\xBF\xBDx");
}

TEST_F(Utf8Base64Test, Base64RoundTripsAndStopsAtPaddingOrForeignCharacters)
{
    // Lengths 0 to 6 cover each remainder modulo 3, and so no padding, two pad characters and one.
    for (const std::string bytes : {"", "f", "fo", "foo", "foob", "fooba", "foobar", "\xFF\x00\x80"})
    {
        const MvString encoded = MvBase64Encode(bytes.data(), static_cast<uint32_t>(bytes.size()));
        const MvString decoded = MvBase64Decode(encoded);
        EXPECT_EQ(std::string(decoded.GetData(), decoded.Length()), bytes);
    }
    EXPECT_EQ(MvBase64Encode("foobar", 6), "Zm9vYmFy");
    EXPECT_EQ(MvBase64Encode("fo", 2), "Zm8=");
    EXPECT_EQ(MvBase64Decode(MvString("Zm9v=YmFy")), "foo");
    EXPECT_EQ(MvBase64Decode(MvString("Zm9v YmFy")), "foo");
    // Three characters carry 18 bits, enough for two whole bytes, so the missing pad character
    // costs nothing.
    EXPECT_EQ(MvBase64Decode(MvString("Zm8")), "fo");
}

TEST_F(Utf8Base64Test, NumberReadersIgnoreTheProcessLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text returned here.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(MvReadDouble("0.5"), 0.5);
    EXPECT_EQ(MvReadDouble("  -1.25e2xyz"), -125.0);
    EXPECT_EQ(MvReadDouble("abc"), 0.0);
    EXPECT_EQ(MvReadInt(" 42.9"), 42);
    EXPECT_EQ(MvReadInt("-99999999999"), INT32_MIN);
    EXPECT_EQ(MvReadInt("x"), 0);
    // Restored before GTEST_SKIP, which returns from the test at once.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!switched)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
}

}  // namespace
