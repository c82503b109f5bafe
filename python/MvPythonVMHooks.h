#pragma once
// The command engine's Python hooks (raw "[...]" lines and .py scripts)
// laid over the application's own hooks class: MvPythonVMHooks<AppHooks>.

#include "console/MvVMHooks.h"
#include "python/MvPython.h"

MV_NAMESPACE_BEGIN

template <typename Base = MvVMHooks>
class MvPythonVMHooks : public Base
{
public:
    using Base::Base;
    bool ExecutePythonScript(const MvString& text) override { return MvPython::ExecuteScript(text); }
    bool ExecutePythonScriptFile(const MvString& path) override { return MvPython::ExecuteScriptFile(path); }
    bool CallPythonFunction(const MvString& module, const MvString& function, const MvArray<MvString>& args) override
    {
        return MvPython::CallFunction(module, function, args);
    }
    void DumpPythonState() override { MvPython::DumpState(); }
};

MV_NAMESPACE_END
