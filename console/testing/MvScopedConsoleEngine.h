#pragma once
// Test helper: the core runtime, a console whose view captures every
// message, and a fresh command engine for the length of a test. The console
// log is not opened unless a test asks (OpenLog); the engine is shut down
// and destroyed at the end, so every test starts from the defaults.

#include <string>

#include "console/MvConsole.h"
#include "console/MvVM.h"
#include "console/testing/MvCapturingConsoleView.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

namespace MvTesting {

class MvScopedConsoleEngine
{
public:
    MvScopedConsoleEngine()
    {
        Mien::MvConsole::Close();
        Mien::MvVM::DestroyEngine();
        // A console without a file: messages reach the view only.
        Mien::MvConsole::Instance();
        AttachView();
        Mien::MvVM::SetStatusTextCtrl(&status);
    }
    ~MvScopedConsoleEngine()
    {
        Mien::MvVM::Shutdown();
        Mien::MvVM::DestroyEngine();
        Mien::MvConsole::Close();
    }
    MvScopedConsoleEngine(const MvScopedConsoleEngine&) = delete;
    MvScopedConsoleEngine& operator=(const MvScopedConsoleEngine&) = delete;

    // Opens "<directory><fileName>" as the studio log (no launch stamp).
    void OpenLog(const std::string& directory, const std::string& fileName)
    {
        Mien::MvConsole::Open(Mien::MvString(directory.c_str()), Mien::MvString(fileName.c_str()), &view);
    }

    MvCapturingConsoleView view;
    MvCapturingStatusLine status;

private:
    void AttachView() { Mien::MvConsole::Open(Mien::MvString("/nonexistent-console-dir/"), Mien::MvString("log"), &view); }

    MvScopedCoreRuntime runtime;
};

}  // namespace MvTesting
