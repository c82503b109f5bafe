// The MvStudio methods that let scripts look like the studio: the UI
// palette's colours and the studio's styled push button (toggle and
// icons), made as a child of the script's own window through the window
// host.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonMethodTables.h"

#include <filesystem>
#include <vector>

#include "python/MvPythonLock.h"
#include "python/MvPythonPairArgument.h"
#include "python/MvPythonResults.h"
#include "python/MvPythonWindowHost.h"

MV_NAMESPACE_BEGIN

namespace {

using namespace MvPythonResults;

// Each palette entry contributes a name and a wrapped colour from the host, and the dictionary
// maps one to the other. Without a binding, as in command-line mode, the script gets an error
// rather than an empty dictionary. If two entries shared a name, the later colour would replace
// the earlier one.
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
        // PyDict_SetItemString takes its own reference instead of stealing ours, so the one from
        // WrapPaletteColour is dropped below whether or not the insert worked. The temporary name
        // string lives to the end of this statement, long enough for the call that reads its
        // characters.
        const bool set = colour && PyDict_SetItemString(palette, host.GetPaletteName(i).GetData(), colour) == 0;
        Py_XDECREF(colour);
        if (!set)
        {
            // A half-filled palette never reaches the script: one colour that cannot be wrapped or
            // stored fails the whole call, and the dictionary goes with it.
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
    // None skips both the binding check and the unwrapping. It ends at the null check below with
    // "convertedParent is NULL!", even where wxPython is missing.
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
    // Catches None, and also an unwrap that reported success but left the pointer null. The create
    // methods rely on this and hand the parent to the host without checking it again.
    if (!*parent)
    {
        Raise(method, "convertedParent is NULL!");
        return false;
    }
    return true;
}

// Where a new control goes: its parent, position and size as a script
// passed them.
struct Placement
{
    // An opaque toolkit window, not owned here. It is non-null once ReadPlacement has returned
    // true.
    void* parent = nullptr;
    MvPairArgument pos;
    MvPairArgument size;
};

// False with the method's error set, in the order parent, position, size.
bool ReadPlacement(const char* method, PyObject* parentObject, PyObject* posObject, PyObject* sizeObject,
                   Placement& at)
{
    if (!ReadParent(method, parentObject, &at.parent))
        return false;
    // The refusal is the message for the script, and null when the argument could be read.
    // Returning at the first one keeps a later argument from replacing the error already set.
    at.pos = MvReadPairArgument(posObject, MvPairKind::Point);
    if (at.pos.refusal)
    {
        Raise(method, at.pos.refusal);
        return false;
    }
    at.size = MvReadPairArgument(sizeObject, MvPairKind::Size);
    if (at.size.refusal)
    {
        Raise(method, at.size.refusal);
        return false;
    }
    return true;
}

// Parses the arguments, resolves parent, position and size through ReadPlacement, has the host
// build the button, then wraps it for the script. Each stage returns null with a Python error set,
// so no button is created until every argument has been accepted.
PyObject* CreateStyledButton(PyObject*, PyObject* args, PyObject* kwargs)
{
    MvPythonLock lock;
    const char* method = "createStyledButton";
    static const char* keywords[] = {"parent", "id", "label", "pos", "size", "style", nullptr};
    PyObject* parentObject = nullptr;
    int id = -1;
    const char* label = "";
    // PyArg_ParseTupleAndKeywords leaves the variables of omitted optional arguments untouched, so
    // these initial values are the defaults. A left-out pos or size therefore reaches
    // MvReadPairArgument as null, not as None.
    PyObject* posObject = nullptr;
    PyObject* sizeObject = nullptr;
    long style = 0;
    // Parent and id come before the bar and are required; label, pos, size and style may be left
    // out. The "s" code raises a TypeError for a label of None, so the default only applies when
    // the label is omitted. The order of the codes, the keywords and the output pointers must
    // match, because nothing checks the pointer types at compile time. A failed parse has already
    // set the exception.
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "Oi|sOOl", const_cast<char**>(keywords), &parentObject, &id,
                                     &label, &posObject, &sizeObject, &style))
        return nullptr;
    Placement at;
    if (!ReadPlacement(method, parentObject, posObject, sizeObject, at))
        return nullptr;
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    // A value of -1 in position or size leaves that choice to the toolkit, so the pairs are passed
    // on without any range check.
    void* button = host.CreateButton(at.parent, id, MvString(label), at.pos.first, at.pos.second, at.size.first,
                                     at.size.second, style);
    if (!button)
        return Raise(method, "could not create the button!");
    PyObject* wrapped = host.WrapWindow(button);
    // WrapWindow may have set a more precise Python error itself. The general message is raised
    // only when none is pending, since returning null without an exception would make the
    // interpreter raise a SystemError.
    if (!wrapped && !PyErr_Occurred())
        Raise(method, "could not wrap the button!");
    return wrapped;
}

