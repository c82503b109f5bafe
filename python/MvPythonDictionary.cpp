/*
 * Keeps Python dictionaries in the actor or in an animation as pickled bytes and turns them back
 * into objects. The set methods go through MvPythonPickleDictionary, which dumps the object, reads
 * the result back as a trial and only then gives out the bytes to be stored. The get methods fetch
 * the bytes, answer None when there are none, and otherwise use MvPythonUnpickleDictionary. Both
 * directions read through CallLoads, so the restricted loader decides what can be stored as well
 * as what can be loaded.
 */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonDictionary.h"

#include "python/MvPythonMethodCall.h"
#include "python/MvPythonMethodTables.h"
#include "python/MvPythonResults.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

using namespace MvPythonResults;

// The pickle protocol written: the newest that Python 2 reads.
constexpr int kPickleProtocol = 2;

// Builds loads(data) over the pickle module given as "pickle". Globals are
// looked up only for the builtin containers and scalars that protocol 2
// spells as calls; bytes arrive as a Latin-1 encode call, answered without
// the codec registry. Python 2 "str" values are read as UTF-8, and a pickle
// holding one that is not valid UTF-8 is read again with Latin-1 for all of
// them, which keeps every byte.
//
// Nothing a pickle asks for may outgrow the pickle: a scan first checks
// every counted string is really there and every memo slot and frame lies
// within its length, bytes and bytearray are never called with a count,
// and the copies the allowed calls make (which a memo reference can ask for
// again and again) share one allowance of the pickle's length.
constexpr const char* kRestrictedLoaderSource = R"(
import builtins
import io
import pickletools

_COPYING = frozenset(['set', 'frozenset', 'bytes', 'bytearray'])
_SIZED = frozenset(['PUT', 'BINPUT', 'LONG_BINPUT', 'GET', 'BINGET', 'LONG_BINGET', 'FRAME'])

def _refuse(what):
    raise pickle.UnpicklingError('refused ' + what)

def _scan(data):
    try:
        for opcode, arg, position in pickletools.genops(data):
            if opcode.name in _SIZED and not 0 <= arg <= len(data):
                _refuse('size')
    except (ValueError, OverflowError):
        _refuse('damaged pickle')

def _spend(allowance, args):
    for arg in args:
        try:
            allowance[0] -= len(arg)
        except TypeError:
            pass
    if allowance[0] < 0:
        _refuse('size')

def _latin1(text, encoding='latin1'):
    if encoding not in ('latin1', 'latin-1'):
        _refuse('encoding')
    return text.encode('latin1')

class _RestrictedUnpickler(pickle.Unpickler):
    def __init__(self, data, encoding):
        super().__init__(io.BytesIO(data), encoding=encoding)
        self._allowance = [len(data)]

    def find_class(self, module, name):
        allowance = self._allowance
        if module in ('builtins', '__builtin__') and name == 'complex':
            return complex
        if module in ('builtins', '__builtin__') and name in _COPYING:
            made = getattr(builtins, name)
            def build(*args):
                if name in ('bytes', 'bytearray') and args and isinstance(args[0], int):
                    _refuse('count')
                _spend(allowance, args)
                return made(*args)
            return build
        if module == '_codecs' and name == 'encode':
            def encode(text, encoding='latin1'):
                _spend(allowance, (text,))
                return _latin1(text, encoding)
            return encode
        _refuse('global')

    def persistent_load(self, pid):
        _refuse('persistent id')

def loads(data):
    _scan(data)
    try:
        return _RestrictedUnpickler(data, 'utf-8').load()
    except UnicodeDecodeError:
        return _RestrictedUnpickler(data, 'latin1').load()
)";

// A new reference to the restricted loads, or null (error cleared).
PyObject* RestrictedLoads(PyObject* pickle)
{
    // The loader source runs in a dictionary of its own, so its names do not mix with those of the
    // scripts. It is given "pickle" and the builtins by hand because it uses the first without
    // importing it and needs the second for its imports.
    PyObject* globals = PyDict_New();
    if (!globals)
        return nullptr;
    PyObject* result = nullptr;
    if (PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins()) == 0 &&
        PyDict_SetItemString(globals, "pickle", pickle) == 0)
    {
        PyObject* ran = PyRun_String(kRestrictedLoaderSource, Py_file_input, globals, globals);
        // The result of running the source is of no use and is released at once. Below, the
        // pointer only serves as a flag for whether the run succeeded and is not followed.
        Py_XDECREF(ran);
        if (ran)
            result = PyDict_GetItemString(globals, "loads");
        // PyDict_GetItemString returns a borrowed reference, so the function needs one of its own
        // before the dictionary that holds it is released.
        Py_XINCREF(result);
    }
    // The function keeps its globals alive itself, so the helpers and the class it calls remain
    // after this release.
    Py_DECREF(globals);
    // Drops whatever Python error a failed step left, so that the caller can raise its own under
    // the script method's name.
    PyErr_Clear();
    return result;
}

