/*
 * Offers the opening and closing commands of a batch as thin fronts to MvVM, which does the work.
 * Both turn a false return from MvVM into a printed error and a Failure. The closing command takes
 * its syntax and its lookups from the flag table of MvBatchCommand, so the two cannot drift apart.
 */
#include "console/MvBatchCommands.h"

#include "console/MvBatchCommand.h"
#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvBeginBatchCommand, MvCommand, 0)
MV_IMPLEMENT_CLASS(MvExecBatchCommand, MvCommand, 0)

MvCommandSyntax MvBeginBatchCommand::GetSyntax()
{
    return MvCommandSyntax(MvString(
        "Specifies a group of commands to be executed as a single unit with a later execBatch command (the interface "
        "is only updated at the end of the entire batch); you must not have nested batch and execBatch commands and "
        "every batch command must be closed with execatly one execBatch command."));
}

MvCommandResult MvBeginBatchCommand::Execute(const MvCommandArgList&)
{
    if (MvVM::BeginBatch())
        return MvCommandResult::Success;
    MvVM::PrintError(MvString("could not begin batch!"), true);
    return MvCommandResult::Failure;
}

MvCommandSyntax MvExecBatchCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Executes the all commands since the batch command as a single unit (no interface "
                                    "updates happen during the execution)."));
    // Built from the shared table, so a flag added there is accepted here without further change.
    for (int flag = 0; flag < MvBatchCommand::NumFlags; ++flag)
    {
        const auto f = static_cast<MvBatchCommand::Flag>(flag);
        syntax.AddArg(MvCommandArgDesc(MvString(MvBatchCommand::FlagShortName(f)),
                                       MvString(MvBatchCommand::FlagLongName(f)),
                                       MvString(MvBatchCommand::FlagDescription(f)), MvCommandArgFlag));
    }
    return syntax;
}

MvCommandResult MvExecBatchCommand::Execute(const MvCommandArgList& args)
{
    MvArray<MvString> flags;
    // Walks the table rather than the arguments, so the order typed does not matter and a repeated
    // flag is passed on once.
    for (int flag = 0; flag < MvBatchCommand::NumFlags; ++flag)
    {
        const MvString name(MvBatchCommand::FlagLongName(static_cast<MvBatchCommand::Flag>(flag)));
        if (args.HasArg(name))
            flags.PushBack(name);
    }
    if (MvVM::ExecuteBatch(flags))
        return MvCommandResult::Success;
    MvVM::PrintError(MvString("could not execute batch!"), true);
    return MvCommandResult::Failure;
}

MV_NAMESPACE_END
