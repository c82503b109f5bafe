/*
 * Implements two hidden commands that exercise and inspect the studio's runtime. One option table
 * feeds both the syntax and the execution of the developer command, so its row order, not the
 * order on the command line, decides what runs first. Options without a branch in Execute go to a
 * hook, whose failure ends the run. The memory command owns at most one block, which Execute and
 * Redo allocate and Undo or the destructor frees. The developer command can also issue it
 * repeatedly as command text to load the command system.
 */
#include "console/MvDeveloperCommands.h"

#include "console/MvVM.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvDeveloperCommand, MvCommand, 0)
MV_IMPLEMENT_CLASS(MvEatMemCommand, MvCommand, 0)

namespace {

// One row of the option table. Execute looks an option up by longName alone; shortName and type
// only go into the syntax.
struct Option
{
    const char* shortName;
    const char* longName;
    MvCommandArgType type;
};

// Moving a row changes when its option runs. When -crash is given, the rows below it are not
// reached. A new row without a branch of its own in Execute is passed to the hook.
constexpr Option kOptions[] = {
    {"-dwm", "-debugwidgetmessages", MvCommandArgFlag},
    {"-dnt", "-dumpnametable", MvCommandArgFlag},
    {"-dct", "-dumpclasstable", MvCommandArgFlag},
    {"-dcv", "-dumpconsolevariables", MvCommandArgFlag},
    {"-dms", "-dumpmemorystats", MvCommandArgFlag},
    {"-dma", "-dumpmemoryallocs", MvCommandArgFlag},
    {"-dvm", "-dumpvm", MvCommandArgFlag},
    {"-dp", "-dumppython", MvCommandArgFlag},
    {"-dps", "-dumppulsestate", MvCommandArgFlag},
    {"-crash", "-crash", MvCommandArgFlag},
    {"-scs", "-spamcommandsystem", MvCommandArgSize},
    {"-dbp", "-dumpbonepose", MvCommandArgString},
    {"-dpvs", "-dumppvs", MvCommandArgString},
    {"-ddv", "-dumpdefaultvalues", MvCommandArgString},
    {"-drp", "-dumprestpose", MvCommandArgFlag},
    {"-bca", "-bakecurrentanimation", MvCommandArgFlag},
    {"-tcc", "-testcurvecompression", MvCommandArgFlag},
    {"-tac", "-testanimcompression", MvCommandArgFlag},
    {"-ft", "-fulltest", MvCommandArgFlag},
    {"-tcd", "-testcurvedecompression", MvCommandArgString},
    {"-dmas", "-dumpmountedanimationsets", MvCommandArgFlag},
    {"-da", "-dumpanims", MvCommandArgFlag},
    {"-saf", "-saveaudiofile", MvCommandArgString},
    {"-cc", "-consistency", MvCommandArgFlag},
    {"-about", "-about", MvCommandArgFlag},
    {"-pizza", "-pizza", MvCommandArgFlag},
    {"-tfgs", "-testfgsort", MvCommandArgFlag},
};

void Info(const MvString& text) { MvVM::PrintInfo(text, false); }

// A real access fault, so the crash handler runs as it would for any other.
[[noreturn]] void CrashOnPurpose()
{
    // Being volatile, the address is read at run time, so the compiler cannot see a constant null
    // and drop or replace the store.
    volatile uintptr_t address = 0;
    *reinterpret_cast<volatile int*>(address) = 1;
    __builtin_trap();  // not reached
}

// Either piece may be empty, which lets callers join two results into one line, such as "Current
// allocations: 4096 bytes in 12 unique allocations."
MvString WithNumber(const char* before, uint32_t value, const char* after)
{
    MvString text(before);
    text.AppendInt(static_cast<int32_t>(value));
    text += after;
    return text;
}

void DumpConsoleVariables()
{
    Info(MvString("----start console variable info----"));
    Info(WithNumber("", MvVM::GetNumVisibleConsoleVariables(), " console variables:"));
    for (uint32_t i = 0; i < MvVM::GetNumConsoleVariables(); ++i)
    {
        MvConsoleVariable* variable = MvVM::GetConsoleVariableAt(i);
        // The heading counts visible variables only, while the loop runs over the indices of all
        // of them, so hidden ones are passed over here.
        if (variable->IsHidden())
            continue;
        // GetString runs the variable's getter, if it has one, so the dump shows the value as of
        // now and may run callback code.
        MvString line = variable->GetNameAsString() + "\n\tdefault value = " + variable->GetDefault() +
                        "\n\tvalue = " + variable->GetString() + "\n\tflags = ";
        line.AppendInt(variable->GetFlags());
        Info(line);
    }
    Info(MvString("----end console variable info----"));
}

void DumpMemoryStats()
{
    Info(WithNumber("Current allocations: ", MvGetNumCurrentBytesAllocated(), " bytes in ") +
         WithNumber("", MvGetNumCurrentAllocations(), " unique allocations."));
    Info(WithNumber("Peak allocations: ", MvGetNumPeakBytesAllocated(), " bytes in ") +
         WithNumber("", MvGetNumPeakAllocations(), " unique allocations."));
    Info(WithNumber("Min allocation size: ", MvGetMinAllocationSize(), " bytes."));
    Info(WithNumber("Median allocation size: ", MvGetMedianAllocationSize(), " bytes."));
    Info(WithNumber("Max allocation size: ", MvGetMaxAllocationSize(), " bytes."));
    Info(WithNumber("Avg allocation size: ", MvGetAvgAllocationSize(), " bytes."));
    MvMemoryManager::DumpStats();
    MvMemoryManager::DumpPoolStats();
}

void DumpMemoryAllocs()
{
    // Allocation number 0 marks the end of the walk, so it is never looked up.
    for (uint32_t allocation = MvGetFirstAllocation(); allocation != 0; allocation = MvGetNextAllocation(allocation))
    {
        MvAllocationDetails details{};
        // An allocation whose details cannot be had is left out, and the walk goes on with the
        // next one.
        if (!MvGetAllocationDetails(allocation, details))
            continue;
        // The source may be null; the line then ends after "bytes from ".
        Info(WithNumber("Allocation #", details.number, ": ") + WithNumber("", details.size, " bytes from ") +
             (details.source ? details.source : ""));
    }
    MvMemoryManager::DumpAllocs();
}

}  // namespace

