// The MvStudio methods that hand scripts the main window and its notebook
// of editor tabs, and dock a script's own window as a tab. The windows are
// the window host's; without the wxPython binding nothing crosses and the
// methods say so.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonMethodTables.h"

#include <string>

#include "python/MvPythonLock.h"
#include "python/MvPythonResults.h"
#include "python/MvPythonWindowHost.h"
#include "session/MvPulse.h"

MV_NAMESPACE_BEGIN

namespace {

using namespace MvPythonResults;

constexpr const char* kNoBinding = "wxPython is not available!";

// Views animate on the pulse; a tab coming or going must not race them.
// Enabled again on every way out.
class PulseHold
{
public:
    // Both ends look the pulse up again and do nothing when there is none, so a hold can be made
    // before the pulse exists and no pointer is kept across the page change in between.
    PulseHold()
    {
        if (MvPulse* pulse = MvPulse::Get())
            pulse->Disable();
    }
    ~PulseHold()
    {
        if (MvPulse* pulse = MvPulse::Get())
            pulse->Enable();
    }
    // A copy would enable the pulse a second time when it went away, possibly while the first hold
    // still needed it off.
    PulseHold(const PulseHold&) = delete;
    PulseHold& operator=(const PulseHold&) = delete;
};

// The errors come in two shapes, and scripts see the text as it is. For method
// "getMainWindowNotebook", false gives "getMainWindowNotebook: no main window!" and true gives
// "getMainWindowNotebook(): no notebook in main window!".
std::string Reason(const char* method, const char* reason, bool parenthesised)
{
    return std::string(method) + (parenthesised ? "(): " : ": ") + reason;
}

// Answers null so that a method can return the call directly, which tells the interpreter an error
// is set. Python makes its own string from the text, so passing a temporary is fine.
PyObject* RaiseText(const std::string& text, PyObject* type = PyExc_RuntimeError)
{
    PyErr_SetString(type, text.c_str());
    return nullptr;
}

// The main window and its notebook; false with the method's error set.
bool FindNotebook(const char* method)
{
    // The main window is checked before the notebook, so a script hears about the outermost thing
    // that is missing. After true, the callers ask the host for the notebook or its pages without
    // checking again.
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    if (!host.GetMainWindow())
    {
        RaiseText(Reason(method, "no main window!", false));
        return false;
    }
    if (!host.GetNotebook())
    {
        RaiseText(Reason(method, "no notebook in main window!", true));
        return false;
    }
    return true;
}

// The window a script passed in; None is a null window. False with the
// method's error set.
bool ReadWindow(const char* method, PyObject* object, void** window)
{
    *window = nullptr;
    // None succeeds here without needing the binding. The dock and undock methods then test for
    // the null window themselves and raise their own error, so a new caller has to do the same.
    if (object == Py_None)
        return true;
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    if (!host.HasBinding())
    {
        Raise(method, kNoBinding);
        return false;
    }
    if (!host.UnwrapWindow(object, window))
    {
        // An error the unwrapping has already set is more exact, so it stands. The general text is
        // raised only when nothing is pending, because returning null to Python without an error
        // would itself be an error.
        if (!PyErr_Occurred())
            Raise(method, "passed in window was not a wx.Window!");
        return false;
    }
    return true;
}

// Turns a window pointer into the object a script gets. The result goes straight back to the
// interpreter, which takes over the reference, so it must be one that the caller owns. Null is
// returned only with an error set.
PyObject* Wrap(const char* method, void* window)
{
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    if (!host.HasBinding())
        return Raise(method, kNoBinding);
    PyObject* wrapped = host.WrapWindow(window);
    if (!wrapped && !PyErr_Occurred())
        Raise(method, "could not wrap the window!");
    return wrapped;
}

PyObject* GetMainWindow(PyObject*, PyObject*)
{
    MvPythonLock lock;
    const char* method = "getMainWindow";
    void* window = MvPython::GetWindowHost().GetMainWindow();
    // Checked before wrapping, so Wrap is not handed a null window from here.
    if (!window)
        return Raise(method, "no main window!");
    return Wrap(method, window);
}

PyObject* OpenShellWindow(PyObject*, PyObject*)
{
    MvPythonLock lock;
    const char* method = "_openShellWindow";
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    // The checks run from the general to the particular: binding, main window, then the shell
    // itself. The shell is not asked to open unless both of the others are there.
    if (!host.HasBinding())
        return Raise(method, "wxPython is not available!");
    if (!host.GetMainWindow())
        return Raise(method, "no main window!");
    if (!host.OpenShellWindow())
        return Raise(method, "could not open the shell window!");
    Py_RETURN_NONE;
}

PyObject* GetMainWindowNotebook(PyObject*, PyObject*)
{
    MvPythonLock lock;
    const char* method = "getMainWindowNotebook";
    if (!FindNotebook(method))
        return nullptr;
    // FindNotebook has just seen a notebook, and the lock is held from that check through to the
    // wrapping.
    return Wrap(method, MvPython::GetWindowHost().GetNotebook());
}

PyObject* DockInMainWindowNotebook(PyObject*, PyObject* args, PyObject* kwargs)
{
    // The lock is made before the pulse hold, so on return they go in reverse order: the pulse is
    // enabled again while the lock is still held. The hold starts before the arguments are read,
    // so each early return below also passes through its destructor.
    MvPythonLock lock;
    PulseHold pulse;
    const char* method = "dockInMainWindowNotebook";
    // The names match the format's arguments in order, and the null ends the list. The parser
    // takes a non-const array, hence the cast at the call.
    static const char* keywords[] = {"window", "caption", "select", nullptr};
    PyObject* object = nullptr;
    const char* caption = nullptr;
    PyObject* select = nullptr;
    // The window and the caption are required. Select stays null when it is left out, which the
    // code below relies on. The objects are borrowed from the arguments and need no release.
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "Os|O", const_cast<char**>(keywords), &object, &caption, &select))
        return nullptr;
    // Only a real bool will do: select=1 raises TypeError instead of counting as true. That also
    // lets the comparison with Py_True below settle the value.
    if (select && !PyBool_Check(select))
        return Raise(method, "select must be of type bool!", PyExc_TypeError);
    void* window = nullptr;
    if (!ReadWindow(method, object, &window))
        return nullptr;
    if (!window)
        return Raise(method, "pWindow is NULL!");
    if (!FindNotebook(method))
        return nullptr;
    // A select that was left out is null and so compares unequal to Py_True: the page is added
    // without being selected. When the host reports failure the script gets False, not an
    // exception.
    return PyBool_FromLong(MvPython::GetWindowHost().AddPage(window, MvString(caption), select == Py_True));
}

