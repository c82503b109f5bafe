// The command registry and the console-variable list of the engine. Both
// are scanned linearly: some 55 commands and 60 variables.
#include "console/MvVM.h"

#include "console/MvVMState.h"

// Adds, finds, changes and removes commands and console variables in MvVMState. Command names are
// stored in lower case and each lookup lowers its argument, so any case matches; variable names
// are compared as given. Both kinds refuse a name that is already present and keep registration
// order, which is the order the index functions count in. Commands sit in an array and variables
// in a list, so the two are removed differently.
MV_NAMESPACE_BEGIN

namespace MvVM {

bool RegisterCommand(const MvString& name, const MvCommandSyntax& syntax, MvCommandFactory factory)
{
    if (FindCommand(name))
        return false;
    MvCommandRegistryEntry& entry = MvVMState::Get().commands.EmplaceBack();
    // Every command lookup compares with a lowered name, so an entry stored in mixed case would
    // never be found.
    entry.name = name.ToLower();
    entry.syntax = syntax;
    entry.factory = factory;
    return true;
}

bool UnregisterCommand(const MvString& name)
{
    MvArray<MvCommandRegistryEntry>& commands = MvVMState::Get().commands;
    const MvString lower = name.ToLower();
    for (uint32_t i = 0; i < commands.Length(); ++i)
    {
        if (commands[i].name != lower)
            continue;
        // Entries hold strings, which are not relocatable: rebuild the array
        // without this one.
        MvArray<MvCommandRegistryEntry> kept(commands.Length() - 1);
        for (uint32_t j = 0; j < commands.Length(); ++j)
            if (j != i)
                kept.PushBack(commands[j]);
        // The old storage is now in kept and is released on return, so entry pointers and
        // references obtained earlier must not be used after this.
        commands.Swap(kept);
        return true;
    }
    return false;
}

bool SetCommandSyntax(const MvString& name, const MvCommandSyntax& syntax)
{
    const MvString lower = name.ToLower();
    for (MvCommandRegistryEntry& entry : MvVMState::Get().commands)
        if (entry.name == lower)
        {
            // Only the syntax changes; the entry keeps its name, factory and index, and a pointer
            // from FindCommand shows the new syntax.
            entry.syntax = syntax;
            return true;
        }
    return false;
}

const MvCommandRegistryEntry* FindCommand(const MvString& name)
{
    const MvArray<MvCommandRegistryEntry>& commands = MvVMState::Get().commands;
    const MvString lower = name.ToLower();
    for (const MvCommandRegistryEntry& entry : commands)
        if (entry.name == lower)
            return &entry;
    return nullptr;
}

uint32_t GetNumCommands() { return MvVMState::Get().commands.Length(); }

// The index must be below GetNumCommands(). Removing a command lowers the index of those after it
// by one.
const MvCommandRegistryEntry& GetCommandEntry(uint32_t index) { return MvVMState::Get().commands[index]; }

bool RegisterConsoleVariable(const MvString& name, const MvString& defaultValue, int32_t flags,
                             const MvConsoleVariableOnChange& onChange, const MvConsoleVariableGetter& getter)
{
    // Exact comparison: a name that differs only in case counts as another variable.
    if (FindConsoleVariable(name))
        return false;
    MvVMState::Get().variables.PushBack(MvConsoleVariable(MvName(name), defaultValue, flags, onChange, getter));
    return true;
}

bool UnregisterConsoleVariable(const MvString& name)
{
    MvList<MvConsoleVariable>& variables = MvVMState::Get().variables;
    for (auto it = variables.Begin(); it != variables.End(); ++it)
    {
        if (it->GetNameAsString() == name)
        {
            // Erasing ends the search at once, so the loop never advances an iterator to the
            // removed element.
            variables.Erase(it);
            return true;
        }
    }
    return false;
}

MvConsoleVariable* FindConsoleVariable(const MvString& name)
{
    for (MvConsoleVariable& variable : MvVMState::Get().variables)
        if (variable.GetNameAsString() == name)
            return &variable;
    return nullptr;
}

uint32_t GetNumConsoleVariables() { return MvVMState::Get().variables.GetCount(); }

uint32_t GetNumVisibleConsoleVariables()
{
    uint32_t count = 0;
    for (const MvConsoleVariable& variable : MvVMState::Get().variables)
        if (!variable.IsHidden())
            ++count;
    return count;
}

MvConsoleVariable* GetConsoleVariableAt(uint32_t index)
{
    // Counts down while walking the list: index 2 is compared as 2, 1, 0 and gives the third
    // variable, hidden ones included. An index past the end gives null.
    for (MvConsoleVariable& variable : MvVMState::Get().variables)
        if (index-- == 0)
            return &variable;
    return nullptr;
}

}  // namespace MvVM

MV_NAMESPACE_END
