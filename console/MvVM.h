#pragma once
// The command virtual machine: every command line of the studio goes
// through MvVM::ExecuteCommand, which strips a leading '%', runs a line in
// square brackets as raw Python, tokenises the line, finds the command by
// name (any case), makes a fresh command object, matches the tokens against
// its syntax, executes it, keeps it for undo or destroys it, reports the
// outcome on the console and in the status line, and records the line in
// the vm log.
//
// The machine is a set of functions over one process-wide engine object,
// created on first use; MvVM::DestroyEngine releases it. Everything runs on
// one thread, and ExecuteCommand is re-entrant: commands call it again.

#include <cstdint>

#include "console/MvCommand.h"
#include "console/MvCommandRegistryEntry.h"
#include "console/MvConsoleVariable.h"
#include "console/MvStatusTextCtrl.h"
#include "console/MvVMHooks.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

namespace MvVM {

// ---- the engine object ----

// Replaces the hooks (owned from now on); null restores the defaults.
void SetHooks(MvVMHooks* hooks);
MvVMHooks& GetHooks();
// Destroys the engine object with everything it holds (commands on the
// stacks, variables, registry, vm log, hooks); the next use starts afresh.
void DestroyEngine();

// ---- execution ----

MvCommandResult ExecuteCommand(const MvString& line);
MvCommandResult GetLastCommandResult();
MvCommandResult SetLastCommandResult(MvCommandResult result);
bool WasLastCommandPushedOnUndo();
bool LastCommandModifiesState();

// Blanks and ';' separate tokens outside double quotes; a quote toggles
// quoting and is no part of a token; "" alone gives an empty token; tabs are
// token characters.
MvArray<MvString> TokenizeCommandLine(const MvString& line);
// Matches the tokens after the first against the entry's syntax (names are
// case-sensitive, the first occurrence counts, unmatched tokens are
// ignored); false for a null entry or a valued name as the last token.
bool ParseCommandArgs(const MvArray<MvString>& tokens, const MvCommandRegistryEntry* entry, MvCommandArgList& args);
// The tokens after the first that matching leaves unused, in line order:
// names that are none of the entry's arguments ("-x" followed by a letter;
// a word right after one is taken for its value and not listed), and words
// left over (values without a name, a name given again, a second command
// joined by a missing ';'). Both are ignored; ExecuteCommand warns about
// them before the command runs.
void FindUnusedCommandTokens(const MvArray<MvString>& tokens, const MvCommandRegistryEntry* entry,
                             MvArray<MvString>& unknownNames, MvArray<MvString>& leftOver);
// Prints a failed result with its prefix at error level and in the status
// line; echoes a success of a command that echoes.
void ReportCommandResult(MvCommandResult result, const MvString& commandName, const MvString& text,
                         const MvCommand* command);

// ---- registries ----

bool RegisterCommand(const MvString& name, const MvCommandSyntax& syntax, MvCommandFactory factory);
bool UnregisterCommand(const MvString& name);
// Replaces a registered command's syntax in its place (help texts that
// depend on what started after the engine); false when not registered.
bool SetCommandSyntax(const MvString& name, const MvCommandSyntax& syntax);
const MvCommandRegistryEntry* FindCommand(const MvString& name);
uint32_t GetNumCommands();
const MvCommandRegistryEntry& GetCommandEntry(uint32_t index);

bool RegisterConsoleVariable(const MvString& name, const MvString& defaultValue, int32_t flags,
                             const MvConsoleVariableOnChange& onChange = MvConsoleVariableOnChange(),
                             const MvConsoleVariableGetter& getter = MvConsoleVariableGetter());
bool UnregisterConsoleVariable(const MvString& name);
// Exact, case-sensitive; the pointer stays valid until the variable is
// unregistered.
MvConsoleVariable* FindConsoleVariable(const MvString& name);
uint32_t GetNumConsoleVariables();
uint32_t GetNumVisibleConsoleVariables();
MvConsoleVariable* GetConsoleVariableAt(uint32_t index);

// ---- echo, console and status line ----
// The text is printed verbatim (as the argument of "%s"). With the flag set
// it also goes to the status line. Warnings and errors hold the status
// line: until the next line that runs outside a batch, a successful command
// does not overwrite it.

void EchoCommand(const MvString& text, bool toStatusLine);
void EchoCommand(const MvWString& text, bool toStatusLine);
void PrintInfo(const MvString& text, bool toStatusLine);
void PrintInfo(const MvWString& text, bool toStatusLine);
void PrintWarning(const MvString& text, bool toStatusLine);
void PrintWarning(const MvWString& text, bool toStatusLine);
void PrintError(const MvString& text, bool toStatusLine);
void PrintError(const MvWString& text, bool toStatusLine);
void SetStatusInfo(const MvString& text);
void SetStatusInfo(const MvWString& text);
void SetStatusWarning(const MvString& text);
void SetStatusWarning(const MvWString& text);
void SetStatusError(const MvString& text);
void SetStatusError(const MvWString& text);
// Attaches the status line (not owned) or, with null, detaches it.
void SetStatusTextCtrl(MvStatusTextCtrl* control);
void SetEchoEnabled(bool enabled);
bool IsEchoEnabled();

// ---- undo and redo ----

// Ownership passes; while undo is disabled the command is destroyed.
void PushUndo(MvCommand* command);
void Undo(bool noRedo);
void Redo(bool noUndo);
bool CanUndo();
bool CanRedo();
void FlushUndoRedo();
void SetUndoEnabled(bool enabled);
void SetClearRedoOnPush(bool clear);
void DumpUndoStack();
void DumpRedoStack();
// The number of commands on the undo stack.
uint32_t GetUndoStackDepth();
// Names the state of the undo history: the same number means the same
// commands are done. 0 only when both stacks are empty (a new or just
// loaded actor). A command never gets the number of one before it, so a
// save point stays exact.
uint64_t GetUndoHistoryMark();

// ---- batches ----
// Between "batch" and "execBatch" lines are queued, not executed; the
// closing line runs them as one unit and one undo step.

// Opens a batch; false while the open batch runs its lines (it is never
// replaced under itself).
bool BeginBatch();
// Queues a line; false without an open batch or while it runs.
bool AddToBatch(const MvString& line);
// Runs and closes the open batch with the given flag long names; false
// when there is none, it runs already, or a line failed.
bool ExecuteBatch(const MvArray<MvString>& flagLongNames);
bool IsBatchOpen();

// ---- life cycle and diagnostics ----

// Opens the vm log, creates the command buffers and registers the
// commands and the studio's console variables.
void Startup();
// Empties the stacks, unregisters commands and variables, deletes the
// buffers and closes the vm log.
void Shutdown();
void DumpState();

}  // namespace MvVM

MV_NAMESPACE_END