// The new control wrapped for the script; null with the method's error set.
PyObject* WrapCreated(const char* method, void* control)
{
    if (!control)
        return Raise(method, "could not create the control!");
    PyObject* wrapped = MvPython::GetWindowHost().WrapWindow(control);
    if (!wrapped && !PyErr_Occurred())
        Raise(method, "could not wrap the control!");
    return wrapped;
}

// Follows the same path as the styled button, with the rows converted to strings before the
// control is created. A bad entry anywhere in the list therefore stops the call while there is
// still no control.
PyObject* CreateStyledChoice(PyObject*, PyObject* args, PyObject* kwargs)
{
    MvPythonLock lock;
    const char* method = "createStyledChoice";
    static const char* keywords[] = {"parent", "id", "pos", "size", "choices", nullptr};
    PyObject* parentObject = nullptr;
    int id = -1;
    PyObject* posObject = nullptr;
    PyObject* sizeObject = nullptr;
    PyObject* choices = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "Oi|OOO", const_cast<char**>(keywords), &parentObject, &id,
                                     &posObject, &sizeObject, &choices))
        return nullptr;
    Placement at;
    if (!ReadPlacement(method, parentObject, posObject, sizeObject, at))
        return nullptr;
    // Left out (or None), the choice starts empty.
    std::vector<MvString> items;
    // Null means the argument was omitted and Py_None means it was passed as None.
    if (choices && choices != Py_None)
    {
        // Only a list or a subclass of it passes. A tuple such as ("a", "b") is refused, although
        // pos and size accept tuples.
        if (!PyList_Check(choices))
            return Raise(method, "choices must be of type list!", PyExc_TypeError);
        for (Py_ssize_t i = 0; i < PyList_Size(choices); ++i)
        {
            // This is a borrowed reference that the list keeps, so it must not be released here.
            PyObject* item = PyList_GetItem(choices, i);
            const char* text = PyUnicode_Check(item) ? PyUnicode_AsUTF8(item) : nullptr;
            if (!text)
            {
                // PyUnicode_AsUTF8 sets its own error for a string that has no UTF-8 form, such as
                // one with a lone surrogate. Clearing it gives the script the same TypeError as
                // for an item that is not a string at all.
                PyErr_Clear();
                return Raise(method, "choice list items must be of type string!", PyExc_TypeError);
            }
            items.emplace_back(text);
        }
    }
    void* choice = MvPython::GetWindowHost().CreateChoice(at.parent, id, at.pos.first, at.pos.second, at.size.first,
                                                          at.size.second, items);
    return WrapCreated(method, choice);
}

