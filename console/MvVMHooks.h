#pragma once
// What the command engine needs of the layers above it: the embedded
// interpreter for raw Python lines and scripts, the main window's refresh
// after each accepted line, the application's folders, file names and
// product facts, the command table, the variables' callbacks and the
// session's notification holds around batches. The engine owns the hooks
// it is given; the defaults stand for a program without those layers (raw
// Python fails, no vm log, no commands registered, no callbacks).

#include <cstdint>

#include "console/MvCommandArgList.h"
#include "console/MvCommandRegistryEntry.h"
#include "console/MvStatusTextCtrl.h"
#include "console/MvStudioConsoleVariableCallbacks.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvDeveloperCommand;

enum class MvDeveloperOptionResult
{
    Done,
    Failure  // ends the developer command at once with Failure
};

class MvVMHooks : public MvUseAllocator
{
public:
    virtual ~MvVMHooks() = default;

    // Runs the text in the interpreter; true when it ran without error.
    virtual bool ExecutePythonScript(const MvString& /*text*/) { return false; }
    // Calls module.function with the texts as string objects (outside text
    // never becomes source); true when the call ran without error.
    virtual bool CallPythonFunction(const MvString& /*module*/, const MvString& /*function*/,
                                    const MvArray<MvString>& /*args*/)
    {
        return false;
    }
    // The interpreter's state to the console; nothing without one.
    virtual void DumpPythonState() {}
    // Called after every command line whose arguments were accepted.
    virtual void UpdateMainWindow() {}
    // Called when a line that ran inside no other line ends, whatever its
    // result: work its commands (or a script's or batch's lines) put off
    // is done here once, before control goes back to the toolkit.
    virtual void OuterCommandLineEnded() {}
    // Called just before the undo and redo stacks are emptied, while the
    // history still shows what was done.
    virtual void UndoHistoryFlushing() {}

    // The syntax and factory of a studio command that a layer above the
    // console owns (asked at start-up, in registration order); false while
    // no layer provides it, which leaves the name unregistered.
    virtual bool ProvideCommand(const MvString& /*name*/, MvCommandSyntax& /*syntax*/,
                                MvCommandFactory& /*factory*/)
    {
        return false;
    }

    // The first colour of the UI palette: the background of echo and
    // information texts in the status line.
    virtual MvStatusColour GetBaseColour1() { return kMvDefaultBaseColour1; }

    // The application's folders, each ending with a separator (created when
    // missing where the application does so); empty without one. Without a
    // Logs folder the engine keeps no vm log.
    virtual MvString GetClientSpecRoot() { return MvString(); }
    virtual MvString GetAppDirectory() { return MvString(); }
    virtual MvString GetUserDirectory() { return MvString(); }
    virtual MvString GetSettingsDirectory() { return MvString(); }
    virtual MvString GetLogsDirectory() { return MvString(); }
    virtual MvString GetTemplatesDirectory() { return MvString(); }
    // The launch time stamp, 17 digits YYYYMMDDhhmmssmmm.
    virtual MvString GetLaunchTime() { return MvString(); }
    // The stamp, "-" and the name: the name of one of the run's log files.
    virtual MvString GetSessionFileName(const MvString& name) { return name; }
    // The product information.
    virtual MvString GetProductName() { return MvString("Movara Studio"); }
    virtual uint32_t GetProductVersion();

    virtual MvStudioConsoleVariableCallbacks GetConsoleVariableCallbacks() { return {}; }

    // The session's hold flags and announcements around a batch run.
    virtual void SetNoActorDataChangedMessages(bool /*hold*/) {}
    virtual void ActorInternalDataChanged(uint32_t /*flags*/) {}
    virtual void SetNoRefreshMessages(bool /*hold*/) {}
    virtual void Refresh() {}
    virtual void HoldPhonemeMappingChanged() {}
    virtual void ReleasePhonemeMappingChanged() {}

    // Asks the main window to close without forcing; nothing without one.
    virtual void ExitApplication() {}

    // Script execution: the search folders for bare script names (each
    // ending with a separator), the loaded actor's path (empty without
    // one), the interpreter for Python script files and the user's default
    // text-encoding hint.
    virtual MvArray<MvString> GetScriptDirectories() { return MvArray<MvString>(); }
    virtual MvString GetActorPath() { return MvString(); }
    virtual bool ExecutePythonScriptFile(const MvString& /*path*/) { return false; }
    virtual MvString GetDefaultTextEncodingHint() { return MvString("Autodetect"); }

    // A developer option that works on the session, the actor, Python, the
    // pulse or the application (all but the dumps of the runtime's tables,
    // the console variables, memory and the engine, the command-system
    // stress and -about). Without a provider the option does nothing.
    virtual MvDeveloperOptionResult RunDeveloperOption(const MvString& /*longName*/,
                                                       const MvCommandArgList& /*args*/,
                                                       MvDeveloperCommand& /*command*/)
    {
        return MvDeveloperOptionResult::Done;
    }
};

MV_NAMESPACE_END
