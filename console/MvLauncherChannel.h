#pragma once
// Where the launcher channel lives: a private folder of the user,
// "${XDG_RUNTIME_DIR:-/tmp}/movara-studio-<uid>/", holding the FIFOs
// "<pid>cout" (the byte stream) and "launcher_die_event<pid>" (one byte
// written releases the launcher), named by the GUI program's process id.
// The launcher makes both before the GUI program runs; this end only opens
// them, and only when the folder is a real folder of this user with mode
// 0700 and each FIFO is a FIFO of this user.

#include <cstdint>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

namespace MvLauncherChannel {

// The folder, ending with '/'.
std::string GetFolder();
std::string GetPipePath(int32_t processId);
std::string GetEventPath(int32_t processId);

// True when path is a folder (not a link) owned by this user that nobody
// else may enter.
bool IsPrivateFolder(const std::string& path);

// Opens an existing FIFO of this user in the private folder for writing,
// without waiting for a reader; -1 when the folder or the FIFO fails the
// checks, or nobody reads it.
int OpenForWriting(const std::string& path);

}  // namespace MvLauncherChannel

MV_NAMESPACE_END
