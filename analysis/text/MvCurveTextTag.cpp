/*
 * Parses one curve tag from its raw text into a name, a curve type and numeric settings. The steps
 * run in a chain: the brackets are stripped, the slash and name are read, then the remaining text
 * is tokenised and each known parameter sets its field. The status inherited from the base class
 * carries the outcome, and a failure in an early step keeps the parameters from being read.
 */
#include "analysis/text/MvCurveTextTag.h"

#include "analysis/records/MvAnalysisLog.h"
#include "analysis/text/MvTextTagSyntax.h"

MV_NAMESPACE_BEGIN

MvCurveTextTag::MvCurveTextTag(const MvWString& text)
{
    ParseTagText(text);
}

void MvCurveTextTag::ParseTagText(const MvWString& text)
{
    m_text = text;
    const MvWString trimmed = text.Trim();
    MvWString inside;
    if (!MvTagInside(trimmed, u'[', u']', inside))
    {
        MvAnalysisLogWarning(u"Text Tag Parser: Malformed curve text tag: %S", trimmed.GetData());
        m_status = MTTS_Malformed;
        return;
    }
    ParseTagBody(inside);
}

void MvCurveTextTag::ParseTagBody(const MvWString& inside)
{
    m_parameters.Clear();
    const MvWString rest = ParseCurveTag(inside.Trim());
    m_parameters = MvJoinTagParameters(MvTokenizeTagText(rest.Trim()));
    // Without a usable name the parameters are kept as text at most; their values are not read and
    // the fields stay as they were.
    if (m_status == MTTS_Parsed)
        ParseParameters();
}

MvWString MvCurveTextTag::ParseCurveTag(const MvWString& inside)
{
    const MvTagHead head(inside);
    m_opening = head.opening;
    m_curveName = MvString(head.name.GetData());
    if (head.unpairedQuote)
    {
        // An unpaired quote: the whole remainder names the curve.
        m_status = MTTS_Malformed;
        return MvWString();
    }
    if (m_curveName.IsEmpty())
    {
        m_status = MTTS_Malformed;
        MvAnalysisLogWarning(u"Text Tag Parser: Malformed curve text tag; could not extract curve name: %S",
                             inside.GetData());
    }
    return head.rest;
}

void MvCurveTextTag::ParseParameters()
{
    const MvArray<MvWString> tokens = MvTokenizeTagText(m_parameters);
    for (const MvWString& token : tokens)
        ParseCurveTagParameter(token);
}

void MvCurveTextTag::ParseCurveTagParameter(const MvWString& token)
{
    const MvTagParameter parameter(token);
    const MvWString& name = parameter.name;
    if (name == u"TYPE")
    {
        const MvWString& type = parameter.value;
        if (type == u"QUAD")
        {
            m_type = MCTT_Quad;
        }
        else if (type == u"LT" || type == u"CT" || type == u"TT")
        {
            m_type = type == u"LT" ? MCTT_LT : (type == u"CT" ? MCTT_CT : MCTT_TT);
            // These types replace the default 1 with 0. Parameters apply in order, so V3=0.5 holds
            // when it comes after TYPE=LT, but is set back to 0 when it comes before.
            m_value3 = 0.0f;
        }
        else
        {
            MvAnalysisLogWarning(u"Text Tag Parser: Unknown curve type: %S", type.GetData());
            m_status = MTTS_UnknownParameter;
        }
    }
    else if (name == u"DURATION")
        m_duration = parameter.number;
    else if (name == u"TIMESHIFT")
        m_timeShift = parameter.number;
    else if (name == u"EASEIN")
        m_easeIn = parameter.number;
    else if (name == u"EASEOUT")
        m_easeOut = parameter.number;
    else if (name == u"V1")
        m_value1 = parameter.number;
    else if (name == u"V2")
        m_value2 = parameter.number;
    else if (name == u"V3")
        m_value3 = parameter.number;
    else if (name == u"V4")
        m_value4 = parameter.number;
    else
    {
        MvAnalysisLogWarning(u"Text Tag Parser: Curve tag has unknown parameter: %S", token.GetData());
        // Only the status changes: the loop goes on, so parameters after an unknown one still take
        // effect.
        m_status = MTTS_UnknownParameter;
    }
}

MV_NAMESPACE_END
