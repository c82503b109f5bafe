// The MvStudio methods that tell scripts about the application itself:
// name, version, build, title, the Unicode font option, and the console's
// commands and variables. The main-window and notebook methods belong to
// the windowed studio.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonMethodTables.h"

#include <memory>

#include "console/MvCommand.h"
#include "console/MvCommandUsage.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "python/MvPython.h"
#include "python/MvPythonHost.h"
#include "python/MvPythonLock.h"
#include "python/MvPythonResults.h"
#include "runtime/core/MvVersion.h"

MV_NAMESPACE_BEGIN

namespace {

using namespace MvPythonResults;

#ifdef NDEBUG
// Follows NDEBUG, the macro that also switches off the standard assert, as it was set when this
// source was compiled.
constexpr const char* kBuildType = "release";
#else
constexpr const char* kBuildType = "debug";
#endif

PyObject* HasAnalyzeCommand(PyObject*, PyObject*)
{
    // The analyze command is always registered.
    Py_RETURN_TRUE;
}

// Name, title and font name are asked of the host on each call and not kept here, so the answer is
// whatever the host gives at that moment.
PyObject* GetAppName(PyObject*, PyObject*)
{
    MvPythonLock lock;
    return Text(MvPython::GetHost().GetAppName());
}

PyObject* GetAppVersion(PyObject*, PyObject*)
{
    MvPythonLock lock;
    // Makes sure that a script splitting the version at the dot finds one: "7" becomes "7.0",
    // while "7.1" is left as it is.
    MvString version = MvSDKGetVersionString();
    if (version.Find(".") == MvString::kNpos)
        version += ".0";
    return Text(version);
}

PyObject* GetAppBuildNumber(PyObject*, PyObject*)
{
    MvPythonLock lock;
    return Text(MvSDKGetBuildId());
}

PyObject* GetAppBuildType(PyObject*, PyObject*)
{
    MvPythonLock lock;
    return Text(kBuildType);
}

PyObject* GetAppTitle(PyObject*, PyObject*)
{
    MvPythonLock lock;
    return Text(MvPython::GetHost().GetAppTitle());
}

PyObject* GetUnicodeFontName(PyObject*, PyObject*)
{
    MvPythonLock lock;
    return Text(MvPython::GetHost().GetUnicodeFontName());
}

// Deletes through the MvObject pointer, as that is the type the factories' results are held by
// until they are known to be commands.
struct ObjectDeleter
{
    void operator()(MvObject* object) const { delete object; }
};

// A fresh command object of the entry; null with the method's error set.
std::unique_ptr<MvObject, ObjectDeleter> MakeCommand(const MvCommandRegistryEntry& entry, const char* method)
{
    // An entry without a factory is told apart from a factory that fails, so the two errors point
    // to different causes.
    if (!entry.factory)
    {
        Raise(method, "corrupt command detected!");
        return nullptr;
    }
    // Ownership is taken at once, so an object of the wrong kind is freed on the error path. The
    // IsKindOf test is what permits the callers' static_cast to MvCommand.
    std::unique_ptr<MvObject, ObjectDeleter> object(entry.factory());
    if (!object || !object->IsKindOf(MvCommand::StaticClass()))
    {
        Raise(method, "failed to construct command object!");
        return nullptr;
    }
    return object;
}

PyObject* GetConsoleCommandList(PyObject*, PyObject*)
{
    // Declared before the other locals and therefore destroyed after them, so the lock is still
    // held while the names and command objects are cleaned up.
    MvPythonLock lock;
    const char* method = "getConsoleCommandList";
    MvArray<MvString> names;
    for (uint32_t i = 0; i < MvVM::GetNumCommands(); ++i)
    {
        const MvCommandRegistryEntry& entry = MvVM::GetCommandEntry(i);
        // Whether a command is hidden is known to the command object and not to its registry
        // entry, so one is built per entry just to ask. A single entry that cannot be built fails
        // the whole list.
        auto command = MakeCommand(entry, method);
        if (!command)
            return nullptr;
        if (!static_cast<MvCommand*>(command.get())->IsHidden())
            names.PushBack(entry.name);
    }
    return List(names.Length(), method, [&](uint32_t i) { return Text(names[i]); });
}

PyObject* GetConsoleCommandHelp(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* method = "getConsoleCommandHelp";
    const char* name = nullptr;
    if (!PyArg_ParseTuple(args, "s", &name))
        return nullptr;
    const MvString wanted(name);
    for (uint32_t i = 0; i < MvVM::GetNumCommands(); ++i)
    {
        const MvCommandRegistryEntry& entry = MvVM::GetCommandEntry(i);
        // The name must match exactly as a whole; a prefix of a command is not accepted.
        if (!(entry.name == wanted))
            continue;
        auto command = MakeCommand(entry, method);
        if (!command)
            return nullptr;
        // Leaves the loop for the error below, so asking for a hidden command gives the same
        // answer as asking for one that does not exist.
        if (static_cast<MvCommand*>(command.get())->IsHidden())
            break;
        // The object was only needed for the hidden test; the help text is produced from the
        // entry's name.
        return Text(MvCommandUsage(entry.name));
    }
    return Raise(method, "unrecognized command!");
}

PyObject* GetConsoleVariableList(PyObject*, PyObject*)
{
    MvPythonLock lock;
    const char* method = "getConsoleVariableList";
    MvArray<MvString> names;
    for (uint32_t i = 0; i < MvVM::GetNumConsoleVariables(); ++i)
    {
        // Unlike commands, variables carry the hidden mark in their own flags, so nothing has to
        // be built. Empty slots are skipped without an error.
        MvConsoleVariable* variable = MvVM::GetConsoleVariableAt(i);
        if (variable && !(variable->GetFlags() & MvConsoleVariableHidden))
            names.PushBack(variable->GetNameAsString());
    }
    return List(names.Length(), method, [&](uint32_t i) { return Text(names[i]); });
}

// Only getConsoleCommandHelp takes an argument. The others are METH_NOARGS, so Python itself
// rejects a call that passes any.
PyMethodDef g_methods[] = {
    {"hasAnalyzeCommand", HasAnalyzeCommand, METH_NOARGS,
     "hasAnalyzeCommand() -> bool\n\nReturns True if the application has the analyze command enabled."},
    {"getAppName", GetAppName, METH_NOARGS, "getAppName() -> string\n\nReturns the application name."},
    {"getAppVersion", GetAppVersion, METH_NOARGS, "getAppVersion() -> string\n\nReturns the application version."},
    {"getAppBuildNumber", GetAppBuildNumber, METH_NOARGS,
     "getAppBuildNumber() -> string\n\nReturns the application build number."},
    {"getAppBuildType", GetAppBuildType, METH_NOARGS,
     "getAppBuildType() -> string\n\nReturns the application build type."},
    {"getAppTitle", GetAppTitle, METH_NOARGS, "getAppTitle() -> string\n\nReturns the application title."},
    {"getUnicodeFontName", GetUnicodeFontName, METH_NOARGS,
     "getUnicodeFontName() -> string\n\nReturns the name of the current Unicode font the user has selected in "
     "Studio's options."},
    {"getConsoleCommandList", GetConsoleCommandList, METH_NOARGS,
     "getConsoleCommandList() -> list(string)\n\nReturns the list of valid Movara Studio console commands."},
    {"getConsoleCommandHelp", GetConsoleCommandHelp, METH_VARARGS,
     "getConsoleCommandHelp(string) -> string\n\nReturns the help string for the specified console command. Throws an "
     "exception if the command does not exist.\n\ncmd [string] -- The name of the command."},
    {"getConsoleVariableList", GetConsoleVariableList, METH_NOARGS,
     "getConsoleVariableList() -> list(string)\n\nReturns the list of current Movara Studio console variables."},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

// Hands out the static table by pointer; it stays owned by this source.
PyMethodDef* MvPythonAppInfoMethods()
{
    return g_methods;
}

MV_NAMESPACE_END
