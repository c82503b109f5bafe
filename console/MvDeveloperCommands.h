#pragma once
// The two hidden commands for the studio's developers: "developer", one
// command with many independent options (dumps of the runtime's tables and
// the engine's state, a stress of the command system, and jobs on the
// loaded actor that its layers provide), and "eatmem", which allocates a
// block and is undoable, to stress the memory system and the undo stack.

#include <cstdint>

#include "console/MvCommand.h"
#include "console/MvCommandSyntax.h"

MV_NAMESPACE_BEGIN

class MvDeveloperCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvDeveloperCommand)

public:
    MvDeveloperCommand();
    static MvCommandSyntax GetSyntax();
    static MvObject* Create() { return new MvDeveloperCommand(); }
    // Carries out every given option in the fixed order; Success unless a
    // provided option returns early with Failure.
    MvCommandResult Execute(const MvCommandArgList& args) override;

    // Set by the bake of the current animation once it replaces a curve, so
    // that the engine empties both stacks after this execution.
    void SetFlushesUndo(bool flushes) { m_flushesUndo = flushes; }
};

class MvEatMemCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvEatMemCommand)

public:
    MvEatMemCommand();
    // A command flushed from the stacks with its block frees it.
    ~MvEatMemCommand() override;
    static MvCommandSyntax GetSyntax();
    static MvObject* Create() { return new MvEatMemCommand(); }
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

private:
    void FreeBlock();

    uint32_t m_size = 1;
    void* m_block = nullptr;
};

MV_NAMESPACE_END
