#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonSignal.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "console/MvConsoleLog.h"
#include "python/MvPython.h"
#include "python/MvPythonHost.h"
#include "python/MvPythonLock.h"
#include "runtime/core/MvUtf8.h"

MV_NAMESPACE_BEGIN

namespace {

struct MvPythonSignalSlot
{
    MvString name;
    int32_t argCount;
    bool multicast;
    bool blocked;
    std::vector<MvPythonObjectRef> listeners;
};

struct SignalRow
{
    const char* name;
    int32_t argCount;
    bool multicast;
};

constexpr SignalRow kSignals[] = {
    {"idle", 0, true},
    {"messagelogged", 2, true},
    {"animationselectionchanged", 2, true},
    {"phonememappingchanged", 0, true},
    {"phonemewordlistchanged", 0, true},
    {"analysistextpreprocessor", 2, false},
    {"postanalysis", 2, true},
    {"posteventtakecreation", 2, true},
    {"skeletalanimationtreechanged", 0, true},
    {"visibletimerangechanged", 2, true},
    {"currenttimechanged", 1, true},
    {"preloadtext", 2, false},
    {"preloadaudio", 2, false},
    {"newanimationdataavailable", 0, true},
    {"postxmlexport", 1, true},
    {"appstartup", 0, true},
    {"appshutdown", 0, true},
    {"refresh", 0, true},
    {"actorchanged", 0, true},
    {"previewanimationsettingschanged", 0, true},
    {"renderassetloaded", 0, true},
    {"renderassetloadfailed", 0, true},
    {"renderassetnamechanged", 0, true},
    {"filesdroppedonviewport", 1, true},
};

constexpr const char* kListenerStrError = "!! ERROR CONVERTING LISTENER OBJECT TO STRING !!";

std::vector<MvPythonSignalSlot>* g_slots = nullptr;
int32_t g_idleSpacing = 6;

MvPythonSignalSlot* FindSlot(const MvString& name)
{
    if (!g_slots)
        return nullptr;
    for (MvPythonSignalSlot& slot : *g_slots)
        if (slot.name == name)
            return &slot;
    return nullptr;
}

const char* CastText(const MvPythonSignalSlot& slot)
{
    return slot.multicast ? "Multicast" : "Unicast";
}

// str() of an object for the log; the fallback text when that fails.
std::string ObjectText(PyObject* object, const char* fallback)
{
    PyObject* str = object ? PyObject_Str(object) : nullptr;
    const char* utf8 = str ? PyUnicode_AsUTF8(str) : nullptr;
    std::string text = utf8 ? utf8 : fallback;
    Py_XDECREF(str);
    if (!utf8)
        PyErr_Clear();
    return text;
}

// Only plain functions and methods are listeners: builtins, classes and
// callable instances have no signature to check and are refused.
bool VerifyListenerSignature(const MvPythonSignalSlot& slot, PyObject* listener)
{
    MvPythonLock lock;
    PyObject* inspect = PyImport_ImportModule("inspect");
    if (!inspect)
    {
        MvPython::PrintError();
        MvConsoleError("VerifyListenerSignature: failed to import inspect module!");
        return false;
    }
    PyObject* isFunction = PyObject_CallMethod(inspect, "isfunction", "O", listener);
    PyObject* isMethod = PyObject_CallMethod(inspect, "ismethod", "O", listener);
    const bool plain = (isFunction && PyObject_IsTrue(isFunction) == 1) || (isMethod && PyObject_IsTrue(isMethod) == 1);
    Py_XDECREF(isFunction);
    Py_XDECREF(isMethod);
    PyErr_Clear();
    if (!plain)
    {
        // The argument-spec reader takes only functions and methods; it
        // fails for the others, and the failure is reported as such.
        PyErr_SetString(PyExc_TypeError, "arg is not a Python function");
        MvPython::PrintError();
        MvConsoleError("VerifyListenerSignature: inspect.getargspec failed!");
        Py_DECREF(inspect);
        return false;
    }
    PyObject* spec = PyObject_CallMethod(inspect, "getfullargspec", "O", listener);
    if (!spec)
    {
        MvPython::PrintError();
        MvConsoleError("VerifyListenerSignature: inspect.getargspec failed!");
        Py_DECREF(inspect);
        return false;
    }
    PyObject* args = PyTuple_Check(spec) && PyTuple_GET_SIZE(spec) >= 3 ? PyTuple_GET_ITEM(spec, 0) : nullptr;
    if (!args || !PyList_Check(args))
    {
        MvConsoleError("VerifyListenerSignature: failed to read inspect.getargspec result!");
        Py_DECREF(spec);
        Py_DECREF(inspect);
        return false;
    }
    int32_t count = static_cast<int32_t>(PyList_GET_SIZE(args));
    if (PyTuple_GET_ITEM(spec, 1) != Py_None)
        ++count;
    if (PyTuple_GET_ITEM(spec, 2) != Py_None)
        ++count;
    if (PyList_GET_SIZE(args) > 0)
    {
        const char* first = PyUnicode_Check(PyList_GET_ITEM(args, 0)) ? PyUnicode_AsUTF8(PyList_GET_ITEM(args, 0)) : nullptr;
        if (first && std::string(first) == "self")
            --count;
    }
    Py_DECREF(spec);
    Py_DECREF(inspect);
    if (count == slot.argCount)
        return true;
    MvConsoleError("VerifyListenerSignature for the Python signal %s: the signal expects %d arguments but the "
                   "listener object %s takes %d arguments!",
                   slot.name.GetData(), slot.argCount, ObjectText(listener, kListenerStrError).c_str(), count);
    return false;
}

bool AddConnection(MvPythonSignalSlot& slot, PyObject* listener)
{
    if (!slot.multicast && !slot.listeners.empty())
    {
        PyObject* existing = slot.listeners.front().Get();
        std::string text;
        {
            MvPythonLock lock;
            text = ObjectText(existing, kListenerStrError);
        }
        MvConsoleWarn("AddConnection for the Python signal %s: this signal is declared unicast and already has a "
                      "connection; the existing connection has been replaced [existing connection -> 0x%lx: %s]",
                      slot.name.GetData(), static_cast<unsigned long>(reinterpret_cast<uintptr_t>(existing)),
                      text.c_str());
        slot.listeners.clear();
    }
    const MvPythonObjectRef ref(listener);
    for (const MvPythonObjectRef& held : slot.listeners)
        if (held == ref)
            return false;
    slot.listeners.push_back(ref);
    return true;
}

}  // namespace