// Returns a new reference that the caller must release. Python's import error is replaced by one
// that names the script method.
PyObject* ImportPickle(const char* method)
{
    PyObject* pickle = PyImport_ImportModule("pickle");
    if (!pickle)
    {
        PyErr_Clear();
        Raise(method, "failed to import pickle module!");
    }
    return pickle;
}

// Returns a new reference to whatever object the bytes describe, or null with an error set. It
// does not check for a dictionary; MvPythonUnpickleDictionary does. The loader is built anew for
// each call.
PyObject* CallLoads(PyObject* pickle, const MvArray<uint8_t>& bytes, const char* method)
{
    PyObject* loads = RestrictedLoads(pickle);
    if (!loads)
        return Raise(method, "failed to find loads attribute in pickle module!");
    if (!PyCallable_Check(loads))
    {
        Py_DECREF(loads);
        return Raise(method, "pickle module's loads is not callable!", PyExc_TypeError);
    }
    // "y#" copies the bytes into a Python bytes object. Its length must be a Py_ssize_t, which is
    // what PY_SSIZE_T_CLEAN, defined before Python.h, asks for; hence the cast.
    PyObject* args = Py_BuildValue("(y#)", reinterpret_cast<const char*>(bytes.GetData()),
                                   static_cast<Py_ssize_t>(bytes.Length()));
    if (!args)
    {
        Py_DECREF(loads);
        PyErr_Clear();
        return Raise(method, "out of memory!");
    }
    PyObject* result = PyObject_CallObject(loads, args);
    Py_DECREF(args);
    Py_DECREF(loads);
    if (!result)
    {
        // The loader's own exception, such as which thing it refused, ends here; the script sees
        // only the general message.
        PyErr_Clear();
        return Raise(method, "pickle module's loads failed!");
    }
    return result;
}

}  // namespace

// Returns a new reference to a dictionary, or null with an error set under the given method name.
PyObject* MvPythonUnpickleDictionary(const MvArray<uint8_t>& bytes, const char* method)
{
    PyObject* pickle = ImportPickle(method);
    if (!pickle)
        return nullptr;
    PyObject* result = CallLoads(pickle, bytes, method);
    Py_DECREF(pickle);
    // The bytes may describe some other object, a list for instance, which loads without trouble.
    // It has to be released here, as the caller only gets the error.
    if (result && !PyDict_Check(result))
    {
        Py_DECREF(result);
        return Raise(method, "stored object is not a dictionary!", PyExc_TypeError);
    }
    return result;
}

// Fills bytes only when it returns true; on false they are left as they were and an error is set.
// The object stays owned by the caller.
bool MvPythonPickleDictionary(PyObject* object, MvArray<uint8_t>& bytes, const char* method)
{
    // Subclasses of dict pass this test but can fail later: an OrderedDict is pickled with a
    // reference to its class, which the restricted loader refuses in the trial read.
    if (!PyDict_Check(object))
    {
        Raise(method, "supplied object is not a dictionary!", PyExc_TypeError);
        return false;
    }
    PyObject* pickle = ImportPickle(method);
    if (!pickle)
        return false;
    PyObject* dumps = PyObject_GetAttrString(pickle, "dumps");
    if (!dumps)
    {
        PyErr_Clear();
        Py_DECREF(pickle);
        Raise(method, "failed to find dumps attribute in pickle module!");
        return false;
    }
    bool stored = false;
    // Both start as null so that the shared cleanup at the end works from whichever branch was
    // taken.
    PyObject* args = nullptr;
    PyObject* result = nullptr;
    if (!PyCallable_Check(dumps))
        Raise(method, "pickle module's dumps is not callable!", PyExc_TypeError);
    else if (!(args = Py_BuildValue("(Oi)", object, kPickleProtocol)))
    {
        PyErr_Clear();
        Raise(method, "out of memory!");
    }
    else if (!(result = PyObject_CallObject(dumps, args)))
    {
        PyErr_Clear();
        Raise(method, "pickle module's dumps failed!");
    }
    else if (!PyBytes_Check(result))
        Raise(method, "failed to parse pickle module's dumps output!");
    else
    {
        MvArray<uint8_t> pickled;
        // Points into the bytes object itself, so result must not be released before the copy is
        // done.
        const uint8_t* data = reinterpret_cast<const uint8_t*>(PyBytes_AS_STRING(result));
        const uint32_t length = static_cast<uint32_t>(PyBytes_GET_SIZE(result));
        pickled.Reserve(length);
        for (uint32_t i = 0; i < length; ++i)
            pickled.PushBack(data[i]);
        // What the restricted reader refuses (instances of classes, say)
        // would be stored for good but never read again.
        PyObject* check = CallLoads(pickle, pickled, method);
        if (check)
        {
            // Only the fact that the trial read worked matters; the object it built is dropped,
            // and the caller's bytes are set here and nowhere else.
            Py_DECREF(check);
            bytes = pickled;
            stored = true;
        }
        else
        {
            // CallLoads has already set an error about loading. It is replaced because the script
            // asked to store something, not to read it.
            PyErr_Clear();
            Raise(method, "pickle module's dumps failed!");
        }
    }
    Py_XDECREF(result);
    Py_XDECREF(args);
    Py_DECREF(dumps);
    Py_DECREF(pickle);
    return stored;
}

