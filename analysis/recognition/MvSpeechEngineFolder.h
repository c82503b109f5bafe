#pragma once
// The private folder (mode 0700, from mkdtemp) into which the speech
// engine's data files are written, since the engine reads its models only
// from files. Removed at shut-down and at exit.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include <string>

MV_NAMESPACE_BEGIN

// The folder, created on first use; empty when it cannot be created.
const std::string& MvSpeechEngineFolder();
// Writes a file below the folder (creating sub-folders, mode 0600) unless a
// file of that name and size is already there. False on any failure.
bool MvSpeechEngineWriteFile(const char* name, const void* data, uint32_t size);
// The folder's path for a name below it.
std::string MvSpeechEnginePath(const char* name);
// Removes the folder and everything in it.
void MvSpeechEngineRemoveFolder();

MV_NAMESPACE_END
