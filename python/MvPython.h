#pragma once
// The one embedded interpreter of the process: start-up (module search
// path, output redirection, modules), shut-down, and the three ways the
// program runs Python text: a block of statements, a script file and an
// interactive shell line. Every function takes the interpreter lock itself.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvPythonHost;

// What a shell line turned out to be.
enum class MvShellLineResult : int32_t
{
    Error = 1,       // printed already
    Incomplete = 2,  // more lines are needed
    Complete = 3,    // complete, not run
    Ran = 4          // run, whatever happened while it ran
};

namespace MvPython {

// The host is kept (not owned) until Shutdown; null gives the default.
void Startup(MvPythonHost* host = nullptr);
// The first step of shut-down: the commands scripts issue (on any thread)
// are refused from now on; those in flight end first. Shutdown does it too.
void StopTakingCommands();
// Waits a few seconds at most for the threads scripts left running; those
// still running then are named on the console and left behind. The scripts'
// exit handlers and Python's own clean-up are held to the same bound: a
// handler still running then is stopped and named, and a clean-up that
// does not end ends the process with the failure status.
void Shutdown();
// True once a shut-down has left threads or exit handlers behind: the run
// has failed.
bool LeftThreadsBehind();
bool IsStarted();
MvPythonHost& GetHost();

void LogVersion();
void DumpState();
bool IsWxPythonActive();
bool IsPrintingError();
// A script or Python line is running (the main window defers its close).
bool IsRunningScript();
// From any thread, a signal handler too: the script running on the main
// thread gets KeyboardInterrupt at its next line, a sleep of it cut short.
// Nothing while no script runs.
void InterruptScript();
// From another thread: the function runs on the main thread at the running
// script's next line (Python's pending call); the script is interrupted as
// above, so that a sleep does not hold it back. False when no script runs.
bool CallFromScript(int (*function)(void*), void* argument);

bool ExecuteScript(const MvString& text);
// Imports the module and calls its function with the texts as str objects;
// a pending error is printed. True when the call returned.
bool CallFunction(const MvString& module, const MvString& function, const MvArray<MvString>& args);
bool ExecuteScriptFile(const MvString& path);
MvShellLineResult ExecuteShellLine(const MvString& text, bool run);

// Makes a path fit for a Python string literal: backslashes doubled, a
// trailing backslash dropped.
void EscapePath(MvString& path);

// Prints the pending Python error through sys.stderr in the error colour.
// A pending SystemExit is refused and cleared instead: printing it would
// end the process.
void PrintError();
// True (and the error cleared, the refusal printed) when the pending error
// is a SystemExit.
bool RefuseSystemExit();

}  // namespace MvPython

MV_NAMESPACE_END