// ---- developer ----

MvDeveloperCommand::MvDeveloperCommand()
{
    m_modifiesState = false;
    m_hidden = true;
}

MvCommandSyntax MvDeveloperCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("The developer system test command."));
    for (const Option& option : kOptions)
        syntax.AddArg(MvCommandArgDesc(MvString(option.shortName), MvString(option.longName), MvString(), option.type,
                                       true));
    return syntax;
}

MvCommandResult MvDeveloperCommand::Execute(const MvCommandArgList& args)
{
    MvVMHooks& hooks = MvVM::GetHooks();
    // The options in their fixed order. Those that work on the loaded actor,
    // the session, Python or the pulse belong to the layers that own them.
    for (const Option& option : kOptions)
    {
        const MvString name(option.longName);
        if (!args.HasArg(name))
            continue;
        if (name == "-dumpnametable")
        {
            MvName::DumpStats();
            MvName::DumpNameTable();
            Info(MvString("Name table dumped to SDK log file."));
        }
        else if (name == "-dumpclasstable")
        {
            MvClass::DumpClassTable();
            Info(MvString("Class table dumped to SDK log file."));
        }
        else if (name == "-dumpconsolevariables")
            DumpConsoleVariables();
        else if (name == "-spamcommandsystem")
        {
            // Starting at 0 means that no command is issued if GetSize leaves the count alone.
            uint32_t count = 0;
            args.GetSize(name, count);
            // A count of 100 issues 100 separate commands of 1024 bytes each. Their results are
            // not looked at, so a failing one does not stop the loop.
            for (uint32_t i = 0; i < count; ++i)
                MvVM::ExecuteCommand(MvString("eatMem -size 1024"));
        }
        else if (name == "-dumpmemorystats")
            DumpMemoryStats();
        else if (name == "-dumpmemoryallocs")
            DumpMemoryAllocs();
        else if (name == "-dumpvm")
            MvVM::DumpState();
        else if (name == "-crash")
        {
            // Printed first because nothing after the crash runs, including other options given in
            // the same command.
            MvVM::PrintWarning(MvString("developer -crash: the studio crashes now, on purpose."), false);
            CrashOnPurpose();
        }
        else if (name == "-about")
            Info(MvString("Movara Studio, the facial animation authoring tool, by the Movara team."));
        else if (name == "-fulltest")
            continue;  // a modifier of -testanimcompression
        else
        {
            // The hook gets the whole argument list, so it can read its option's own value, and
            // this command, so it can call SetFlushesUndo.
            const MvDeveloperOptionResult result = hooks.RunDeveloperOption(name, args, *this);
            // Stops at the first failure: options already carried out keep their effect, and those
            // further down the table do not run. Any other result lets the loop go on.
            if (result == MvDeveloperOptionResult::Failure)
                return MvCommandResult::Failure;
        }
    }
    // Also the result when no option was given at all.
    return MvCommandResult::Success;
}

// ---- eatmem ----

MvEatMemCommand::MvEatMemCommand()
{
    m_undoable = true;
    m_hidden = true;
}

MvEatMemCommand::~MvEatMemCommand() { FreeBlock(); }

MvCommandSyntax MvEatMemCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("The developer system test command that stresses the memory subsystem."));
    syntax.AddArg(MvCommandArgDesc(MvString("-s"), MvString("-size"), MvString(), MvCommandArgSize, true));
    return syntax;
}

void MvEatMemCommand::FreeBlock()
{
    if (m_block)
        MvFree(m_block, m_size);
    // Clearing the pointer lets Redo, Undo and the destructor each call this, in any order,
    // without freeing the block twice.
    m_block = nullptr;
}

MvCommandResult MvEatMemCommand::Execute(const MvCommandArgList& args)
{
    if (!args.GetSize(MvString("-size"), m_size))
    {
        MvVM::PrintError(MvString("-size was not specified!"), true);
        return MvCommandResult::Failure;
    }
    // The first execution and a later redo share one path. The size stays in m_size, so a redo
    // needs no arguments.
    return Redo();
}

MvCommandResult MvEatMemCommand::Redo()
{
    // Releases a block still held before a new one replaces the pointer, which would otherwise
    // leak it.
    FreeBlock();
    // An empty block is eaten without allocating.
    if (m_size > 0)
    {
        m_block = MvAlloc(m_size);
        // The old block is already gone at this point and m_block is null, so a later Undo has
        // nothing to free.
        if (!m_block)
            return MvCommandResult::Failure;
    }
    // Reached for an empty block too, which reports "ate 0 bytes of memory!" and succeeds.
    MvVM::PrintWarning(WithNumber("ate ", m_size, " bytes of memory!"), true);
    return MvCommandResult::Success;
}

MvCommandResult MvEatMemCommand::Undo()
{
    // Only the block goes; m_size is kept, so that Redo can allocate the same amount again.
    FreeBlock();
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
