#include "launcher/MvChannelDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "launcher/MvChannelByte.h"

MV_NAMESPACE_BEGIN

namespace {

// All control bytes lie below 0x13; text runs are copied whole up to the
// next one.
constexpr bool IsControl(unsigned char byte)
{
    return byte <= MvByte(MvChannelByte::SelectionEnd) &&
           (byte == MvByte(MvChannelByte::ProgressStart) || byte == MvByte(MvChannelByte::ProgressEnd) ||
            byte == MvByte(MvChannelByte::Backspace) || byte == MvByte(MvChannelByte::SelectionStart) ||
            byte == MvByte(MvChannelByte::SelectionEnd));
}

// Eight bytes at a time: a word without a byte below 0x13 holds no control
// byte, and most text has a line feed or tab at most every few words.
size_t TextRun(const unsigned char* data, size_t size)
{
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    constexpr uint64_t kLimit = kOnes * (MvByte(MvChannelByte::SelectionEnd) + 1);
    size_t n = 0;
    while (n < size)
    {
        if (n + sizeof(uint64_t) <= size)
        {
            uint64_t word;
            std::memcpy(&word, data + n, sizeof word);
            if (((word - kLimit) & ~word & kHighs) == 0)
            {
                n += sizeof word;
                continue;
            }
        }
        const size_t end = std::min(size, n + sizeof(uint64_t));
        for (; n < end; ++n)
            if (IsControl(data[n]))
                return n;
    }
    return n;
}

}  // namespace

void MvChannelDecoder::Decode(const unsigned char* data, size_t size, std::string& out)
{
    if (m_path == MvOutputPath::Console)
        DecodeConsole(data, size, out);
    else
        DecodeRedirected(data, size, out);
}

void MvChannelDecoder::SetColour(MvConsoleColour colour, std::string& out)
{
    // Setting the colour the terminal already shows changes nothing on
    // screen; leaving the escape out keeps erased progress lines short.
    if (colour == m_colour)
        return;
    m_colour = colour;
    out += MvAnsiEscape(colour);
}

void MvChannelDecoder::DecodeConsole(const unsigned char* data, size_t size, std::string& out)
{
    size_t i = 0;
    while (i < size)
    {
        if (!m_selecting)
        {
            const size_t run = TextRun(data + i, size - i);
            out.append(reinterpret_cast<const char*>(data + i), run);
            i += run;
            if (i == size)
                break;
        }
        const unsigned char byte = data[i++];
        switch (static_cast<MvChannelByte>(byte))
        {
        case MvChannelByte::ProgressStart: SetColour(MvConsoleColour::Progress, out); break;
        case MvChannelByte::Backspace:
            // Ends a progress colour, then steps the cursor back like any
            // other byte.
            SetColour(MvConsoleColour::Saved, out);
            if (!m_selecting)
                out += static_cast<char>(byte);
            break;
        case MvChannelByte::ProgressEnd: SetColour(MvConsoleColour::Saved, out); break;
        case MvChannelByte::SelectionStart: m_selecting = true; break;
        case MvChannelByte::SelectionEnd: m_selecting = false; break;
        default:
        {
            // Only reached while selecting: a letter, never shown.
            MvConsoleColour colour;
            if (MvColourForLetter(byte, colour))
                SetColour(colour, out);
            break;
        }
        }
    }
}

void MvChannelDecoder::DecodeRedirected(const unsigned char* data, size_t size, std::string& out)
{
    size_t i = 0;
    while (i < size)
    {
        const size_t run = TextRun(data + i, size - i);
        if (m_printing)
            out.append(reinterpret_cast<const char*>(data + i), run);
        i += run;
        if (i == size)
            break;
        const unsigned char byte = data[i++];
        switch (static_cast<MvChannelByte>(byte))
        {
        case MvChannelByte::ProgressStart:
        case MvChannelByte::SelectionStart: m_printing = false; break;
        case MvChannelByte::ProgressEnd:
        case MvChannelByte::SelectionEnd: m_printing = true; break;
        default:
            // A backspace outside a frame is text.
            if (m_printing)
                out += static_cast<char>(byte);
            break;
        }
    }
}

MV_NAMESPACE_END
