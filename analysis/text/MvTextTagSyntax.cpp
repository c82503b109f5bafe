/*
 * Takes the text of one tag apart step by step. MvTagInside strips the brackets, MvTagHead
 * separates a name from the text after it, and that text can go through MvTokenizeTagText and
 * MvJoinTagParameters, which closes the gaps around '='; a second split then gives tokens that
 * MvTagParameter can cut at '='. The functions share no state except the locale that CLocale
 * creates for reading numbers.
 */
#include "analysis/text/MvTextTagSyntax.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <locale.h>

MV_NAMESPACE_BEGIN

namespace {

constexpr uint32_t kNone = MvWString::kNpos;

// The C locale, so that '.' is the decimal point whatever LC_NUMERIC says.
locale_t CLocale()
{
    // Created once, on the first call, and kept from then on, so reading a number costs no new
    // locale.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Finds the next matching character for positions that only move forward,
// so a text is scanned once however many tokens it holds.
template <typename Predicate>
class ForwardFinder
{
public:
    ForwardFinder(const char16_t* text, uint32_t end, Predicate predicate)
        : m_text(text), m_end(end), m_predicate(predicate)
    {
    }

    // Successive calls must not lower from: the cached match is returned while it lies at or after
    // from, so a smaller from could miss matches before it. With a match cached at 5, Next(4)
    // gives 5 again and Next(6) scans on.
    uint32_t Next(uint32_t from)
    {
        if (m_found != kNone && m_found >= from)
            return m_found;
        if (m_exhausted)
            return kNone;
        for (uint32_t i = from > m_scan ? from : m_scan; i < m_end; ++i)
            if (m_predicate(m_text[i]))
            {
                m_scan = i + 1;
                return m_found = i;
            }
        // Nothing matched up to the end, so no later from can match either and further calls
        // return at once.
        m_exhausted = true;
        return m_found = kNone;
    }

private:
    const char16_t* m_text;
    uint32_t m_end;
    Predicate m_predicate;
    uint32_t m_scan = 0;
    uint32_t m_found = kNone;
    bool m_exhausted = false;
};

}  // namespace

MvWString MvUpperTagText(const MvWString& text)
{
    MvWString upper(text);
    for (uint32_t i = 0; i < upper.Length(); ++i)
        if (upper[i] >= u'a' && upper[i] <= u'z')
            upper[i] = static_cast<char16_t>(upper[i] - u'a' + u'A');
    return upper;
}

float MvReadTagNumber(const MvWString& text)
{
    const MvCharBuffer narrow = text.GetCharBuffer();
    if (!narrow.GetData())
        return 0.0f;
    const double value = strtod_l(narrow.GetData(), nullptr, CLocale());
    // Beyond the float range the value saturates to infinity, as a float
    // assignment of atof's double does on this platform.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(FLT_MAX))
        return value > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(value);
}

MvArray<MvWString> MvTokenizeTagText(const MvWString& text)
{
    MvArray<MvWString> tokens;
    const char16_t* data = text.GetData();
    uint32_t cur = 0;
    uint32_t end = text.Length();
    while (end > 0 && MvIsTagBlank(data[end - 1]))
        --end;

    ForwardFinder blanks(data, end, [](char16_t c) { return MvIsTagBlank(c); });
    ForwardFinder quotes(data, end, [](char16_t c) { return c == u'"'; });
    ForwardFinder closingQuotes(data, end, [](char16_t c) { return c == u'"'; });
    for (;;)
    {
        while (cur < end && MvIsTagBlank(data[cur]))
            ++cur;
        if (cur >= end)
            break;
        // cur is on a non-blank character here, so each token has at least one character and the
        // loop moves forward.
        uint32_t p = blanks.Next(cur);
        const uint32_t open = quotes.Next(cur);
        if (open != kNone && (p == kNone || open < p))
        {
            const uint32_t close = closingQuotes.Next(open + 1);
            // A closing quote overrides the blank found before, and the token ends right after it:
            // a="b c"d gives a="b c" and d. Without a closing quote the token ends at the blank.
            if (close != kNone)
                p = close + 1;
        }
        const uint32_t tokenEnd = p == kNone ? end : p;
        tokens.PushBack(MvWString(data + cur, tokenEnd - cur));
        cur = tokenEnd;
    }
    return tokens;
}

MvWString MvJoinTagParameters(const MvArray<MvWString>& tokens)
{
    uint32_t total = 0;
    for (const MvWString& token : tokens)
        total += token.Length() + 1;
    MvWString joined(total);
    for (uint32_t i = 0; i < tokens.Length(); ++i)
    {
        const MvWString& token = tokens[i];
        joined += token;
        const bool endsWithEquals = !token.IsEmpty() && token[token.Length() - 1] == u'=';
        const bool nextStartsWithEquals =
            i + 1 < tokens.Length() && !tokens[i + 1].IsEmpty() && tokens[i + 1][0] == u'=';
        // The last token gets a space too unless it ends with '=': the tokens a, = and b become
        // a=b and a final space.
        if (!endsWithEquals && !nextStartsWithEquals)
            joined += u' ';
    }
    return joined;
}

MvTagParameter::MvTagParameter(const MvWString& token)
{
    // Later '=' signs belong to the value: x=a=b gives the name X and the raw value a=b.
    const uint32_t equals = token.FindFirst(u'=');
    if (equals == kNone)
    {
        name = MvUpperTagText(token);
    }
    else
    {
        name = MvUpperTagText(token.Substring(0, equals));
        rawValue = token.Substring(equals + 1);
    }
    value = MvUpperTagText(rawValue);
    number = MvReadTagNumber(value);
}

bool MvTagInside(const MvWString& trimmed, char16_t open, char16_t close, MvWString& inside)
{
    const uint32_t length = trimmed.Length();
    // Three characters is the least that leaves something between the brackets; inside is written
    // only on success.
    if (length < 3 || trimmed[0] != open || trimmed[length - 1] != close)
        return false;
    inside = trimmed.Substring(1, length - 2);
    return true;
}

MvTagHead::MvTagHead(const MvWString& inside)
{
    MvWString head = inside;
    if (!head.IsEmpty() && head[0] == u'/')
    {
        opening = false;
        // Trimmed so that a blank after '/' neither hides a quote nor leaves the name empty at the
        // space search below.
        head = head.AfterFirst(u'/').Trim();
    }
    if (!head.IsEmpty() && head[0] == u'"')
    {
        const uint32_t close = head.FindFirst(u'"', 1);
        if (close == kNone)
        {
            unpairedQuote = true;
            name = head;
            return;
        }
        name = head.Substring(1, close - 1);
        rest = head.Substring(close + 1);
        return;
    }
    const uint32_t space = head.FindFirst(u' ');
    name = space == kNone ? head : head.Substring(0, space);
    rest = space == kNone ? MvWString() : head.Substring(space + 1);
}

MV_NAMESPACE_END
