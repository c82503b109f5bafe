#pragma once
// A named setting whose value is text, with its default, the value before
// the last assignment and cached integer and float forms (atoi and atof of
// the text, read in the C locale). An on-change callback reacts to every
// accepted change (Set*, and Reset/Restore when asked); a getter callback
// supplies the current value before every read. Assign* never notify and
// ignore the read-only flag.

#include <cstdint>

#include "console/MvConsoleVariableGetterProxy.h"
#include "runtime/core/MvFunctor.h"
#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

class MvConsoleVariable;

using MvConsoleVariableOnChange = MvFunctor<void, MvConsoleVariable&>;
using MvConsoleVariableGetter = MvFunctor<void, MvConsoleVariableGetterProxy&>;

// Flag bits.
enum MvConsoleVariableFlags : int32_t
{
    MvConsoleVariableReadOnly = 1,
    MvConsoleVariableHidden = 4
};

class MvConsoleVariable : public MvNamedObject
{
    MV_DECLARE_CLASS(MvConsoleVariable)

public:
    // No name, empty texts, no flags, no callbacks.
    MvConsoleVariable();
    // The value starts as the default; the previous text is empty.
    MvConsoleVariable(const MvName& name, const MvString& defaultValue, int32_t flags,
                      const MvConsoleVariableOnChange& onChange, const MvConsoleVariableGetter& getter);
    MvConsoleVariable(const MvConsoleVariable& other) = default;
    MvConsoleVariable& operator=(const MvConsoleVariable& other) = default;
    ~MvConsoleVariable() override = default;

    // Never archived.
    void Serialize(MvArchive&) override {}

    // Each read first refreshes the value through the getter.
    const MvString& GetString();
    int32_t GetInt();
    float GetFloat();
    // The integer value is not 0 ("on" is false, "2" true).
    bool GetBool();
    // on, yes, enabled, enable, true, 1 in any case are true; off, no,
    // disabled, disable, false, 0 false; anything else false with a warning.
    bool GetSwitch();

    const MvString& GetDefault() const { return m_default; }
    const MvString& GetPrevious() const { return m_previous; }
    int32_t GetFlags() const { return m_flags; }
    void SetFlags(int32_t flags) { m_flags = flags; }
    bool IsReadOnly() const { return (m_flags & MvConsoleVariableReadOnly) != 0; }
    bool IsHidden() const { return (m_flags & MvConsoleVariableHidden) != 0; }

    const MvConsoleVariableOnChange& GetOnChange() const { return m_onChange; }
    const MvConsoleVariableGetter& GetGetter() const { return m_getter; }
    void SetOnChange(const MvConsoleVariableOnChange& onChange) { m_onChange = onChange; }
    void SetGetter(const MvConsoleVariableGetter& getter) { m_getter = getter; }

    // False when read-only; otherwise assign and always notify, even when
    // the text did not change.
    bool SetString(const MvString& text);
    bool SetInt(int32_t value);
    bool SetFloat(float value);
    // False when read-only. The previous text is kept.
    bool ResetToDefault(bool notify);
    bool RestorePreviousValue(bool notify);

    void AssignString(const MvString& text);
    void AssignInt(int32_t value);     // the decimal text
    void AssignFloat(float value);     // "%f"

    void NotifyChanged();
    // Runs the getter, except while the on-change callback runs.
    void RefreshFromGetter();

private:
    // Value and numbers from the text; the previous text is not touched.
    void TakeText(const MvString& text);

    MvString m_value;
    MvString m_default;
    MvString m_previous;
    int32_t m_intValue;
    float m_floatValue;
    int32_t m_flags;
    bool m_inChange;
    MvConsoleVariableOnChange m_onChange;
    MvConsoleVariableGetter m_getter;
};

MV_NAMESPACE_END
