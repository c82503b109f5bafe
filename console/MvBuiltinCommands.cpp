/*
 * Implements the console's own commands on top of MvVM, which holds the variables, the command
 * registry, the stacks and the output. Each command pairs a GetSyntax that describes its arguments
 * with an Execute that looks them up by long name, so the names in both must agree. Constructors
 * set the flags for echo, state change and hiding that the engine and the batch ask about later.
 * Wrong or missing arguments are reported on the console and returned as Failure before anything
 * is changed.
 */
#include "console/MvBuiltinCommands.h"

#include "console/MvCommandUsage.h"
#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvExitCommand, MvCommand, 0)
MV_IMPLEMENT_CLASS(MvFlushUndoCommand, MvCommand, 0)
MV_IMPLEMENT_CLASS(MvGetCommand, MvCommand, 0)
MV_IMPLEMENT_CLASS(MvSetCommand, MvCommand, 0)
MV_IMPLEMENT_CLASS(MvHelpCommand, MvCommand, 0)
MV_IMPLEMENT_CLASS(MvPrintCommand, MvCommand, 0)
MV_IMPLEMENT_CLASS(MvWarnCommand, MvCommand, 0)
MV_IMPLEMENT_CLASS(MvErrorCommand, MvCommand, 0)
MV_IMPLEMENT_CLASS(MvDevCommand, MvCommand, 0)
MV_IMPLEMENT_CLASS(MvUndoCommand, MvCommand, 0)
MV_IMPLEMENT_CLASS(MvRedoCommand, MvCommand, 0)

namespace {

MvCommandArgDesc Arg(const char* shortName, const char* longName, MvCommandArgType type, const char* description,
                     bool hidden = false)
{
    return MvCommandArgDesc(MvString(shortName), MvString(longName), MvString(description), type, hidden);
}

// Prints and returns Failure in one step, so a caller can leave with a single return statement.
MvCommandResult Fail(const char* message)
{
    MvVM::PrintError(MvString(message), true);
    return MvCommandResult::Failure;
}

// Whether a registered command is hidden, asked of a temporary instance.
bool IsHiddenCommand(const MvCommandRegistryEntry& entry)
{
    // An entry without a factory, or whose object is not an MvCommand, counts as hidden and so
    // stays out of the help. The kind is checked before the cast because factories return plain
    // MvObject pointers. The instance belongs to this function and is deleted on the one way out;
    // deleting null does nothing.
    MvObject* object = entry.factory ? entry.factory() : nullptr;
    const bool hidden = !object || !object->IsKindOf(MvCommand::StaticClass()) ||
                        static_cast<MvCommand*>(object)->IsHidden();
    delete object;
    return hidden;
}

// The message commands: the message, or the missing-argument error.
bool GetMessage(const MvCommandArgList& args, MvString& message)
{
    // The text goes into the caller's string. When false comes back the error is already printed,
    // so callers just return Failure.
    if (args.GetString(MvString("-message"), message))
        return true;
    MvVM::PrintError(MvString("-message was not specified!"), true);
    return false;
}

// Takes references because the fields are protected in MvCommand: each constructor passes its own.
// With the state flag off, such a command inside a batch does not cost the batch its undo,
// although it is never undoable itself.
void SetMessageFlags(bool& echoes, bool& modifiesState)
{
    echoes = false;
    modifiesState = false;
}

}  // namespace

// ---- exit, quit ----

MvExitCommand::MvExitCommand() = default;

MvCommandSyntax MvExitCommand::GetSyntax() { return MvCommandSyntax(MvString("Exits the application.")); }

MvCommandResult MvExitCommand::Execute(const MvCommandArgList&)
{
    // Success means only that the request was handed to the hook; its outcome is not looked at.
    MvVM::GetHooks().ExitApplication();
    return MvCommandResult::Success;
}

// ---- flushundo ----

MvFlushUndoCommand::MvFlushUndoCommand() { m_hidden = true; }

MvCommandSyntax MvFlushUndoCommand::GetSyntax()
{
    return MvCommandSyntax(MvString("Internal developer system command to flush the undo redo buffers."));
}

MvCommandResult MvFlushUndoCommand::Execute(const MvCommandArgList&)
{
    MvVM::FlushUndoRedo();
    return MvCommandResult::Success;
}

// ---- get, set ----

MvGetCommand::MvGetCommand() { SetMessageFlags(m_echoes, m_modifiesState); }

MvCommandSyntax MvGetCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Gets the value of a console variable."));
    syntax.AddArg(Arg("-n", "-name", MvCommandArgString, "the name of the console variable"));
    return syntax;
}

