#pragma once
// The user's documents folder, below which the studio keeps its user
// folder: the XDG documents folder as xdg-user-dir reports it (read from
// the user-dirs file, not by starting a process), else $HOME/Documents.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Ends with '/'; from HOME and XDG_CONFIG_HOME.
std::string MvFindDocumentsFolder();

MV_NAMESPACE_END
