/*
 * Finds a script file, decides by its extension who runs it, and either hands it to the Python
 * hook or splits it into lines for MvVM::ExecuteCommand. Execute guards the whole run: it checks
 * the nesting depth, counts itself in, sets the unattended variable and only then resolves the
 * path. RunCommandScript reads, decodes and splits the entire text before the first command runs,
 * so a file that cannot be read runs no command at all. A line may itself be an exec and re-enter
 * Execute, which is why the depth is kept in the shared MvVMState.
 */
#include "console/MvExecCommand.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "analysis/text/MvTextDecoding.h"
#include "console/MvScopedUnattended.h"
#include "console/MvVM.h"
#include "console/MvVMState.h"
#include "runtime/core/MvFile.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvExecCommand, MvCommand, 0)

namespace {

// The nesting depth of running exec commands, kept by the engine.
uint32_t& Depth() { return MvVMState::Get().execDepth; }

// Counts one running exec for as long as it lives, so each return path of Execute gives the level
// back. A copy would decrement twice, hence no copying.
class NestingScope
{
public:
    NestingScope() { ++Depth(); }
    ~NestingScope() { --Depth(); }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;
};

bool HasFolderPart(const MvString& path)
{
    return path.FindFirst('/') != MvString::kNpos || path.FindFirst('\\') != MvString::kNpos;
}

bool IsPythonScript(const MvString& path)
{
    const uint32_t dot = path.FindLast('.');
    // Only the text after the last dot counts, in any case: "Run.PY" gives "py", "run.py.txt"
    // gives "txt".
    const MvString extension = dot == MvString::kNpos ? path : path.Substring(dot + 1);
    return extension.ToLower() == "py";
}

// What a script file yields: its bytes could not be read, could not be
// decoded, or its text.
enum class ScriptText
{
    Unreadable,
    Undecodable,
    Read
};

// Sets text only when the result is Read.
ScriptText ReadScript(const MvString& path, MvString& text)
{
    // Through the regular-file check: a FIFO or device never blocks here.
    const int descriptor = MvFile::OpenRegularForReading(path.GetData());
    if (descriptor < 0)
        return ScriptText::Unreadable;
    struct stat info;
    const bool measured = ::fstat(descriptor, &info) == 0;
    ::close(descriptor);
    if (!measured)
        return ScriptText::Unreadable;
    // An empty file skips the decoder and succeeds as a script without commands.
    if (info.st_size == 0)
    {
        text = MvString();
        return ScriptText::Read;
    }
    icu::UnicodeString decoded;
    if (!MvLoadTextFile(path.GetData(), MvVM::GetHooks().GetDefaultTextEncodingHint().GetData(), decoded, nullptr))
        return ScriptText::Undecodable;
    // The lines are narrow: UTF-8 keeps every character.
    std::string utf8;
    decoded.toUTF8String(utf8);
    // CR LF ends a line as LF does (the CR becomes a blank); a lone CR, the
    // line end of old editors, ends a line too.
    for (size_t i = 0; i < utf8.size(); ++i)
        if (utf8[i] == '\r')
            utf8[i] = i + 1 < utf8.size() && utf8[i + 1] == '\n' ? ' ' : '\n';
    text = MvString(utf8.data(), static_cast<uint32_t>(utf8.size()));
    return ScriptText::Read;
}

}  // namespace

// Execute looks its arguments up by the long names given here, so the two must stay the same.
MvCommandSyntax MvExecCommand::GetSyntax()
{
    MvCommandSyntax syntax(
        MvString("Executes a script file (can be a Python script file or a file containing Movara commands)."));
    syntax.AddArg(MvCommandArgDesc(MvString("-f"), MvString("-file"),
                                   MvString("the full path of the script file to execute"), MvCommandArgString));
    syntax.AddArg(MvCommandArgDesc(MvString("-s"), MvString("-silent"),
                                   MvString("executes the script in silent mode (no pop-up dialogs are displayed)"),
                                   MvCommandArgFlag));
    return syntax;
}

MvString MvExecCommand::ResolvePath(const MvString& name)
{
    // A name with a folder part comes back unchecked; whether the file exists is tested later.
    if (HasFolderPart(name) || MvFile::Exists(name))
        return name;
    MvVMHooks& hooks = MvVM::GetHooks();
    for (const MvString& folder : hooks.GetScriptDirectories())
    {
        // Plain concatenation: a script folder has to bring its own trailing separator.
        const MvString candidate = folder + name;
        if (MvFile::Exists(candidate))
            return candidate;
    }
    const MvString actor = hooks.GetActorPath();
    const uint32_t slash = actor.FindLast('/');
    const uint32_t backslash = actor.FindLast('\\');
    uint32_t separator = MvString::kNpos;
    // The later separator ends the folder: in "C:\a/b.x" the slash at 4 beats the backslash at 2.
    // A separator that was not found is ruled out first, not compared as a position.
    if (slash != MvString::kNpos && (backslash == MvString::kNpos || slash > backslash))
        separator = slash;
    else if (backslash != MvString::kNpos)
        separator = backslash;
    if (separator != MvString::kNpos)
    {
        // The + 1 keeps the separator, so the name can follow directly.
        const MvString candidate = actor.Substring(0, separator + 1) + name;
        if (MvFile::Exists(candidate))
            return candidate;
    }
    return name;
}