MvCommandResult MvGetCommand::Execute(const MvCommandArgList& args)
{
    MvString name;
    if (!args.GetString(MvString("-name"), name))
        return Fail("-name was not specified!");
    // A null pointer means the name is unknown. Reading never creates a variable, unlike
    // MvSetCommand, which registers unknown names.
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(name);
    if (!variable)
    {
        MvVM::PrintError(name + " is undeclared!", true);
        return MvCommandResult::Failure;
    }
    const MvString value = variable->GetString();
    MvVM::PrintInfo(name + " value: " + value + " default: " + variable->GetDefault(), true);
    return MvCommandResult::Success;
}

MvSetCommand::MvSetCommand() { SetMessageFlags(m_echoes, m_modifiesState); }

MvCommandSyntax MvSetCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Sets the value of a console variable."));
    syntax.AddArg(Arg("-n", "-name", MvCommandArgString, "the name of the console variable"));
    syntax.AddArg(Arg("-v", "-value", MvCommandArgString, "the value to set"));
    return syntax;
}

MvCommandResult MvSetCommand::Execute(const MvCommandArgList& args)
{
    MvString name;
    MvString value;
    // Both arguments are checked before the variable is looked up, so a call without a value
    // neither changes nor registers anything.
    if (!args.GetString(MvString("-name"), name))
        return Fail("-name was not specified!");
    if (!args.GetString(MvString("-value"), value))
        return Fail("-value was not specified!");
    if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(name))
    {
        // A false return is taken to mean read-only, and the success message is skipped.
        if (!variable->SetString(value))
        {
            MvVM::PrintError(name + " is declared as read-only!", true);
            return MvCommandResult::Failure;
        }
        MvVM::PrintInfo("Set console variable \"" + name + "\" to \"" + value + "\"", true);
        return MvCommandResult::Success;
    }
    // Reached only when the lookup found nothing. A mistyped name therefore ends up as a new
    // variable instead of an error, and the different message is the only hint.
    MvVM::RegisterConsoleVariable(name, value, 0);
    MvVM::PrintInfo("Registered new console variable named \"" + name + "\" with value \"" + value + "\"", true);
    return MvCommandResult::Success;
}

// ---- help ----

MvHelpCommand::MvHelpCommand() = default;

MvCommandSyntax MvHelpCommand::GetSyntax()
{
    MvCommandSyntax syntax(
        MvString("Displays help about a specific Movara Studio console command (use help <command>)."));
    // Turns each visible command into a flag of help, so that "help undo" parses as help with the
    // flag "undo". The same name serves as short and long form, without a dash. The flags are
    // marked hidden to keep the whole list out of the usage text of help.
    for (uint32_t i = 0; i < MvVM::GetNumCommands(); ++i)
    {
        const MvCommandRegistryEntry& entry = MvVM::GetCommandEntry(i);
        if (!IsHiddenCommand(entry))
            syntax.AddArg(MvCommandArgDesc(entry.name, entry.name, MvString(), MvCommandArgFlag, true));
    }
    return syntax;
}

MvCommandResult MvHelpCommand::Execute(const MvCommandArgList& args)
{
    // The syntax would accept several command names at once, but usage is shown for one at a time.
    if (args.GetNumArgs() > 1)
        return Fail("too many arguments passed to the help command!");
    if (args.GetNumArgs() == 1)
    {
        // The argument is a flag without a value, so the command name is read from its
        // description. For "help undo" the long name is "undo", just as GetSyntax stored it, and
        // it is passed on to MvCommandUsage.
        const MvString& name = args.GetArg(0).GetDesc().GetLongName();
        MvVM::PrintInfo(name, false);
        MvVM::PrintInfo(MvCommandUsage(name), false);
        return MvCommandResult::Success;
    }
    MvVM::PrintInfo(MvString("For help on a specific Movara Studio command, issue help <command>."), false);
    MvVM::PrintInfo(MvString("Valid commands are:"), false);
    // Copied: a factory could register, which moves the entries.
    for (uint32_t i = 0; i < MvVM::GetNumCommands(); ++i)
    {
        const MvCommandRegistryEntry entry = MvVM::GetCommandEntry(i);
        if (!IsHiddenCommand(entry))
            MvVM::PrintInfo(entry.name, false);
    }
    return MvCommandResult::Success;
}

// ---- print, warn, error, dev ----