// Unlike the button and the choice, only the parent is required here, and the id falls back to -1.
// The scroll rate is read after the placement, so a bad parent, position or size is reported
// before a bad rate.
PyObject* CreateStyledScrolledWindow(PyObject*, PyObject* args, PyObject* kwargs)
{
    MvPythonLock lock;
    const char* method = "createStyledScrolledWindow";
    static const char* keywords[] = {"parent", "id", "pos", "size", "style", "name", "scroll_rate", nullptr};
    PyObject* parentObject = nullptr;
    int id = -1;
    PyObject* posObject = nullptr;
    PyObject* sizeObject = nullptr;
    long style = 0;
    const char* name = "MvScrolledWindow";
    PyObject* rateObject = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|iOOlsO", const_cast<char**>(keywords), &parentObject, &id,
                                     &posObject, &sizeObject, &style, &name, &rateObject))
        return nullptr;
    Placement at;
    if (!ReadPlacement(method, parentObject, posObject, sizeObject, at))
        return nullptr;
    // The rate is read as a size, so it takes the same forms as the size argument and arrives as a
    // horizontal and a vertical step.
    MvPairArgument rate = MvReadPairArgument(rateObject, MvPairKind::Size);
    if (rate.refusal)
        return Raise(method, rate.refusal);
    // The default size as a rate means one pixel per step.
    if (rate.first == -1 && rate.second == -1)
        rate.first = rate.second = 1;
    void* window = MvPython::GetWindowHost().CreateScrolledWindow(at.parent, id, at.pos.first, at.pos.second,
                                                                  at.size.first, at.size.second, style, MvString(name),
                                                                  rate.first, rate.second);
    return WrapCreated(method, window);
}

// The styled button a script passed in; null with the method's error set.
void* ReadButton(const char* method, PyObject* object)
{
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    void* window = nullptr;
    // The order matters: the binding must exist before anything is unwrapped, and IsStyledButton
    // is only asked about a non-null window. Every failure, including a valid window of another
    // kind, gives the same message. Callers can pass the result straight to the host's toggle and
    // icon methods.
    if (!host.HasBinding() || object == Py_None || !host.UnwrapWindow(object, &window) || !window ||
        !host.IsStyledButton(window))
    {
        Raise(method, "could not read button wrapper!");
        return nullptr;
    }
    return window;
}

// Takes its argument by position only, since the method table registers it without METH_KEYWORDS.
PyObject* StyledButtonMakeToggle(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    PyObject* object = nullptr;
    if (!PyArg_ParseTuple(args, "O", &object))
        return nullptr;
    void* button = ReadButton("styledButtonMakeToggle", object);
    if (!button)
        return nullptr;
    MvPython::GetWindowHost().MakeToggle(button);
    Py_RETURN_NONE;
}

PyObject* StyledButtonGetToggleValue(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    PyObject* object = nullptr;
    if (!PyArg_ParseTuple(args, "O", &object))
        return nullptr;
    void* button = ReadButton("styledButtonGetToggleValue", object);
    if (!button)
        return nullptr;
    return PyBool_FromLong(MvPython::GetWindowHost().GetToggleValue(button));
}

PyObject* StyledButtonSetToggleValue(PyObject*, PyObject* args, PyObject* kwargs)
{
    MvPythonLock lock;
    const char* method = "styledButtonSetToggleValue";
    static const char* keywords[] = {"button", "value", nullptr};
    PyObject* object = nullptr;
    PyObject* value = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "OO", const_cast<char**>(keywords), &object, &value))
        return nullptr;
    void* button = ReadButton(method, object);
    if (!button)
        return nullptr;
    // Python's truth rules are not applied: 1, 0 and None all raise a TypeError. Because only the
    // two bool singletons get past this check, comparing with Py_True below is enough to read the
    // value.
    if (!PyBool_Check(value))
        return Raise(method, "value must be of type bool!", PyExc_TypeError);
    MvPython::GetWindowHost().SetToggleValue(button, value == Py_True);
    Py_RETURN_NONE;
}

