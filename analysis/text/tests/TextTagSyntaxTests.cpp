/*
 * Checks the layers below the parser: splitting tag text into tokens, reading numbers, and
 * building one curve or event tag from its text. A tag does all its parsing in the constructor and
 * reports through its status, its fields and the log, so the table tests clear the log, construct
 * a tag and then compare every field. Status 0 means the tag was read, 1 that a parameter was not
 * understood, and 2 that its head could not be read. The event table shows that a status of 2
 * leaves the event's parameters at their defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/records/testing/MvAnalysisLogCapture.h"
#include "analysis/records/testing/MvScopedNumericLocale.h"
#include "analysis/text/MvCurveTextTag.h"
#include "analysis/text/MvEventTextTag.h"
#include "analysis/text/MvTextTagSyntax.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "analysis/records/testing/MvUtf8.h"

using namespace KelbruEnt::Mien;
using MvTesting::Utf8;

namespace {

constexpr int kWarning = 16;  // internal warnings as the host sees them
// The duration of a curve tag that gives none. It differs from 0, which is what an unreadable
// number such as DURATION=abc produces.
constexpr float kUnset = -2147483648.0f;

std::vector<std::string> Tokens(const char16_t* text)
{
    std::vector<std::string> tokens;
    for (const MvWString& token : MvTokenizeTagText(MvWString(text)))
        tokens.push_back(Utf8(token));
    return tokens;
}

class TagSyntaxTest : public ::testing::Test
{
protected:
    MvTesting::MvScopedCoreRuntime runtime;
    MvTesting::MvAnalysisLogCapture log;
};

}  // namespace

TEST_F(TagSyntaxTest, TokensSplitAtBlanksAndKeepQuotedRuns)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(Tokens(u"PAYLOAD=\"a b\" X=1"), (V{"PAYLOAD=\"a b\"", "X=1"}));
    EXPECT_EQ(Tokens(u"A \"b c\""), (V{"A", "\"b c\""}));
    // A closing quote ends the token even with no blank after it.
    EXPECT_EQ(Tokens(u"A=\"b\"C"), (V{"A=\"b\"", "C"}));
    EXPECT_EQ(Tokens(u" \t a\r\nb  "), (V{"a", "b"}));
    // An unpaired quote changes nothing.
    EXPECT_EQ(Tokens(u"A=\"b c"), (V{"A=\"b", "c"}));
    EXPECT_EQ(Tokens(u"   "), V{});
    // Tokens are joined without blanks around the equals sign, and each finished parameter is
    // followed by one blank, hence the blank at the end.
    EXPECT_EQ(MvJoinTagParameters(MvTokenizeTagText(MvWString(u"TYPE = LT  EASEIN= 0.5"))),
              MvWString(u"TYPE=LT EASEIN=0.5 "));
}

TEST_F(TagSyntaxTest, NumbersReadLikeAtofInTheCLocale)
{
    // Stays in force to the end of the test. Whatever decimal mark it sets, tag numbers use the
    // point, and a comma ends the number, so "1,5" reads as 1.
    MvTesting::MvScopedNumericLocale german;
    EXPECT_FLOAT_EQ(MvReadTagNumber(MvWString(u"1.5S")), 1.5f);
    EXPECT_FLOAT_EQ(MvReadTagNumber(MvWString(u".1")), 0.1f);
    // The exponent is read and the letter after it ignored: -2 times 10 is -20.
    EXPECT_FLOAT_EQ(MvReadTagNumber(MvWString(u"-2E1X")), -20.0f);
    EXPECT_EQ(MvReadTagNumber(MvWString(u"ABC")), 0.0f);
    EXPECT_EQ(MvReadTagNumber(MvWString(u"1,5")), 1.0f);
    EXPECT_EQ(MvReadTagNumber(MvWString(u"")), 0.0f);
    // Too large for a float, so it becomes infinity instead of failing.
    EXPECT_EQ(MvReadTagNumber(MvWString(u"9e99999")), HUGE_VALF);
}

struct CurveCase
{
    const char16_t* text;
    int status;
    const char* curveName;
    bool opening;
    int type;
    // Expected values for every row, including those with status 1 or 2, which shows what a tag
    // holds when its text is partly or wholly unusable.
    float duration, timeShift, easeIn, easeOut, v1, v2, v3, v4;
    const char* warning;  // empty: none
};

TEST_F(TagSyntaxTest, CurveTagsParseTheirHeadAndParameters)
{
    // Parameters apply from left to right. TYPE=LT, CT or TT sets V3 to 0, so "TYPE=LT V3=0.5"
    // ends with 0.5 while "V3=0.5 TYPE=TT" ends with 0. Without a type V3 stays at 1. An unknown
    // parameter does not stop the reading: after V5=1, V2=0.5 still takes effect. Names and type
    // values are accepted in either case, and the warning for "sine" shows it in upper case.
    const CurveCase cases[] = {
        {u"[jaw]", 0, "jaw", true, 0, kUnset, 0, 0.2f, 0.2f, 0, 1, 1, 0, ""},
        {u"[/jaw]", 0, "jaw", false, 0, kUnset, 0, 0.2f, 0.2f, 0, 1, 1, 0, ""},
        {u"  [ jaw ] ", 0, "jaw", true, 0, kUnset, 0, 0.2f, 0.2f, 0, 1, 1, 0, ""},
        {u"[ / jaw]", 0, "jaw", false, 0, kUnset, 0, 0.2f, 0.2f, 0, 1, 1, 0, ""},
        {u"[\"Mouth Open\" TYPE=CT V2=0.8]", 0, "Mouth Open", true, 2, kUnset, 0, 0.2f, 0.2f, 0, 0.8f, 0, 0, ""},
        {u"[jaw type = lt easein=.1]", 0, "jaw", true, 1, kUnset, 0, 0.1f, 0.2f, 0, 1, 0, 0, ""},
        {u"[jaw TYPE=LT V3=0.5]", 0, "jaw", true, 1, kUnset, 0, 0.2f, 0.2f, 0, 1, 0.5f, 0, ""},
        {u"[jaw V3=0.5 TYPE=TT]", 0, "jaw", true, 3, kUnset, 0, 0.2f, 0.2f, 0, 1, 0, 0, ""},
        {u"[Brow_L DURATION=1.5s TIMESHIFT=-0.25 EASEOUT=0.4 V1=0.1 V2=0.9 V3=0.7 V4=0.3]", 0, "Brow_L", true, 0,
         1.5f, -0.25f, 0.2f, 0.4f, 0.1f, 0.9f, 0.7f, 0.3f, ""},
        {u"[jaw DURATION=abc]", 0, "jaw", true, 0, 0, 0, 0.2f, 0.2f, 0, 1, 1, 0, ""},
        {u"[jaw V5=1 V2=0.5]", 1, "jaw", true, 0, kUnset, 0, 0.2f, 0.2f, 0, 0.5f, 1, 0,
         "Text Tag Parser: Curve tag has unknown parameter: V5=1"},
        {u"[jaw TYPE=sine]", 1, "jaw", true, 0, kUnset, 0, 0.2f, 0.2f, 0, 1, 1, 0,
         "Text Tag Parser: Unknown curve type: SINE"},
        {u"[]", 2, "", true, 0, kUnset, 0, 0.2f, 0.2f, 0, 1, 1, 0, "Text Tag Parser: Malformed curve text tag: []"},
        {u"jaw]", 2, "", true, 0, kUnset, 0, 0.2f, 0.2f, 0, 1, 1, 0,
         "Text Tag Parser: Malformed curve text tag: jaw]"},
        {u"[ ]", 2, "", true, 0, kUnset, 0, 0.2f, 0.2f, 0, 1, 1, 0,
         "Text Tag Parser: Malformed curve text tag; could not extract curve name: "},
        {u"[/]", 2, "", false, 0, kUnset, 0, 0.2f, 0.2f, 0, 1, 1, 0,
         "Text Tag Parser: Malformed curve text tag; could not extract curve name: /"},
        // An unpaired quote names the curve by the rest and stops without a message.
        {u"[\"Mouth V2=0.5]", 2, "\"Mouth V2=0.5", true, 0, kUnset, 0, 0.2f, 0.2f, 0, 1, 1, 0, ""},
    };
    for (const CurveCase& c : cases)
    {
        log.lines.clear();
        const MvCurveTextTag tag{MvWString(c.text)};
        SCOPED_TRACE(Utf8(MvWString(c.text)));
        // The text is kept as given, with the blanks outside the brackets.
        EXPECT_EQ(tag.GetText(), MvWString(c.text));
        EXPECT_EQ(tag.GetStatus(), c.status);
        EXPECT_EQ(tag.GetCurveName(), MvString(c.curveName));
        EXPECT_EQ(tag.IsOpening(), c.opening);
        EXPECT_EQ(tag.GetType(), c.type);
        EXPECT_FLOAT_EQ(tag.GetDuration(), c.duration);
        EXPECT_FLOAT_EQ(tag.GetTimeShift(), c.timeShift);
        EXPECT_FLOAT_EQ(tag.GetEaseIn(), c.easeIn);
        EXPECT_FLOAT_EQ(tag.GetEaseOut(), c.easeOut);
        EXPECT_FLOAT_EQ(tag.GetValue1(), c.v1);
        EXPECT_FLOAT_EQ(tag.GetValue2(), c.v2);
        EXPECT_FLOAT_EQ(tag.GetValue3(), c.v3);
        EXPECT_FLOAT_EQ(tag.GetValue4(), c.v4);
        // Both stay at -1 until a parser aligns the tag; the fallback to word 0 belongs to
        // alignment, not to construction.
        EXPECT_EQ(tag.GetFirstWord(), -1);
        EXPECT_EQ(tag.GetLastWord(), -1);
        if (*c.warning)
        {
            // Exactly one line, so a single problem must not be reported twice.
            EXPECT_EQ(log.lines.size(), 1u) << log.Dump();
            EXPECT_TRUE(log.Contains(c.warning, kWarning)) << log.Dump();
        }
        else
            EXPECT_TRUE(log.lines.empty()) << log.Dump();
    }
}

TEST_F(TagSyntaxTest, CurveParameterTextIsNormalised)
{
    EXPECT_EQ(MvCurveTextTag(MvWString(u"[jaw  TYPE = LT  EASEIN= 0.5]")).GetParameters(),
              MvWString(u"TYPE=LT EASEIN=0.5 "));
    // With no parameters there is no trailing blank either.
    EXPECT_EQ(MvCurveTextTag(MvWString(u"[jaw]")).GetParameters(), MvWString());
}

struct EventCase
{
    const char16_t* text;
    int status;
    const char* group;
    const char* anim;
    bool opening;
    // Each range is a lower and an upper bound. A plain name such as MAGNITUDE=2 sets both, giving
    // (2, 2), while the MIN and MAX forms set one.
    MvRange start, duration, magnitude, blendIn, blendOut;
    float probability;
    const char* payload;
    bool persist;
    const char* warning;
};

TEST_F(TagSyntaxTest, EventTagsWriteTheirParametersIntoTheEvent)
{
    // The defaults of an event whose tag names no parameters: start at 0, duration 1, magnitude 1
    // and no blending.
    const MvRange s0(0, 0), d1(1, 1), m1(1, 1), b0(0, 0);
    // Ranges are put in order after all parameters are read, so MINSTART=0.5 with MAXSTART=0.1
    // gives (0.1, 0.5). MINMAGNITUDE=3 alone meets the default upper bound of 1 and becomes (1,
    // 3). A probability of 1.5 ends as 1. Parameter names ignore case, but a payload keeps the
    // case it was typed in. Quotes let group, animation and payload contain blanks.
    const EventCase cases[] = {
        {u"{gestures|nod}", 0, "gestures", "nod", true, s0, d1, m1, b0, b0, 1, "", false, ""},
        {u"{/gestures|nod}", 0, "gestures", "nod", false, s0, d1, m1, b0, b0, 1, "", false, ""},
        {u"{gestures|nod MAGNITUDE=2 MINSTART=0.5 MAXSTART=0.1}", 0, "gestures", "nod", true, MvRange(0.1f, 0.5f),
         d1, MvRange(2, 2), b0, b0, 1, "", false, ""},
        {u"{g|a mINDURATION=2 maxduration=3 BLENDIN=0.25 MAXBLENDOUT=0.5 start=1}", 0, "g", "a", true,
         MvRange(1, 1), MvRange(2, 3), m1, MvRange(0.25f, 0.25f), MvRange(0, 0.5f), 1, "", false, ""},
        {u"{\"my group|big nod\" PAYLOAD=\"left hand\" PERSIST}", 0, "my group", "big nod", true, s0, d1, m1, b0,
         b0, 1, "left hand", true, ""},
        {u"{g|a PAYLOAD=MixedCase}", 0, "g", "a", true, s0, d1, m1, b0, b0, 1, "MixedCase", false, ""},
        {u"{g|a PROBABILITY=1.5}", 0, "g", "a", true, s0, d1, m1, b0, b0, 1, "", false, ""},
        {u"{g|a PROBABILITY=0.25}", 0, "g", "a", true, s0, d1, m1, b0, b0, 0.25f, "", false, ""},
        // Status 1 keeps the other parameters and still orders the ranges.
        {u"{g|a FOO=1 MINMAGNITUDE=3}", 1, "g", "a", true, s0, d1, MvRange(1, 3), b0, b0, 1, "", false,
         "Text Tag Parser: Unknown parameter in event text tag: FOO=1"},
        {u"{gestures}", 2, "gestures", "", true, s0, d1, m1, b0, b0, 1, "", false,
         "Text Tag Parser: Empty animation name in event text tag: gestures"},
        {u"{/|nod MAGNITUDE=2}", 2, "", "nod", false, s0, d1, m1, b0, b0, 1, "", false,
         "Text Tag Parser: Empty animation name in event text tag: /|nod MAGNITUDE=2"},
        {u"{\"g|a MAGNITUDE=2}", 2, "", "", true, s0, d1, m1, b0, b0, 1, "", false,
         "Text Tag Parser: Unmatched quote in event text tag: \"g|a MAGNITUDE=2"},
        {u" {}", 2, "", "", true, s0, d1, m1, b0, b0, 1, "", false, "Text Tag Parser: Malformed event text tag:  {}"},
    };
    for (const EventCase& c : cases)
    {
        log.lines.clear();
        const MvEventTextTag tag{MvWString(c.text)};
        SCOPED_TRACE(Utf8(MvWString(c.text)));
        // Refers to the event through the tag, which lives until the end of this round.
        const MvChildEvent& event = tag.GetEvent();
        EXPECT_EQ(tag.GetStatus(), c.status);
        EXPECT_EQ(MvString(event.GetGroupName().GetAsCstr()), MvString(c.group));
        EXPECT_EQ(MvString(event.GetAnimName().GetAsCstr()), MvString(c.anim));
        EXPECT_EQ(tag.IsOpening(), c.opening);
        EXPECT_EQ(event.GetStartRange(), c.start);
        EXPECT_EQ(event.GetDurationRange(), c.duration);
        EXPECT_EQ(event.GetMagnitudeRange(), c.magnitude);
        EXPECT_EQ(event.GetBlendInRange(), c.blendIn);
        EXPECT_EQ(event.GetBlendOutRange(), c.blendOut);
        EXPECT_FLOAT_EQ(event.GetProbability(), c.probability);
        EXPECT_EQ(MvString(event.GetPayload().GetAsCstr()), MvString(c.payload));
        EXPECT_EQ(event.GetPersist(), c.persist);
        // True in every row, whatever the status and parameters.
        EXPECT_TRUE(event.GetDurationScaling());
        EXPECT_TRUE(event.GetMagnitudeScaling());
        if (*c.warning)
        {
            EXPECT_EQ(log.lines.size(), 1u) << log.Dump();
            EXPECT_TRUE(log.Contains(c.warning, kWarning)) << log.Dump();
        }
        else
            EXPECT_TRUE(log.lines.empty()) << log.Dump();
    }
}

TEST_F(TagSyntaxTest, MalformedEventTagsKeepReversedRanges)
{
    // Status 2 reads no parameters, so nothing is swapped either.
    const MvEventTextTag tag{MvWString(u"{|a MINSTART=0.5 MAXSTART=0.1}")};
    EXPECT_EQ(tag.GetStatus(), 2);
    EXPECT_EQ(tag.GetEvent().GetStartRange(), MvRange(0, 0));
    // The parameter text is still split off and joined, although none of it reaches the event.
    EXPECT_EQ(tag.GetParameters(), MvWString(u"MINSTART=0.5 MAXSTART=0.1 "));
}

TEST_F(TagSyntaxTest, TagsCopyWithAllTheirFields)
{
    MvEventTextTag original{MvWString(u"{g|a MAGNITUDE=2 PAYLOAD=p}")};
    // Set by hand in place of an alignment, to values other than the initial -1, so a copy that
    // dropped them would show.
    original.SetFirstWord(3);
    original.SetLastWord(5);
    const MvEventTextTag copy = original;
    EXPECT_EQ(copy.GetText(), original.GetText());
    EXPECT_EQ(copy.GetEvent().GetMagnitudeRange(), MvRange(2, 2));
    EXPECT_EQ(copy.GetEvent().GetPayload(), MvName("p"));
    EXPECT_EQ(copy.GetFirstWord(), 3);
    EXPECT_EQ(copy.GetLastWord(), 5);

    // Without any text the tag is not an error: status 0, opening, unnamed, and with the unset
    // duration.
    const MvCurveTextTag defaults;
    EXPECT_EQ(defaults.GetStatus(), 0);
    EXPECT_TRUE(defaults.IsOpening());
    EXPECT_TRUE(defaults.GetCurveName().IsEmpty());
    EXPECT_FLOAT_EQ(defaults.GetDuration(), kUnset);
}
