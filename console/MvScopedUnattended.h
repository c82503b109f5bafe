#pragma once
// Holds the console variable g_unattended at a value for the length of a
// scope and puts back the value it had before. Without the variable it does
// nothing.

#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

class MvScopedUnattended
{
public:
    explicit MvScopedUnattended(bool unattended)
    {
        MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("g_unattended"));
        if (!variable)
            return;
        m_saved = variable->GetBool();
        m_held = true;
        variable->SetInt(unattended ? 1 : 0);
    }
    ~MvScopedUnattended()
    {
        if (!m_held)
            return;
        // Found again: a script may have removed and made it anew.
        if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("g_unattended")))
            variable->SetInt(m_saved ? 1 : 0);
    }
    MvScopedUnattended(const MvScopedUnattended&) = delete;
    MvScopedUnattended& operator=(const MvScopedUnattended&) = delete;

private:
    bool m_held = false;
    bool m_saved = false;
};

MV_NAMESPACE_END