const char* MvPythonConnectionErrorText(MvPythonConnectionErrorCode code)
{
    switch (code)
    {
    case MvPythonConnectionErrorCode::NoError: return "No error.";
    case MvPythonConnectionErrorCode::InternalError: return "An internal error occurred.";
    case MvPythonConnectionErrorCode::UnknownSignal: return "The specified signal name is not recognized as a valid signal.";
    case MvPythonConnectionErrorCode::NullListener: return "The listener parameter is null.";
    case MvPythonConnectionErrorCode::SignatureMismatch:
        return "The listener does not match the function signature that the signal expects.";
    case MvPythonConnectionErrorCode::NoConnections: return "The specified signal has no connections.";
    case MvPythonConnectionErrorCode::AlreadyConnected: return "The specified signal connection already exists.";
    case MvPythonConnectionErrorCode::NotConnected: return "The specified signal connection does not exist.";
    }
    return "Invalid ConnectionErrorCode!";
}

MvPythonObjectRef::MvPythonObjectRef(PyObject* object) : m_object(object)
{
    if (m_object)
    {
        MvPythonLock lock;
        Py_INCREF(m_object);
    }
}

MvPythonObjectRef::MvPythonObjectRef(const MvPythonObjectRef& other) : MvPythonObjectRef(other.m_object) {}

MvPythonObjectRef& MvPythonObjectRef::operator=(const MvPythonObjectRef& other)
{
    if (this != &other)
    {
        MvPythonObjectRef copy(other);
        std::swap(m_object, copy.m_object);
    }
    return *this;
}

MvPythonObjectRef::~MvPythonObjectRef()
{
    if (m_object)
    {
        MvPythonLock lock;
        Py_DECREF(m_object);
        m_object = nullptr;
    }
}

