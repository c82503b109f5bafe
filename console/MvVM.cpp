/*
 * Runs console lines and keeps the engine's shared state in a single MvVMState. ExecuteCommand
 * tracks nesting and passes a line to ExecuteLine, which tries raw Python, splits the line into
 * tokens, finds the registry entry and creates the command, then either queues it into an open
 * batch or parses its arguments and runs it. A command that succeeds and can be undone goes to the
 * undo stack; otherwise it is destroyed. Hooks belong in place before Startup, which reads the log
 * folder, variable defaults and callbacks from them. After DestroyEngine the next use starts over
 * with default hooks.
 */
#include "console/MvVM.h"

#include <string>
#include <vector>

#include "console/MvConsole.h"
#include "console/MvConsoleControlBytes.h"
#include "console/MvConsoleLog.h"
#include "console/MvRunLogFile.h"
#include "console/MvStudioCommands.h"
#include "console/MvStudioConsoleVariables.h"
#include "console/MvVMState.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvVersion.h"

MV_NAMESPACE_BEGIN

uint32_t MvVMHooks::GetProductVersion() { return MvSDKGetVersion(); }

// Starts with default hooks so that the pointer is never null; callers throughout dereference it
// without a check.
MvVMState::MvVMState() : hooks(new MvVMHooks()) {}

// Owns the commands on both stacks, the open batch, the two line buffers, the log and the hooks.
// Deleting a command here does not undo it.
MvVMState::~MvVMState()
{
    for (MvCommand* command : undoStack)
        delete command;
    for (MvCommand* command : redoStack)
        delete command;
    delete openBatch;
    delete currentCommand;
    delete lastSuccessfulCommand;
    if (vmLog)
        std::fclose(vmLog);
    delete hooks;
}

// Creates the state on first use, so even SetHooks before Startup finds one. The pointer stays
// valid until DestroyEngine.
MvVMState& MvVMState::Get()
{
    if (!s_instance)
        s_instance = new MvVMState();
    return *s_instance;
}

