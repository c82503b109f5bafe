#pragma once
// What the interpreter needs of the application above it: the program
// folder, the script and language folders, the search paths scripts ask
// for, and the run's mode. The application passes its own at start-up; the
// default stands for a headless run without folders.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvPythonHost
{
public:
    virtual ~MvPythonHost() = default;

    // The program folder, ending with a separator.
    virtual MvString GetAppDirectory() { return MvString(); }
    // The program's, the user's and the clientspec's script folders.
    virtual MvArray<MvString> GetScriptDirectories() { return MvArray<MvString>(); }
    virtual MvArray<MvString> GetAnalysisLanguageDirectories() { return MvArray<MvString>(); }
    // A named search path ("analysis_actors", "themes", "ogre", or a
    // clientspec key spelled as the script spelled it).
    virtual MvArray<MvString> GetSearchPath(const MvString& /*name*/) { return MvArray<MvString>(); }
    virtual MvString GetSessionFileName(const MvString& name) { return name; }

    // Plug-in logs by id (0: none). Creating a log of a name that exists
    // gives that log's id.
    virtual uint64_t CreatePluginLog(const MvString& /*name*/, bool /*timestamps*/) { return 0; }
    virtual void WriteToPluginLog(uint64_t /*log*/, const MvWString& /*text*/) {}
    virtual bool DestroyPluginLog(uint64_t /*log*/) { return false; }

    virtual bool IsCommandLineMode() { return true; }
    // False with the switch that turns script hooks and signals off.
    virtual bool IsAutoexecEnabled() { return true; }
};

MV_NAMESPACE_END
