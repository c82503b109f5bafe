#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstring>
#include <set>

#include "console/MvVM.h"
#include "python/MvPython.h"
#include "python/MvPythonEngineTurn.h"
#include "python/MvPythonHost.h"
#include "python/MvPythonLock.h"
#include "python/MvPythonModules.h"
#include "python/MvPythonSignal.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvSessionProxy.h"
#include "session/MvTimeManager.h"

MV_NAMESPACE_BEGIN

namespace {

// The time the session reports before one is set.
constexpr float kUnsetTime = -2147483648.0f;

PyObject* Text(const MvString& text)
{
    return PyUnicode_DecodeUTF8(text.GetData(), text.Length(), "replace");
}

PyObject* FolderList(const MvArray<MvString>& folders)
{
    if (folders.Length() == 0)
        Py_RETURN_NONE;
    PyObject* list = PyList_New(0);
    for (uint32_t i = 0; list && i < folders.Length(); ++i)
    {
        PyObject* item = Text(folders[i]);
        if (!item || PyList_Append(list, item) != 0)
            Py_CLEAR(list);
        Py_XDECREF(item);
    }
    return list ? list : PyErr_NoMemory();
}

PyObject* ChangeConnection(PyObject* args, const char* method, bool connect)
{
    MvPythonLock lock;
    const char* name = nullptr;
    PyObject* listener = nullptr;
    if (!PyArg_ParseTuple(args, "sO", &name, &listener))
        return nullptr;
    if (!PyCallable_Check(listener))
    {
        PyErr_Format(PyExc_TypeError, "%s: listener parameter must be callable!", method);
        return nullptr;
    }
    const MvString lower = MvString(name).ToLower();
    const MvPythonConnectionErrorCode code = connect ? MvPythonSignalManager::Connect(lower, listener)
                                                     : MvPythonSignalManager::Disconnect(lower, listener);
    if (code != MvPythonConnectionErrorCode::NoError)
    {
        PyErr_Format(PyExc_RuntimeError, "%s: %s", method, MvPythonConnectionErrorText(code));
        return nullptr;
    }
    Py_RETURN_TRUE;
}

PyObject* ConnectSignal(PyObject*, PyObject* args)
{
    return ChangeConnection(args, "connectSignal", true);
}

PyObject* DisconnectSignal(PyObject*, PyObject* args)
{
    return ChangeConnection(args, "disconnectSignal", false);
}

PyObject* IssueCommand(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* line = nullptr;
    if (!PyArg_ParseTuple(args, "s", &line))
        return nullptr;
    // A script's thread waits until nobody else works on the engine.
    const MvPythonEngineTurn turn;
    if (!turn.IsHeld())
    {
        PyErr_SetString(PyExc_RuntimeError, "issueCommand: the studio is shutting down!");
        return nullptr;
    }
    const MvCommandResult result = MvVM::ExecuteCommand(MvString(line));
    return PyBool_FromLong(result == MvCommandResult::Success);
}

PyObject* GetLastCommandResult(PyObject*, PyObject*)
{
    MvPythonLock lock;
    const char* name = "UnknownError";
    switch (MvVM::GetLastCommandResult())
    {
    case MvCommandResult::Failure: name = "Failure"; break;
    case MvCommandResult::Success: name = "Success"; break;
    case MvCommandResult::ArgumentFailure: name = "ArgumentFailure"; break;
    case MvCommandResult::InvalidCommand: name = "InvalidCommand"; break;
    case MvCommandResult::InternalError: name = "InternalError"; break;
    default: break;
    }
    return PyUnicode_FromString(name);
}

MvConsoleVariable* ParseVariable(PyObject* args)
{
    const char* name = nullptr;
    if (!PyArg_ParseTuple(args, "s", &name))
        return nullptr;
    return MvVM::FindConsoleVariable(MvString(name));
}

// The named variable's value through the reader, None for an unknown name.
template <typename Read>
PyObject* ReadConsoleVariable(PyObject* args, Read read)
{
    MvPythonLock lock;
    MvConsoleVariable* variable = ParseVariable(args);
    if (PyErr_Occurred())
        return nullptr;
    if (!variable)
        Py_RETURN_NONE;
    return read(*variable);
}

PyObject* GetConsoleVariable(PyObject*, PyObject* args)
{
    return ReadConsoleVariable(args, [](MvConsoleVariable& variable) { return Text(variable.GetString()); });
}

PyObject* GetConsoleVariableDefault(PyObject*, PyObject* args)
{
    return ReadConsoleVariable(args, [](MvConsoleVariable& variable) { return Text(variable.GetDefault()); });
}

PyObject* GetConsoleVariableAsSwitch(PyObject*, PyObject* args)
{
    return ReadConsoleVariable(args,
                               [](MvConsoleVariable& variable) { return PyBool_FromLong(variable.GetSwitch()); });
}

PyObject* SetConsoleVariableFast(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* name = nullptr;
    const char* value = nullptr;
    if (!PyArg_ParseTuple(args, "ss", &name, &value))
        return nullptr;
    if (MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString(name)))
        variable->SetString(MvString(value));
    Py_RETURN_NONE;
}