PyObject* UndockFromMainWindowNotebook(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    // Made after the lock for the same reason as in docking, and it covers the removal as well as
    // the early returns.
    PulseHold pulse;
    const char* method = "undockFromMainWindowNotebook";
    PyObject* object = nullptr;
    if (!PyArg_ParseTuple(args, "O", &object))
        return nullptr;
    void* window = nullptr;
    if (!ReadWindow(method, object, &window))
        return nullptr;
    if (!window)
        return Raise(method, "pWindow is NULL!");
    if (!FindNotebook(method))
        return nullptr;
    // Whether the window really is a page is left to the host; its answer becomes True or False
    // for the script.
    return PyBool_FromLong(MvPython::GetWindowHost().RemovePage(window));
}

PyObject* SelectTabInMainWindowNotebook(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* method = "selectTabInMainWindowNotebook";
    const char* caption = nullptr;
    if (!PyArg_ParseTuple(args, "s", &caption))
        return nullptr;
    if (!FindNotebook(method))
        return nullptr;
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    // Captions are how scripts name tabs, and the host turns one into a page index. A negative
    // index means no such tab and must not reach SetSelection.
    const int32_t index = host.FindPage(MvString(caption));
    if (index < 0)
        return RaiseText(Reason(method, "tab does not exist!", true));
    host.SetSelection(index);
    Py_RETURN_NONE;
}

PyObject* GetTabsInMainWindowNotebook(PyObject*, PyObject*)
{
    MvPythonLock lock;
    const char* method = "getTabsInMainWindowNotebook";
    if (!FindNotebook(method))
        return nullptr;
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    const int32_t count = host.GetPageCount();
    // The count is signed but List takes an unsigned one. Without the test a count of -1 would
    // turn into 4294967295 entries; with it a negative count gives an empty list.
    return List(count > 0 ? static_cast<uint32_t>(count) : 0u, method,
                [&](uint32_t i) { return Text(host.GetPageText(static_cast<int32_t>(i))); });
}

