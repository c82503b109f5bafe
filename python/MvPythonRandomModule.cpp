/*
 * Gives Python scripts integer, real and boolean random draws, plus a reseed, by passing their
 * arguments on to the MvRandom functions. Each function parses first, returns null with Python's
 * error set if that fails, and otherwise turns the drawn value into a Python object. The
 * generator's state lives outside these functions, so a draw or reseed made here also counts for
 * whoever else uses that generator. The method table ties the functions to their Python names.
 */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonLock.h"
#include "python/MvPythonModules.h"
#include "runtime/animation/MvRandomGenerator.h"

MV_NAMESPACE_BEGIN

namespace {

// Every draw is one step of the generator event takes use.

PyObject* ResetSeed(PyObject*, PyObject* args)
{
    // Declared first so that it is destroyed last: the lock covers parsing, the generator call and
    // the building of the result on each return path.
    MvPythonLock lock;
    int seed = 0;
    // A failed parse returns before the generator is touched, so a bad argument, such as an
    // integer too large for a C int, leaves the seed as it was.
    if (!PyArg_ParseTuple(args, "i", &seed))
        return nullptr;
    MvRandomReset(seed);
    Py_RETURN_NONE;
}

PyObject* Int32InRange(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    int min = 0, max = 0;
    if (!PyArg_ParseTuple(args, "ii", &min, &max))
        return nullptr;
    return Py_BuildValue("i", MvRandomIntInRange(min, max));
}

PyObject* Int32InCentredRange(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    int centre = 0, halfRange = 0;
    if (!PyArg_ParseTuple(args, "ii", &centre, &halfRange))
        return nullptr;
    return Py_BuildValue("i", MvRandomIntInCentredRange(centre, halfRange));
}

PyObject* RealInRange(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    float min = 0.0f, max = 0.0f;
    if (!PyArg_ParseTuple(args, "ff", &min, &max))
        return nullptr;
    return Py_BuildValue("f", MvRandomRealInRange(min, max));
}

PyObject* RealInCentredRange(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    float centre = 0.0f, halfRange = 0.0f;
    if (!PyArg_ParseTuple(args, "ff", &centre, &halfRange))
        return nullptr;
    return Py_BuildValue("f", MvRandomRealInCentredRange(centre, halfRange));
}

PyObject* Bool(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    // The bar in the format makes the argument optional. With no argument the parser leaves this
    // variable alone, so bool() draws with 0.5.
    float probability = 0.5f;
    if (!PyArg_ParseTuple(args, "|f", &probability))
        return nullptr;
    return PyBool_FromLong(MvRandomBool(probability));
}

// Python keeps pointers to these entries, so the table must have static lifetime. The all-null
// last entry marks its end, and new methods go before it.
PyMethodDef g_randomMethods[] = {
    {"resetSeed", ResetSeed, METH_VARARGS, "resetSeed(int) [no return]\n\nResets the random seed to the specified integer."},
    {"int32InRange", Int32InRange, METH_VARARGS,
     "int32InRange(int, int) -> int\n\nReturns a random integer constrained by the minimum and maximum values.\n\n"
     "min [int1] -- min bound of random function\nmax [int2] -- max bound of random function"},
    {"int32InCentredRange", Int32InCentredRange, METH_VARARGS,
     "int32InCentredRange(int, int) -> int\n\nReturns a random integer with a variance from the centre value.\n\n"
     "centre [int1] -- the center value of the range\n"
     "halfRange [int2] -- the amount above or below the centre in which to generate a random number"},
    {"realInRange", RealInRange, METH_VARARGS,
     "realInRange(float, float) -> float\n\nReturns a random float constrained by the minimum and maximum values.\n\n"
     "min [float1] -- min bound of random function\nmax [float2] -- max bound of random function"},
    {"realInCentredRange", RealInCentredRange, METH_VARARGS,
     "realInCentredRange(float, float) -> float\n\nReturns a random float with a variance from the centre value.\n\n"
     "centre [float1] -- the center value of the range\n"
     "halfRange [float2] -- the amount above or below the centre in which to generate a random number"},
    {"bool", Bool, METH_VARARGS,
     "bool([int=0.5]) -> boolean\n\nReturns a random boolean value according to the given probability of being True."},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

PyMethodDef* MvPythonRandomMethods()
{
    return g_randomMethods;
}

MV_NAMESPACE_END
