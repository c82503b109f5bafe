#pragma once
// Small file and path helpers shared by start-up, hooks and commands. None
// reports errors itself: a failure shows as false or an unchanged result.
// Paths use '/'; comparisons are case-sensitive, as the file system is.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The path is a regular file that can be opened for reading.
bool MvFileExists(const std::string& path);
// The folder of this process's program (of /proc/self/exe), with '/'.
std::string MvProgramFolderOfProcess();
// The folder with one trailing '/' (an empty one becomes "/").
std::string MvWithTrailingSlash(std::string folder);
// Reads a whole regular file of at most maxBytes; false (nothing logged)
// for a FIFO, device or folder, an unreadable file or a longer one.
bool MvReadRegularFile(const std::string& path, size_t maxBytes, std::string& text);
// The file exists and may not be written.
bool MvIsFileReadOnly(const std::string& path);
// The path is at least as long as the extension argument and the parts
// after their last '.' match, ignoring letter case; the extension may be
// given with or without its dot, or as a whole file name.
bool MvHasExtension(const std::string& path, const std::string& extension);
bool MvFileExistsWithExtension(const std::string& path, const std::string& extension);

// Appends the ';'-separated folders of list to folders: each trimmed,
// '\' turned into '/', one trailing '/' added, runs of '/' collapsed;
// empty entries and folders already present are skipped.
void MvParsePathList(const std::string& list, std::vector<std::string>& folders);

// A relative path resolved against the folder of an absolute base path,
// unless its ".." components would climb above the base's root; in every
// other case the path unchanged.
std::string MvMakeAbsolutePath(const std::string& path, const std::string& basePath);
// The path relative to folder (a relative path is first taken from the
// working folder); its normalised absolute form when no relative form
// exists.
std::string MvMakeRelativeTo(const std::string& path, const std::string& folder);
// The same against the clientspec root.
std::string MvMakeRelativeToClientSpecRoot(const std::string& path);

// Free physical memory in bytes; -1 when the system does not say.
int64_t MvGetAvailableMemory();

MV_NAMESPACE_END