namespace MvPythonSignalManager {

void BuildTable()
{
    if (g_slots)
        return;
    g_slots = new std::vector<MvPythonSignalSlot>();
    for (const SignalRow& row : kSignals)
        AddSignal(row.name, row.argCount, row.multicast);
}

void AddSignal(const char* name, int32_t argCount, bool multicast)
{
    if (!g_slots || FindSlot(MvString(name)))
        return;
    g_slots->push_back(MvPythonSignalSlot{MvString(name), argCount, multicast, false, {}});
}

void FreeTable()
{
    delete g_slots;
    g_slots = nullptr;
}

bool HasTable()
{
    return g_slots != nullptr;
}

MvPythonConnectionErrorCode Connect(const MvString& name, PyObject* listener)
{
    if (!g_slots)
        return MvPythonConnectionErrorCode::InternalError;
    MvPythonSignalSlot* slot = FindSlot(name);
    if (!slot)
        return MvPythonConnectionErrorCode::UnknownSignal;
    if (!listener)
        return MvPythonConnectionErrorCode::NullListener;
    if (!VerifyListenerSignature(*slot, listener))
        return MvPythonConnectionErrorCode::SignatureMismatch;
    if (!AddConnection(*slot, listener))
        return MvPythonConnectionErrorCode::AlreadyConnected;
    return MvPythonConnectionErrorCode::NoError;
}

MvPythonConnectionErrorCode Disconnect(const MvString& name, PyObject* listener)
{
    if (!g_slots)
        return MvPythonConnectionErrorCode::InternalError;
    MvPythonSignalSlot* slot = FindSlot(name);
    if (!slot)
        return MvPythonConnectionErrorCode::UnknownSignal;
    if (!listener)
        return MvPythonConnectionErrorCode::NullListener;
    for (auto it = slot->listeners.begin(); it != slot->listeners.end(); ++it)
        if (it->Get() == listener)
        {
            slot->listeners.erase(it);
            return MvPythonConnectionErrorCode::NoError;
        }
    return MvPythonConnectionErrorCode::NotConnected;
}

MvPythonConnectionErrorCode HasConnections(const MvString& name)
{
    if (!g_slots)
        return MvPythonConnectionErrorCode::InternalError;
    const MvPythonSignalSlot* slot = FindSlot(name);
    if (!slot)
        return MvPythonConnectionErrorCode::UnknownSignal;
    return slot->listeners.empty() ? MvPythonConnectionErrorCode::NoConnections : MvPythonConnectionErrorCode::NoError;
}

bool HasListeners(const char* name)
{
    if (!g_slots)
        return false;
    for (const MvPythonSignalSlot& slot : *g_slots)
        if (std::strcmp(slot.name.GetData(), name) == 0)
            return !slot.listeners.empty();
    return false;
}

MvPythonConnectionErrorCode CopyListeners(const MvString& name, std::vector<MvPythonObjectRef>& out)
{
    const MvPythonConnectionErrorCode code = HasConnections(name);
    if (code == MvPythonConnectionErrorCode::NoError)
        out = FindSlot(name)->listeners;
    return code;
}

bool IsBlocked(const MvString& name)
{
    const MvPythonSignalSlot* slot = FindSlot(name);
    return !slot || slot->blocked;
}

void Block(const MvString& name)
{
    if (MvPythonSignalSlot* slot = FindSlot(name))
        slot->blocked = true;
}

void Unblock(const MvString& name)
{
    if (MvPythonSignalSlot* slot = FindSlot(name))
        slot->blocked = false;
}

void BlockAll()
{
    if (g_slots)
        for (MvPythonSignalSlot& slot : *g_slots)
            slot.blocked = true;
}

void UnblockAll()
{
    if (g_slots)
        for (MvPythonSignalSlot& slot : *g_slots)
            slot.blocked = false;
}

void Dump()
{
    MvPythonLock lock;
    MvConsoleMsg("Python signal manager dump:");
    MvConsoleMsg("---------------------------");
    if (!g_slots)
        MvConsoleError("_connectionSlots is null!");
    else
        for (const MvPythonSignalSlot& slot : *g_slots)
        {
            const size_t n = slot.listeners.size();
            if (n == 0)
                MvConsoleMsg("signal [%s]: %s - no connections", CastText(slot), slot.name.GetData());
            else
                MvConsoleMsg(n == 1 ? "signal [%s]: %s - %d connection" : "signal [%s]: %s - %d connections",
                             CastText(slot), slot.name.GetData(), static_cast<int>(n));
            for (const MvPythonObjectRef& listener : slot.listeners)
                MvConsoleMsg("    0x%lx: %s", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(listener.Get())),
                             ObjectText(listener.Get(), kListenerStrError).c_str());
        }
    MvConsoleMsg("---------------------------");
}

int32_t GetIdleSpacing()
{
    return g_idleSpacing;
}

void SetIdleSpacing(int32_t seconds)
{
    g_idleSpacing = seconds;
}

}  // namespace MvPythonSignalManager

MvPythonSignal::MvPythonSignal(const char* name) : m_name(name), m_narrowResult(nullptr), m_wideResult(nullptr) {}

MvPythonSignal& MvPythonSignal::Str(const MvString& text)
{
    m_args.push_back(Arg{ArgKind::Str, text, MvWString(), 0.0f, {}});
    return *this;
}

MvPythonSignal& MvPythonSignal::Unicode(const MvWString& text)
{
    m_args.push_back(Arg{ArgKind::Unicode, MvString(), text, 0.0f, {}});
    return *this;
}