// Python hands over paths as UTF-8, and u8path decodes them as such whatever the platform's narrow
// encoding is. The error_code overload makes a missing or unreadable path return false instead of
// throwing through the interpreter. A directory also gives false.
bool IsFile(const char* path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

PyObject* StyledButtonSetIconByPath(PyObject*, PyObject* args, PyObject* kwargs)
{
    MvPythonLock lock;
    const char* method = "styledButtonSetIconByPath";
    static const char* keywords[] = {"button", "enabled_icon_path", "disabled_icon_path", nullptr};
    PyObject* object = nullptr;
    const char* enabled = nullptr;
    const char* disabled = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "Oss", const_cast<char**>(keywords), &object, &enabled, &disabled))
        return nullptr;
    void* button = ReadButton(method, object);
    if (!button)
        return nullptr;
    // Both files are checked before the host is called, so the error names the argument at fault
    // and a bad second path leaves the button's icons as they were.
    if (!IsFile(enabled))
        return Raise(method, "enabled_icon_path does not exist!");
    if (!IsFile(disabled))
        return Raise(method, "disabled_icon_path does not exist!");
    // Only the two paths are filled in; the icon object pointers stay null, which is how the host
    // can tell files from objects.
    MvPythonWindowHost::Icons icons;
    icons.enabledPath = MvString(enabled);
    icons.disabledPath = MvString(disabled);
    if (!MvPython::GetWindowHost().SetButtonIcons(button, icons))
        return Raise(method, "could not read icon wrapper!");
    Py_RETURN_NONE;
}

PyObject* StyledButtonSetIcon(PyObject*, PyObject* args, PyObject* kwargs)
{
    MvPythonLock lock;
    const char* method = "styledButtonSetIcon";
    static const char* keywords[] = {"button", "enabled_icon", "disabled_icon", nullptr};
    PyObject* object = nullptr;
    MvPythonWindowHost::Icons icons;
    // The icon objects are borrowed from the call's arguments and stay valid only while this call
    // runs. Their type is not checked here: the host decides whether they are icons and returns
    // false if not.
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "OOO", const_cast<char**>(keywords), &object, &icons.enabled,
                                     &icons.disabled))
        return nullptr;
    void* button = ReadButton(method, object);
    if (!button)
        return nullptr;
    if (!MvPython::GetWindowHost().SetButtonIcons(button, icons))
        return Raise(method, "could not read icon wrapper!");
    Py_RETURN_NONE;
}

// Functions that take keywords have three parameters, while PyMethodDef stores the two-parameter
// PyCFunction. The detour through void (*)() avoids the compiler's warning about mismatched
// function types. The interpreter calls the function with three arguments only if its row also has
// METH_KEYWORDS, so the cast and that flag must go together.
template <typename Function>
PyCFunction Keywords(Function function)
{
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function));
}

