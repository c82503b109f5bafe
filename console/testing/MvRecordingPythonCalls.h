#pragma once
// Test helper: engine hooks whose interpreter is a stand-in. Every Python
// function call is recorded as "module.function|arg|arg…", and the
// publishing compression question is answered as told.

#include <string>
#include <vector>

#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"

namespace MvTesting {

template <typename Hooks>
class MvRecordingPythonCalls : public Hooks
{
public:
    bool CallPythonFunction(const Mien::MvString& module, const Mien::MvString& function,
                            const Mien::MvArray<Mien::MvString>& args) override
    {
        std::string call = std::string(module.GetData()) + "." + function.GetData();
        for (const Mien::MvString& arg : args)
            call += std::string("|") + arg.GetData();
        calls.push_back(call);
        Mien::MvVM::FindConsoleVariable(Mien::MvString("po_should_compress_animation"))
            ->SetString(Mien::MvString(answer.c_str()));
        return true;
    }
    std::vector<std::string> calls;
    std::string answer = "1";
};

}  // namespace MvTesting
