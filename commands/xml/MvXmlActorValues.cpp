/*
 * Converts between the text of XML attributes and elements and the numbers, names and strings of
 * the actor code, in both directions. Attribute readers fetch the text from tinyxml2, run it
 * through the shared integer or float parser and answer with a QueryResult; the output is written
 * only once the text has been accepted. Number parsing and formatting rest on from_chars and
 * to_chars, so the C locale has no say in the decimal point. Floats pass through a sanitizing step
 * afterwards, except in the raw query. Nothing here keeps state between calls.
 */
#include "commands/xml/MvXmlActorValues.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include <tinyxml2.h>

#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN
namespace MvXmlActor {

namespace {

// White space as the C locale's isspace sees it.
bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Narrower than IsCSpace: vertical tab and form feed are not trimmed from the ends of a list.
bool IsListBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The loop stops at the first terminator, so the last comparison is true only when both texts end
// together: "on" against "only" compares '\0' with 'l' and fails. Only A to Z are folded.
bool EqualsNoCase(const char* text, const char* word)
{
    for (; *text && *word; ++text, ++word)
        if (LowerAscii(*text) != LowerAscii(*word))
            return false;
    return *text == *word;
}

// from_chars leaves the value alone when it is out of range, where strtof
// gives infinity or zero: parse wider, and when even that overflows, the
// exponent's sign decides.
float OutOfRangeValue(const char* begin, const char* end, bool negative)
{
    long double wide = 0.0L;
    // For "1e-50" this succeeds where float failed, and the narrowing cast then gives 0.
    const std::from_chars_result r = std::from_chars(begin, end, wide);
    if (r.ec == std::errc())
        return static_cast<float>(negative ? -wide : wide);
    bool underflow = false;
    for (const char* p = begin; p < end; ++p)
        if ((*p == 'e' || *p == 'E') && p + 1 < end)
        {
            underflow = p[1] == '-';
            break;
        }
    const float magnitude = underflow ? 0.0f : std::numeric_limits<float>::infinity();
    return negative ? -magnitude : magnitude;
}

// The longest prefix of [begin, end) that "%f" reads, after white space and
// a sign; null when there is none.
const char* ParseFloat(const char* begin, const char* end, float& value)
{
    const char* p = begin;
    while (p < end && IsCSpace(*p))
        ++p;
    // The sign is taken off by hand because from_chars accepts no leading plus; it is put back on
    // the result at the end.
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
    {
        negative = *p == '-';
        ++p;
    }
    // A second sign has to be refused here: from_chars takes a minus itself, so "+-5" would
    // otherwise read as -5.
    if (p >= end || *p == '+' || *p == '-')
        return nullptr;
    std::chars_format format = std::chars_format::general;
    const char* digits = p;
    // from_chars wants hex digits without their prefix. A bare "0x" is too short for this branch
    // and reads as 0 in the general format, stopping at the x.
    if (end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
    {
        format = std::chars_format::hex;
        digits = p + 2;
    }
    float parsed = 0.0f;
    std::from_chars_result r = std::from_chars(digits, end, parsed, format);
    if (r.ec == std::errc::invalid_argument && format == std::chars_format::hex)
    {
        // "0x" followed by no hex digits reads as the 0 before the x.
        parsed = 0.0f;
        r.ptr = p + 1;
        r.ec = std::errc();
    }
    if (r.ec == std::errc::invalid_argument)
        return nullptr;
    if (r.ec == std::errc::result_out_of_range)
    {
        const float magnitude = format == std::chars_format::hex
                                    ? std::numeric_limits<float>::infinity()
                                    : OutOfRangeValue(digits, r.ptr, false);
        value = negative ? -magnitude : magnitude;
        return r.ptr;
    }
    value = negative ? -parsed : parsed;
    return r.ptr;
}

// Reads the longest decimal prefix after white space and one sign, so "12abc" gives 12 and "3.7"
// gives 3. Returns null when there are no digits. On overflow the pointer is not null and the
// value is left alone, so callers must test the flag as well.
const char* ParseInt(const char* begin, const char* end, int64_t& value, bool& overflow)
{
    overflow = false;
    const char* p = begin;
    while (p < end && IsCSpace(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
    {
        negative = *p == '-';
        ++p;
    }
    uint64_t magnitude = 0;
    const std::from_chars_result r = std::from_chars(p, end, magnitude);
    if (r.ec == std::errc::invalid_argument)
        return nullptr;
    // The negative side reaches one further: 2^63 is allowed after a minus, but only 2^63 - 1
    // without one.
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    if (r.ec == std::errc::result_out_of_range || magnitude > limit)
    {
        overflow = true;
        return r.ptr;
    }
    // Negating while still unsigned wraps instead of overflowing, so a magnitude of 2^63 becomes
    // INT64_MIN.
    value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return r.ptr;
}

// Takes an unsigned char so that UTF-8 bytes from 0x80 up do not turn negative and pass for
// control characters.
bool IsControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

bool HasByteOrderMark(const char* text)
{
    // The tests run in order and stop at the first mismatch, so a text shorter than three bytes is
    // not read past its terminator.
    return static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
           static_cast<unsigned char>(text[2]) == 0xBF;
}

constexpr char16_t kReplacement = 0xFFFD;

// Expects a code point up to 0x10FFFF that is not a surrogate; the caller sees to that. U+20AC,
// for example, takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t c)
{
    if (c < 0x80)
    {
        out += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// The value keeps what the caller put there unless QR_Read is returned, so it can hold a default.
// Parsing in 64 bits first lets 2147483648 be recognized as out of range and reported as
// QR_Malformed.
QueryResult QueryIntAttribute(const tinyxml2::XMLElement* element, const char* name, int32_t& value)
{
    const char* text = element->Attribute(name);
    if (!text)
        return QR_Absent;
    int64_t parsed = 0;
    bool overflow = false;
    if (!ParseInt(text, text + std::strlen(text), parsed, overflow) || overflow || parsed < INT32_MIN ||
        parsed > INT32_MAX)
        return QR_Malformed;
    value = static_cast<int32_t>(parsed);
    return QR_Read;
}

QueryResult QueryRawFloatAttribute(const tinyxml2::XMLElement* element, const char* name, float& value)
{
    const char* text = element->Attribute(name);
    if (!text)
        return QR_Absent;
    float parsed = 0.0f;
    if (!ParseFloat(text, text + std::strlen(text), parsed))
        return QR_Malformed;
    value = parsed;
    return QR_Read;
}

QueryResult QueryFloatAttribute(const tinyxml2::XMLElement* element, const char* name, float& value)
{
    const QueryResult result = QueryRawFloatAttribute(element, name, value);
    // Runs whatever the result was, so a default left in place by an absent or malformed attribute
    // is sanitized too.
    SanitizeFloat(value);
    return result;
}

// Finite values pass unchanged, the largest float included. Infinities and NaN can arrive from
// overflowing numbers or from the words "inf" and "nan", which from_chars accepts.
void SanitizeNonFinite(float& value)
{
    if (std::isnan(value))
    {
        MV_LOG(Logging::Error) << "A floating point value read from XML was NaN: set to 1.0 instead.";
        value = 1.0f;
    }
    else if (value > std::numeric_limits<float>::max())
    {
        MV_LOG(Logging::Error) << "A floating point value read from XML was +infinity: set to 1.0 instead.";
        value = 1.0f;
    }
    else if (value < -std::numeric_limits<float>::max())
    {
        MV_LOG(Logging::Error) << "A floating point value read from XML was -infinity: set to -1.0 instead.";
        value = -1.0f;
    }
}

// Appends to the array without clearing it. "1 x 3" gives 1, 0, 3, since an unreadable item counts
// as 0 and keeps the later ones in position; "1 2  3" gives only 1 and 2.
void SplitFloats(const char* text, MvArray<float>& values)
{
    if (!text)
        return;
    const char* begin = text;
    const char* end = text + std::strlen(text);
    while (begin < end && IsListBlank(*begin))
        ++begin;
    while (end > begin && IsListBlank(end[-1]))
        --end;
    // The list ends where two blanks meet or where the (implied) final blank is.
    const char* item = begin;
    while (true)
    {
        // Only a space separates items. A tab inside the list does not: "1\t2 3" has two items and
        // gives 1 and 3.
        const char* blank = static_cast<const char*>(std::memchr(item, ' ', static_cast<size_t>(end - item)));
        const char* itemEnd = blank ? blank : end;
        if (itemEnd == item)
            return;
        float value = 0.0f;
        if (!ParseFloat(item, itemEnd, value))
            value = 0.0f;
        SanitizeFloat(value);
        values.PushBack(value);
        if (!blank)
            return;
        item = blank + 1;
    }
}

bool ParseInt64(const char* text, int64_t& value)
{
    if (!text)
        return false;
    int64_t parsed = 0;
    bool overflow = false;
    if (!ParseInt(text, text + std::strlen(text), parsed, overflow) || overflow)
        return false;
    value = parsed;
    return true;
}

// An absent attribute or any other word makes both this and IsSwitchOff false, so neither one is
// the negation of the other.
bool IsSwitchOn(const tinyxml2::XMLElement* element, const char* name)
{
    const char* text = element->Attribute(name);
    return text && EqualsNoCase(text, "on");
}

bool IsSwitchOff(const tinyxml2::XMLElement* element, const char* name)
{
    const char* text = element->Attribute(name);
    return text && EqualsNoCase(text, "off");
}

QueryResult ReadName(const tinyxml2::XMLElement* element, const char* attribute, MvName& name)
{
    const char* text = element->Attribute(attribute);
    // An empty attribute counts as absent and is not logged.
    if (!text || !*text)
        return QR_Absent;
    size_t length = 0;
    bool refused = false;
    // Length is counted in bytes, so a UTF-8 character outside ASCII uses up more than one.
    for (const char* p = text; *p; ++p, ++length)
        if (*p == '"' || IsControl(static_cast<unsigned char>(*p)))
            refused = true;
    if (refused || length > MvName::kMaxLength)
    {
        MV_LOG(Logging::Error) << "Refused the " << attribute << " of the " << LogText(element->Name()).Get()
                               << " element on line " << element->GetLineNum()
                               << ": a name holds at most 511 characters, no double quote and no control character.";
        return QR_Malformed;
    }
    name = MvName(text);
    return QR_Read;
}

MvString ReadString(const tinyxml2::XMLElement* element, const char* attribute)
{
    const char* text = element->Attribute(attribute);
    return text ? MvString(text) : MvString();
}

// Clears the top bit of each byte and decodes nothing, so the byte count stays the same: C3 A9
// becomes 43 29, the text "C)".
MvString Utf8ToAscii(const char* text)
{
    if (!text)
        return MvString();
    if (HasByteOrderMark(text))
        text += 3;
    std::string ascii(text);
    for (char& c : ascii)
        c = static_cast<char>(static_cast<unsigned char>(c) & 0x7F);
    return MvString(ascii.c_str(), static_cast<uint32_t>(ascii.size()));
}

MvWString Utf8ToWide(const char* text)
{
    if (!text)
        return MvWString();
    if (HasByteOrderMark(text))
        text += 3;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    std::u16string wide;
    while (*p)
    {
        const unsigned char lead = *p;
        uint32_t length = 0;
        uint32_t c = 0;
        // The smallest code point that needs this many bytes. It exposes overlong forms: E0 80 80
        // decodes to 0, which is below 0x800.
        uint32_t least = 0;
        if (lead < 0x80)
            length = 1, c = lead;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, c = lead & 0x1Fu, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, c = lead & 0x0Fu, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, c = lead & 0x07u, least = 0x10000;
        uint32_t used = 1;
        bool valid = length != 0;
        for (; valid && used < length; ++used)
        {
            // The terminator is no continuation byte, so a sequence cut off by the end of the text
            // fails here before anything beyond it is read.
            if ((p[used] & 0xC0) != 0x80)
                valid = false;
            else
                c = (c << 6) | (p[used] & 0x3Fu);
        }
        if (valid && (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            valid = false;
        if (!valid)
        {
            wide += kReplacement;
            // Moves on by a single byte, so a valid character right after a broken lead byte is
            // still decoded. Each stray continuation byte gives a replacement of its own.
            p += 1;
            continue;
        }
        if (c >= 0x10000)
        {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            c -= 0x10000;
            wide += static_cast<char16_t>(0xD800 + (c >> 10));
            wide += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
        else
        {
            wide += static_cast<char16_t>(c);
        }
        p += length;
    }
    return MvWString(wide.c_str(), static_cast<uint32_t>(wide.size()));
}

std::string WideToUtf8(const MvWString& text)
{
    std::string out;
    const char16_t* w = text.GetData();
    const uint32_t n = text.Length();
    for (uint32_t i = 0; i < n; ++i)
    {
        const uint32_t c = w[i];
        // Checking i + 1 < n first keeps a high surrogate at the very end from looking beyond the
        // text; it is then replaced as an unpaired one.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && w[i + 1] >= 0xDC00 && w[i + 1] <= 0xDFFF)
        {
            AppendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (w[i + 1] - 0xDC00u));
            ++i;
        }
        else if (c >= 0xD800 && c <= 0xDFFF)
        {
            AppendUtf8(out, kReplacement);
        }
        else
        {
            AppendUtf8(out, c);
        }
    }
    return out;
}

// The buffer must hold kFloatTextSize bytes; one is kept back for the terminator, which the
// returned length leaves out. to_chars writes the shortest text that reads back as the same float,
// so 0.1f gives "0.1" and 3.
int FormatFloat(char* buffer, float value)
{
    const std::to_chars_result r = std::to_chars(buffer, buffer + kFloatTextSize - 1, value);
    *r.ptr = '\0';
    return static_cast<int>(r.ptr - buffer);
}

void AppendFloats(std::string& text, const float* values, uint32_t count)
{
    char buffer[kFloatTextSize];
    for (uint32_t i = 0; i < count; ++i)
    {
        // Separators go only between the values of this call, so a text that already has content
        // gets none before the first value.
        if (i > 0)
            text += ' ';
        const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, values[i]);
        text.append(buffer, r.ptr);
    }
}

LogText::LogText(const char* text)
{
    if (!text)
        text = "";
    size_t length = std::strlen(text);
    if (length <= kMaxBytes)
    {
        std::memcpy(m_text, text, length + 1);
        return;
    }
    // Cut before a UTF-8 continuation byte never, so the line stays valid text.
    length = kMaxBytes;
    // text[length] is the first byte to be dropped. While it continues a character, the cut moves
    // back, so that character is dropped whole.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(m_text, text, length);
    // Four bytes: the dots and the terminator.
    std::memcpy(m_text + length, "...", 4);
}

}  // namespace MvXmlActor
MV_NAMESPACE_END
