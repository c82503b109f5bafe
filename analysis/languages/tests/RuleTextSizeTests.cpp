#include "analysis/languages/MvRuleTextSize.h"

#include <string>

#include <gtest/gtest.h>

using namespace KelbruEnt::Mien;

namespace {

struct SizeCase
{
    const char16_t* rules;
    int64_t expanded;
};

std::string Utf8(const char16_t* text)
{
    std::string utf8;
    icu::UnicodeString(text).toUTF8String(utf8);
    return utf8;
}

// The rules with every reference replaced by the text between its
// variable's '=' and ';'; white space before a rule does not count.
const SizeCase kCases[] = {
    {u"", 0},
    {u"a > b;", 6},
    {u"  \n a > b;", 6},
    {u"$v = abc; $v > x;", 9 + 4 + 5},
    {u"$v=abc;$v$v>x;", 7 + 3 + 3 + 3},
    // An unknown name counts as written.
    {u"$u > x;", 7},
    {u"$a = xy; $b = $a $a; $b > $a;", 8 + (4 + 1 + 3 + 1 + 3 + 1) + (8 + 1 + 2 + 3 + 1)},
    // Quoted and escaped dollars are text, and so is a ';' inside quotes.
    {u"'$v;' > x; $v = abc; \\$v > x;", 10 + 9 + 8},
    // A '#' at the start of a rule runs to the line end; elsewhere it is text.
    {u"# $a = $a $a;\na # b;", 6},
    // A redefinition replaces the value.
    {u"$v = a; $v = $v $v; $v > x;", 7 + (4 + 7) + (6 + 5)},
    // A name of supplementary letters.
    {u"$\U00010400\U00010401 = abcd; $\U00010400\U00010401 > x;", 13 + (5 + 5)},
    // A last rule without ';' counts to the end.
    {u"$v = ab; $v", 8 + 3},
};

TEST(RuleTextSizeTest, CountsEveryVariableAsItsValue)
{
    for (const SizeCase& c : kCases)
        EXPECT_EQ(MvExpandedRuleLength(icu::UnicodeString(c.rules), 1000), c.expanded) << Utf8(c.rules);
}

TEST(RuleTextSizeTest, CountingStopsAboveTheLimit)
{
    // 64 doubling lines describe 2^64 units: the count must neither overflow
    // nor walk them.
    std::u16string rules = u"$a = ab;";
    std::u16string name = u"$a";
    for (int i = 0; i < 64; ++i)
    {
        const std::u16string next = name + u"x";
        rules += next + u" = " + name + u" " + name + u";";
        name = next;
    }
    rules += name + u" > y;";
    const icu::UnicodeString text(rules.data(), static_cast<int32_t>(rules.size()));
    EXPECT_EQ(MvExpandedRuleLength(text, 1 << 20), (1 << 20) + 1);
    EXPECT_EQ(MvExpandedRuleLength(icu::UnicodeString(u"a > b;"), 5), 6);
    EXPECT_EQ(MvExpandedRuleLength(icu::UnicodeString(u"a > b;"), 6), 6);
}

}  // namespace
