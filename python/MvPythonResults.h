#pragma once
// What the MvStudio methods share in building their answers: texts as
// Python str, errors as "<method>: <reason>", lists of names with the
// methods' own failure texts, and the look-up of the loaded actor and of an
// animation (the query methods reach them through MvPythonMethodCall).
// Include after Python.h.

#include <cstdint>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;

namespace MvPythonResults {

// Null with the error "<method>: <reason>" set.
PyObject* Raise(const char* method, const char* reason, PyObject* type = PyExc_RuntimeError);

// Narrow texts are UTF-8; a byte that is not becomes U+FFFD.
PyObject* Text(const MvString& text);
PyObject* Text(const char* text);
// Stored wide texts are UTF-16.
PyObject* WideText(const MvWString& text);
// A str argument as narrow (UTF-8) text; false with TypeError set.
bool ToText(PyObject* object, MvString& text);

// A list of count items made by item(i) (a new reference or null): a null
// item releases the list and raises MemoryError, a refused insertion the
// method's "result list construction failed!".
template <typename Item>
PyObject* List(uint32_t count, const char* method, Item item)
{
    PyObject* list = PyList_New(count);
    if (!list)
        return PyErr_NoMemory();
    for (uint32_t i = 0; i < count; ++i)
    {
        PyObject* value = item(i);
        if (!value)
        {
            Py_DECREF(list);
            return PyErr_NoMemory();
        }
        if (PyList_SetItem(list, i, value) != 0)
        {
            Py_DECREF(list);
            return Raise(method, "result list construction failed!");
        }
    }
    return list;
}

// The same as a tuple; a null item gives MemoryError.
template <typename Item>
PyObject* Tuple(uint32_t count, Item item)
{
    PyObject* tuple = PyTuple_New(count);
    if (!tuple)
        return PyErr_NoMemory();
    for (uint32_t i = 0; i < count; ++i)
    {
        PyObject* value = item(i);
        if (!value)
        {
            Py_DECREF(tuple);
            return PyErr_NoMemory();
        }
        PyTuple_SET_ITEM(tuple, i, value);
    }
    return tuple;
}

// The loaded actor, or null with "<method>: no actor loaded!" raised.
MvActor* Actor(const char* method);
// The animation of the loaded actor, or null with the method's "no actor
// loaded!" or "animation does not exist!" raised, in that order.
MvAnim* Anim(const char* method, const char* group, const char* name);

}  // namespace MvPythonResults

MV_NAMESPACE_END
