#pragma once
// Script hooks: command scripts in the program folder or beside an actor
// file that run after start-up and around actor loads and saves. Each runs
// as the line "exec -file" and its quoted path; a path the command line
// cannot carry (a double quote, ';' or a control character) is refused
// with an error, never spliced in. No hook runs while autoexec is off.

#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum MvScriptTriggerCode : int
{
    STC_Startup = 0,
    STC_PreLoadActor = 1,
    STC_PostLoadActor = 2,
    STC_PreSaveActor = 3,
    STC_PostSaveActor = 4
};

// The existing hook scripts of a trigger, in the order they run: the
// program folder's, then the actor's. actorPath may be empty.
std::vector<std::string> MvFindHookScripts(int trigger, const std::string& actorPath, const std::string& programFolder);

// Runs the trigger's hooks unless autoexec is off.
void MvRunScriptTrigger(int trigger, const char* actorPath);

// Executes "exec -file" with the quoted path; false (with an error on the
// console) when the path cannot be carried, or the script failed.
bool MvExecuteScriptFile(const std::string& path);

// The same for "<command> -file" and a quoted path: the command line, or
// empty when the path is refused (the error is printed).
std::string MvBuildFileCommandLine(const std::string& command, const std::string& path);

MV_NAMESPACE_END
