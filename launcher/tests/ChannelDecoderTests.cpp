/*
 * Checks the channel decoder on the console and redirected paths in two ways. A table of short
 * inputs is compared with the exact bytes expected, and random streams, cut at random places, are
 * compared with simple reference readers that keep only a colour or a flag as state. Console
 * output of the random streams is compared as characters with their colours, so redundant escapes
 * make no difference there; redirected output is compared byte for byte.
 */
#include "launcher/MvChannelDecoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace KelbruEnt::Mien;

namespace {

// Decodes the input in one piece and always finishes the stream, because input may stop inside a
// character: a final 0xC2 is expected to come out as a visible escape.
std::string Decode(MvOutputPath path, const std::string& bytes)
{
    MvChannelDecoder decoder(path);
    std::string out;
    decoder.Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
    decoder.Finish(out);
    return out;
}

// Each sequence starts with 0, which resets the earlier attributes, so the last escape alone
// decides how text looks. ReadScreen depends on this when it remembers just one escape.
const std::string kReset = "\x1b[0m";
const std::string kGreen = "\x1b[0;92m";
const std::string kRed = "\x1b[0;91m";
const std::string kProgress = "\x1b[0;96;104m";

// A message as the GUI program frames it.
std::string Message(char letter, const std::string& text)
{
    return std::string("\x11") + letter + "\x12" + text + "\n\x11?\x12";
}

// One input with its complete expected output on each path. The redirected text has no colour
// escapes, and the name identifies the case when a comparison fails.
struct Case
{
    const char* name;
    std::string input;
    std::string console;
    std::string redirected;
};

// How the GUI program frames its messages and progress lines.
const std::vector<Case> kCases = {
    {"plain text", "hello\n", "hello\n", "hello\n"},
    {"framed message", "\x11g\x12ok\n\x11?\x12", kGreen + "ok\n" + kReset, "ok\n"},
    {"upper-case letter colours as lower case", "\x11G\x12ok", kGreen + "ok", "ok"},
    {"unknown letter changes nothing", "\x11q\x12ok\x11r\x12x\x11Z\x12y", "ok" + kRed + "xy", "okxy"},
    {"every letter of a selection sets the colour", "\x11gr\x12x", kGreen + kRed + "x", "x"},
    {"alert and highlight", "\x11!\x12" "a\x11*\x12" "b", "\x1b[0;93;101ma\x1b[0;30;103mb", "ab"},
    {"progress frame and its erasure", "\x02" "50%\x03\x02\b \b\b \b\b \b\x03" "done",
     kProgress + "50%" + kReset + kProgress + kReset + "\b \b\b \b\b \bdone", "done"},
    {"backspace outside a frame is text", "ab\bc", "ab\bc", "ab\bc"},
    {"backspace inside a selection restores and is not written", "\x11r\b\x12x", kRed + kReset + "x", "x"},
    {"stray selection end", "a\x12" "b", "ab", "ab"},
    {"stray frame end", "a\x03" "b", "ab", "ab"},
    {"progress start inside a selection", "\x11\x02\x12x", kProgress + "x", "x"},
    {"unclosed selection swallows the rest", "a\x11gbxc", "a" + kGreen + "\x1b[0;94m\x1b[0;96m", "a"},
    {"controls of text become visible escapes", std::string("\x1b]0;title\x07\x01\0\r\x7f\xff\tz\n", 18),
     "\\x1b]0;title\\x07\\x01\\x00\\x0d\x7f\xff\tz\n", "\\x1b]0;title\\x07\\x01\\x00\\x0d\x7f\xff\tz\n"},
    {"a name cannot clear or recolour the terminal", Message('w', "actor \x1b[2J\x1b[31mX"),
     "\x1b[0;97mactor \\x1b[2J\\x1b[31mX\n\x1b[0m", "actor \\x1b[2J\\x1b[31mX\n"},
    {"C1 controls in UTF-8 become visible escapes", "a\xc2\x9b" "2J\xc2\x85|\xc2\xa9\xc3\xa9\xc2",
     "a\\xc2\\x9b2J\\xc2\\x85|\xc2\xa9\xc3\xa9\\xc2", "a\\xc2\\x9b2J\\xc2\\x85|\xc2\xa9\xc3\xa9\\xc2"},
    // Raw, it would join the 0x9b after the selection into a C1 control.
    {"a lone lead byte before a channel byte is escaped", "\xc2\x11r\x12\x9b", "\\xc2" + kRed + "\x9b",
     "\\xc2\x9b"},
    {"escapes inside a progress frame", "\x02\x1b[H\x03", kProgress + "\\x1b[H" + kReset, ""},
    {"controls inside a selection are not letters", "\x11\x1b\x07r\x12x", kRed + "x", "x"},
};

TEST(ChannelDecoder, TranslatesMessagesAndProgressOnBothPaths)
{
    for (const Case& c : kCases)
    {
        EXPECT_EQ(Decode(MvOutputPath::Console, c.input), c.console) << c.name;
        EXPECT_EQ(Decode(MvOutputPath::Redirected, c.input), c.redirected) << c.name;
    }
}

// One decoder is fed twice without Finish, as when a message is cut off half way. The colour has
// to persist between the calls until the "?" selection puts the saved one back; the decoded text
// itself is not compared.
TEST(ChannelDecoder, ReportsTheColourLeftOnTheTerminal)
{
    MvChannelDecoder decoder(MvOutputPath::Console);
    std::string out;
    const std::string cut = "\x11r\x12half a message";
    decoder.Decode(reinterpret_cast<const unsigned char*>(cut.data()), cut.size(), out);
    EXPECT_EQ(decoder.Colour(), MvConsoleColour::BrightRed);
    const std::string end = "\x11?\x12";
    decoder.Decode(reinterpret_cast<const unsigned char*>(end.data()), end.size(), out);
    EXPECT_EQ(decoder.Colour(), MvConsoleColour::Saved);
}

// The byte-by-byte reading of the tables, as a screen: each written byte
// with the colour it was written in. The decoder's output is turned back
// into the same form by reading its escapes.
using Screen = std::vector<std::pair<char, std::string>>;

// Gives the colour after one selection byte. An unknown letter returns current unchanged, so a
// selection of "gq" stays green, while "gr" ends up red because the last known letter wins.
std::string ReferenceLetterColour(unsigned char letter, const std::string& current)
{
    const std::vector<std::pair<std::string, std::string>> table = {
        {"?", kReset}, {"w", "\x1b[0;97m"}, {"r", "\x1b[0;91m"}, {"g", "\x1b[0;92m"},
        {"b", "\x1b[0;94m"}, {"y", "\x1b[0;93m"}, {"c", "\x1b[0;96m"}, {"m", "\x1b[0;95m"},
        {"!", "\x1b[0;93;101m"}, {"*", "\x1b[0;30;103m"}};
    // Only A to Z are folded, so "G" (71) becomes "g" (103), while "?", "!" and "*" are looked up
    // as they are.
    const char lower = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter);
    for (const auto& [key, escape] : table)
        if (key[0] == lower)
            return escape;
    return current;
}