MvPythonSignal& MvPythonSignal::Float(float value)
{
    m_args.push_back(Arg{ArgKind::Float, MvString(), MvWString(), value, {}});
    return *this;
}

MvPythonSignal& MvPythonSignal::StrList(const MvArray<MvString>& texts)
{
    m_args.push_back(Arg{ArgKind::StrList, MvString(), MvWString(), 0.0f, texts});
    return *this;
}

MvPythonSignal& MvPythonSignal::ResultInto(MvString* narrow)
{
    m_narrowResult = narrow;
    return *this;
}

MvPythonSignal& MvPythonSignal::ResultInto(MvWString* wide)
{
    m_wideResult = wide;
    return *this;
}

bool MvPythonSignal::HasConnection() const
{
    return MvPythonSignalManager::HasConnections(m_name) == MvPythonConnectionErrorCode::NoError;
}

bool MvPythonSignal::Emit()
{
    if (!MvPython::IsStarted() || !MvPython::GetHost().IsAutoexecEnabled() || MvPythonSignalManager::IsBlocked(m_name))
        return true;
    std::vector<MvPythonObjectRef> listeners;
    if (MvPythonSignalManager::CopyListeners(m_name, listeners) != MvPythonConnectionErrorCode::NoError)
        return false;
    bool ok = true;
    for (const MvPythonObjectRef& listener : listeners)
        ok = CallListener(listener.Get()) && ok;
    return ok;
}

PyObject* MvPythonSignal::BuildArgs() const
{
    PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>(m_args.size()));
    if (!tuple)
        return nullptr;
    for (size_t i = 0; i < m_args.size(); ++i)
    {
        const Arg& arg = m_args[i];
        PyObject* item = nullptr;
        switch (arg.kind)
        {
        case ArgKind::Str: item = PyUnicode_DecodeUTF8(arg.narrow.GetData(), arg.narrow.Length(), "replace"); break;
        case ArgKind::Unicode:
            item = PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(arg.wide.GetData()),
                                         static_cast<Py_ssize_t>(arg.wide.Length()) * 2, "replace", nullptr);
            break;
        case ArgKind::Float: item = PyFloat_FromDouble(arg.value); break;
        case ArgKind::StrList:
            item = PyList_New(0);
            for (uint32_t j = 0; item && j < arg.list.Length(); ++j)
            {
                PyObject* path = PyUnicode_DecodeUTF8(arg.list[j].GetData(), arg.list[j].Length(), "replace");
                if (!path || PyList_Append(item, path) != 0)
                    Py_CLEAR(item);
                Py_XDECREF(path);
            }
            break;
        }
        if (!item)
        {
            Py_DECREF(tuple);
            return nullptr;
        }
        PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i), item);
    }
    return tuple;
}

bool MvPythonSignal::CallListener(PyObject* listener)
{
    MvPythonLock lock;
    PyObject* args = BuildArgs();
    if (!args)
    {
        PyErr_NoMemory();
        MvPython::PrintError();
        return false;
    }
    PyObject* result = PyObject_Call(listener, args, nullptr);
    Py_DECREF(args);
    if (!result)
    {
        MvPython::PrintError();
        return false;
    }
    bool ok = true;
    if (m_narrowResult || m_wideResult)
    {
        // Only a str result replaces the caller's value.
        if (!PyUnicode_Check(result))
        {
            PyErr_Format(PyExc_TypeError, "%s: the listener must return a str, not %.200s", m_name.GetData(),
                         Py_TYPE(result)->tp_name);
            MvPython::PrintError();
            ok = false;
        }
        else
        {
            Py_ssize_t length = 0;
            const char* utf8 = PyUnicode_AsUTF8AndSize(result, &length);
            if (!utf8)
            {
                MvPython::PrintError();
                ok = false;
            }
            else if (m_narrowResult)
                *m_narrowResult = MvString(utf8, static_cast<uint32_t>(length));
            else
                *m_wideResult = MvUtf8ToWide(utf8, static_cast<uint32_t>(length));
        }
    }
    Py_DECREF(result);
    return ok;
}

bool MvPythonRaiseSignal(const char* name, const MvArray<MvString>& args)
{
    MvPythonSignal signal(name);
    const std::string signalName(name);
    if (signalName == "filesdroppedonviewport")
        signal.StrList(args);
    else
        for (uint32_t i = 0; i < args.Length(); ++i)
        {
            if (signalName == "currenttimechanged" || signalName == "visibletimerangechanged")
                signal.Float(static_cast<float>(std::atof(args[i].GetData())));
            else
                signal.Str(args[i]);
        }
    return signal.Emit();
}

MV_NAMESPACE_END
