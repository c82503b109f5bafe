/*
 * Turns the text of one event tag into a child event. The braces come off first, the head then
 * gives the group and animation names, and what follows is normalised into m_parameters, which
 * ParseParameters splits again and applies one token at a time. Failures are logged and left in
 * m_status, and parameters are applied only while that still reads as parsed. The ranges are put
 * in order last, once the parameters have been read.
 */
#include "analysis/text/MvEventTextTag.h"

#include "analysis/records/MvAnalysisLog.h"
#include "analysis/text/MvTextTagSyntax.h"

MV_NAMESPACE_BEGIN

namespace {

// Swaps ends that stand in reverse, so 5 to 2 becomes 2 to 5.
MvRange Ordered(const MvRange& range)
{
    return range.max < range.min ? MvRange(range.max, range.min) : range;
}

// MIN<name>, MAX<name> or <name> set one end or both ends of a range.
bool ApplyRangeParameter(const MvWString& name, const char16_t* rangeName, float value, MvRange& range)
{
    // The name must match whole: for START, only START, MINSTART and MAXSTART are taken, and any
    // other name returns false with the range untouched. Order counts, as START 2 and then
    // MAXSTART 3 gives 2 to 3, while the reverse order gives 2 to 2.
    const MvWString base(rangeName);
    if (name == base)
        range = MvRange(value, value);
    else if (name == u"MIN" + base)
        range.min = value;
    else if (name == u"MAX" + base)
        range.max = value;
    else
        return false;
    return true;
}

// Takes off the whole run of quotes at either end, not just one pair. For text made only of quotes
// the first loop reaches the end and the second does not run, so the result is empty.
MvWString WithoutSurroundingQuotes(const MvWString& text)
{
    uint32_t begin = 0;
    uint32_t end = text.Length();
    while (begin < end && text[begin] == u'"')
        ++begin;
    while (end > begin && text[end - 1] == u'"')
        --end;
    return text.Substring(begin, end - begin);
}

}  // namespace

MvEventTextTag::MvEventTextTag(const MvWString& text)
{
    ParseTagText(text);
}

void MvEventTextTag::ParseTagText(const MvWString& text)
{
    m_text = text;
    MvWString inside;
    if (!MvTagInside(text.Trim(), u'{', u'}', inside))
    {
        MvAnalysisLogWarning(u"Text Tag Parser: Malformed event text tag: %S", text.GetData());
        m_status = MTTS_Malformed;
        return;
    }
    ParseTagBody(inside);
}

void MvEventTextTag::ParseTagBody(const MvWString& inside)
{
    m_parameters.Clear();
    const MvWString rest = ParseEventTag(inside.Trim());
    // Kept even when the head has an empty name; after an unmatched quote the rest is empty, and
    // so is this.
    m_parameters = MvJoinTagParameters(MvTokenizeTagText(rest.Trim()));
    if (m_status != MTTS_Parsed)
        return;
    ParseParameters();
    // Ordering has to wait for the last parameter: MINSTART may raise the lower end above the
    // upper one until a later MAXSTART is read.
    const MvRange start = Ordered(m_event.GetStartRange());
    const MvRange duration = Ordered(m_event.GetDurationRange());
    const MvRange magnitude = Ordered(m_event.GetMagnitudeRange());
    const MvRange blendIn = Ordered(m_event.GetBlendInRange());
    const MvRange blendOut = Ordered(m_event.GetBlendOutRange());
    m_event.SetStartRange(start.min, start.max);
    m_event.SetDurationRange(duration.min, duration.max);
    m_event.SetMagnitudeRange(magnitude.min, magnitude.max);
    m_event.SetBlendInRange(blendIn.min, blendIn.max);
    m_event.SetBlendOutRange(blendOut.min, blendOut.max);
}

MvWString MvEventTextTag::ParseEventTag(const MvWString& inside)
{
    const MvTagHead head(inside);
    m_opening = head.opening;
    if (head.unpairedQuote)
    {
        MvAnalysisLogWarning(u"Text Tag Parser: Unmatched quote in event text tag: %S", inside.GetData());
        m_status = MTTS_Malformed;
        return MvWString();
    }

    // Only the first bar divides, so a|b|c gives group a and animation b|c.
    const MvString group(head.name.BeforeFirst(u'|').GetData());
    const MvString anim(head.name.AfterFirst(u'|').GetData());
    if (group.IsEmpty() || anim.IsEmpty())
    {
        MvAnalysisLogWarning(u"Text Tag Parser: Empty animation name in event text tag: %S", inside.GetData());
        m_status = MTTS_Malformed;
    }
    m_event.SetGroupName(MvName(group));
    m_event.SetAnimName(MvName(anim));
    return head.rest;
}

void MvEventTextTag::ParseParameters()
{
    const MvArray<MvWString> tokens = MvTokenizeTagText(m_parameters);
    for (const MvWString& token : tokens)
        ParseEventTagParameter(token);
}

void MvEventTextTag::ParseEventTagParameter(const MvWString& token)
{
    const MvTagParameter parameter(token);
    const MvWString& name = parameter.name;
    const float x = parameter.number;

    // Working copies: a name that sets one end must keep the other end as the event has it.
    MvRange start = m_event.GetStartRange();
    MvRange duration = m_event.GetDurationRange();
    MvRange magnitude = m_event.GetMagnitudeRange();
    MvRange blendIn = m_event.GetBlendInRange();
    MvRange blendOut = m_event.GetBlendOutRange();
    if (ApplyRangeParameter(name, u"START", x, start))
        m_event.SetStartRange(start.min, start.max);
    else if (ApplyRangeParameter(name, u"DURATION", x, duration))
        m_event.SetDurationRange(duration.min, duration.max);
    else if (ApplyRangeParameter(name, u"MAGNITUDE", x, magnitude))
        m_event.SetMagnitudeRange(magnitude.min, magnitude.max);
    else if (ApplyRangeParameter(name, u"BLENDIN", x, blendIn))
        m_event.SetBlendInRange(blendIn.min, blendIn.max);
    else if (ApplyRangeParameter(name, u"BLENDOUT", x, blendOut))
        m_event.SetBlendOutRange(blendOut.min, blendOut.max);
    else if (name == u"PROBABILITY")
        m_event.SetProbability(x);
    else if (name == u"PAYLOAD")
        m_event.SetPayload(MvName(MvString(WithoutSurroundingQuotes(parameter.rawValue).GetData())));
    else if (name == u"PERSIST")
        m_event.SetPersist(true);
    else
    {
        // The loop in ParseParameters goes on after this, so the known parameters beside an
        // unknown one still reach the event.
        m_status = MTTS_UnknownParameter;
        MvAnalysisLogWarning(u"Text Tag Parser: Unknown parameter in event text tag: %S", token.GetData());
    }
}

MV_NAMESPACE_END
