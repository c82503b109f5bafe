#pragma once
// The commands that belong to the console itself: leaving the application,
// reading and writing console variables, help, printing at the console's
// levels, and stepping through the undo and redo stacks. None is undoable.
// Each class offers its syntax builder (GetSyntax) and its factory
// (Create).

#include "console/MvCommand.h"
#include "console/MvCommandSyntax.h"

MV_NAMESPACE_BEGIN

#define MV_DECLARE_BUILTIN_COMMAND(ClassName)                          \
    class ClassName : public MvCommand                                 \
    {                                                                  \
        MV_DECLARE_CLASS(ClassName)                                    \
                                                                       \
    public:                                                            \
        ClassName();                                                   \
        static MvCommandSyntax GetSyntax();                            \
        static MvObject* Create() { return new ClassName(); }          \
        MvCommandResult Execute(const MvCommandArgList& args) override; \
    };

// "exit" and "quit": asks the main window to close, without forcing.
MV_DECLARE_BUILTIN_COMMAND(MvExitCommand)
// "flushundo": empties both stacks.
MV_DECLARE_BUILTIN_COMMAND(MvFlushUndoCommand)
// "get": prints a variable's value and default.
MV_DECLARE_BUILTIN_COMMAND(MvGetCommand)
// "set": sets a variable, registering it when nobody has.
MV_DECLARE_BUILTIN_COMMAND(MvSetCommand)
// "help": the list of visible commands, or one command's usage. Its syntax
// offers every visible command registered before it as a flag.
MV_DECLARE_BUILTIN_COMMAND(MvHelpCommand)
// "print", "warn", "error", "dev": a message at the console's levels.
MV_DECLARE_BUILTIN_COMMAND(MvPrintCommand)
MV_DECLARE_BUILTIN_COMMAND(MvWarnCommand)
MV_DECLARE_BUILTIN_COMMAND(MvErrorCommand)
MV_DECLARE_BUILTIN_COMMAND(MvDevCommand)
// "undo" and "redo", with their hidden switches.
MV_DECLARE_BUILTIN_COMMAND(MvUndoCommand)
MV_DECLARE_BUILTIN_COMMAND(MvRedoCommand)

#undef MV_DECLARE_BUILTIN_COMMAND

MV_NAMESPACE_END
