#pragma once
// The message translator's Python signals in the program: raised through
// the interpreter's signal table, so listeners a script connected hear
// them.

#include "python/MvPythonSignal.h"
#include "ui/widgets/framework/MvWidgetPythonSignals.h"

MV_NAMESPACE_BEGIN

class MvStudioWidgetPythonSignals : public MvWidgetPythonSignals
{
public:
    void Raise(const char* signal, const MvArray<MvString>& args) override { MvPythonRaiseSignal(signal, args); }
};

MV_NAMESPACE_END
