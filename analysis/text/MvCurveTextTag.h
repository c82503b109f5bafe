#pragma once
// One curve tag of a transcript, [name parameters] or [/name]: a request for
// a hand-shaped curve on a named animation curve over the words it encloses.

#include <cstdint>

#include "analysis/text/MvTextTagBase.h"
#include "analysis/text/MvTextTagSyntax.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// Curve shapes.
enum MvCurveTextTagType : int32_t
{
    MCTT_Quad = 0,
    MCTT_LT = 1,
    MCTT_CT = 2,
    MCTT_TT = 3
};

class MvCurveTextTag : public MvTextTagBase
{
public:
    MvCurveTextTag() = default;
    // Parses the tag text (opening bracket to closing bracket) at once.
    explicit MvCurveTextTag(const MvWString& text);

    const MvString& GetCurveName() const { return m_curveName; }
    int32_t GetType() const { return m_type; }
    float GetDuration() const { return m_duration; }
    float GetTimeShift() const { return m_timeShift; }
    float GetEaseIn() const { return m_easeIn; }
    float GetEaseOut() const { return m_easeOut; }
    float GetValue1() const { return m_value1; }
    float GetValue2() const { return m_value2; }
    float GetValue3() const { return m_value3; }
    float GetValue4() const { return m_value4; }

    // The parsing steps, in calling order.
    void ParseTagText(const MvWString& text);
    void ParseTagBody(const MvWString& inside);
    // Reads the closing slash and the curve name; returns the text after the name.
    MvWString ParseCurveTag(const MvWString& inside);
    void ParseParameters();
    void ParseCurveTagParameter(const MvWString& token);

private:
    MvString m_curveName;
    int32_t m_type = MCTT_Quad;
    float m_duration = -2147483648.0f;
    float m_timeShift = 0.0f;
    float m_easeIn = 0.2f;
    float m_easeOut = 0.2f;
    float m_value1 = 0.0f;
    float m_value2 = 1.0f;
    float m_value3 = 1.0f;
    float m_value4 = 0.0f;
};

MV_NAMESPACE_END
