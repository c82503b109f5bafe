#pragma once
// The 24 named signals through which Python listeners hear the studio: the
// table with each signal's argument count and cast, connection rules with
// their codes, blocking, and emission. A caller builds an MvPythonSignal
// with its arguments on the stack and emits it; the three unicast signals
// write their listener's result back into the caller's value.

#include <cstdint>
#include <vector>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"

typedef struct _object PyObject;

MV_NAMESPACE_BEGIN

enum class MvPythonConnectionErrorCode : int32_t
{
    NoError = 0,
    InternalError = 1,
    UnknownSignal = 2,
    NullListener = 3,
    SignatureMismatch = 4,
    NoConnections = 5,
    AlreadyConnected = 6,
    NotConnected = 7
};

const char* MvPythonConnectionErrorText(MvPythonConnectionErrorCode code);

// One held reference to a Python object, changed under the lock.
class MvPythonObjectRef
{
public:
    MvPythonObjectRef() : m_object(nullptr) {}
    explicit MvPythonObjectRef(PyObject* object);
    MvPythonObjectRef(const MvPythonObjectRef& other);
    MvPythonObjectRef& operator=(const MvPythonObjectRef& other);
    ~MvPythonObjectRef();
    PyObject* Get() const { return m_object; }
    bool operator==(const MvPythonObjectRef& other) const { return m_object == other.m_object; }

private:
    PyObject* m_object;
};

namespace MvPythonSignalManager {

void BuildTable();
void AddSignal(const char* name, int32_t argCount, bool multicast);
void FreeTable();
bool HasTable();

MvPythonConnectionErrorCode Connect(const MvString& name, PyObject* listener);
MvPythonConnectionErrorCode Disconnect(const MvString& name, PyObject* listener);
MvPythonConnectionErrorCode HasConnections(const MvString& name);
// A quick check before a signal is built: true when the named signal has a
// listener.
bool HasListeners(const char* name);
MvPythonConnectionErrorCode CopyListeners(const MvString& name, std::vector<MvPythonObjectRef>& out);

// True also without a table or for a name not in it.
bool IsBlocked(const MvString& name);
void Block(const MvString& name);
void Unblock(const MvString& name);
void BlockAll();
void UnblockAll();
void Dump();

// The seconds between two idle signals (py_idle_signal_max_frequency).
int32_t GetIdleSpacing();
void SetIdleSpacing(int32_t seconds);

}  // namespace MvPythonSignalManager

// One emission of a signal. Arguments are added in the listener's order.
class MvPythonSignal
{
public:
    explicit MvPythonSignal(const char* name);

    MvPythonSignal& Str(const MvString& text);        // str
    MvPythonSignal& Unicode(const MvWString& text);   // str from wide text
    MvPythonSignal& Float(float value);
    MvPythonSignal& StrList(const MvArray<MvString>& texts);

    // The unicast signals' result: the listener's str replaces *narrow or
    // *wide; a result of another type leaves it and fails the call.
    MvPythonSignal& ResultInto(MvString* narrow);
    MvPythonSignal& ResultInto(MvWString* wide);

    // True at once while signals are off or blocked; false without
    // listeners; otherwise true when every listener call succeeded.
    bool Emit();
    bool HasConnection() const;
    const MvString& GetName() const { return m_name; }

private:
    enum class ArgKind
    {
        Str,
        Unicode,
        Float,
        StrList
    };
    struct Arg
    {
        ArgKind kind;
        MvString narrow;
        MvWString wide;
        float value;
        MvArray<MvString> list;
    };
    bool CallListener(PyObject* listener);
    PyObject* BuildArgs() const;

    MvString m_name;
    std::vector<Arg> m_args;
    MvString* m_narrowResult;
    MvWString* m_wideResult;
};

// Raises a signal whose arguments arrive as texts (the session's and the
// message translator's seams): texts are passed as str, except the times
// of "currenttimechanged" and "visibletimerangechanged" (floats) and the
// paths of "filesdroppedonviewport" (one list).
bool MvPythonRaiseSignal(const char* name, const MvArray<MvString>& args);

MV_NAMESPACE_END
