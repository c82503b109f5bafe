/*
 * Writes the launcher's control bytes to standard output and makes such bytes harmless to display
 * when they occur inside ordinary text.
 */
#include "console/MvConsoleControlBytes.h"

#include <cstdio>

MV_NAMESPACE_BEGIN

char MvConsoleColourLetter(int code)
{
    static constexpr char kLetters[] = {'?', 'w', 'r', 'g', 'b', 'y', 'c', 'm', '!', '*'};
    return code >= 0 && code < static_cast<int>(sizeof(kLetters)) ? kLetters[code] : '?';
}

void MvConsoleSetColour(int code)
{
    // There is no terminating zero, so sizeof is exactly the three bytes to send.
    const char selection[3] = {0x11, MvConsoleColourLetter(code), 0x12};
    std::fwrite(selection, 1, sizeof(selection), stdout);
    std::fflush(stdout);
}

// One control byte becomes four characters, 0x1b turning into "\x1b". Bytes from 0x80 up pass
// unchanged, which keeps UTF-8 sequences whole.
std::string MvEscapeTextControlBytes(const char* text, size_t length)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(length);
    for (size_t at = 0; at < length; ++at)
    {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (MvIsTextControlByte(byte))
        {
            escaped += "\\x";
            escaped += kDigits[byte >> 4];
            escaped += kDigits[byte & 15];
        }
        else
            escaped += static_cast<char>(byte);
    }
    return escaped;
}

void MvConsoleBeginProgress() { std::fputc(0x02, stdout); }
void MvConsoleEndProgress() { std::fputc(0x03, stdout); }
void MvConsoleBackspace() { std::fputc(0x08, stdout); }

MV_NAMESPACE_END
