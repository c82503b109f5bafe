#pragma once
// Whether the studio runs in a remote session on Linux.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// True for an SSH login, a session of a remote-desktop server (xrdp, X2Go,
// NoMachine, Chrome Remote Desktop: their session variables) or an X
// display on another host; lookup answers an environment variable or null.
bool MvIsRemoteSessionEnvironment(const char* (*lookup)(const char* name));

MV_NAMESPACE_END