PyObject* GetSearchPath(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* name = nullptr;
    if (!PyArg_ParseTuple(args, "s", &name))
        return nullptr;
    MvPythonHost& host = MvPython::GetHost();
    const MvString lower = MvString(name).ToLower();
    if (lower == "scripts")
        return FolderList(host.GetScriptDirectories());
    if (lower == "analysis_languages")
        return FolderList(host.GetAnalysisLanguageDirectories());
    if (lower == "analysis_actors" || lower == "themes" || lower == "ogre")
        return FolderList(host.GetSearchPath(lower));
    return FolderList(host.GetSearchPath(MvString(name)));
}

PyObject* CreateLogFileName(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* name = nullptr;
    if (!PyArg_ParseTuple(args, "s", &name))
        return nullptr;
    return Text(MvPython::GetHost().GetSessionFileName(MvString(name)));
}

// Plug-in log wrappers hold the log's id, never its address: every
// wrapper of a destroyed log then fails alike instead of dangling.
constexpr const char* kLogCapsuleName = "MvStudio.PluginLog";
std::set<uint64_t> g_liveLogs;

// The live log a wrapper names; 0 (with the error raised) otherwise.
uint64_t ReadLogWrapper(PyObject* wrapper, const char* method)
{
    if (wrapper == Py_None)
    {
        PyErr_Format(PyExc_RuntimeError, "%s: log object cannot be None!", method);
        return 0;
    }
    const uint64_t id = PyCapsule_IsValid(wrapper, kLogCapsuleName)
                            ? static_cast<uint64_t>(reinterpret_cast<uintptr_t>(PyCapsule_GetPointer(wrapper, kLogCapsuleName)))
                            : 0;
    if (id == 0 || g_liveLogs.count(id) == 0)
    {
        PyErr_Clear();
        PyErr_Format(PyExc_RuntimeError, "%s: could not read log wrapper!", method);
        return 0;
    }
    return id;
}

PyObject* CreatePluginLog(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* name = nullptr;
    PyObject* timestamps = nullptr;
    if (!PyArg_ParseTuple(args, "sO", &name, &timestamps))
        return nullptr;
    if (!PyBool_Check(timestamps))
    {
        PyErr_SetString(PyExc_TypeError, "createPluginLog: timestamp value must be of type bool!");
        return nullptr;
    }
    const uint64_t id = MvPython::GetHost().CreatePluginLog(MvString(name), timestamps == Py_True);
    if (id == 0)
    {
        PyErr_SetString(PyExc_RuntimeError, "createPluginLog: failed to get create log!");
        return nullptr;
    }
    g_liveLogs.insert(id);
    PyObject* wrapper = PyCapsule_New(reinterpret_cast<void*>(static_cast<uintptr_t>(id)), kLogCapsuleName, nullptr);
    if (!wrapper)
    {
        PyErr_Clear();
        PyErr_SetString(PyExc_RuntimeError, "createPluginLog: failed to create log wrapper!");
    }
    return wrapper;
}

PyObject* WriteToPluginLog(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    PyObject* wrapper = nullptr;
    const char* text = nullptr;
    if (!PyArg_ParseTuple(args, "Os", &wrapper, &text))
        return nullptr;
    const uint64_t id = ReadLogWrapper(wrapper, "writeToPluginLog");
    if (id == 0)
        return nullptr;
    MvPython::GetHost().WriteToPluginLog(id, MvUtf8ToWide(MvString(text)));
    Py_RETURN_NONE;
}

PyObject* DestroyPluginLog(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    PyObject* wrapper = nullptr;
    if (!PyArg_ParseTuple(args, "O", &wrapper))
        return nullptr;
    const uint64_t id = ReadLogWrapper(wrapper, "destroyPluginLog");
    if (id == 0)
        return nullptr;
    if (!MvPython::GetHost().DestroyPluginLog(id))
        Py_RETURN_FALSE;
    g_liveLogs.erase(id);
    Py_RETURN_TRUE;
}

PyObject* IsActorLoaded(PyObject*, PyObject*)
{
    MvPythonLock lock;
    return PyBool_FromLong(MvSessionProxy::GetCurrentActor() != nullptr);
}

PyObject* ContainsUnsavedChanges(PyObject*, PyObject*)
{
    MvPythonLock lock;
    return PyBool_FromLong(MvSessionProxy::IsActorModified());
}

PyObject* GetVisibleTimeRange(PyObject*, PyObject*)
{
    MvPythonLock lock;
    float min = 0.0f, max = 0.0f;
    MvTimeManager::GetTimeRange(min, max, 0);
    return Py_BuildValue("(f,f)", min, max);
}

PyObject* SetVisibleTimeRange(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    float min = 0.0f, max = 0.0f;
    if (!PyArg_ParseTuple(args, "ff", &min, &max))
        return nullptr;
    return PyBool_FromLong(MvTimeManager::SetTimeRange(min, max, 0));
}

