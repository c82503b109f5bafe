/*
 * Reads a position or size argument into two ints, or gives a reason for refusing it. Nothing here
 * raises the refusal as a Python error: the caller must look at refusal and raise it under its own
 * method's name.
 */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonPairArgument.h"

#include <climits>

#include "python/MvPythonWindowHost.h"

MV_NAMESPACE_BEGIN

namespace {

// An int (or bool) that fits; false for anything else.
bool ReadInt(PyObject* item, int32_t& value)
{
    if (!PyLong_Check(item))
        return false;
    // A value too big for long sets the flag instead of an exception. The range test is still
    // needed where long has 64 bits: 3000000000 fits there but not in an int32_t.
    int overflow = 0;
    const long read = PyLong_AsLongAndOverflow(item, &overflow);
    if (overflow || read < INT32_MIN || read > INT32_MAX)
        return false;
    value = static_cast<int32_t>(read);
    return true;
}

}  // namespace

MvPairArgument MvReadPairArgument(PyObject* object, MvPairKind kind)
{
    const bool size = kind == MvPairKind::Size;
    MvPairArgument pair;
    if (!object || object == Py_None)
        return pair;
    if (PyTuple_Check(object))
    {
        if (PyTuple_GET_SIZE(object) != 2)
        {
            pair.refusal = size ? "size tuple was not exactly 2 items in size!" : "pos tuple was not exactly 2 items in size!";
            return pair;
        }
        if (!ReadInt(PyTuple_GET_ITEM(object, 0), pair.first) || !ReadInt(PyTuple_GET_ITEM(object, 1), pair.second))
        {
            // The first value may already be stored when the second fails: (5, "x") leaves 5
            // behind, so both return to the default.
            pair.first = pair.second = -1;
            pair.refusal = size ? "size tuple must contain integer values!" : "pos tuple must contain integer values!";
        }
        return pair;
    }
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    // Without the binding only None and tuples can be read.
    if (!host.HasBinding() || !host.ReadPair(object, size, pair.first, pair.second))
    {
        pair.first = pair.second = -1;
        pair.refusal = size ? "passed in size can not be converted to wxSize!"
                            : "passed in pos can not be converted to wxPoint!";
    }
    return pair;
}

MV_NAMESPACE_END
