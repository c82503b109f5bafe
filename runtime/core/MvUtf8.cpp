/*
 * Converts text between UTF-8 and UTF-16 with no failure result: malformed input turns into U+FFFD
 * and the conversion goes on. Decoding handles ASCII bytes directly, passes other bytes to a
 * strict sequence decoder, and splits code points from 0x10000 up into surrogate pairs. Encoding
 * joins surrogate pairs back into one code point before writing its bytes. Both directions build
 * the text in a temporary standard container and hand it to the runtime's string at the end.
 */
#include "runtime/core/MvUtf8.h"

#include <string>
#include <vector>

MV_NAMESPACE_BEGIN

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one sequence at bytes[0..available); its length, 0 when invalid.
uint32_t DecodeSequence(const unsigned char* bytes, uint32_t available, uint32_t& codePoint)
{
    const unsigned char lead = bytes[0];
    uint32_t length;
    uint32_t minimum;
    if (lead < 0x80)
    {
        codePoint = lead;
        return 1;
    }
    // C0 and C1 could only begin overlong forms of ASCII, and F5 and above would pass 0x10FFFF, so
    // these leads are refused along with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    }
    else
        return 0;
    if (available < length)
        return 0;
    for (uint32_t i = 1; i < length; ++i)
    {
        if (!IsContinuation(bytes[i]))
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and gives (3 << 6) | 0x29 =
        // 0xE9.
        codePoint = (codePoint << 6) | (bytes[i] & 0x3F);
    }
    // Lead and length alone let overlong forms through: E0 80 80 decodes to 0, below the minimum
    // 0x800.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

void AppendUtf8(std::string& out, uint32_t c)
{
    if (c < 0x80)
    {
        out += static_cast<char>(c);
        return;
    }
    char bytes[4];
    uint32_t length;
    if (c < 0x800)
    {
        bytes[0] = static_cast<char>(0xC0 | (c >> 6));
        length = 2;
    }
    else if (c < 0x10000)
    {
        bytes[0] = static_cast<char>(0xE0 | (c >> 12));
        bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        length = 3;
    }
    else
    {
        bytes[0] = static_cast<char>(0xF0 | (c >> 18));
        bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        length = 4;
    }
    // The low six bits go last in all three multi-byte lengths, so the branches share this step.
    bytes[length - 1] = static_cast<char>(0x80 | (c & 0x3F));
    out.append(bytes, length);
}

}  // namespace

uint32_t MvDecodeUtf8(const char* bytes, uint32_t length, char16_t* out)
{
    const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes);
    uint32_t written = 0;
    uint32_t i = 0;
    while (i < length)
    {
        if (in[i] < 0x80)
        {
            out[written++] = in[i++];
            continue;
        }
        uint32_t codePoint = 0;
        const uint32_t used = DecodeSequence(in + i, length - i, codePoint);
        if (used == 0)
        {
            out[written++] = kReplacement;
            // Only one byte is passed over, so a valid character right after a broken lead is
            // still decoded.
            ++i;
            continue;
        }
        // A 4-byte sequence gives two units, every shorter one a single unit.
        if (codePoint < 0x10000)
            out[written++] = static_cast<char16_t>(codePoint);
        else
        {
            // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
            codePoint -= 0x10000;
            out[written++] = static_cast<char16_t>(0xD800 + (codePoint >> 10));
            out[written++] = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
        i += used;
    }
    return written;
}

MvWString MvUtf8ToWide(const char* bytes, uint32_t length)
{
    if (length >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF && static_cast<unsigned char>(bytes[1]) == 0xBB &&
        static_cast<unsigned char>(bytes[2]) == 0xBF)
    {
        bytes += 3;
        length -= 3;
    }
    std::vector<char16_t> units(length);
    const uint32_t count = MvDecodeUtf8(bytes, length, units.data());
    return MvWString(units.data(), count);
}

MvString MvWideToUtf8(const MvWString& text)
{
    std::string utf8;
    utf8.reserve(text.Length());
    const char16_t* units = text.GetData();
    const uint32_t length = text.Length();
    for (uint32_t i = 0; i < length; ++i)
    {
        const uint32_t unit = units[i];
        // The bound check comes before units[i + 1] is read, so a high surrogate at the end falls
        // to the replacement branch.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
        {
            AppendUtf8(utf8, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        }
        else if (unit >= 0xD800 && unit <= 0xDFFF)
            AppendUtf8(utf8, kReplacement);
        else
            AppendUtf8(utf8, unit);
    }
    return MvString(utf8.data(), static_cast<uint32_t>(utf8.size()));
}

MV_NAMESPACE_END
