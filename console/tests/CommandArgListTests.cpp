/*
 * Sends command lines through the engine and checks what the argument list's getters make of them.
 * Parse runs the "typed" command, clears the view and returns the list that the command left in
 * the shared test log. The getters may then print, and Errors picks their error messages out of
 * the capturing view. Finish with one parsed list before parsing the next line, because the
 * returned reference points at the log's last arguments. The closing tests cover the argument type
 * names and the usage text built from registered commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestCommands.h"
#include "console/MvCommandUsage.h"
#include "console/MvConsoleLog.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/core/MvBase64.h"
#include "runtime/core/MvUtf8.h"

using namespace KelbruEnt::Mien;
using MvTesting::Log;

namespace {

class CommandArgListTest : public ::testing::Test
{
protected:
    // The engine member is constructed before this body runs, so the commands are registered with
    // the fresh engine and not with one it has just destroyed.
    CommandArgListTest() { MvTesting::RegisterTestCommands(); }

    // The argument list "typed" received from the line.
    const MvCommandArgList& Parse(const std::string& line)
    {
        // EXPECT is used because ASSERT cannot return from a function that yields a value. After a
        // failure the test goes on with whatever arguments the log holds.
        EXPECT_EQ(MvVM::ExecuteCommand(MvString(("typed " + line).c_str())), MvCommandResult::Success) << line;
        // Drops anything printed while the command ran, so later checks see only what the getters
        // print.
        engine.view.messages.clear();
        return Log().lastArgs;
    }

    // Lower and higher levels are left out, so an empty result means no error was printed, not
    // that the view is empty.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const auto& message : engine.view.messages)
            if (message.level == MvConsoleLevel::Error)
                errors.push_back(message.text);
        return errors;
    }

    MvTesting::MvScopedConsoleEngine engine;
};

TEST_F(CommandArgListTest, NumbersReadAsTheCConversionsDo)
{
    // Reading stops at the first character that does not fit: "1.5e1x" gives 15 and "42abc" gives
    // 42. The quotes keep "a b" together as one value.
    const MvCommandArgList& args = Parse("-f 1.5e1x -d -2.25 -s 42abc -i -7 -t \"a b\"");
    float f = 0;
    double d = 0;
    uint32_t s = 0;
    int32_t i = 0;
    MvString t;
    ASSERT_TRUE(args.GetFloat(MvString("-float"), f));
    ASSERT_TRUE(args.GetDouble(MvString("-d"), d));
    ASSERT_TRUE(args.GetSize(MvString("-size"), s));
    ASSERT_TRUE(args.GetInt32(MvString("-i"), i));
    ASSERT_TRUE(args.GetString(MvString("-string"), t));
    EXPECT_EQ(f, 15.0f);
    EXPECT_EQ(d, -2.25);
    EXPECT_EQ(s, 42u);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(t, "a b");

    // Text with no leading number still counts as present: the getters return true, overwrite the
    // earlier 15 and -7 with zero, and print no error.
    const MvCommandArgList& words = Parse("-f abc -i x12");
    ASSERT_TRUE(words.GetFloat(MvString("-f"), f));
    ASSERT_TRUE(words.GetInt32(MvString("-int32"), i));
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CommandArgListTest, AnAbsentArgumentLeavesTheValueAndPrintsNothing)
{
    const MvCommandArgList& args = Parse("");
    // The preset 99 shows that a failed lookup does not write to the output.
    int32_t i = 99;
    EXPECT_FALSE(args.GetInt32(MvString("-i"), i));
    EXPECT_FALSE(args.HasArg(MvString("-int32")));
    EXPECT_EQ(i, 99);
    EXPECT_TRUE(engine.view.messages.empty());
}

TEST_F(CommandArgListTest, AWrongTypeFailsWithTheMismatchMessage)
{
    const MvCommandArgList& args = Parse("-i 5");
    // "-i" is found but holds an int32, so the size getter returns false and the preset 7 must
    // survive. The same error text also reaches the status line.
    uint32_t size = 7;
    EXPECT_FALSE(args.GetSize(MvString("-i"), size));
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Argument Type Mismatch: -i expected MvBool!"}));
    EXPECT_EQ(engine.status.value, "Argument Type Mismatch: -i expected MvBool!");
}

TEST_F(CommandArgListTest, ArraysSplitAtEveryBarButDropAnEmptyLastPiece)
{
    struct Row
    {
        const char* value;
        std::vector<float> floats;
    };
    // An empty piece between bars or before the first one reads as 0, so "1||2" gives 1, 0, 2.
    // Only an empty piece at the end is dropped: "1|2|" gives two values. A quoted empty value
    // gives an empty array, and that still succeeds.
    const Row rows[] = {
        {"1|2.5|3", {1.0f, 2.5f, 3.0f}},
        {"1|2|", {1.0f, 2.0f}},
        {"1||2", {1.0f, 0.0f, 2.0f}},
        {"|4", {0.0f, 4.0f}},
        {"\"\"", {}},
        {"x|7", {0.0f, 7.0f}},
    };
    for (const Row& row : rows)
    {
        const MvCommandArgList& args = Parse(std::string("-fa ") + row.value);
        MvArray<float> values;
        values.PushBack(123.0f);  // emptied first
        ASSERT_TRUE(args.GetFloatArray(MvString("-floatarray"), values)) << row.value;
        EXPECT_EQ(std::vector<float>(values.begin(), values.end()), row.floats) << row.value;
    }

    // An empty middle piece stays in a string array as an empty string. In the int32 array "x"
    // becomes 0, so a bad piece does not shift those around it.
    const MvCommandArgList& args = Parse("-ta a||b -sa 1|2 -ia -1|x");
    MvArray<MvString> texts;
    MvArray<uint32_t> sizes;
    MvArray<int32_t> ints;
    ASSERT_TRUE(args.GetStringArray(MvString("-ta"), texts));
    ASSERT_TRUE(args.GetSizeArray(MvString("-sa"), sizes));
    ASSERT_TRUE(args.GetInt32Array(MvString("-ia"), ints));
    ASSERT_EQ(texts.Length(), 3u);
    EXPECT_EQ(texts[0], "a");
    EXPECT_EQ(texts[1], "");
    EXPECT_EQ(texts[2], "b");
    EXPECT_EQ(std::vector<uint32_t>(sizes.begin(), sizes.end()), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(std::vector<int32_t>(ints.begin(), ints.end()), (std::vector<int32_t>{-1, 0}));
}

TEST_F(CommandArgListTest, BooleansAreTrueOrFalseInAnyCase)
{
    struct Row
    {
        const char* value;
        bool ok;
        bool result;
    };
    const Row rows[] = {{"TRUE", true, true}, {"false", true, false}, {"FaLsE", true, false}, {"1", false, true},
                        {"yes", false, true}};
    for (const Row& row : rows)
    {
        const MvCommandArgList& args = Parse(std::string("-b ") + row.value);
        // Starts as true so that "false" proves a write, while "1" and "yes" prove that a refused
        // value leaves the variable alone.
        bool value = true;
        EXPECT_EQ(args.GetBool(MvString("-boolean"), value), row.ok) << row.value;
        EXPECT_EQ(value, row.result) << row.value;
        const std::vector<std::string> expected =
            row.ok ? std::vector<std::string>{} : std::vector<std::string>{"Argument Type: MvBool expected true or false!"};
        EXPECT_EQ(Errors(), expected) << row.value;
    }
}

TEST_F(CommandArgListTest, UnicodeValuesDecodeBase64ThenUtf8WithCharactersBeyondTheBmp)
{
    // "a", e acute, the euro sign, a G clef (4 bytes in UTF-8) and a CJK ideograph.
    const std::string utf8 = "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\xE4\xB8\xAD";
    // Base64 turns the UTF-8 bytes into plain ASCII, so the command line carries no byte above
    // 0x7F.
    const MvString encoded = MvBase64Encode(utf8.data(), static_cast<uint32_t>(utf8.size()));
    const MvCommandArgList& args = Parse(std::string("-u ") + encoded.GetData());
    MvWString value;
    ASSERT_TRUE(args.GetUnicode(MvString("-u"), value));
    const std::u16string expected = u"a\u00E9\u20AC\U0001D11E\u4E2D";
    EXPECT_EQ(std::u16string(value.GetData(), value.Length()), expected);
    // Five characters take six UTF-16 units, since the clef needs a surrogate pair. U+1D11E less
    // 0x10000 is 0xD11E: its upper ten bits, 0x34, give 0xD834 and its lower ten, 0x11E, give
    // 0xDD1E.
    ASSERT_EQ(value.Length(), 6u);
    EXPECT_EQ(value[3], 0xD834);
    EXPECT_EQ(value[4], 0xDD1E);
}

TEST_F(CommandArgListTest, EitherNameFindsTheArgument)
{
    const MvCommandArgList& args = Parse("-int32 3");
    int32_t a = 0;
    int32_t b = 0;
    // FindArg returns a position, so 0 is a hit on the first argument and -1 is a miss. Testing
    // the result as a boolean would get both wrong. Names match by exact case, as the last check
    // shows.
    EXPECT_EQ(args.FindArg(MvString("-i")), 0);
    EXPECT_TRUE(args.GetInt32(MvString("-i"), a));
    EXPECT_TRUE(args.GetInt32(MvString("-int32"), b));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(args.FindArg(MvString("-INT32")), -1);
}

TEST(CommandArgType, NamesOfEveryCodeAndUnknownBeyond)
{
    const char* names[] = {"flag",         "float",      "double",      "size",        "int32",   "string",
                           "string-array", "size-array", "int32-array", "float-array", "boolean", "unicode"};
    for (int32_t code = 0; code < 12; ++code)
        EXPECT_STREQ(MvCommandArgTypeName(static_cast<MvCommandArgType>(code)), names[code]);
    // 12 is the first code past the table and -1 lies just before it, so both ends of the range
    // check are covered.
    EXPECT_STREQ(MvCommandArgTypeName(static_cast<MvCommandArgType>(12)), "Unknown");
    EXPECT_STREQ(MvCommandArgTypeName(static_cast<MvCommandArgType>(-1)), "Unknown");
}

TEST_F(CommandArgListTest, UsageLaysOutVisibleArgumentsInColumns)
{
    // Columns are padded to their widest entry plus two spaces: "-beta" gets three spaces to line
    // up with "-alpha" and its two.
    EXPECT_EQ(std::string(MvCommandUsage(MvString("flags")).GetData()),
              "Takes flags.\n"
              "\n-a -alpha  flag  help for -alpha"
              "\n-b -beta   flag  help for -beta");
    EXPECT_EQ(std::string(MvCommandUsage(MvString("get")).GetData()),
              "Gets a console variable.\n"
              "\n-n -name  string  help for -name");
    EXPECT_EQ(std::string(MvCommandUsage(MvString("badfactory")).GetData()), "Makes nothing.\n");
    EXPECT_EQ(MvCommandUsage(MvString("Flags")).Length(), 0u) << "the name is not lower-cased";
    EXPECT_EQ(MvCommandUsage(MvString("nosuch")).Length(), 0u);

    // Two-letter short names widen the first column here, so "-f" is followed by two spaces where
    // "-ta" has one.
    const std::string typed = MvCommandUsage(MvString("typed")).GetData();
    EXPECT_NE(typed.find("\n-f  -float        float         help for -float"), std::string::npos) << typed;
    EXPECT_NE(typed.find("\n-ta -stringarray  string-array  help for -stringarray"), std::string::npos) << typed;
}

}  // namespace
