#pragma once
// Test helper: repr() of a Python expression evaluated in __main__, or
// "<error>" (with the error printed) when it raises.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <string>

#include "python/MvPythonLock.h"

namespace MvTesting {

inline std::string EvalPythonRepr(const std::string& expression)
{
    KelbruEnt::Mien::MvPythonLock lock;
    PyObject* globals = PyModule_GetDict(PyImport_AddModule("__main__"));
    PyObject* value = PyRun_String(expression.c_str(), Py_eval_input, globals, globals);
    if (!value)
    {
        PyErr_Print();
        return "<error>";
    }
    PyObject* repr = PyObject_Repr(value);
    std::string text = PyUnicode_AsUTF8(repr);
    Py_DECREF(repr);
    Py_DECREF(value);
    return text;
}

}  // namespace MvTesting
