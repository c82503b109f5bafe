#pragma once
// The one place where this folder hands its commands to the command engine:
// the application's engine hooks answer MvVMHooks::ProvideCommand with it.
// Each command of the folder is one row of its table.

#include "console/MvCommandRegistryEntry.h"
#include "console/MvVMHooks.h"

MV_NAMESPACE_BEGIN

// The syntax and factory of the named command (lower case, as the engine's
// table names it); false for a name this folder does not provide.
bool MvProvideStudioCommand(const MvString& name, MvCommandSyntax& syntax, MvCommandFactory& factory);

// Registers the class descriptions of the provided commands (at start-up,
// before the engine builds its registry).
void MvRegisterStudioCommandClasses();

// Engine hooks reduced to this folder's command table, for tools and tests
// that run commands without the application.
class MvStudioCommandHooks : public MvVMHooks
{
public:
    bool ProvideCommand(const MvString& name, MvCommandSyntax& syntax, MvCommandFactory& factory) override
    {
        return MvProvideStudioCommand(name, syntax, factory);
    }
};

MV_NAMESPACE_END
