#pragma once
// A plug-in log's name names a tab and, with the run's time stamp, a file
// in the Logs folder: it must stay one plain file name there.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// False for an empty name, one with a path separator, "..", a control
// character or a character a file name cannot hold on either platform.
bool MvIsSafePluginLogName(const std::string& name);

MV_NAMESPACE_END
