#pragma once
// The console's hooks in the program: the run's file names, and (through
// the Python layer's hooks) "messagelogged" for every console line.

#include "python/MvPythonConsoleHooks.h"

MV_NAMESPACE_BEGIN

class MvStudioConsoleHooks : public MvPythonConsoleHooks
{
public:
    MvString GetSessionFileName(const MvString& name) override;
};

MV_NAMESPACE_END