PyObject* GetCurrentTime(PyObject*, PyObject*)
{
    MvPythonLock lock;
    float time = 0.0f;
    if (!MvSessionProxy::GetCurrentTime(time))
    {
        PyErr_SetString(PyExc_RuntimeError, "getCurrentTime: no actor loaded!");
        return nullptr;
    }
    if (time == kUnsetTime)
    {
        PyErr_SetString(PyExc_RuntimeError, "getCurrentTime: invalid time!");
        return nullptr;
    }
    return Py_BuildValue("f", time);
}

PyMethodDef g_studioMethods[] = {
    {"connectSignal", ConnectSignal, METH_VARARGS,
     "connectSignal(string, callable) -> bool\n\nConnects the callable to the specified signal.\n\n"
     "signalName [string] -- name of the signal to connect to\n"
     "listener [callable] -- callable object used to receive the signal"},
    {"disconnectSignal", DisconnectSignal, METH_VARARGS,
     "disconnectSignal(string, callable) -> bool\n\nDisconnects the callable from the specified signal.\n\n"
     "signalName [string] -- name of the signal to disconnect from\n"
     "listener [callable] -- callable object that receives the signal"},
    {"issueCommand", IssueCommand, METH_VARARGS,
     "issueCommand(string) -> bool\n\nIssues a Movara command and returns True if it succeeded.\n\n"
     "command [string] -- the Movara command to issue"},
    {"getLastCommandResult", GetLastCommandResult, METH_NOARGS,
     "getLastCommandResult() -> string\n\nReturns the result of the last command issued to Movara Studio."},
    {"getConsoleVariableImpl", GetConsoleVariable, METH_VARARGS,
     "getConsoleVariableImpl(string) -> string\n\nReturns the current value of the console variable.\n\n"
     "cvarName [string] -- name of the console variable whose value should be returned"},
    {"getConsoleVariableDefaultImpl", GetConsoleVariableDefault, METH_VARARGS,
     "getConsoleVariableDefaultImpl(string) -> string\n\nReturns the default value of the console variable.\n\n"
     "cvarName [string] -- name of the console variable whose default value should be returned"},
    {"getConsoleVariableAsSwitchImpl", GetConsoleVariableAsSwitch, METH_VARARGS,
     "getConsoleVariableAsSwitchImpl(string) -> boolean\n\nReturns the switch value of the console variable.\n\n"
     "cvarName [string] -- name of the console variable to be treated as a switch"},
    {"setConsoleVariableFastImpl", SetConsoleVariableFast, METH_VARARGS,
     "setConsoleVariableFastImpl(string, string) [no return]\n\nSets the console variable to the specified value, "
     "creating it if it did not exist.\n\ncvarName [string1] -- name of the console variable to set\n"
     "cvarValue [string2] -- value to set"},
    {"getSearchPathImpl", GetSearchPath, METH_VARARGS,
     "getSearchPathImpl(string) -> string\n\nReturns the current value of the specified search path.\n\n"
     "searchPath [string] -- name of the search path whose value should be returned"},
    {"createLogFileName", CreateLogFileName, METH_VARARGS,
     "createLogFileName(string) -> string\n\nReturns a correctly formatted and named log file name given a base log "
     "file name.\n\nbaseName [string] -- base name of the log file (e.g. myPluginLog.txt)"},
    {"createPluginLog", CreatePluginLog, METH_VARARGS,
     "createPluginLog(string, boolean) -> log\n\nCreates a log file and log tab view for the plugin named name and "
     "returns the log object.\n\nname [string] -- the plugin name\n"
     "timestamp [boolean] -- True if the log should have timestamps"},
    {"writeToPluginLog", WriteToPluginLog, METH_VARARGS,
     "writeToPluginLog(log, string) -> Nothing\n\nWrites a message to the specified log object.\n\n"
     "log [log object] -- the log object to write to\nmsg [string] -- the message to write"},
    {"destroyPluginLog", DestroyPluginLog, METH_VARARGS,
     "destroyPluginLog(log) -> boolean\n\nDestroys the log file and log tab view for the specified log object. "
     "Returns True if destroyed or False if it did not exist.\n\nlog [log object] -- the log object to destroy"},
    {"isActorLoaded", IsActorLoaded, METH_VARARGS,
     "isActorLoaded() -> boolean\n\nReturns True if an actor is currently loaded, False otherwise."},
    {"containsUnsavedChanges", ContainsUnsavedChanges, METH_VARARGS,
     "containsUnsavedChanges() -> boolean\n\nReturns True if there are unsaved changes, False otherwise."},
    {"getVisibleTimeRange", GetVisibleTimeRange, METH_NOARGS,
     "getVisibleTimeRange() -> tuple\n\nReturns a tuple (float, float) containing the min and max visible times in "
     "Movara Studio in seconds."},
    {"setVisibleTimeRange", SetVisibleTimeRange, METH_VARARGS,
     "setVisibleTimeRange(float, float) -> boolean\n\nSets the min and max visible times in Movara Studio in seconds. "
     "Returns True on success and False on failure."},
    {"getCurrentTime", GetCurrentTime, METH_NOARGS,
     "getCurrentTime() -> float\n\nReturns the position of the time cursor in Movara Studio in seconds."},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

PyMethodDef* MvPythonStudioMethods()
{
    return g_studioMethods;
}

MV_NAMESPACE_END
