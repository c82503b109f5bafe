#pragma once
// The handle a console variable's getter callback receives: it sets the
// value the variable mirrors, without the read-only test and without
// notification.

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvConsoleVariable;

class MvConsoleVariableGetterProxy
{
public:
    explicit MvConsoleVariableGetterProxy(MvConsoleVariable* variable) : m_variable(variable) {}

    // MvConsoleVariable::AssignString on the variable.
    void SetValue(const MvString& text);

private:
    MvConsoleVariable* m_variable;
};

MV_NAMESPACE_END