// What the text byte at i shows: itself, or a visible escape for a
// control; the lead byte of a C1 control takes its second byte along.
std::string ReferenceText(const std::string& input, size_t& i)
{
    const auto escape = [](unsigned char byte) {
        char text[8];
        std::snprintf(text, sizeof text, "\\x%02x", byte);
        return std::string(text);
    };
    const unsigned char byte = static_cast<unsigned char>(input[i]);
    // Backspace would be escaped here too, but both callers deal with it before they ask for text.
    // Bytes such as 0x7F and 0xFF pass through raw.
    if (byte < 0x20 && byte != '\t' && byte != '\n')
        return escape(byte);
    if (byte == 0xC2)
    {
        // The -1 for the end of input lies below 0xA0, so a lead byte with nothing after it is
        // escaped by the range check further down.
        const int next = i + 1 < input.size() ? static_cast<unsigned char>(input[i + 1]) : -1;
        if (next >= 0x80 && next <= 0x9F)
        {
            // Moves the caller's index as well, otherwise the second byte would be shown again
            // raw. The bytes C2 9B thus become eight visible characters, whereas C2 A9 stays raw
            // and its A9 is read on the next turn.
            ++i;
            return escape(byte) + escape(static_cast<unsigned char>(next));
        }
        // Only the rest of its character may follow a lead byte raw.
        if (next < 0xA0 || next > 0xBF)
            return escape(byte);
    }
    return std::string(1, static_cast<char>(byte));
}

