/*
 * Holds the table of the studio's command names and registers or unregisters them with MvVM. A row
 * either carries its own class, syntax and factory, or is filled in by the hooks' ProvideCommand
 * at registration. Registration walks the table twice, first for the class descriptions and then
 * for the commands, so the hooks must be in place before it is called.
 */
#include "console/MvStudioCommands.h"

#include "console/MvBatchCommand.h"
#include "console/MvBatchCommands.h"
#include "console/MvBuiltinCommands.h"
#include "console/MvDeveloperCommands.h"
#include "console/MvExecCommand.h"
#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

namespace {

// A class of the console's own: its description, syntax builder and
// factory. Rows of the layers above have none of these here.
struct ConsoleClass
{
    MvClass* (*staticClass)();
    MvCommandSyntax (*syntax)();
    MvCommandFactory factory;
};

// Command needs static StaticClass, GetSyntax and Create members of the matching signatures; a
// class without them does not compile here.
template <typename Command>
constexpr ConsoleClass Own()
{
    return {&Command::StaticClass, &Command::GetSyntax, &Command::Create};
}

// The null pointers mark a row whose syntax and factory come from the hooks; both registration
// loops test for them.
constexpr ConsoleClass kProvided = {nullptr, nullptr, nullptr};

struct Row
{
    const char* name;
    ConsoleClass own;
};

// The order is that of registration and of the indexes in MvGetStudioCommandName. Table and
// kMvNumStudioCommands must change together: a row too many does not compile, a row too few leaves
// an entry with a null name. "exit" and "quit" are two names for one class.
const Row kRows[kMvNumStudioCommands] = {
    {"developer", Own<MvDeveloperCommand>()},
    {"eatmem", Own<MvEatMemCommand>()},
    {"undo", Own<MvUndoCommand>()},
    {"redo", Own<MvRedoCommand>()},
    {"flushundo", Own<MvFlushUndoCommand>()},
    {"exit", Own<MvExitCommand>()},
    {"quit", Own<MvExitCommand>()},
    {"print", Own<MvPrintCommand>()},
    {"warn", Own<MvWarnCommand>()},
    {"error", Own<MvErrorCommand>()},
    {"dev", Own<MvDevCommand>()},
    {"newactor", kProvided},
    {"loadactor", kProvided},
    {"closeactor", kProvided},
    {"saveactor", kProvided},
    {"rename", kProvided},
    {"renameactor", kProvided},
    {"select", kProvided},
    {"currenttime", kProvided},
    {"exec", Own<MvExecCommand>()},
    {"nodegroup", kProvided},
    {"graph", kProvided},
    {"map", kProvided},
    {"batch", Own<MvBeginBatchCommand>()},
    {"execbatch", Own<MvExecBatchCommand>()},
    {"anim", kProvided},
    {"animgroup", kProvided},
    {"animset", kProvided},
    {"curve", kProvided},
    {"event", kProvided},
    {"exportltf", kProvided},
    {"key", kProvided},
    {"phonlist", kProvided},
    {"play", kProvided},
    {"stop", kProvided},
    {"smooth", kProvided},
    {"analyze", kProvided},
    {"get", Own<MvGetCommand>()},
    {"set", Own<MvSetCommand>()},
    {"template", kProvided},
    {"cook", kProvided},
    {"coordsys", kProvided},
    {"setname", kProvided},
    {"fgcollapse", kProvided},
    {"bonepose", kProvided},
    {"boneweight", kProvided},
    {"exportframe", kProvided},
    {"actorxml", kProvided},
    {"fbx", kProvided},
    {"render", kProvided},
    {"publish", kProvided},
    {"ogre", kProvided},
    {"previewanim", kProvided},
    {"animtree", kProvided},
    {"help", Own<MvHelpCommand>()},
};

}  // namespace

void MvRegisterStudioCommands()
{
    // Class descriptions first, in table order, the batch aggregate right
    // after execbatch.
    for (const Row& row : kRows)
    {
        if (!row.own.staticClass)
            continue;
        row.own.staticClass();
        // MvBatchCommand has no row of its own, so the loop would not reach it otherwise.
        if (row.own.staticClass == &MvExecBatchCommand::StaticClass)
            MvBatchCommand::StaticClass();
    }
    MvVMHooks& hooks = MvVM::GetHooks();
    for (const Row& row : kRows)
    {
        const MvString name(row.name);
        if (row.own.syntax)
        {
            MvVM::RegisterCommand(name, row.own.syntax(), row.own.factory);
            continue;
        }
        MvCommandSyntax syntax;
        MvCommandFactory factory = nullptr;
        // When the hook declines, the name stays unregistered and no error is raised, though
        // MvGetStudioCommandName still lists it.
        if (hooks.ProvideCommand(name, syntax, factory))
            MvVM::RegisterCommand(name, syntax, factory);
    }
}

void MvUnregisterStudioCommands()
{
    // Goes through all rows, including names the hooks declined, so UnregisterCommand can receive
    // a name that was not registered here.
    for (const Row& row : kRows)
        MvVM::UnregisterCommand(MvString(row.name));
}

const char* MvGetStudioCommandName(uint32_t index)
{
    // An index past the end gives null, so a caller can count up from 0 ("developer") until null.
    return index < kMvNumStudioCommands ? kRows[index].name : nullptr;
}

MV_NAMESPACE_END