namespace MvVM {

namespace {

// The prefix of a failed result in the console and the status line.
const char* ResultPrefix(MvCommandResult result)
{
    // Success has no prefix, and it shares the empty text with any value not listed.
    switch (result)
    {
    case MvCommandResult::Failure: return "Command Failed:  ";
    case MvCommandResult::ArgumentFailure: return "Invalid Arguments: ";
    case MvCommandResult::InvalidCommand: return "Unrecognized Command: ";
    case MvCommandResult::InternalError: return "Internal Error:  ";
    case MvCommandResult::Success: break;
    }
    return "";
}

// Reports with the command's echo flag taken beforehand: pushing a command
// may destroy it (undo disabled).
void Report(MvCommandResult result, const MvString& text, bool commandEchoes)
{
    MvVMState& vm = MvVMState::Get();
    if (result != MvCommandResult::Success)
    {
        // Failures are shown whatever the echo settings say, in the console and in the status
        // line.
        const MvString message = ResultPrefix(result) + text;
        MvConsolePrintText(MvConsoleLevel::Error, message);
        SetStatusError(message);
        return;
    }
    // A success is echoed only when both the command and the engine allow it.
    if (!commandEchoes || !vm.echoEnabled)
        return;
    // The echo reaches the status line only if no message is being held there, so a command's own
    // message is not overwritten by its text.
    MvConsolePrintText(MvConsoleLevel::Command, text);
    if (!vm.statusHoldsMessage)
        SetStatusInfo(text);
}

// The matching of Algorithms of the command line; used, when given, marks
// the name and value tokens it takes.
bool MatchCommandArgs(const MvArray<MvString>& tokens, const MvCommandRegistryEntry* entry, MvCommandArgList& args,
                      std::vector<bool>* used)
{
    // Arguments are added in the order of the syntax, not of the line. False means no entry or a
    // valued argument at the very end of the line; args then keeps whatever was matched before
    // that.
    if (!entry)
        return false;
    const MvCommandSyntax& syntax = entry->syntax;
    for (uint32_t a = 0; a < syntax.GetNumArgs(); ++a)
    {
        const MvCommandArgDesc& desc = syntax.GetArg(a);
        // Zero can stand for "not found" because token 0 is the command's name and the search
        // starts at 1. The first match wins, so a repeated name is left unmarked in used.
        uint32_t found = 0;
        for (uint32_t t = 1; t < tokens.Length() && found == 0; ++t)
            if (tokens[t] == desc.GetLongName() || tokens[t] == desc.GetShortName())
                found = t;
        // An absent argument is not an error here; it is simply missing from args.
        if (found == 0)
            continue;
        if (used)
            (*used)[found] = true;
        if (desc.GetType() == MvCommandArgFlag)
        {
            args.AddArg(desc, MvString());
            continue;
        }
        // The next token is the value, whatever it looks like.
        if (found + 1 >= tokens.Length())
            return false;
        if (used)
            (*used)[found + 1] = true;
        args.AddArg(desc, tokens[found + 1]);
    }
    return true;
}

// The reason of a failure its command did not give, from what it was given.
MvString FailureWithoutReason(const MvString& name, const MvCommandArgList& args)
{
    // The wording depends on whether any argument was matched: without one it hints that something
    // may be required, otherwise it only says that no reason came.
    MvString text = name;
    text += args.GetNumArgs() == 0 ? ": no arguments were given; \"help " : " failed without saying why; \"help ";
    text += name;
    text += args.GetNumArgs() == 0 ? "\" lists them." : "\" lists its arguments.";
    return text;
}

// Why the line's quoting cannot be read as its writer meant, or empty. The
// grammar has no escape: a quote only opens or closes, so in "a\"b" the
// second quote closes the value and the third opens one that takes the
// rest of the line, a script's ';' with it. A backslash may end a quoted
// value (the SAMPA symbol "R\"); before a quote that opens one it can only
// be a try at an escape.
MvString QuotingProblem(const MvString& line)
{
    bool inQuotes = false;
    for (uint32_t i = 0; i < line.Length(); ++i)
    {
        if (line[i] != '"')
            continue;
        // The test needs inQuotes to be false, so a closing quote after a backslash passes. In "a
        // \"b\" c" the second quote closes, and the third, after b\, would open a new value and is
        // caught here.
        if (!inQuotes && i > 0 && line[i - 1] == '\\')
            return MvString("A backslash does not escape a double quote in a command line (\\\" in the line), and no "
                            "value can hold a double quote.");
        inQuotes = !inQuotes;
    }
    // An odd number of quotes ends up here.
    if (inQuotes)
        return MvString("A double quote is left open in the line: a backslash does not escape a double quote, and in "
                        "a script a ';' ends the line even inside quotes.");
    return MvString();
}

// "-name", not "-1" or "-.5", which are words.
bool LooksLikeArgumentName(const MvString& token)
{
    // The length test comes first so that token[1] exists; a lone "-" is a word.
    if (token.Length() < 2 || token[0] != '-')
        return false;
    const char next = token[1];
    return (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '_';
}

// Compares exactly with the long and short names, as the matching in MatchCommandArgs does.
bool IsArgumentName(const MvCommandSyntax& syntax, const MvString& token)
{
    for (uint32_t a = 0; a < syntax.GetNumArgs(); ++a)
        if (token == syntax.GetArg(a).GetLongName() || token == syntax.GetArg(a).GetShortName())
            return true;
    return false;
}

// Quotes around each token make empty ones and blanks visible: the tokens a b and an empty one
// print as "a b" "".
MvString QuotedList(const MvArray<MvString>& tokens)
{
    MvString list;
    for (uint32_t i = 0; i < tokens.Length(); ++i)
    {
        if (i > 0)
            list += " ";
        list += "\"";
        list += tokens[i];
        list += "\"";
    }
    return list;
}

// Tokens the command never sees: named before it runs, which it still does
// as if they were not there.
void WarnAboutUnusedTokens(const MvArray<MvString>& tokens, const MvCommandRegistryEntry* entry)
{
    MvArray<MvString> unknownNames;
    MvArray<MvString> leftOver;
    FindUnusedCommandTokens(tokens, entry, unknownNames, leftOver);
    if (!unknownNames.IsEmpty())
    {
        MvString text(unknownNames.Length() == 1 ? "Unknown argument " : "Unknown arguments ");
        text += QuotedList(unknownNames);
        text += " of ";
        text += entry->name;
        text += " ignored (help ";
        text += entry->name;
        text += " lists its arguments).";
        PrintWarning(text, true);
    }
    if (!leftOver.IsEmpty())
    {
        MvString text("Words left over on the line of ");
        text += entry->name;
        text += " ignored (a missing ';'?): ";
        text += QuotedList(leftOver);
        PrintWarning(text, true);
    }
}

// Records the result for GetLastCommandResult. The exits of ExecuteLine go through here, so after
// nested lines the outer command's result is the one that remains.
MvCommandResult Finish(MvCommandResult result)
{
    MvVMState::Get().lastResult = result;
    return result;
}

// "[ ... ]": the text between the brackets, trimmed.
bool IsRawPython(const MvString& line)
{
    // The last character must be the bracket itself: "[x];" is not Python and goes on as a
    // command. A lone "[" fails as well, since it is not also a "]".
    return !line.IsEmpty() && line[0] == '[' && line[line.Length() - 1] == ']';
}

MvCommandResult ExecuteRawPython(const MvString& line)
{
    // The brackets become blanks and are trimmed off with the rest, so "[ print(1) ]" runs
    // print(1) and "[]" runs an empty script.
    MvString code(line);
    code[0] = ' ';
    code[code.Length() - 1] = ' ';
    const bool ran = MvVMState::Get().hooks->ExecutePythonScript(code.Trim());
    if (ran)
        return MvCommandResult::Success;
    Report(MvCommandResult::Failure, MvString("Raw Python code execution failed"), false);
    return MvCommandResult::Failure;
}

void WriteToVMLog(const MvString& line)
{
    std::FILE* log = MvVMState::Get().vmLog;
    if (!log)
        return;
    // A name's escape sequence must not replay when the log is printed.
    const std::string escaped = MvEscapeTextControlBytes(line.GetData(), line.Length());
    std::fwrite(escaped.data(), 1, escaped.size(), log);
    std::fputc('\n', log);
    // Flushed after every line, so the log already holds a command's line while the command runs.
    std::fflush(log);
}

// The long name of each given argument (with a blank and the value for a
// valued one) joins the pending flags once.
void AddPendingFlags(const MvArray<MvString>& tokens, const MvCommandRegistryEntry* entry)
{
    MvCommandArgList args;
    // A line whose arguments do not parse adds nothing.
    if (!ParseCommandArgs(tokens, entry, args))
        return;
    MvList<MvString>& pending = MvVMState::Get().pendingFlags;
    for (uint32_t i = 0; i < args.GetNumArgs(); ++i)
    {
        const MvCommandArg& arg = args.GetArg(i);
        MvString flag = arg.GetDesc().GetLongName();
        if (arg.GetDesc().GetType() != MvCommandArgFlag)
            flag += " " + arg.GetValue();
        // The whole text is compared, so "-x 5" twice is kept once, while "-x 5" and "-x 6" both
        // stay.
        if (pending.Find(flag) == pending.End())
            pending.PushBack(flag);
    }
}

// A line while a batch is open and not running. True when the line ends
// here (result set, command destroyed); false for the outermost
// "execBatch", which goes on with the tokens rebuilt from every pending
// flag.
bool QueueIntoBatch(const MvString& line, MvArray<MvString>& tokens, const MvCommandRegistryEntry* entry,
                    MvCommand* command, MvCommandResult& result)
{
    MvVMState& vm = MvVMState::Get();
    // A nested "batch" is only counted, so that its own execBatch can be told from the outermost
    // one.
    if (tokens[0] == "batch")
    {
        ++vm.batchDepth;
        delete command;
        result = MvCommandResult::Success;
        return true;
    }
    if (tokens[0] != "execBatch")
    {
        // The text is copied out before the command is deleted. What gets queued is this text with
        // its closing ';', not the command object.
        const MvString text = command->GetCommandText();
        delete command;
        if (!AddToBatch(text))
        {
            PrintError(MvString("could not add to batch!"), true);
            result = MvCommandResult::Failure;
            return true;
        }
        // A queued line counts as successful although it has not run yet, and its arguments have
        // not been checked either.
        if (vm.lastSuccessfulCommand)
            *vm.lastSuccessfulCommand = line;
        result = MvCommandResult::Success;
        return true;
    }
    if (vm.batchDepth > 0)
        --vm.batchDepth;
    // Flags are collected at each level, the inner execBatch lines included, before the depth
    // decides whether the batch runs.
    AddPendingFlags(tokens, entry);
    if (vm.batchDepth > 0)
    {
        delete command;
        result = MvCommandResult::Success;
        return true;
    }
    // With a valued -x and a flag -y, an inner "execBatch -x 5" and an outer "execBatch -y" give
    // "execBatch -x 5 -y". Clearing the list afterwards keeps these flags out of the next batch.
    MvString rebuilt("execBatch");
    for (const MvString& flag : vm.pendingFlags)
        rebuilt += " " + flag;
    vm.pendingFlags.Clear();
    tokens = TokenizeCommandLine(rebuilt);
    return false;
}

}  // namespace

// Takes ownership of the new hooks and deletes the old ones, so references from GetHooks end here.
// Null puts the defaults back. The object already installed must not be passed in again, as it is
// deleted before it is stored.
void SetHooks(MvVMHooks* hooks)
{
    MvVMState& vm = MvVMState::Get();
    delete vm.hooks;
    vm.hooks = hooks ? hooks : new MvVMHooks();
}

MvVMHooks& GetHooks() { return *MvVMState::Get().hooks; }

// The pointer is cleared only after the delete, so code that calls Get during destruction still
// finds the old state instead of creating a second one.
void DestroyEngine()
{
    delete MvVMState::s_instance;
    MvVMState::s_instance = nullptr;
}

namespace {

// Does the work of one line. The command belongs to this function from its creation until it is
// deleted or handed to PushUndo.
MvCommandResult ExecuteLine(const MvString& commandLine)
{
    MvVMState& vm = MvVMState::Get();
    // One leading '%' is dropped, so "%help" runs as "help"; a lone "%" is kept and looked up as a
    // name.
    MvString line = commandLine.Length() > 1 && commandLine[0] == '%' ? commandLine.Substring(1) : commandLine;

    // While a batch is open, a message printed earlier stays in the status
    // line.
    if (!vm.openBatch)
        vm.statusHoldsMessage = false;
    // The buffers exist only between Startup and Shutdown, hence the null checks here and below.
    if (vm.currentCommand)
        *vm.currentCommand = line;

    // Tested before tokenizing, because quotes, blanks and ';' inside Python code must not be
    // split. Raw Python therefore also skips the log and an open batch.
    if (IsRawPython(line))
        return Finish(ExecuteRawPython(line));

    MvArray<MvString> tokens = TokenizeCommandLine(line);
    // Blank lines and a bare ";" have no tokens and count as success.
    if (tokens.IsEmpty())
        return Finish(MvCommandResult::Success);

    // The lookup comes before the batch check, so an unknown name is refused at once even while a
    // batch is open.
    const MvCommandRegistryEntry* entry = FindCommand(tokens[0]);
    if (!entry)
    {
        Report(MvCommandResult::InvalidCommand, tokens[0], false);
        return Finish(MvCommandResult::InvalidCommand);
    }

    if (tokens[0] != "exec")
        WriteToVMLog(line);

    MvObject* object = entry->factory ? entry->factory() : nullptr;
    // The factory returns a general object, so its class is checked before the cast. Deleting a
    // null object does nothing.
    if (!object || !object->IsKindOf(MvCommand::StaticClass()))
    {
        delete object;
        Report(MvCommandResult::InternalError, MvString("Could not create command!"), false);
        return Finish(MvCommandResult::InternalError);
    }
    MvCommand* command = static_cast<MvCommand*>(object);
    // Makes the stored text end in ';' whether or not it was typed. This text is what gets queued,
    // echoed and shown on failure.
    if (line.IsEmpty() || line[line.Length() - 1] != ';')
        command->SetCommandText(line + ";");
    else
        command->SetCommandText(line);

    // While the batch itself runs, its lines must execute and not be queued again, which is what
    // batchExecuting decides.
    if (vm.openBatch && !vm.batchExecuting)
    {
        MvCommandResult queued = MvCommandResult::Success;
        if (QueueIntoBatch(line, tokens, entry, command, queued))
            return Finish(queued);
    }

    MvCommandArgList args;
    MvString numberProblem;
    const MvString quotingProblem = QuotingProblem(line);
    // A quoting problem stops the parse, so args stays empty and CheckNumbers is not reached; the
    // quoting message is then the one printed.
    const bool parsed = quotingProblem.IsEmpty() && ParseCommandArgs(tokens, entry, args);
    // A number no command could store (NaN, an infinity, an empty value)
    // is refused here, for every number argument, before a command sees it.
    if (!parsed || !args.CheckNumbers(numberProblem))
    {
        if (!quotingProblem.IsEmpty())
            PrintError(quotingProblem, true);
        if (!numberProblem.IsEmpty())
            PrintError(numberProblem, true);
        Report(MvCommandResult::ArgumentFailure, command->GetCommandText(), false);
        delete command;
        return Finish(MvCommandResult::ArgumentFailure);
    }

    WarnAboutUnusedTokens(tokens, entry);
    // Read after the warnings above, so that whatever they add to the count is not taken for the
    // command's own explanation.
    const uint64_t problemsBefore = MvConsole::Instance()->GetProblemLineCount();
    const MvCommandResult result = command->Execute(args);
    // An unchanged count means the command failed without printing a problem, so a general reason
    // is given before the failure itself is reported.
    if (result == MvCommandResult::Failure && MvConsole::Instance()->GetProblemLineCount() == problemsBefore)
        PrintError(FailureWithoutReason(tokens[0], args), true);
    if (result == MvCommandResult::Success && vm.lastSuccessfulCommand)
        *vm.lastSuccessfulCommand = line;
    // Read while the command still exists, as are the text and the echo flag below. Lines that end
    // before Execute leave the value of the previous command in place.
    vm.lastCommandModifiesState = command->ModifiesState();

    const MvString commandText = command->GetCommandText();
    const bool echoes = command->ShouldEcho();
    if (result == MvCommandResult::Success && command->IsUndoable())
    {
        // From here the command belongs to the undo code and must not be touched.
        PushUndo(command);
        vm.lastCommandPushedOnUndo = true;
        Report(result, commandText, echoes);
    }
    else
    {
        // Flushing happens only after success, so a failed command leaves the undo history as it
        // was.
        if (result == MvCommandResult::Success && command->FlushesUndo())
            FlushUndoRedo();
        Report(result, commandText, echoes);
        delete command;
        vm.lastCommandPushedOnUndo = false;
    }

    vm.hooks->UpdateMainWindow();
    return Finish(result);
}

}  // namespace

// Counts how deep lines are nested. When a command runs three lines through this function, the
// depth goes from 1 to 2 and back three times, and OuterCommandLineEnded is called once, after the
// outer line has finished.
MvCommandResult ExecuteCommand(const MvString& commandLine)
{
    MvVMState& vm = MvVMState::Get();
    ++vm.lineDepth;
    const MvCommandResult result = ExecuteLine(commandLine);
    if (--vm.lineDepth == 0)
        vm.hooks->OuterCommandLineEnded();
    return result;
}

MvCommandResult GetLastCommandResult() { return MvVMState::Get().lastResult; }

MvCommandResult SetLastCommandResult(MvCommandResult result) { return Finish(result); }

bool WasLastCommandPushedOnUndo() { return MvVMState::Get().lastCommandPushedOnUndo; }

bool LastCommandModifiesState() { return MvVMState::Get().lastCommandModifiesState; }

// Splits at blanks and ';' outside quotes and drops the quotes. So set -n "a b"; gives set, -n and
// a b. Quotes do not split a word by themselves: a"b c"d is the single token ab cd.
MvArray<MvString> TokenizeCommandLine(const MvString& line)
{
    MvArray<MvString> tokens;
    std::string token;
    bool inQuotes = false;
    const auto emit = [&] {
        tokens.EmplaceBack(token.data(), static_cast<uint32_t>(token.size()));
        token.clear();
    };
    for (uint32_t i = 0; i < line.Length(); ++i)
    {
        const char c = line[i];
        if (c == '"')
        {
            // A closing quote after nothing gives the empty token of "".
            if (inQuotes && token.empty())
                emit();
            inQuotes = !inQuotes;
        }
        else if (!inQuotes && (c == ' ' || c == ';'))
        {
            if (!token.empty())
                emit();
        }
        else
            token += c;
    }
    // The last word has no separator after it, so it is added here, also when a quote was left
    // open.
    if (!token.empty())
        emit();
    return tokens;
}

bool ParseCommandArgs(const MvArray<MvString>& tokens, const MvCommandRegistryEntry* entry, MvCommandArgList& args)
{
    return MatchCommandArgs(tokens, entry, args, nullptr);
}

// Sorts the tokens that matching did not take. With no known arguments, "cmd -foo bar baz" puts
// -foo in unknownNames and baz in leftOver; bar is passed over as the value of -foo. Both lists
// are cleared first.
void FindUnusedCommandTokens(const MvArray<MvString>& tokens, const MvCommandRegistryEntry* entry,
                             MvArray<MvString>& unknownNames, MvArray<MvString>& leftOver)
{
    unknownNames.Clear();
    leftOver.Clear();
    if (!entry)
        return;
    std::vector<bool> used(tokens.Length(), false);
    MvCommandArgList args;
    MatchCommandArgs(tokens, entry, args, &used);
    bool afterUnknownName = false;
    for (uint32_t t = 1; t < tokens.Length(); ++t)
    {
        if (used[t])
        {
            afterUnknownName = false;
            continue;
        }
        const bool name = LooksLikeArgumentName(tokens[t]);
        // A name the syntax does know can still be unused when it is a repeat; it then goes to
        // leftOver.
        if (name && !IsArgumentName(entry->syntax, tokens[t]))
            unknownNames.PushBack(tokens[t]);
        // A word right after an unknown name is taken for its value.
        else if (name || !afterUnknownName)
            leftOver.PushBack(tokens[t]);
        afterUnknownName = name && !IsArgumentName(entry->syntax, tokens[t]);
    }
}

void ReportCommandResult(MvCommandResult result, const MvString& /*commandName*/, const MvString& text,
                         const MvCommand* command)
{
    // Without a command a success is not echoed, while a failure is still reported.
    Report(result, text, command && command->ShouldEcho());
}

void Startup()
{
    MvVMState& vm = MvVMState::Get();
    // A log that is already open is kept, so a second Startup does not begin another one.
    if (!vm.vmLog)
    {
        const MvString logs = vm.hooks->GetLogsDirectory();
        if (!logs.IsEmpty())
        {
            // The two parts are joined as they are, so GetLogsDirectory must return the folder
            // with its trailing separator. An empty folder means no log, and WriteToVMLog then
            // does nothing.
            const MvString path = logs + vm.hooks->GetSessionFileName(MvString("vm-log.txt"));
            std::string created;
            std::string note;
            vm.vmLog = MvCreateRunLogFile(path.GetData(), created, note);
            if (!note.empty())
                MV_LOG(Logging::Warning) << note.c_str();
        }
    }
    // Deleting first lets Startup run again without leaking the earlier buffers.
    delete vm.currentCommand;
    delete vm.lastSuccessfulCommand;
    vm.currentCommand = new MvString();
    vm.lastSuccessfulCommand = new MvString();
    MvRegisterStudioCommands();
    MvRegisterStudioConsoleVariables();
}

void Shutdown()
{
    MvVMState& vm = MvVMState::Get();
    // The commands on the undo and redo stacks go first, while the registered commands and
    // variables are still there.
    FlushUndoRedo();
    MvUnregisterStudioCommands();
    MvUnregisterStudioConsoleVariables();
    // Also removes variables that were registered outside the studio's table.
    vm.variables.Clear();
    delete vm.currentCommand;
    delete vm.lastSuccessfulCommand;
    vm.currentCommand = nullptr;
    vm.lastSuccessfulCommand = nullptr;
    if (vm.vmLog)
        std::fclose(vm.vmLog);
    // Cleared so that a later Startup opens a log again and the destructor does not close this one
    // twice.
    vm.vmLog = nullptr;
}

// Only prints and changes none of the state it lists. The two buffers are reported as unavailable
// before Startup and after Shutdown.
void DumpState()
{
    MvVMState& vm = MvVMState::Get();
    const auto info = [](const MvString& text) { PrintInfo(text, false); };
    info(MvString("VM state dump:"));
    info(MvString("--------------"));
    if (vm.currentCommand)
    {
        info(MvString("Raw command string (either current command buffer or last executed command buffer):"));
        info(*vm.currentCommand);
    }
    else
        info(MvString("Raw command string data unavailable (VM is in inconsistent state)!"));
    if (vm.lastSuccessfulCommand)
    {
        info(MvString("Last successfully executed command string:"));
        info(*vm.lastSuccessfulCommand);
    }
    else
        info(MvString("Last successfully executed command string data unavailable (VM is in inconsistent state)!"));
    if (vm.openBatch)
    {
        info(MvString("There is an unexecuted batch command in the system:"));
        vm.openBatch->DumpState();
    }
    info(MvString("--------------"));
    DumpUndoStack();
    DumpRedoStack();
    MvString heading("Cvar dump [");
    heading.AppendInt(static_cast<int32_t>(GetNumVisibleConsoleVariables()));
    heading += " cvars]:";
    info(heading);
    info(MvString("---------------------"));
    for (MvConsoleVariable& variable : vm.variables)
    {
        // Hidden variables are skipped, in keeping with the heading, which counts the visible
        // ones.
        if (variable.IsHidden())
            continue;
        info(variable.GetNameAsString());
        info("\tdefault value = " + variable.GetDefault());
        info("\tvalue = " + variable.GetString());
        MvString flags("\tflags = ");
        flags.AppendInt(variable.GetFlags());
        info(flags);
    }
    info(MvString("---------------------"));
}

}  // namespace MvVM

MV_NAMESPACE_END
