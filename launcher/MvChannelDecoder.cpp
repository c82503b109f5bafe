#include "launcher/MvChannelDecoder.h"

#include <cstdint>
#include <cstring>

#include "launcher/MvChannelByte.h"

MV_NAMESPACE_BEGIN

namespace {

// The first byte of the UTF-8 form of U+0080..U+00BF; followed by
// 0x80..0x9F it is a C1 control, which some terminals obey as the
// seven-bit escapes.
constexpr unsigned char kC1Lead = 0xC2;

constexpr bool IsChannelByte(unsigned char byte)
{
    return byte == MvByte(MvChannelByte::ProgressStart) || byte == MvByte(MvChannelByte::ProgressEnd) ||
           byte == MvByte(MvChannelByte::Backspace) || byte == MvByte(MvChannelByte::SelectionStart) ||
           byte == MvByte(MvChannelByte::SelectionEnd);
}

// Where a text run ends: a channel byte, any other C0 control but tab and
// line feed, or a possible C1 control.
constexpr bool EndsText(unsigned char byte)
{
    return (byte < 0x20 && byte != '\t' && byte != '\n') || byte == kC1Lead;
}

constexpr bool IsC1Second(unsigned char byte) { return byte >= 0x80 && byte <= 0x9F; }
// The rest of a two-byte character after 0xC2 (U+00A0 to U+00BF).
constexpr bool IsPrintableSecond(unsigned char byte) { return byte >= 0xA0 && byte <= 0xBF; }

void AppendEscape(unsigned char byte, std::string& out)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    const char escape[4] = {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 15]};
    out.append(escape, sizeof escape);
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
        const auto ends = ((bytes < 0x20) & (bytes != '\t') & (bytes != '\n')) | (bytes == kC1Lead);
        uint64_t halves[2];
        std::memcpy(halves, &ends, sizeof halves);
        if ((halves[0] | halves[1]) == 0)
            continue;
        // The first byte of the sixteen that ends the run.
        while (!EndsText(data[n]))
            ++n;
        return n;
    }
    while (n < size && !EndsText(data[n]))
        ++n;
    return n;
}

}  // namespace

void MvChannelDecoder::Decode(const unsigned char* data, size_t size, std::string& out)
{
    if (m_leadHeld && size > 0)
    {
        m_leadHeld = false;
        if (IsC1Second(data[0]))
        {
            AppendEscape(kC1Lead, out);
            AppendEscape(data[0], out);
            ++data;
            --size;
        }
        else
            AppendLoneOrLead(data[0], out);
    }
    if (m_path == MvOutputPath::Console)
        DecodeConsole(data, size, out);
    else
        DecodeRedirected(data, size, out);
}

void MvChannelDecoder::Finish(std::string& out)
{
    if (m_leadHeld)
        AppendEscape(kC1Lead, out);
    m_leadHeld = false;
}

// 0xC2 before the rest of its character goes out as it is; a lone one is
// escaped, or a C1 byte that arrives after a frame or a colour selection
// would join it on the terminal.
void MvChannelDecoder::AppendLoneOrLead(unsigned char next, std::string& out)
{
    if (IsPrintableSecond(next))
        out += static_cast<char>(kC1Lead);
    else
        AppendEscape(kC1Lead, out);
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

size_t MvChannelDecoder::Text(const unsigned char* data, size_t size, bool shown, std::string& out)
{
    const size_t run = TextRun(data, size);
    if (shown)
        out.append(reinterpret_cast<const char*>(data), run);
    return run;
}

size_t MvChannelDecoder::TextControl(const unsigned char* data, size_t size, bool shown, std::string& out)
{
    if (data[0] != kC1Lead)
    {
        if (shown)
            AppendEscape(data[0], out);
        return 1;
    }
    if (size == 1)
    {
        // The next piece decides.
        m_leadHeld = shown;
        return 1;
    }
    if (!IsC1Second(data[1]))
    {
        if (shown)
            AppendLoneOrLead(data[1], out);
        return 1;
    }
    if (shown)
    {
        AppendEscape(data[0], out);
        AppendEscape(data[1], out);
    }
    return 2;
}

void MvChannelDecoder::DecodeConsole(const unsigned char* data, size_t size, std::string& out)
{
    size_t i = 0;
    while (i < size)
    {
        if (!m_selecting)
        {
            i += Text(data + i, size - i, true, out);
            if (i == size)
                break;
        }
        const unsigned char byte = data[i];
        if (!IsChannelByte(byte))
        {
            if (!m_selecting)
            {
                i += TextControl(data + i, size - i, true, out);
                continue;
            }
            // A letter, never shown.
            ++i;
            MvConsoleColour colour;
            if (MvColourForLetter(byte, colour))
                SetColour(colour, out);
            continue;
        }
        ++i;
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
        }
    }
}

void MvChannelDecoder::DecodeRedirected(const unsigned char* data, size_t size, std::string& out)
{
    size_t i = 0;
    while (i < size)
    {
        i += Text(data + i, size - i, m_printing, out);
        if (i == size)
            break;
        const unsigned char byte = data[i];
        if (!IsChannelByte(byte))
        {
            i += TextControl(data + i, size - i, m_printing, out);
            continue;
        }
        ++i;
        switch (static_cast<MvChannelByte>(byte))
        {
        case MvChannelByte::ProgressStart:
        case MvChannelByte::SelectionStart: m_printing = false; break;
        case MvChannelByte::ProgressEnd:
        case MvChannelByte::SelectionEnd: m_printing = true; break;
        case MvChannelByte::Backspace:
            // A backspace outside a frame is written as it is.
            if (m_printing)
                out += static_cast<char>(byte);
            break;
        }
    }
}

MV_NAMESPACE_END
