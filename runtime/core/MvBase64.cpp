/*
 * Encodes groups of three bytes as four characters and reads them back. Both directions build a
 * local std::string and hand it over as an MvString at the end. The decoder takes its six-bit
 * values from MvBase64CharIndex, whose results must keep the order of kAlphabet that the encoder
 * indexes.
 */
#include "runtime/core/MvBase64.h"

#include <string>

MV_NAMESPACE_BEGIN

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

int MvBase64CharIndex(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

MvString MvBase64Decode(const MvString& text)
{
    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (uint32_t i = 0; i < text.Length(); ++i)
    {
        const int sextet = MvBase64CharIndex(text[i]);
        if (sextet < 0)
            break;
        // bitCount says how many low bits are unspent, at most 12 here, so what shifts out at the
        // top is already written. "TQ==" gives 19 and 16, making 1232 in 12 bits; the upper eight
        // are 77, 'M', and the other four are dropped at '='.
        bits = (bits << 6) | static_cast<uint32_t>(sextet);
        bitCount += 6;
        if (bitCount >= 8)
        {
            bitCount -= 8;
            bytes += static_cast<char>((bits >> bitCount) & 0xFF);
        }
    }
    return MvString(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

MvString MvBase64Encode(const char* bytes, uint32_t length)
{
    std::string text;
    text.reserve((length + 2) / 3 * 4);
    const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes);
    for (uint32_t i = 0; i < length; i += 3)
    {
        const uint32_t remaining = length - i;
        // Absent bytes stay zero in the 24-bit group: a lone 'M' (0x4D) gives indices 19 and 16,
        // then two pads, "TQ==".
        uint32_t group = static_cast<uint32_t>(in[i]) << 16;
        if (remaining > 1)
            group |= static_cast<uint32_t>(in[i + 1]) << 8;
        if (remaining > 2)
            group |= in[i + 2];
        text += kAlphabet[(group >> 18) & 0x3F];
        text += kAlphabet[(group >> 12) & 0x3F];
        text += remaining > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        text += remaining > 2 ? kAlphabet[group & 0x3F] : '=';
    }
    return MvString(text.data(), static_cast<uint32_t>(text.size()));
}

MV_NAMESPACE_END
