#pragma once
// Where the message translator raises its Python signals. The Python layer
// supplies it once it exists; until then nothing is raised. Arguments are
// passed as texts.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvWidgetPythonSignals
{
public:
    virtual ~MvWidgetPythonSignals() = default;
    virtual void Raise(const char* signal, const MvArray<MvString>& args) = 0;
};

MV_NAMESPACE_END
