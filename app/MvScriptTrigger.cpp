/*
 * Finds the hook scripts of a trigger and runs them through the console's "exec" command.
 * MvRunScriptTrigger asks MvFindHookScripts for the paths, then gives them in order to
 * MvExecuteScriptFile, which has MvBuildFileCommandLine quote the path before the console sees the
 * line. A script beside an actor must pass a file trust check, while those in the program folder
 * need only be regular files.
 */
#include "app/MvScriptTrigger.h"

#include "app/MvFileUtilities.h"
#include "app/MvStringConversion.h"
#include "app/MvStudioApp.h"
#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "runtime/core/MvFile.h"
#include "runtime/core/MvFileTrust.h"
#include "session/MvCommandLineValue.h"

MV_NAMESPACE_BEGIN

namespace {

// A hook beside an actor may come with a folder someone else can write to:
// it runs only when it is the user's (or root's) and no one else can change it.
bool IsRunnableActorHook(const std::string& path)
{
    const MvFileTrust trust = MvCheckFileTrust(path.c_str());
    if (trust == MvFileTrust::Trusted)
        return true;
    // A missing hook is the usual case and passes silently; any other refusal is logged with its
    // reason.
    if (trust != MvFileTrust::Missing)
        MvConsoleWarn("Ignoring hook script %s: %s.", path.c_str(), MvFileTrustReason(trust));
    return false;
}

}  // namespace

std::vector<std::string> MvFindHookScripts(int trigger, const std::string& actorPath, const std::string& programFolder)
{
    std::string folderHook;
    std::string actorHook;
    // Both tables are indexed by the trigger code, so their order must follow MvScriptTriggerCode.
    // Slot 0 is null because start-up is handled apart.
    static const char* const kFolderFiles[] = {nullptr, "preloadactor.mvl", "postloadactor.mvl", "presaveactor.mvl",
                                               "postsaveactor.mvl"};
    static const char* const kActorSuffixes[] = {nullptr, "_PreLoad.mvl", "_PostLoad.mvl", "_PreSave.mvl",
                                                 "_PostSave.mvl"};
    if (trigger == STC_Startup)
        actorHook = programFolder + "autoexec.mvl";
    else if (trigger >= STC_PreLoadActor && trigger <= STC_PostSaveActor && !actorPath.empty())
    {
        const size_t dot = actorPath.rfind('.');
        const std::string base = dot == std::string::npos ? actorPath : actorPath.substr(0, dot);
        // For "hero.v2.act" the base is "hero.v2" and the pre-load hook "hero.v2_PreLoad.mvl".
        // After a load, "hero.v2.mvl" is the fallback, but only when the "_PostLoad" file is
        // missing: one that is present and refused is not replaced.
        actorHook = base + kActorSuffixes[trigger];
        folderHook = programFolder + kFolderFiles[trigger];
        // Looked at without opening: a FIFO there must not hang the load.
        if (trigger == STC_PostLoadActor && MvCheckFileTrust(actorHook.c_str()) == MvFileTrust::Missing)
            actorHook = base + ".mvl";
    }
    std::vector<std::string> scripts;
    if (!folderHook.empty() && MvFile::IsRegularFile(folderHook.c_str()))
        scripts.push_back(folderHook);
    // An unknown trigger or an empty actor path leaves both names empty, so the result is empty.
    if (trigger == STC_Startup ? MvFile::IsRegularFile(actorHook.c_str())
                               : !actorHook.empty() && IsRunnableActorHook(actorHook))
        scripts.push_back(actorHook);
    return scripts;
}

std::string MvBuildFileCommandLine(const std::string& command, const std::string& path)
{
    MvString line = MvToMvString(command + " -file");
    const MvString value = MvToMvString(path);
    if (!MvAppendQuotedValue(line, value))
    {
        MvVM::PrintError("Cannot run " + MvString(command.c_str()) +
                             " on a path holding a double quote, a semicolon or a control character: " +
                             MvPrintableCommandLineValue(value),
                         true);
        return std::string();
    }
    return MvToStdString(line);
}

bool MvExecuteScriptFile(const std::string& path)
{
    const std::string line = MvBuildFileCommandLine("exec", path);
    // Empty can only mean a refused path, since a built line holds at least the command.
    if (line.empty())
        return false;
    return MvVM::ExecuteCommand(MvString(line.c_str())) == MvCommandResult::Success;
}

void MvRunScriptTrigger(int trigger, const char* actorPath)
{
    if (!MvStudioApp::IsAutoexecEnabled())
        return;
    // Results are ignored, so a failing hook does not keep the next one from running.
    for (const std::string& script : MvFindHookScripts(trigger, actorPath ? actorPath : "", MvStudioApp::GetAppDirectory()))
        MvExecuteScriptFile(script);
}

MV_NAMESPACE_END