MvPrintCommand::MvPrintCommand() { SetMessageFlags(m_echoes, m_modifiesState); }
MvWarnCommand::MvWarnCommand() { SetMessageFlags(m_echoes, m_modifiesState); }
MvErrorCommand::MvErrorCommand() { SetMessageFlags(m_echoes, m_modifiesState); }
// Differs from the other message commands in being hidden, so the help neither lists it nor
// accepts its name as a flag.
MvDevCommand::MvDevCommand()
{
    SetMessageFlags(m_echoes, m_modifiesState);
    m_hidden = true;
}

MvCommandSyntax MvPrintCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Prints a message to the console."));
    syntax.AddArg(Arg("-m", "-message", MvCommandArgString, "the message to print"));
    return syntax;
}

MvCommandSyntax MvWarnCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Prints a warning to the console."));
    syntax.AddArg(Arg("-m", "-message", MvCommandArgString, "the warning message to print"));
    return syntax;
}

MvCommandSyntax MvErrorCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Prints an error to the console."));
    syntax.AddArg(Arg("-m", "-message", MvCommandArgString, "the error message to print"));
    return syntax;
}

MvCommandSyntax MvDevCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Prints a developer trace message to the console."));
    // The argument is hidden like its command, which leaves it out of the usage text.
    syntax.AddArg(Arg("-m", "-message", MvCommandArgString, "the developer message to print", true));
    return syntax;
}

MvCommandResult MvPrintCommand::Execute(const MvCommandArgList& args)
{
    MvString message;
    if (!GetMessage(args, message))
        return MvCommandResult::Failure;
    MvVM::PrintInfo(message, false);
    return MvCommandResult::Success;
}

MvCommandResult MvWarnCommand::Execute(const MvCommandArgList& args)
{
    MvString message;
    if (!GetMessage(args, message))
        return MvCommandResult::Failure;
    MvVM::PrintWarning(message, true);
    return MvCommandResult::Success;
}

MvCommandResult MvErrorCommand::Execute(const MvCommandArgList& args)
{
    MvString message;
    if (!GetMessage(args, message))
        return MvCommandResult::Failure;
    // Printing the error is this command's job, so it still returns Success. Only a missing
    // message makes it fail.
    MvVM::PrintError(message, true);
    return MvCommandResult::Success;
}

// The message is accepted and, as a developer trace, printed nowhere.
MvCommandResult MvDevCommand::Execute(const MvCommandArgList& args)
{
    MvString message;
    // The text is fetched just to check that it was given, so a call without it fails as it does
    // for print.
    return GetMessage(args, message) ? MvCommandResult::Success : MvCommandResult::Failure;
}

// ---- undo, redo ----

MvUndoCommand::MvUndoCommand() { m_echoes = false; }
MvRedoCommand::MvRedoCommand() { m_echoes = false; }

MvCommandSyntax MvUndoCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Undoes the most recently issued command."));
    // The switches have empty descriptions because they are hidden and the usage text leaves them
    // out. MvBatchCommand::Undo depends on the name "-noredo", so renaming it would break the undo
    // of batches.
    syntax.AddArg(Arg("-nr", "-noredo", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-e", "-enable", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-d", "-disable", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-dbg", "-debug", MvCommandArgFlag, "", true));
    return syntax;
}

MvCommandResult MvUndoCommand::Execute(const MvCommandArgList& args)
{
    // Only one branch runs, in the order debug, disable, enable. "undo -debug -noredo" prints the
    // stack and undoes nothing, and with both -disable and -enable given, undo ends up disabled.
    if (args.HasArg(MvString("-debug")))
        MvVM::DumpUndoStack();
    else if (args.HasArg(MvString("-disable")))
        MvVM::SetUndoEnabled(false);
    else if (args.HasArg(MvString("-enable")))
        MvVM::SetUndoEnabled(true);
    else
        MvVM::Undo(args.HasArg(MvString("-noredo")));
    return MvCommandResult::Success;
}

MvCommandSyntax MvRedoCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Redoes the most recently issued command."));
    syntax.AddArg(Arg("-nu", "-noundo", MvCommandArgFlag, "", true));
    // Mind the short form: "-d" means debug here, but disable for undo, where debug is "-dbg".
    syntax.AddArg(Arg("-d", "-debug", MvCommandArgFlag, "", true));
    return syntax;
}

MvCommandResult MvRedoCommand::Execute(const MvCommandArgList& args)
{
    // As with undo, -debug only prints: nothing is redone, and -noundo is ignored beside it.
    if (args.HasArg(MvString("-debug")))
        MvVM::DumpRedoStack();
    else
        MvVM::Redo(args.HasArg(MvString("-noundo")));
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
