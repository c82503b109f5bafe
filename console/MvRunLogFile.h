#pragma once
// A run's log file, created new in the Logs folder: never an existing file
// and never through a symbolic link, since in a shared Logs folder the
// run's name is predictable and another user's link there would make the
// run overwrite whatever file it points to. The file is private (0600).
// When the name is taken, the log goes to a free name that keeps the run's
// prefix and the log's ending: six random characters and "-" after the
// first "-" of the file name ("<stamp>-Xy3kQ0-sdk-log.txt"), and the note
// says so for the caller to log.

#include <cstdio>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Opens the new file for writing (binary); null when neither the name nor
// a free one can be made. created receives the path of the file made
// (empty on failure); note, a line for the log when another name was used
// or none could be made (empty otherwise).
std::FILE* MvCreateRunLogFile(const std::string& path, std::string& created, std::string& note);

MV_NAMESPACE_END
