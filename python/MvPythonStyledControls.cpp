// The MvStudio methods that let scripts look like the studio: the UI
// palette's colours and the studio's styled push button, made as a child
// of the script's own window through the window host.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonMethodTables.h"

#include "python/MvPythonLock.h"
#include "python/MvPythonPairArgument.h"
#include "python/MvPythonResults.h"
#include "python/MvPythonWindowHost.h"

MV_NAMESPACE_BEGIN

namespace {

using namespace MvPythonResults;

PyObject* GetColorPalette(PyObject*, PyObject*)
{
    MvPythonLock lock;
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    if (!host.HasBinding())
        return Raise("getColorPalette", "wxPython is not available!");
    PyObject* palette = PyDict_New();
    if (!palette)
        return PyErr_NoMemory();
    for (int32_t i = 0; i < host.GetPaletteSize(); ++i)
    {
        PyObject* colour = host.WrapPaletteColour(i);
        const bool set = colour && PyDict_SetItemString(palette, host.GetPaletteName(i).GetData(), colour) == 0;
        Py_XDECREF(colour);
        if (!set)
        {
            Py_DECREF(palette);
            PyErr_Clear();
            return PyErr_NoMemory();
        }
    }
    return palette;
}

// The parent a script passed in; false with the method's error set.
bool ReadParent(const char* method, PyObject* object, void** parent)
{
    *parent = nullptr;
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    if (object != Py_None)
    {
        if (!host.HasBinding())
        {
            Raise(method, "wxPython is not available!");
            return false;
        }
        if (!host.UnwrapWindow(object, parent))
        {
            Raise(method, "passed in window was not a wx.Window!");
            return false;
        }
    }
    if (!*parent)
    {
        Raise(method, "convertedParent is NULL!");
        return false;
    }
    return true;
}

PyObject* CreateStyledButton(PyObject*, PyObject* args, PyObject* kwargs)
{
    MvPythonLock lock;
    const char* method = "createStyledButton";
    static const char* keywords[] = {"parent", "id", "label", "pos", "size", "style", nullptr};
    PyObject* parentObject = nullptr;
    int id = -1;
    const char* label = "";
    PyObject* posObject = nullptr;
    PyObject* sizeObject = nullptr;
    long style = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "Oi|sOOl", const_cast<char**>(keywords), &parentObject, &id,
                                     &label, &posObject, &sizeObject, &style))
        return nullptr;
    void* parent = nullptr;
    if (!ReadParent(method, parentObject, &parent))
        return nullptr;
    const MvPairArgument pos = MvReadPairArgument(posObject, MvPairKind::Point);
    if (pos.refusal)
        return Raise(method, pos.refusal);
    const MvPairArgument size = MvReadPairArgument(sizeObject, MvPairKind::Size);
    if (size.refusal)
        return Raise(method, size.refusal);
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    void* button = host.CreateButton(parent, id, MvString(label), pos.first, pos.second, size.first, size.second, style);
    if (!button)
        return Raise(method, "could not create the button!");
    PyObject* wrapped = host.WrapWindow(button);
    if (!wrapped && !PyErr_Occurred())
        Raise(method, "could not wrap the button!");
    return wrapped;
}

PyMethodDef g_methods[] = {
    {"getColorPalette", GetColorPalette, METH_NOARGS,
     "getColorPalette() -> dict\n\nReturns the current Studio color palette as a Python dictionary."},
    {"createStyledButton", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(CreateStyledButton)),
     METH_VARARGS | METH_KEYWORDS,
     "createStyledButton(wx.Window, int, string, wx.Point/tuple, wx.Size/tuple, int) -> styled button\n\nCreates and "
     "returns a Movara Studio styled button. Throws an exception on failure.\n\nparent [wx.Window] -- The parent "
     "window.\nid [int] -- The button's id.\nlabel [string] -- The button's label.\npos [wx.Point/tuple] -- The "
     "button's position as either a wx.Point or tuple of int (x,y).\nsize [wx.Size/tuple] -- The button's size as "
     "either a wx.Size or a tuple of int (x,y)\nstyle [int] -- The button's style flags."},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

PyMethodDef* MvPythonStyledControlMethods()
{
    return g_methods;
}

MV_NAMESPACE_END