PyObject* GetSelectedTabInMainWindowNotebook(PyObject*, PyObject*)
{
    MvPythonLock lock;
    const char* method = "getSelectedTabInMainWindowNotebook";
    if (!FindNotebook(method))
        return nullptr;
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    const int32_t index = host.GetSelection();
    // A notebook can be there with no page selected, which shows as a negative index. That raises
    // an error here, so a script never gets an empty caption in its place.
    if (index < 0)
        return RaiseText(Reason(method, "no tab is selected!", true));
    return Text(host.GetPageText(index));
}

PyObject* GetTabWindowInMainWindowNotebook(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* method = "getTabWindowInMainWindowNotebook";
    const char* caption = nullptr;
    if (!PyArg_ParseTuple(args, "s", &caption))
        return nullptr;
    if (!FindNotebook(method))
        return nullptr;
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    const int32_t index = host.FindPage(MvString(caption));
    if (index < 0)
        return RaiseText(Reason(method, "tab does not exist!", true));
    // The caption has led to an index and the index now leads to a window. The page can still have
    // none, so this is a separate error from the missing tab.
    void* window = host.GetPage(index);
    if (!window)
        return RaiseText(Reason(method, "could not get window for tab!", true));
    return Wrap(method, window);
}

// Function objects made from this table keep pointing into it, so it has to be static and stay in
// place while the interpreter lives. An entry flagged METH_KEYWORDS must name a function with
// three parameters; the double cast only fits it to the field's type. The null entry ends the
// walk.
PyMethodDef g_methods[] = {
    {"_openShellWindow", OpenShellWindow, METH_NOARGS, "Internal use only. Used by ipython.py."},
    {"getMainWindow", GetMainWindow, METH_NOARGS, "getMainWindow() -> wx.Frame\n\nReturns the main application window."},
    {"getMainWindowNotebook", GetMainWindowNotebook, METH_NOARGS,
     "getMainWindowNotebook() -> wx.Window\n\nReturns the main application window's notebook window."},
    {"dockInMainWindowNotebook", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(DockInMainWindowNotebook)),
     METH_VARARGS | METH_KEYWORDS,
     "dockInMainWindowNotebook(wx.Window, string) -> bool\n\nDocks the given window in the main window notebook with "
     "the specified tab caption. Returns True if successful.\n\nwindow [wx.Window] -- The window to dock.\ncaption "
     "[string] -- The caption to display in the tab."},
    {"undockFromMainWindowNotebook", UndockFromMainWindowNotebook, METH_VARARGS,
     "undockFromMainWindowNotebook(wx.Window) -> bool\n\nUndocks the given window from the main window notebook. "
     "Returns True if successful.\n\nwindow [wx.Window] -- The window to undock."},
    {"selectTabInMainWindowNotebook", SelectTabInMainWindowNotebook, METH_VARARGS,
     "selectTabInMainWindowNotebook(string) -> nothing\n\nSelects the tab with the specified caption in the main window "
     "notebook. Throws an exception if the tab does not exist.\n\ntab_caption [string] -- The tab caption to select."},
    {"getTabsInMainWindowNotebook", GetTabsInMainWindowNotebook, METH_NOARGS,
     "getTabsInMainWindowNotebook() -> list(string)\n\nReturns a list of tab captions in the main window notebook."},
    {"getSelectedTabInMainWindowNotebook", GetSelectedTabInMainWindowNotebook, METH_NOARGS,
     "getSelectedTabInMainWindowNotebook() -> string\n\nReturns the selected tab's caption in the main window notebook."},
    {"getTabWindowInMainWindowNotebook", GetTabWindowInMainWindowNotebook, METH_VARARGS,
     "getTabWindowInMainWindowNotebook(string) -> wx.Window\n\nReturns the wx.Window representing the tab with the "
     "specified caption in the main window notebook. Throws an exception if a tab with that caption does not "
     "exist.\n\ncaption [string] -- The tab caption."},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

PyMethodDef* MvPythonMainWindowMethods()
{
    return g_methods;
}

MV_NAMESPACE_END
