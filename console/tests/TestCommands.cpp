/*
 * Registers a set of console commands that all run through one class and leave their traces in one
 * shared log. Registration hands MvVM a syntax and a factory for each name. A command made by the
 * factory copies its flags from the shared behaviour, then records its text and arguments when
 * executed. A test calls RegisterTestCommands first, sets Behaviour() next, runs commands and then
 * reads Log(); behaviour set before registration is lost.
 */
#include "TestCommands.h"

#include "runtime/core/MvNamedObject.h"

using namespace KelbruEnt::Mien;

namespace MvTesting {

MV_IMPLEMENT_CLASS(TestCommand, MvCommand, 0)

TestCommandLog& Log()
{
    // Built on the first call and shared by every caller, so a change made through the reference
    // is seen everywhere.
    static TestCommandLog log;
    return log;
}

TestCommandBehaviour& Behaviour()
{
    static TestCommandBehaviour behaviour;
    return behaviour;
}

TestCommand::TestCommand()
{
    // The flags are fixed here: changing Behaviour() later does not alter a command that already
    // exists, while the result and warning are read at each Execute.
    m_undoable = Behaviour().undoable;
    m_flushesUndo = Behaviour().flushesUndo;
    m_echoes = Behaviour().echoes;
    m_modifiesState = Behaviour().modifiesState;
}

// A command that outlives a reset of the log is counted in the new log.
TestCommand::~TestCommand() { ++Log().destroyed; }

MvCommandResult TestCommand::Execute(const MvCommandArgList& args)
{
    TestCommandLog::Run run;
    run.text = GetCommandText().GetData();
    // With "-n" registered beside "-name", a given value x is stored as the pair ("-name", "x").
    for (uint32_t i = 0; i < args.GetNumArgs(); ++i)
        run.args.emplace_back(args.GetArg(i).GetDesc().GetLongName().GetData(), args.GetArg(i).GetValue().GetData());
    // Recorded before the result is chosen, so a run set to fail is logged too.
    Log().runs.push_back(run);
    Log().lastArgs = args;
    if (!Behaviour().warning.empty())
        MvVM::PrintWarning(MvString(Behaviour().warning.c_str()), true);
    return Behaviour().result;
}

MvCommandResult TestCommand::Undo()
{
    // Succeeds whatever Behaviour().result holds; that setting affects Execute alone.
    Log().undone.push_back(GetCommandText().GetData());
    return MvCommandResult::Success;
}

namespace {

MvObject* MakeTestCommand() { return new TestCommand(); }
MvObject* MakeNothing() { return nullptr; }
MvObject* MakeNamedObject() { return new MvNamedObject(); }

MvCommandArgDesc Arg(const char* shortName, const char* longName, MvCommandArgType type, bool hidden = false)
{
    // The help text is built from the long name: "-name" gives "help for -name".
    return MvCommandArgDesc(MvString(shortName), MvString(longName), MvString("help for ") + longName, type, hidden);
}

}  // namespace

void RegisterTestCommands()
{
    // Assigning to the existing objects keeps references obtained earlier valid.
    Log() = TestCommandLog();
    Behaviour() = TestCommandBehaviour();

    MvCommandSyntax get(MvString("Gets a console variable."));
    get.AddArg(Arg("-n", "-name", MvCommandArgString));
    MvVM::RegisterCommand(MvString("get"), get, MakeTestCommand);

    MvCommandSyntax set(MvString("Sets a console variable."));
    set.AddArg(Arg("-n", "-name", MvCommandArgString));
    set.AddArg(Arg("-v", "-value", MvCommandArgString));
    MvVM::RegisterCommand(MvString("set"), set, MakeTestCommand);

    MvCommandSyntax print(MvString("Prints a message."));
    print.AddArg(Arg("-m", "-message", MvCommandArgString));
    MvVM::RegisterCommand(MvString("print"), print, MakeTestCommand);

    MvCommandSyntax exec(MvString("Runs a script."));
    exec.AddArg(Arg("-f", "-file", MvCommandArgString));
    MvVM::RegisterCommand(MvString("exec"), exec, MakeTestCommand);

    MvCommandSyntax flags(MvString("Takes flags."));
    flags.AddArg(Arg("-a", "-alpha", MvCommandArgFlag));
    flags.AddArg(Arg("-b", "-beta", MvCommandArgFlag));
    flags.AddArg(Arg("-h", "-hidden", MvCommandArgFlag, true));
    MvVM::RegisterCommand(MvString("flags"), flags, MakeTestCommand);

    MvCommandSyntax typed(MvString("Takes one argument of every type."));
    typed.AddArg(Arg("-f", "-float", MvCommandArgFloat));
    typed.AddArg(Arg("-d", "-double", MvCommandArgDouble));
    typed.AddArg(Arg("-s", "-size", MvCommandArgSize));
    typed.AddArg(Arg("-i", "-int32", MvCommandArgInt32));
    typed.AddArg(Arg("-t", "-string", MvCommandArgString));
    // Array names extend scalar ones (-t and -ta, -s and -sa), so matching by prefix would be
    // ambiguous.
    typed.AddArg(Arg("-ta", "-stringarray", MvCommandArgStringArray));
    typed.AddArg(Arg("-sa", "-sizearray", MvCommandArgSizeArray));
    typed.AddArg(Arg("-ia", "-int32array", MvCommandArgInt32Array));
    typed.AddArg(Arg("-fa", "-floatarray", MvCommandArgFloatArray));
    typed.AddArg(Arg("-b", "-boolean", MvCommandArgBoolean));
    typed.AddArg(Arg("-u", "-unicode", MvCommandArgUnicode));
    MvVM::RegisterCommand(MvString("typed"), typed, MakeTestCommand);

    MvVM::RegisterCommand(MvString("badfactory"), MvCommandSyntax(MvString("Makes nothing.")), MakeNothing);
    MvVM::RegisterCommand(MvString("notcommand"), MvCommandSyntax(MvString("Makes no command.")), MakeNamedObject);
}

}  // namespace MvTesting
