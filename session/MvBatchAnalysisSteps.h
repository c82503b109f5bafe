#pragma once
// The steps of a directory analysis over plain values: whether the folder
// can be read, the parent folder derived groups start below, and the
// request for each listed file, and how many files run at once.

#include <cstdint>

#include "runtime/core/MvString.h"
#include "session/MvCreateAnimOptions.h"

MV_NAMESPACE_BEGIN

// Why the folder cannot be analysed ("it does not exist"); empty when it
// can be listed.
MvString MvCheckAnalysisFolder(const MvString& folder);

// The parent of the analysed folder, made absolute: derived groups start
// with the analysed folder's own name. Empty for a folder at the root.
MvString MvBatchBaseFolder(const MvString& folder);

// The request for one listed file: the batch's settings, the file's base
// name, and, when the batch names no group, the file's folder relative to
// the base ("ROOT_DIR" without a base), with '\' between folders. A name
// taken from the file has '_' for each character a command line cannot
// carry (see MvCommandLineValue.h), so the animation can be chosen again.
MvCreateAnimOptions MvBatchFileOptions(const MvAnalyzeDirectoryOptions& options, const MvString& file,
                                       const MvString& base);

// What the user is told when the names taken from the file had to be
// changed so; empty when they were taken as they are.
MvString MvBatchNameNotice(const MvString& file, const MvString& baseFolder, const MvCreateAnimOptions& fileOptions);

// The file as a batch names it to the user: relative to the analysed
// folder when inside it, shown printable.
MvString MvBatchFileName(const MvString& file, const MvString& folder);
// A name with its control characters shown as "\x0a", as the console shows
// an escape: a name's newline must not start a line of its own, which could
// pass for one of the batch's.
MvString MvBatchPrintableName(const MvString& name);

// How many files of a batch are analysed at once: the setting
// (a_analysisthreads) when it is a number from 1 (its whole part, at most 64); else
// the machine's cores, at most 8 (1 when it cannot tell).
uint32_t MvBatchAnalysisWorkerCount(const MvString& setting, uint32_t cores);

MV_NAMESPACE_END
