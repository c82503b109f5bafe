/*
 * Scans the raw bytes of a document for the first numeric character reference whose value cannot
 * stand as text, and reports its line and spelling. One forward pass keeps three cursors: the next
 * reference, the next comment and the next CDATA section. A section that opens before the
 * reference is skipped whole; otherwise the reference is decoded and its value tested. A result
 * with found still false means that nothing was refused.
 */
#include "commands/xml/MvXmlActorCharacterReferences.h"

#include <algorithm>
#include <cstring>

MV_NAMESPACE_BEGIN
namespace MvXmlActor {

namespace {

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
    // The caller has matched "&#", so two characters can be skipped. Only a small x selects
    // hexadecimal: in "&#X41;" the X counts as a bad digit and the text is no reference.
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
        // Once above 0xFFFFFFFF the value stays put, so a long run of digits cannot wrap round
        // into the accepted range.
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
    const char* end = data + size;
    // The next reference, comment and CDATA section; each is searched again
    // only once the scan has passed it.
    // Looks for the marker's second character, which is rare in documents
    // (memmem's general search costs more than the whole parse).
    auto find = [data, end](const char* from, const char* what, size_t length) {
        // The end pointer stands for "not found", which lets the scan compare cursors without a
        // special case.
        if (static_cast<size_t>(end - from) < length)
            return end;
        for (const char* p = from + 1; p < end;)
        {
            const void* at = std::memchr(p, what[1], static_cast<size_t>(end - p));
            if (!at)
                return end;
            const char* start = static_cast<const char*>(at) - 1;
            if (start >= from && start >= data && static_cast<size_t>(end - start) >= length &&
                std::memcmp(start, what, length) == 0)
                return start;
            p = static_cast<const char*>(at) + 1;
        }
        return end;
    };
    const char* p = data;
    const char* reference = find(p, "&#", 2);
    const char* comment = find(p, "<!--", 4);
    const char* cdata = find(p, "<![CDATA[", 9);
    while (reference < end)
    {
        if (comment < reference || cdata < reference)
        {
            const bool isComment = comment < cdata;
            // The search starts behind the opening marker, so the dashes of "<!-->" do not close
            // their own comment. A section that never closes takes the rest of the document.
            const char* sectionEnd = isComment ? find(comment + 4, "-->", 3) : find(cdata + 9, "]]>", 3);
            p = sectionEnd < end ? sectionEnd + 3 : end;
            // Only cursors left behind p move on; this also drops a "<!--" that stood inside a
            // CDATA section.
            if (reference < p)
                reference = find(p, "&#", 2);
            if (comment < p)
                comment = find(p, "<!--", 4);
            if (cdata < p)
                cdata = find(p, "<![CDATA[", 9);
            continue;
        }
        uint64_t value = 0;
        const char* after = nullptr;
        if (ReadReference(reference, end, value, after) && IsRefused(value))
        {
            refused.found = true;
            refused.line = 1 + static_cast<uint32_t>(std::count(data, reference, '\n'));
            const size_t n = static_cast<size_t>(after - reference);
            // Of the 24 bytes, 20 hold the reference and 4 the dots with their terminator.
            const size_t kept = n < sizeof refused.text - 4 ? n : sizeof refused.text - 4;
            std::memcpy(refused.text, reference, kept);
            if (kept < n)
                std::memcpy(refused.text + kept, "...", 4);
            return refused;
        }
        p = reference + 2;
        reference = find(p, "&#", 2);
    }
    return refused;
}

}  // namespace MvXmlActor
MV_NAMESPACE_END
