#pragma once
// The private folder (mode 0700, from mkdtemp) into which the speech
// engine's data files are written, since the engine reads its models only
// from files. Its name carries the process id. It is removed at shut-down,
// at exit, and when the process ends on SIGTERM, SIGHUP, SIGINT or a crash
// signal; folders of processes that no longer run are removed when a new
// folder is made.

#include <cstdint>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The prefix of the folders' names below the temporary folder
// ($TMPDIR, else /tmp): "movara-analysis-<pid>-".
inline constexpr const char* kMvSpeechEngineFolderPrefix = "movara-analysis-";

// The folder, created on first use; empty when it cannot be created.
const std::string& MvSpeechEngineFolder();
// Why the last try to create the folder failed, as "The temporary folder
// <path> cannot be used (<system reason>)"; empty once it exists.
const std::string& MvSpeechEngineFolderFailure();
// Writes a file below the folder (creating sub-folders, mode 0600) unless a
// file of that name and size is already there. False on any failure.
bool MvSpeechEngineWriteFile(const char* name, const void* data, uint32_t size);
// The folder's path for a name below it.
std::string MvSpeechEnginePath(const char* name);
// Removes the folder and everything in it.
void MvSpeechEngineRemoveFolder();
// Removes, below the temporary folder, the folders of ours (this user's,
// named with the prefix) whose process no longer runs; the number removed.
uint32_t MvSpeechEngineRemoveStaleFolders();

MV_NAMESPACE_END