// The interpreter keeps pointers to these rows instead of copying them, so the table needs static
// storage. The flags in each row must match the function's real parameters, because the casts hide
// a mismatch from the compiler.
PyMethodDef g_methods[] = {
    {"getColorPalette", GetColorPalette, METH_NOARGS,
     "getColorPalette() -> dict\n\nReturns the current Studio color palette as a Python dictionary."},
    {"createStyledButton", Keywords(CreateStyledButton),
     METH_VARARGS | METH_KEYWORDS,
     "createStyledButton(wx.Window, int, string, wx.Point/tuple, wx.Size/tuple, int) -> styled button\n\nCreates and "
     "returns a Movara Studio styled button. Throws an exception on failure.\n\nparent [wx.Window] -- The parent "
     "window.\nid [int] -- The button's id.\nlabel [string] -- The button's label.\npos [wx.Point/tuple] -- The "
     "button's position as either a wx.Point or tuple of int (x,y).\nsize [wx.Size/tuple] -- The button's size as "
     "either a wx.Size or a tuple of int (x,y)\nstyle [int] -- The button's style flags."},
    {"styledButtonMakeToggle", StyledButtonMakeToggle, METH_VARARGS,
     "styledButtonMakeToggle(styledButton) -> none\n\nMakes the specified styled button a toggle button. Throws an "
     "exception on failure.\n\nbutton [styledButton] -- The styled button."},
    {"styledButtonGetToggleValue", StyledButtonGetToggleValue, METH_VARARGS,
     "styledButtonGetToggleValue(styledButton) -> boolean\n\nReturns the toggle value of the specified styled button. "
     "Throws an exception on failure.\n\nbutton [styledButton] -- The styled button."},
    {"styledButtonSetToggleValue", Keywords(StyledButtonSetToggleValue), METH_VARARGS | METH_KEYWORDS,
     "styledButtonSetToggleValue(styledButton, boolean) -> none\n\nSets the toggle value of the specified styled "
     "button. Throws an exception on failure.\n\nbutton [styledButton] -- The styled button.\nvalue [boolean] -- The "
     "button's toggle value."},
    {"styledButtonSetIconByPath", Keywords(StyledButtonSetIconByPath), METH_VARARGS | METH_KEYWORDS,
     "styledButtonSetIconByPath(styledButton, string, string) -> none\n\nSets the icon for the specified styled button "
     "via a path to the icon files. Throws an exception on failure.\n\nbutton [styledButton] -- The styled "
     "button.\nenabled_icon_path [string] -- The path to the icon for the enabled button state.\ndisabled_icon_path "
     "[string] -- The path to the icon for the disabled button state."},
    {"styledButtonSetIcon", Keywords(StyledButtonSetIcon), METH_VARARGS | METH_KEYWORDS,
     "styledButtonSetIcon(styledButton, wx.Icon, wx.Icon) -> none\n\nSets the icon for the specified styled button. "
     "Throws an exception on failure.\n\nbutton [styledButton] -- The styled button.\nenabled_icon [wx.Icon] -- The "
     "icon for the enabled button state.\ndisabled_icon [wx.Icon] -- The icon for the disabled button state."},
    {"createStyledChoice", Keywords(CreateStyledChoice), METH_VARARGS | METH_KEYWORDS,
     "createStyledChoice(wx.Window, int, wx.Point/tuple, wx.Size/tuple, list) -> styled choice control\n\nCreates "
     "and returns a Movara Studio styled choice control. Throws an exception on failure.\n\nparent [wx.Window] -- "
     "The parent window.\nid [int] -- The choice's id.\npos [wx.Point/tuple] -- The choice's position as either a "
     "wx.Point or tuple of int (x,y).\nsize [wx.Size/tuple] -- The choice's size as either a wx.Size or a tuple of "
     "int (x,y).\nchoices [list] -- The list of choice strings."},
    {"createStyledScrolledWindow", Keywords(CreateStyledScrolledWindow), METH_VARARGS | METH_KEYWORDS,
     "createStyledScrolledWindow(wx.Window, int, wx.Point/tuple, wx.Size/tuple, long, string, wx.Size/tuple) -> "
     "styled scrolled window\n\nCreates and returns a Movara Studio styled scrolled window. Throws an exception on "
     "failure.\n\nparent [wx.Window] -- The parent window.\nid [int] -- The scrolled window's id.\npos "
     "[wx.Point/tuple] -- The scrolled window's position as either a wx.Point or tuple of int (x,y).\nsize "
     "[wx.Size/tuple] -- The scrolled window's size as either a wx.Size or a tuple of int (x,y).\nstyle [long] The "
     "scrolled window's style (wxHSCROLL|wxVSCROLL).\nname [string] - The scrolled window's name.\nscroll_rate "
     "[wx.Size/tuple] -- The scrolled window's scroll rate as either a wx.Size or a tuple of int (x,y)."},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

// Gives code outside the unnamed namespace the table itself, not a copy. The all-null last row
// marks its end, so no count is returned.
PyMethodDef* MvPythonStyledControlMethods()
{
    return g_methods;
}

MV_NAMESPACE_END
