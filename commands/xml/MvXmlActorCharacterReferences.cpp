#include "commands/xml/MvXmlActorCharacterReferences.h"

#include <cstring>

MV_NAMESPACE_BEGIN
namespace MvXmlActor {

namespace {

bool StartsWith(const char* p, const char* end, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    return static_cast<size_t>(end - p) >= n && std::memcmp(p, prefix, n) == 0;
}

// The end of a section that ends with terminator, or end.
const char* SkipPast(const char* p, const char* end, const char* terminator, uint32_t& line)
{
    const size_t n = std::strlen(terminator);
    for (; p < end; ++p)
    {
        if (static_cast<size_t>(end - p) >= n && std::memcmp(p, terminator, n) == 0)
            return p + n;
        if (*p == '\n')
            ++line;
    }
    return end;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The code point of a well-formed reference at p ("&#...;"), saturated;
// false when the text there is no reference the parser would expand.
bool ReadReference(const char* p, const char* end, uint64_t& value, const char*& after)
{
    const char* q = p + 2;
    const bool hex = q < end && *q == 'x';
    if (hex)
        ++q;
    const char* digits = q;
    value = 0;
    for (; q < end && *q != ';'; ++q)
    {
        const int d = hex ? HexDigit(*q) : ((*q >= '0' && *q <= '9') ? *q - '0' : -1);
        if (d < 0)
            return false;
        value = value > 0xFFFFFFFFull ? value : value * (hex ? 16u : 10u) + static_cast<uint64_t>(d);
    }
    if (q >= end || q == digits)
        return false;
    after = q + 1;
    return true;
}

bool IsRefused(uint64_t value)
{
    return value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF;
}

}  // namespace

RefusedCharacterReference FindRefusedCharacterReference(const char* data, size_t size)
{
    RefusedCharacterReference refused;
    const char* p = data;
    const char* end = data + size;
    uint32_t line = 1;
    while (p < end)
    {
        if (*p == '\n')
        {
            ++line;
            ++p;
        }
        else if (*p == '<' && StartsWith(p, end, "<!--"))
        {
            p = SkipPast(p + 4, end, "-->", line);
        }
        else if (*p == '<' && StartsWith(p, end, "<![CDATA["))
        {
            p = SkipPast(p + 9, end, "]]>", line);
        }
        else if (*p == '&' && StartsWith(p, end, "&#"))
        {
            uint64_t value = 0;
            const char* after = nullptr;
            if (ReadReference(p, end, value, after) && IsRefused(value))
            {
                refused.found = true;
                refused.line = line;
                const size_t n = static_cast<size_t>(after - p);
                const size_t kept = n < sizeof refused.text - 4 ? n : sizeof refused.text - 4;
                std::memcpy(refused.text, p, kept);
                if (kept < n)
                    std::memcpy(refused.text + kept, "...", 4);
                return refused;
            }
            p += 2;
        }
        else
        {
            ++p;
        }
    }
    return refused;
}

}  // namespace MvXmlActor
MV_NAMESPACE_END
