#pragma once
// What the interpreter needs of the application above it: the program
// folder, the script and language folders, the search paths scripts ask
// for, and the run's mode. The application passes its own at start-up; the
// default stands for a headless run without folders.

#include <cstdint>

#include "console/MvMessageBoxStyle.h"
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
    // Command-line mode or a batch analysis running: nobody answers boxes.
    virtual bool IsNonInteractive() { return IsCommandLineMode(); }
    virtual bool IsRemoteSession() { return false; }
    // False with the switch that turns script hooks and signals off.
    virtual bool IsAutoexecEnabled() { return true; }

    // The studio's message box (toolkit style bits and answer codes). The
    // default shows nothing: the text goes to the console by icon and the
    // answer is the one that changes nothing.
    virtual int32_t ShowMessageBox(const MvString& message, const MvString& caption, int32_t style);
    // Prompts; the defaults answer as a cancelled prompt does (empty text,
    // no choice, false).
    virtual MvString GetTextFromUser(const MvString& /*message*/, const MvString& /*caption*/,
                                     const MvString& /*defaultValue*/, bool /*password*/)
    {
        return MvString();
    }
    virtual MvString GetSingleChoice(const MvString& /*message*/, const MvString& /*caption*/,
                                     const MvArray<MvString>& /*choices*/)
    {
        return MvString();
    }
    virtual MvArray<MvString> GetMultipleChoices(const MvString& /*message*/, const MvString& /*caption*/,
                                                 const MvArray<MvString>& /*choices*/)
    {
        return MvArray<MvString>();
    }
    virtual MvString SelectDirectory(const MvString& /*message*/, const MvString& /*defaultPath*/) { return MvString(); }
    // flags: the toolkit's file-dialog bits (open 0x1, save 0x2, confirm
    // overwrite 0x4, file must exist 0x10).
    virtual MvString SelectFile(const MvString& /*message*/, const MvString& /*defaultPath*/,
                                const MvString& /*defaultFile*/, const MvString& /*defaultExtension*/,
                                const MvString& /*wildcard*/, int32_t /*flags*/)
    {
        return MvString();
    }
    virtual bool SelectAnimation(MvString& /*group*/, MvString& /*anim*/) { return false; }
    virtual bool SelectNodes(MvArray<MvString>& /*names*/) { return false; }
    // The task progress dialog: mode 0, 1 or 2 for one, two or three bars.
    virtual void BeginProgressDisplay(const MvString& /*title*/, int32_t /*mode*/) {}
    virtual void EndProgressDisplay() {}
    virtual void Bell() {}

    // Application information.
    virtual MvString GetAppName() { return MvString("Movara Studio"); }
    virtual MvString GetAppTitle() { return GetAppName(); }
    virtual MvString GetUnicodeFontName() { return MvString("DejaVu Sans"); }
};

MV_NAMESPACE_END
