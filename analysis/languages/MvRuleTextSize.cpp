/*
 * Measures how long a transliterator rule text becomes once its variables are replaced, without
 * building the replaced text. The scanner makes one pass, statement by statement, and keeps only
 * the expanded length of each variable, which later references add to the count. For
 * "$a=xy;$b=$a$a;" the first statement counts 6 and records 2 for a; the second counts 3 for "$b="
 * plus 2, 2 and 1, which makes 14 in all.
 */
#include "analysis/languages/MvRuleTextSize.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

MV_NAMESPACE_BEGIN

namespace {

class RuleScanner
{
public:
    RuleScanner(const icu::UnicodeString& rules, int64_t limit)
        : m_text(rules.getBuffer()), m_length(rules.length()), m_limit(limit)
    {
    }

    int64_t Total()
    {
        int64_t total = 0;
        // Every statement moves the position on, by skipped white space, a comment or at least one
        // unit of the body, so the loop ends.
        while (m_position < m_length && total <= m_limit)
            total = Capped(total + Statement());
        return std::min(total, m_limit + 1);
    }

private:
    // Capping each sum at limit + 1 keeps the numbers small however often variables double, so
    // they cannot overflow, and still shows that the limit was passed.
    int64_t Capped(int64_t value) const { return std::min(value, m_limit + 1); }

    UChar32 Peek(int32_t at) const
    {
        UChar32 c = 0;
        U16_GET(m_text, 0, at, m_length, c);
        return c;
    }
    UChar32 Next()
    {
        UChar32 c = 0;
        U16_NEXT(m_text, m_position, m_length, c);
        return c;
    }

    void SkipWhiteSpace()
    {
        while (m_position < m_length && u_isUWhiteSpace(Peek(m_position)))
            Next();
    }

    // "$name" at the position: the name, position after it; else empty.
    std::u16string VariableName()
    {
        // A '$' that no identifier start follows is not a reference; the position then stays on it
        // and Body counts it as a plain unit.
        if (m_position + 1 >= m_length || m_text[m_position] != u'$' || !u_isIDStart(Peek(m_position + 1)))
            return {};
        const int32_t start = ++m_position;
        Next();
        while (m_position < m_length && u_isIDPart(Peek(m_position)))
            Next();
        return std::u16string(m_text + start, m_text + m_position);
    }

    // One statement up to and including its ';', white space before it not
    // counted: its expanded length. A variable definition also records the
    // value's expanded length.
    int64_t Statement()
    {
        SkipWhiteSpace();
        // ICU reads a '#' at the start of a rule as a comment to the line end.
        if (m_position < m_length && m_text[m_position] == u'#')
        {
            while (m_position < m_length && m_text[m_position] != u'\n' && m_text[m_position] != u'\r')
                ++m_position;
            return 0;
        }
        std::u16string defined;
        int64_t length = 0;
        const int32_t start = m_position;
        std::u16string name = VariableName();
        if (!name.empty())
        {
            SkipWhiteSpace();
            if (m_position < m_length && m_text[m_position] == u'=')
            {
                defined = name;
                // Counts the name, its '$', any white space and the '=' as written.
                length = m_position + 1 - start;
                ++m_position;
            }
            else
            {
                // The statement began with a reference, not a definition. The reference counts at
                // its value's length, and the bracket adds the white space skipped after it: for
                // "$ab  > x;" that is 5 - 0 - 2 - 1 = 2.
                length = Reference(name) + (m_position - start - static_cast<int32_t>(name.size()) - 1);
            }
        }
        bool terminated = false;
        const int64_t body = Body(terminated);
        // The value is the text between the '=' and the ';'.
        if (!defined.empty())
            m_variables[defined] = body - (terminated ? 1 : 0);
        return Capped(length + body);
    }

    int64_t Reference(const std::u16string& name) const
    {
        const auto found = m_variables.find(name);
        // An undefined variable counts as written, its name plus the '$'.
        return found == m_variables.end() ? static_cast<int64_t>(name.size()) + 1 : found->second;
    }

    // The rest of the statement, through its ';' or the end of the text.
    int64_t Body(bool& terminated)
    {
        int64_t length = 0;
        bool quoted = false;
        while (m_position < m_length && length <= m_limit)
        {
            const char16_t unit = m_text[m_position];
            if (!quoted && unit == u'$')
            {
                const std::u16string name = VariableName();
                if (!name.empty())
                {
                    length = Capped(length + Reference(name));
                    continue;
                }
            }
            ++m_position;
            ++length;
            // A backslash takes the next unit with it, so an escaped quote or semicolon neither
            // toggles quoting nor ends the statement.
            if (unit == u'\\' && m_position < m_length)
            {
                ++m_position;
                ++length;
            }
            else if (unit == u'\'')
                quoted = !quoted;
            else if (unit == u';' && !quoted)
            {
                terminated = true;
                break;
            }
        }
        return length;
    }

    // Borrowed from the string given to the constructor, which must outlive the scanner and stay
    // unchanged.
    const char16_t* m_text;
    int32_t m_length;
    int64_t m_limit;
    int32_t m_position = 0;
    std::unordered_map<std::u16string, int64_t> m_variables;
};

}  // namespace

int64_t MvExpandedRuleLength(const icu::UnicodeString& rules, int64_t limit)
{
    return RuleScanner(rules, limit).Total();
}

MV_NAMESPACE_END