MvCommandResult MvExecCommand::Execute(const MvCommandArgList& args)
{
    MvString name;
    if (!args.GetString(MvString("-file"), name))
    {
        MvVM::PrintError(MvString("-file was not specified!"), true);
        return MvCommandResult::Failure;
    }
    // Tested before this run is counted: at depth 63 a script still starts, as the 64th level; at
    // 64 it is refused.
    if (Depth() >= kMaxNesting)
    {
        MvString message("Scripts nested too deeply (more than ");
        message.AppendInt(static_cast<int32_t>(kMaxNesting));
        message += " levels): " + name;
        MvVM::PrintError(message, true);
        return MvCommandResult::Failure;
    }
    const NestingScope nesting;
    const MvScopedUnattended unattended(args.HasArg(MvString("-silent")));

    const MvString path = ResolvePath(name);
    // Comes before the existence test, so a missing Python file is left to the hook to deal with.
    if (IsPythonScript(path))
        return MvVM::GetHooks().ExecutePythonScriptFile(path) ? MvCommandResult::Success : MvCommandResult::Failure;
    if (!MvFile::Exists(path))
    {
        MvVM::PrintError("Unable to open script file: " + path, true);
        return MvCommandResult::Failure;
    }
    return RunCommandScript(path);
}

MvCommandResult MvExecCommand::RunCommandScript(const MvString& path)
{
    MvString text;
    switch (ReadScript(path, text))
    {
    case ScriptText::Unreadable:
        MvVM::PrintError("Unable to read script file: " + path, true);
        return MvCommandResult::Failure;
    case ScriptText::Undecodable:
        MvVM::PrintError("Unable to decode script file: " + path, true);
        return MvCommandResult::Failure;
    case ScriptText::Read: break;
    }
    MvArray<MvString> lines;
    SplitScript(text, lines);
    // Commands that ran before the failing one keep their effect; nothing is rolled back here.
    for (const MvString& line : lines)
        if (MvVM::ExecuteCommand(line) != MvCommandResult::Success)
            return MvCommandResult::Failure;
    return MvCommandResult::Success;
}

// One pass over the characters, with three flags for being inside a command, a Python line or a
// comment. New lines go after what the array already holds, and the result is always true.
bool MvExecCommand::SplitScript(const MvString& text, MvArray<MvString>& lines)
{
    std::string buffer;
    bool inCommand = false;
    bool inPython = false;
    bool inComment = false;
    const auto add = [&] {
        // An empty line reaches this point as a lone ";" of size 1 and is dropped: "play;;stop"
        // and a line feed give "play;" and "stop;".
        if (buffer.size() > 1)
            lines.EmplaceBack(buffer.data(), static_cast<uint32_t>(buffer.size()));
        buffer.clear();
    };
    const auto endLine = [&] {
        buffer += ';';
        add();
        inCommand = false;
    };
    const uint32_t length = text.Length();
    for (uint32_t i = 0; i < length; ++i)
    {
        const char c = text[i];
        if (inComment)
        {
            if (c == '\n')
            {
                // The line feed ends the comment and also the command in front of it: "play // x"
                // gives "play ;".
                inComment = false;
                endLine();
            }
        }
        else if (!inCommand && !inPython && c == '[')
        {
            // Only where no command has begun: "set [x]" stays an ordinary command. Inside a
            // Python line ';' and "//" are plain text, since the Python branches come before
            // theirs.
            buffer += c;
            inPython = true;
        }
        else if (inPython && c == '\n')
        {
            // Cuts at the last ']' and puts it back: "[f(a[0])] x" becomes "[f(a[0])]". Without a
            // ']' the buffer shrinks to "]", which add drops as too short.
            const size_t bracket = buffer.rfind(']');
            buffer.resize(bracket == std::string::npos ? 0 : bracket);
            buffer += ']';
            add();
            inPython = false;
        }
        else if (inPython)
            buffer += c;
        else if (c == '/' && i + 1 < length)
        {
            if (text[i + 1] == '/')
            {
                inComment = true;
                ++i;
            }
            else
                buffer += c;
        }
        else if (c == '/')
        {
            // A '/' as the last character of the text is dropped.
        }
        else if (c == '\n' || c == ';')
            endLine();
        else if (inCommand)
            buffer += c;
        else if (c == ' ' || c == '\t')
        {
            // Leading blanks and tabs of a command are dropped.
        }
        else
        {
            buffer += c;
            inCommand = true;
        }
    }
    // Text after the last line end is added as it stands, without a ';'.
    add();
    return true;
}

MV_NAMESPACE_END
