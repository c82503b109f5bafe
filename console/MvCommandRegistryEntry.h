#pragma once
// One registered command: its lower-cased name, a copy of its syntax and
// the factory that makes a fresh command object for each line.

#include "console/MvCommandSyntax.h"
#include "runtime/core/MvObject.h"

MV_NAMESPACE_BEGIN

// Returns a new command (as an MvObject, which the engine checks), or null.
using MvCommandFactory = MvObject* (*)();

struct MvCommandRegistryEntry
{
    MvString name;
    MvCommandSyntax syntax;
    MvCommandFactory factory = nullptr;
};

MV_NAMESPACE_END