namespace {

PyObject* GetActorPythonDictionary(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getActorPythonDictionary");
    // The actor is tested only to raise the usual error when none is loaded; the bytes themselves
    // come through the session proxy.
    if (!call.Actor())
        return nullptr;
    MvArray<uint8_t> bytes;
    if (!MvSessionProxy::GetActorPythonDictionary(bytes))
        return call.Raise("could not get Python dictionary!");
    // A pickle is never empty, since even the smallest ends with a stop opcode, so zero length can
    // only mean that nothing was stored. A stored empty dictionary does have bytes and comes back
    // as {}.
    if (bytes.Length() == 0)
        Py_RETURN_NONE;
    return MvPythonUnpickleDictionary(bytes, call.Name());
}

PyObject* SetActorPythonDictionary(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("setActorPythonDictionary");
    // "O" yields a borrowed reference that the argument tuple keeps alive during the call, so it
    // is not released here.
    PyObject* object = nullptr;
    if (!call.Parse(args, "O", &object))
        return nullptr;
    if (!call.Actor())
        return nullptr;
    MvArray<uint8_t> bytes;
    // Pickling comes before the store, so an object that is refused leaves the actor's earlier
    // dictionary in place.
    if (!MvPythonPickleDictionary(object, bytes, call.Name()))
        return nullptr;
    if (!MvSessionProxy::SetActorPythonDictionary(bytes))
        return call.Raise("could not set Python dictionary!");
    Py_RETURN_TRUE;
}

PyObject* GetAnimPythonDictionary(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getAnimPythonDictionary");
    const char *group = nullptr, *name = nullptr;
    if (!call.Parse(args, "ss", &group, &name))
        return nullptr;
    MvAnim* anim = call.Anim(group, name);
    if (!anim)
        return nullptr;
    MvArray<uint8_t> bytes;
    const MvAnimEditorOnlyData* data = anim->GetEditorOnlyData();
    // Missing editor data and a failed read give the same error, so a script cannot tell them
    // apart; None is kept for a dictionary that was never stored.
    if (!data || !data->GetPythonDictionary(bytes))
        return call.Raise("could not get Python dictionary!");
    if (bytes.Length() == 0)
        Py_RETURN_NONE;
    return MvPythonUnpickleDictionary(bytes, call.Name());
}

PyObject* SetAnimPythonDictionary(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("setAnimPythonDictionary");
    const char *group = nullptr, *name = nullptr;
    PyObject* object = nullptr;
    if (!call.Parse(args, "ssO", &group, &name, &object))
        return nullptr;
    // The animation is looked up before the object is pickled, so a wrong name is reported first
    // even if the object could not be stored either.
    MvAnim* anim = call.Anim(group, name);
    if (!anim)
        return nullptr;
    MvArray<uint8_t> bytes;
    if (!MvPythonPickleDictionary(object, bytes, call.Name()))
        return nullptr;
    MvAnimEditorOnlyData* data = anim->GetEditorOnlyData();
    if (!data || !data->SetPythonDictionary(bytes))
        return call.Raise("could not set Python dictionary!");
    // Reached only after the store succeeded, so a failed call does not mark the actor as
    // modified.
    MvSessionProxy::SetActorModified(true);
    // The set methods return True or raise; they have no path that returns False, so a script must
    // catch the exception to notice a failure.
    Py_RETURN_TRUE;
}

PyMethodDef g_methods[] = {
    {"getActorPythonDictionary", GetActorPythonDictionary, METH_NOARGS,
     "getActorPythonDictionary() -> object\n\nReturns the Python object stored in the actor's Python dictionary or "
     "None if the dictionary was empty."},
    {"setActorPythonDictionary", SetActorPythonDictionary, METH_VARARGS,
     "setActorPythonDictionary(obj) -> bool\n\nReturns True if the passed in Python object was successfully stored in "
     "the actor's Python dictionary or raises an exception if not.\n\n"
     "obj [object] -- The Python object to store in the actor's Python dictionary."},
    {"getAnimPythonDictionary", GetAnimPythonDictionary, METH_VARARGS,
     "getAnimPythonDictionary(string, string) -> object\n\nReturns the Python object stored in the animation's Python "
     "dictionary or None if the dictionary was empty.\n\ngroupName [string1] -- group of the animation\n"
     "animName [string2] -- name of the animation"},
    {"setAnimPythonDictionary", SetAnimPythonDictionary, METH_VARARGS,
     "setAnimPythonDictionary(string, string, obj) -> bool\n\nReturns True if the passed in Python object was "
     "successfully stored in the animations's Python dictionary or raises an exception if not.\n\n"
     "groupName [string1] -- group of the animation\nanimName [string2] -- name of the animation\n"
     "obj [object] -- The Python object to store in the animations's Python dictionary."},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

// Gives out the static table of the four methods, which ends with the entry of nulls that Python
// looks for.
PyMethodDef* MvPythonDictionaryMethods()
{
    return g_methods;
}

MV_NAMESPACE_END
