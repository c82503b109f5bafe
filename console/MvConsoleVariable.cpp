/*
 * Keeps a setting's text and its cached integer and float in step, whichever form it is written
 * in. The Set* methods refuse a read-only variable, then use the matching Assign* and run the
 * change callback, while a getter reaches AssignString through the proxy and so passes by both
 * steps. Reads of the value run the getter first and then use the cached members. The two callback
 * paths share m_inChange, which lets a change callback read the value just set.
 */
#include "console/MvConsoleVariable.h"

#include <cmath>

#include "console/MvConsoleLog.h"
#include "runtime/core/MvFormat.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_ABSTRACT_CLASS(MvConsoleVariable, MvNamedObject, 0)

void MvConsoleVariableGetterProxy::SetValue(const MvString& text)
{
    m_variable->AssignString(text);
}

MvConsoleVariable::MvConsoleVariable() : m_intValue(0), m_floatValue(0.0f), m_flags(0), m_inChange(false) {}

MvConsoleVariable::MvConsoleVariable(const MvName& name, const MvString& defaultValue, int32_t flags,
                                     const MvConsoleVariableOnChange& onChange, const MvConsoleVariableGetter& getter)
    : MvNamedObject(name),
      m_default(defaultValue),
      m_intValue(0),
      m_floatValue(0.0f),
      m_flags(flags),
      m_inChange(false),
      m_onChange(onChange),
      m_getter(getter)
{
    AssignString(defaultValue);
    m_previous.Clear();
}

const MvString& MvConsoleVariable::GetString()
{
    RefreshFromGetter();
    return m_value;
}

int32_t MvConsoleVariable::GetInt()
{
    RefreshFromGetter();
    return m_intValue;
}

float MvConsoleVariable::GetFloat()
{
    RefreshFromGetter();
    return m_floatValue;
}

bool MvConsoleVariable::GetBool()
{
    RefreshFromGetter();
    return m_intValue != 0;
}

bool MvConsoleVariable::GetSwitch()
{
    RefreshFromGetter();
    // Only whole words match once lowered: "ON" is true, but "2" falls through to the warning and
    // false, although GetBool takes it as true.
    static constexpr const char* kOn[] = {"on", "yes", "enabled", "enable", "true", "1"};
    static constexpr const char* kOff[] = {"off", "no", "disabled", "disable", "false", "0"};
    const MvString lower = m_value.ToLower();
    for (const char* word : kOn)
        if (lower == word)
            return true;
    for (const char* word : kOff)
        if (lower == word)
            return false;
    MvConsoleWarn("Console variable \"%s\" treated as switch but set to unrecognized value \"%s\"; treating as disabled.",
                  GetNameAsCstr(), m_value.GetData());
    return false;
}

void MvConsoleVariable::TakeText(const MvString& text)
{
    m_intValue = MvReadInt(text.GetData());
    m_floatValue = static_cast<float>(MvReadDouble(text.GetData()));
    m_value = text;
}

void MvConsoleVariable::AssignString(const MvString& text)
{
    // Copied first: text may be this variable's own value.
    const MvString copy(text);
    m_previous = m_value;
    TakeText(copy);
}

void MvConsoleVariable::AssignInt(int32_t value)
{
    char digits[kMvFormatBufferSize];
    const int length = MvFormatInt(digits, value);
    m_previous = m_value;
    // The numbers are set directly rather than read back from the text, so 16777217 keeps all its
    // digits there while the float rounds to 16777216.
    m_value = MvString(digits, static_cast<uint32_t>(length));
    m_intValue = value;
    m_floatValue = static_cast<float>(value);
}

// As a float, 2147483647.0f is 2147483648, so the upper test also catches that value, which int32
// cannot hold. In range, 2.9 gives 2 and -2.9 gives -2.
void MvConsoleVariable::AssignFloat(float value)
{
    char digits[kMvFormatBufferSize];
    const int length = MvFormatFloat(digits, value);
    m_previous = m_value;
    m_value = MvString(digits, static_cast<uint32_t>(length));
    // Truncation towards zero, saturated where the float is beyond int32.
    if (std::isnan(value))
        m_intValue = 0;
    else if (value >= 2147483647.0f)
        m_intValue = INT32_MAX;
    else if (value <= -2147483648.0f)
        m_intValue = INT32_MIN;
    else
        m_intValue = static_cast<int32_t>(value);
    // The float keeps what the six decimals of the text lose: 0.0000001 has the text "0.000000",
    // yet GetFloat returns it unrounded.
    m_floatValue = value;
}

bool MvConsoleVariable::SetString(const MvString& text)
{
    if (IsReadOnly())
        return false;
    AssignString(text);
    NotifyChanged();
    return true;
}

bool MvConsoleVariable::SetInt(int32_t value)
{
    if (IsReadOnly())
        return false;
    AssignInt(value);
    NotifyChanged();
    return true;
}

bool MvConsoleVariable::SetFloat(float value)
{
    if (IsReadOnly())
        return false;
    AssignFloat(value);
    NotifyChanged();
    return true;
}

bool MvConsoleVariable::ResetToDefault(bool notify)
{
    if (IsReadOnly())
        return false;
    // After SetString "2" and then "3" on a default of "1", this gives "1" while the previous text
    // stays "2", so a restore can still follow.
    TakeText(m_default);
    if (notify)
        NotifyChanged();
    return true;
}

bool MvConsoleVariable::RestorePreviousValue(bool notify)
{
    if (IsReadOnly())
        return false;
    // The two texts are not swapped: with value "3" and previous "2", both are "2" afterwards, and
    // a second restore changes nothing.
    TakeText(MvString(m_previous));
    if (notify)
        NotifyChanged();
    return true;
}

void MvConsoleVariable::NotifyChanged()
{
    if (m_onChange.IsEmpty())
        return;
    // A callback that changes its own variable through Set* is called again;
    // the flag only keeps the getter out while it runs.
    const bool wasInChange = m_inChange;
    m_inChange = true;
    m_onChange(*this);
    // Putting back the saved flag, not false, keeps the getter out of an outer callback after a
    // nested change returns.
    m_inChange = wasInChange;
}

void MvConsoleVariable::RefreshFromGetter()
{
    // A getter must supply its value without calling the Get* reads of its own variable, since
    // they would run it again.
    if (m_getter.IsEmpty() || m_inChange)
        return;
    MvConsoleVariableGetterProxy proxy(this);
    m_getter(proxy);
}

MV_NAMESPACE_END
