/*
 * Logs through the console's entry points and compares what reaches the log file, the capturing
 * view and the message hook. The fixture opens a log named after the running test in a private
 * folder; FileTexts reads it back, decodes the UTF-16 lines and strips their time stamps. The file
 * gets level prefixes and escaped control bytes, while the view gets the plain text with its level
 * and a flag for wide text. Files are read while the console still has them open, so a line must
 * be on disk once its logging call returns. The last test does without the fixture because it
 * needs a console with no log open.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "console/MvConsole.h"
#include "console/MvConsoleLog.h"
#include "console/MvStudioAudioConsoleOutputRedirector.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/core/MvUtf8.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvViewMessage;

namespace {

// Binary mode keeps the byte-order mark and CR LF as they are on disk. A file that cannot be
// opened reads as an empty string, which the size check in ReadUtf16Lines then reports.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file's lines after the byte-order mark, each without its CR LF, as
// UTF-16 units; fails the test when the file is not framed as it must be.
std::vector<std::u16string> ReadUtf16Lines(const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    EXPECT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2));
    EXPECT_EQ(bytes.size() % 2, 0u);
    std::u16string units;
    // Starts after the two-byte mark and joins each pair low byte first, so E9 00 becomes U+00E9.
    // The unsigned casts stop bytes from 0x80 up from being sign-extended into the high half. The
    // i + 1 bound keeps an odd last byte from being read past.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                       (static_cast<unsigned char>(bytes[i + 1]) << 8));
    std::vector<std::u16string> lines;
    size_t start = 0;
    // After the loop, start lies just past the last CR LF, so the check below fails if an
    // unterminated line is left over.
    for (size_t end; (end = units.find(u"\r\n", start)) != std::u16string::npos; start = end + 2)
        lines.push_back(units.substr(start, end - start));
    EXPECT_EQ(start, units.size()) << "every line ends with CR LF";
    return lines;
}

std::string Utf8(const std::u16string& units)
{
    return MvWideToUtf8(MvWString(units.data(), static_cast<uint32_t>(units.size()))).GetData();
}

// The line without its "HH:MM:SS: " stamp, which must be there.
std::string WithoutStamp(const std::u16string& line)
{
    const std::string text = Utf8(line);
    static const std::regex stamp("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]: ");
    EXPECT_TRUE(std::regex_search(text, stamp)) << text;
    // The stamp is ten characters: eight for the time, then a colon and a space. A shorter line is
    // returned whole, because substr would throw on a start beyond the end.
    return text.size() >= 10 ? text.substr(10) : text;
}

class ConsoleLogTest : public ::testing::Test
{
protected:
    // Members are initialized in declaration order, not in the order of this list. Since path
    // joins dir and name, both must stay declared above it.
    ConsoleLogTest() : dir(folder.Path()), path(dir + name)
    {
        engine.OpenLog(dir, name);
    }

    std::vector<std::string> FileTexts()
    {
        std::vector<std::string> texts;
        for (const std::u16string& line : ReadUtf16Lines(path))
            texts.push_back(WithoutStamp(line));
        return texts;
    }

    // Declared before the engine so that it is destroyed after it: the console closes its log
    // while the folder object still exists.
    MvTesting::MvPrivateTempDir folder;
    MvTesting::MvScopedConsoleEngine engine;
    std::string dir;
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name() + std::string("-log.txt");
    std::string path;
};

TEST_F(ConsoleLogTest, EachLevelHasItsPrefixInTheFileAndNoneInTheView)
{
    MvConsoleMsg("info %d", 0);
    MvConsoleDev("dev");
    MvConsoleWarn("warn");
    MvConsoleError("error");
    MvConsoleCritical("critical");
    // 7 is outside the named levels. The line is still written, without a prefix, and the view
    // receives the number unchanged.
    MvConsole::Instance()->WriteLine(7, MvString("seven"));
    EXPECT_EQ(FileTexts(), (std::vector<std::string>{"info 0", "dev", "Warning: warn", "Error: error",
                                                     "Critical: critical", "seven"}));
    EXPECT_EQ(engine.view.messages,
              (std::vector<MvViewMessage>{{0, "info 0", false},
                                          {1, "dev", false},
                                          {2, "warn", false},
                                          {3, "error", false},
                                          {4, "critical", false},
                                          {7, "seven", false}}));
    EXPECT_EQ(MvConsole::Instance()->GetLogFilePath(), path.c_str());
    EXPECT_EQ(MvConsole::Instance()->GetLogDirectory(), dir.c_str());
}

TEST_F(ConsoleLogTest, NarrowUtf8AndWideTextKeepEveryCharacter)
{
    // e acute, the euro sign and a G clef, beyond the BMP.
    const char* narrow = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E";
    MvConsoleMsg("%s", narrow);
    MvConsoleWarn(L"wide %ls", L"caf\u00E9 \u20AC \U0001D11E");
    MvConsole::Instance()->WriteLine(0, MvWString(u"units \u4E2D \U0001F600"));
    const std::vector<std::u16string> lines = ReadUtf16Lines(path);
    ASSERT_EQ(lines.size(), 3u);
    // Cutting ten UTF-16 units removes exactly the stamp, since it is plain ASCII with one unit
    // per character.
    EXPECT_EQ(lines[0].substr(10), u"caf\u00E9 \u20AC \U0001D11E");
    EXPECT_EQ(lines[1].substr(10), u"Warning: wide caf\u00E9 \u20AC \U0001D11E");
    EXPECT_EQ(lines[2].substr(10), u"units \u4E2D \U0001F600");
    ASSERT_EQ(engine.view.messages.size(), 3u);
    EXPECT_EQ(engine.view.messages[0], (MvViewMessage{0, narrow, false}));
    // Wide text reaches the view as UTF-8, with the last field set to true to tell it from narrow
    // text.
    EXPECT_EQ(engine.view.messages[1], (MvViewMessage{2, "wide caf\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E", true}));
}

TEST_F(ConsoleLogTest, InvalidUtf8BytesBecomeReplacementCharactersOnly)
{
    // The literal is split because a hex escape swallows following hex digits: "\xFFb" would be
    // read as one escape. Each invalid byte gives one replacement character, so the lone C3 gives
    // one, the cut-off E2 82 two and the encoded surrogate ED A0 80 three.
    MvConsoleMsg("%s", "a\xFF" "b\xC3" "c\xE2\x82" "d\xED\xA0\x80" "e");
    const std::vector<std::u16string> lines = ReadUtf16Lines(path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(10), u"a\uFFFDb\uFFFDc\uFFFD\uFFFDd\uFFFD\uFFFD\uFFFDe");
}

// A name's escape sequence must not replay when the log is printed: the
// file shows it as the terminal does, the view keeps the text.
TEST_F(ConsoleLogTest, ControlBytesOfTheTextAreEscapedInTheFileOnly)
{
    const char* named = "Loaded \x1b[31mRed\x1b[0m\a\r\x7f\tend";
    MvConsoleMsg("%s", named);
    MvConsole::Instance()->WriteLine(2, MvWString(u"wide \x1b]0;title\x07"));
    const std::vector<std::u16string> lines = ReadUtf16Lines(path);
    ASSERT_EQ(lines.size(), 2u);
    // An escaped byte becomes four visible characters, so 0x07 turns into a backslash, x, 0 and 7.
    // Tab and 0x7F pass through unchanged.
    EXPECT_EQ(Utf8(lines[0].substr(10)), "Loaded \\x1b[31mRed\\x1b[0m\\x07\\x0d\x7f\tend");
    EXPECT_EQ(Utf8(lines[1].substr(10)), "Warning: wide \\x1b]0;title\\x07");
    ASSERT_EQ(engine.view.messages.size(), 2u);
    EXPECT_EQ(engine.view.messages[0].text, named);
}

TEST_F(ConsoleLogTest, PercentSignsInTextArePrintedVerbatim)
{
    // The percent signs arrive as an argument, so they must not be taken as a format a second
    // time. The calls below pass such text directly, without a format string.
    MvConsoleMsg("%s", "100% done, %s %d %%");
    MvConsolePrintText(MvConsoleLevel::Error, MvString("raw %s"));
    MvConsolePrintText(MvConsoleLevel::Info, MvWString(u"wide %d"));
    MvVM::PrintInfo(MvString("vm %n %s"), false);
    MvStudioAudioConsoleOutputRedirector audio;
    audio.Warn(MvString("audio %d and %s"));
    // The doubled percent sign arrives as a single one, while %d and %s in the narrow warning
    // above stay as typed.
    audio.Msg(MvWString(u"doubled 50%% here"));
    EXPECT_EQ(FileTexts(), (std::vector<std::string>{"100% done, %s %d %%", "Error: raw %s", "wide %d", "vm %n %s",
                                                     "Warning: audio %d and %s", "doubled 50% here"}));
}

TEST_F(ConsoleLogTest, TheAudioRedirectorKeepsLevelAndWidth)
{
    // Narrow and wide strings alternate over the levels 0 to 4, so a mix-up of level or of width
    // shows in the view's record.
    MvStudioAudioConsoleOutputRedirector audio;
    audio.Msg(MvString("m"));
    audio.Dev(MvWString(u"d"));
    audio.Warn(MvString("w"));
    audio.Error(MvWString(u"e"));
    audio.Critical(MvString("c"));
    EXPECT_EQ(engine.view.messages, (std::vector<MvViewMessage>{
                                        {0, "m", false}, {1, "d", true}, {2, "w", false}, {3, "e", true}, {4, "c", false}}));
}

TEST_F(ConsoleLogTest, LongMessagesAreCutTo102398Characters)
{
    const std::string longText(200000, 'x');
    MvConsoleMsg("%s", longText.c_str());
    // 102397 letters and a two-byte character make 102399 bytes, one over the limit. A plain cut
    // would keep half of the e acute, so the line ends at 102397 instead.
    MvConsoleMsg("%s%s", std::string(102397, 'y').c_str(), "\xC3\xA9");  // the cut would split the e acute
    MvConsolePrintText(0, MvString(longText.c_str()));
    MvConsoleMsg(L"%ls", std::wstring(150000, L'w').c_str());
    const std::vector<std::u16string> lines = ReadUtf16Lines(path);
    ASSERT_EQ(lines.size(), 4u);
    // These are info lines without a prefix, so taking off the ten stamp units leaves the message
    // length.
    EXPECT_EQ(lines[0].size() - 10, 102398u);
    EXPECT_EQ(lines[1].size() - 10, 102397u) << "a partial character is dropped";
    EXPECT_EQ(lines[2].size() - 10, 102398u);
    EXPECT_EQ(lines[3].size() - 10, 102398u);
    EXPECT_EQ(engine.view.messages[0].text.size(), 102398u);
}

TEST_F(ConsoleLogTest, MutingSilencesOnlyTheView)
{
    MvConsole::Instance()->SetMuted(true);
    // The file must still get this line. The view never does, not even after unmuting, so muted
    // messages are not queued.
    MvConsoleError("while muted");
    MvConsole::Instance()->SetMuted(false);
    MvConsoleMsg("after");
    EXPECT_EQ(FileTexts(), (std::vector<std::string>{"Error: while muted", "after"}));
    EXPECT_EQ(engine.view.Texts(), (std::vector<std::string>{"after"}));
}

// Records the messagelogged hook and logs again from inside it, which the
// console must not answer with another raise.
class LoggingHooks : public MvConsoleHooks
{
public:
    explicit LoggingHooks(std::vector<std::pair<int, std::string>>* raised) : m_raised(raised) {}
    // MvConsole::Open uses this name for the file, so "studio-log.txt" is created as
    // "stamp-studio-log.txt".
    MvString GetSessionFileName(const MvString& name) override { return "stamp-" + name; }
    void OnMessageLogged(int level, const MvWString& line) override
    {
        // Recorded before the nested call below, so if the console did raise again, the outer
        // message would still come first in the list.
        m_raised->emplace_back(level, MvWideToUtf8(line).GetData());
        MvConsoleMsg("from the listener");
    }

private:
    std::vector<std::pair<int, std::string>>* m_raised;
};

TEST_F(ConsoleLogTest, AListenerThatLogsDoesNotRaiseMessageLoggedAgain)
{
    std::vector<std::pair<int, std::string>> raised;
    // Installed after the fixture opened the log, so the file name has no "stamp-" and FileTexts
    // still finds it under path.
    MvConsole::Instance()->SetHooks(new LoggingHooks(&raised));
    MvConsoleWarn("outer");
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].first, 2);
    EXPECT_EQ(raised[0].second.substr(10), "Warning: outer") << "the line without CR LF";
    // The listener's line reaches the file first: it runs before the outer
    // line is written.
    EXPECT_EQ(FileTexts(), (std::vector<std::string>{"from the listener", "Warning: outer"}));
    EXPECT_EQ(engine.view.Texts(), (std::vector<std::string>{"from the listener", "outer"}));

    MvConsoleMsg("second");
    // Two outer messages make two raises. The listener's own lines add none, and a guard left set
    // would keep the count at 1.
    EXPECT_EQ(raised.size(), 2u) << "the guard is released after each raise";
}

TEST(ConsoleLog, BeforeOpenTheHookFiresButNoFileOrViewReceivesTheLine)
{
    MvTesting::MvScopedCoreRuntime runtime;
    // Drops any console left by an earlier test, so that Instance below starts with no log and no
    // view.
    MvConsole::Close();
    std::vector<std::pair<int, std::string>> raised;
    MvConsole::Instance()->SetHooks(new LoggingHooks(&raised));
    MvConsoleMsg("early");
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_FALSE(MvConsole::Instance()->IsLogOpen());

    // Open names the file with the session stamp.
    const MvTesting::MvPrivateTempDir folder;
    const std::string dir = folder.Path();
    MvConsole::Open(MvString(dir.c_str()), MvString("studio-log.txt"), nullptr);
    EXPECT_EQ(MvConsole::Instance()->GetLogFilePath(), (dir + "stamp-studio-log.txt").c_str());
    EXPECT_TRUE(MvConsole::Instance()->IsLogOpen());
    MvConsole::Close();
    // Only the byte-order mark is in the file: "early" was not kept back and written once the log
    // opened.
    EXPECT_EQ(ReadBytes(dir + "stamp-studio-log.txt"), std::string("\xFF\xFE", 2));
}

}  // namespace