// Colour and selecting are independent: a progress start inside a selection changes the colour but
// leaves the selection open, so the bytes that follow are still read as letters until 0x12.
Screen ReferenceConsole(const std::string& input)
{
    Screen screen;
    std::string colour = kReset;
    bool selecting = false;
    for (size_t i = 0; i < input.size(); ++i)
    {
        const unsigned char byte = static_cast<unsigned char>(input[i]);
        if (byte == 0x02)
            colour = kProgress;
        else if (byte == 0x08)
        {
            // Backspace restores the normal colour even inside a progress frame, so the spaces
            // that erase "50%" are not painted in the progress colours. Within a selection it does
            // only that and is not written.
            colour = kReset;
            if (!selecting)
                screen.emplace_back(static_cast<char>(byte), colour);
        }
        else if (byte == 0x03)
            colour = kReset;
        else if (byte == 0x11)
            selecting = true;
        else if (byte == 0x12)
            selecting = false;
        else if (!selecting)
        {
            // The range expression is evaluated once, so i moves on by at most one extra byte
            // however many characters are shown.
            for (char shown : ReferenceText(input, i))
                screen.emplace_back(shown, colour);
        }
        else
            colour = ReferenceLetterColour(byte, colour);
    }
    return screen;
}

// Expects each ESC to open a colour escape that ends in "m". An escape with no character after it
// leaves no trace in the result, so a colour change at the very end is not compared.
Screen ReadScreen(const std::string& output)
{
    Screen screen;
    std::string colour = kReset;
    for (size_t i = 0; i < output.size(); ++i)
    {
        if (output[i] == '\x1b')
        {
            const size_t end = output.find('m', i);
            // For "ESC [0;91m" at i = 0 the "m" is at 6, so 7 characters are taken; setting i to
            // end then lets the loop step past the "m".
            colour = output.substr(i, end + 1 - i);
            i = end;
        }
        else
            screen.emplace_back(output[i], colour);
    }
    return screen;
}

std::string ReferenceRedirected(const std::string& input)
{
    std::string out;
    // A single flag serves frames and selections alike, so either end byte turns printing back on:
    // in 02 11 r 12 x, the 0x12 is enough for x to be printed although the frame was never closed.
    bool printing = true;
    for (size_t i = 0; i < input.size(); ++i)
    {
        const unsigned char byte = static_cast<unsigned char>(input[i]);
        if (byte == 0x02 || byte == 0x11)
            printing = false;
        else if (byte == 0x03 || byte == 0x12)
            printing = true;
        else if (byte == 0x08 && printing)
            out += static_cast<char>(byte);
        else if (printing)
            out += ReferenceText(input, i);
    }
    return out;
}

// Random streams over the control bytes, the colour letters in both cases,
// text, controls of text and C1 controls in UTF-8 (their escapes are plain
// text, so an ESC in the output is always a colour), decoded in pieces
// split at random.
TEST(ChannelDecoder, MatchesTheByteByByteReadingInPiecesOfAnySize)
{
    // The explicit length is needed because the alphabet contains a zero byte, at which a plain C
    // string would end. It has to be adjusted whenever a byte is added or removed.
    const std::string alphabet = std::string("\x02\x03\x08\x11\x12?wrgbycmWRGBYCM!*xq \n\xff\x1b\x07\r\t\0\xc2\x85\x9b\xa9", 36);
    // The fixed seed produces the same streams on each run, so the round number in a failure
    // message is enough to find the input again.
    std::mt19937 random(20261226);
    for (int round = 0; round < 300; ++round)
    {
        std::string input;
        const size_t length = random() % 400;
        for (size_t i = 0; i < length; ++i)
            input += alphabet[random() % alphabet.size()];

        MvChannelDecoder console(MvOutputPath::Console);
        MvChannelDecoder redirected(MvOutputPath::Redirected);
        std::string consoleOut;
        std::string redirectedOut;
        for (size_t at = 0; at < input.size();)
        {
            // Pieces are 1 to 17 bytes long, cut to what is left. The added 1 keeps the loop
            // moving, and short pieces often split a selection, a frame or a two-byte character.
            const size_t piece = std::min<size_t>(input.size() - at, 1 + random() % 17);
            const auto* data = reinterpret_cast<const unsigned char*>(input.data() + at);
            console.Decode(data, piece, consoleOut);
            redirected.Decode(data, piece, redirectedOut);
            at += piece;
        }
        // Both streams must be finished before the comparison, since the input may end on a lone
        // lead byte.
        console.Finish(consoleOut);
        redirected.Finish(redirectedOut);
        ASSERT_EQ(ReadScreen(consoleOut), ReferenceConsole(input)) << "round " << round;
        ASSERT_EQ(redirectedOut, ReferenceRedirected(input)) << "round " << round;
    }
}

}  // namespace
