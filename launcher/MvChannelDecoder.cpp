#include "launcher/MvChannelDecoder.h"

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

// Sixteen bytes at a time (compiler vector extensions: SSE2 on x86-64, NEON
// on ARM): relayed text is long runs between control bytes.
using Bytes16 = unsigned char __attribute__((vector_size(16)));

size_t TextRun(const unsigned char* data, size_t size)
{
    size_t n = 0;
    for (; n + sizeof(Bytes16) <= size; n += sizeof(Bytes16))
    {
        Bytes16 bytes;
        std::memcpy(&bytes, data + n, sizeof bytes);
        const auto control = (bytes == MvByte(MvChannelByte::ProgressStart)) |
                             (bytes == MvByte(MvChannelByte::ProgressEnd)) |
                             (bytes == MvByte(MvChannelByte::Backspace)) |
                             (bytes == MvByte(MvChannelByte::SelectionStart)) |
                             (bytes == MvByte(MvChannelByte::SelectionEnd));
        uint64_t halves[2];
        std::memcpy(halves, &control, sizeof halves);
        if ((halves[0] | halves[1]) == 0)
            continue;
        // The first control byte of the sixteen.
        while (!IsControl(data[n]))
            ++n;
        return n;
    }
    while (n < size && !IsControl(data[n]))
        ++n;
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
