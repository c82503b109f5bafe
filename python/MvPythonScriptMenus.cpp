// The MvStudio methods behind the Python-side MvStudio.Menu and
// MvStudio.MenuBar: script menus built from items, separators and
// submenus (removed, enabled and checked again), put on the main window's menu bar and taken off again, and the
// File menu's Import and Export submenus. A wrapper names its menu in the
// registry of live menus; a menu that belongs to another menu or to the
// bar can be neither deleted nor appended again.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonMethodTables.h"

#include <filesystem>
#include <string>

#include "python/MvPythonLock.h"
#include "python/MvPythonMenuRegistry.h"
#include "python/MvPythonResults.h"
#include "python/MvPythonWindowHost.h"

MV_NAMESPACE_BEGIN

namespace {

using namespace MvPythonResults;

// PyCapsule keeps this pointer rather than a copy, so the name must outlive every wrapper; a
// string literal does. The same name is what ReadWrapper checks, so a capsule made elsewhere under
// another name is turned away.
constexpr const char* kCapsuleName = "MvStudio.Menu";
// Fits a three-argument handler (self, args, kwargs) into the two-argument PyCFunction type that
// PyMethodDef stores, passing through void (*)() as the neutral function type. The table row must
// also carry METH_KEYWORDS: that flag is what makes Python call the function with all three
// arguments.
template <typename Function>
PyCFunction Keywords(Function function)
{
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function));
}

constexpr const char* kOwned = "the menu already belongs to a menu or the menu bar!";

// The registry of the menus scripts hold wrappers for.
MvPythonMenuRegistry& Registry()
{
    // Built on first use and shared by all the methods here, so a number handed out by one call is
    // understood by the next.
    static MvPythonMenuRegistry registry;
    return registry;
}

// The capsule's pointer is really the registry number, so it must not be dereferenced.
// PyCapsule_New refuses a null pointer, which means handle 0 can never become a wrapper. No
// destructor is given: when Python drops a wrapper, the menu and its registry entry stay, and
// _delete_Menu is the explicit way to end both.
PyObject* NewWrapper(uint64_t handle)
{
    return PyCapsule_New(reinterpret_cast<void*>(static_cast<uintptr_t>(handle)), kCapsuleName, nullptr);
}

// The wrapper's number; 0 for anything that names no live menu.
uint64_t ReadWrapper(PyObject* object)
{
    // PyCapsule_IsValid tests type and name without setting a Python error, so any object may be
    // passed in, and PyCapsule_GetPointer below cannot fail.
    if (!object || !PyCapsule_IsValid(object, kCapsuleName))
        return 0;
    const uint64_t handle = reinterpret_cast<uintptr_t>(PyCapsule_GetPointer(object, kCapsuleName));
    // A capsule can outlive its menu. Looking the number up on each read turns such a leftover
    // wrapper into 0 instead of a dangling menu.
    return Registry().Find(handle) ? handle : 0;
}

// Adds the Python error that ReadWrapper leaves out. On 0 the exception is already set, so callers
// just return nullptr.
uint64_t ReadMenu(const char* method, PyObject* object)
{
    const uint64_t handle = ReadWrapper(object);
    if (!handle)
        Raise(method, "could not read menu wrapper!");
    return handle;
}

// Wraps a menu that the studio itself owns. Registering it as Studio is what later makes
// _delete_Menu, _Menu_appendSubmenu and _addMenuToMenuBar refuse it, while items can still be
// appended to it and removed from it.
PyObject* StudioMenu(const char* method, void* menu, const char* missing)
{
    MvPythonLock lock;
    if (!menu)
        return Raise(method, missing);
    PyObject* wrapper = NewWrapper(Registry().Add(menu, MvScriptMenuOwner::Studio));
    if (!wrapper)
        return Raise(method, "failed to create menu wrapper!");
    return wrapper;
}

PyObject* GetImportMenu(PyObject*, PyObject*)
{
    return StudioMenu("getImportMenu", MvPython::GetWindowHost().GetImportMenu(), "failed to get the import menu!");
}

PyObject* GetExportMenu(PyObject*, PyObject*)
{
    return StudioMenu("getExportMenu", MvPython::GetWindowHost().GetExportMenu(), "failed to get the export menu!");
}

PyObject* NewMenu(PyObject*, PyObject*)
{
    MvPythonLock lock;
    const char* method = "_new_Menu";
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    void* menu = host.NewMenu();
    if (!menu)
        return Raise(method, "failed to allocate menu!");
    // A fresh menu starts out owned by the script, the one state in which it can be deleted,
    // nested or put on the bar.
    const uint64_t handle = Registry().Add(menu, MvScriptMenuOwner::Script);
    PyObject* wrapper = NewWrapper(handle);
    if (!wrapper)
    {
        // Without a wrapper no script could ever name this menu, so both the registry entry and
        // the native menu are undone here.
        Registry().Forget(handle);
        host.DeleteMenu(menu);
        return Raise(method, "failed to create menu wrapper!");
    }
    return wrapper;
}

PyObject* DeleteMenu(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* method = "_delete_Menu";
    PyObject* object = nullptr;
    if (!PyArg_ParseTuple(args, "O", &object))
        return nullptr;
    const uint64_t handle = ReadMenu(method, object);
    if (!handle)
        return nullptr;
    // Anything but Script ownership is refused with the same message, whether the owner is the
    // studio, a parent menu or the bar. Deleting such a menu would leave its owner pointing at
    // freed memory.
    if (Registry().GetOwner(handle) != MvScriptMenuOwner::Script)
        return Raise(method, kOwned);
    // The native pointer is reached through the handle, so the lookup has to come before Forget.
    // Afterwards the script's wrapper still exists but reads as 0, and a second delete raises
    // "could not read menu wrapper!".
    MvPython::GetWindowHost().DeleteMenu(Registry().Find(handle));
    Registry().Forget(handle);
    Py_RETURN_NONE;
}

// Python's "s" format delivers UTF-8, hence u8path. The error_code overload turns a failed query
// into false instead of an exception, and a directory also counts as false.
bool IsFile(const char* path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

PyObject* AppendItem(PyObject*, PyObject* args, PyObject* kwargs)
{
    MvPythonLock lock;
    const char* method = "_Menu_appendItem";
    // The order must match the format string below, one name for each unit, and the null entry
    // ends the list.
    static const char* keywords[] = {"menu",          "id", "caption", "enabled_icon_path", "disabled_icon_path",
                                     "enabled_icon", "disabled_icon", nullptr};
    PyObject* object = nullptr;
    int id = 0;
    // Arguments after the "|" that the caller leaves out do not touch their variables, so the
    // paths have to start as null to read as not given.
    const char* caption = nullptr;
    const char* enabledPath = nullptr;
    const char* disabledPath = nullptr;
    MvPythonWindowHost::Icons icons;
    // "s" accepts only str, so None for a path is a TypeError, while None for an icon object gets
    // through "O" and is handled below. The objects are borrowed references that the caller's
    // arguments keep alive during this call.
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "Ois|ssOO", const_cast<char**>(keywords), &object, &id, &caption,
                                     &enabledPath, &disabledPath, &icons.enabled, &icons.disabled))
        return nullptr;
    const uint64_t handle = ReadMenu(method, object);
    if (!handle)
        return nullptr;
    // None means the same as leaving the icon out, so it must not count as one half of a pair.
    if (icons.enabled == Py_None)
        icons.enabled = nullptr;
    if (icons.disabled == Py_None)
        icons.disabled = nullptr;
    // Icon objects win over paths: once either object is given, the paths are not looked at. Each
    // kind must come as a pair, so enabled_icon_path alone raises.
    if (icons.enabled || icons.disabled)
    {
        if (!icons.enabled || !icons.disabled)
            return Raise(method, "both enabled_icon and disabled_icon must be passed to enable icon support!");
    }
    else if (enabledPath || disabledPath)
    {
        if (!enabledPath || !disabledPath)
            return Raise(method,
                         "both enabled_icon_path and disabled_icon_path must be passed to enable icon support!");
        // Both files are checked before the host is called, so a wrong path leaves the menu
        // unchanged.
        if (!IsFile(enabledPath))
            return Raise(method, "enabled_icon_path does not exist!");
        if (!IsFile(disabledPath))
            return Raise(method, "disabled_icon_path does not exist!");
        icons.enabledPath = MvString(enabledPath);
        icons.disabledPath = MvString(disabledPath);
    }
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    // Only icon objects need the binding; icons given as paths, or no icons, work without it.
    if ((icons.enabled || icons.disabled) && !host.HasBinding())
        return Raise(method, "wxPython is not available!");
    // The host may fill in its own reason for failing. If it leaves this null, the failure is
    // reported as a duplicate id.
    const char* refusal = nullptr;
    if (!host.AppendMenuItem(Registry().Find(handle), id, MvString(caption), icons, &refusal))
        return Raise(method, refusal ? refusal : "an item with that id already exists in the menu!");
    Py_RETURN_NONE;
}

PyObject* AppendSubmenu(PyObject*, PyObject* args, PyObject* kwargs)
{
    MvPythonLock lock;
    const char* method = "_Menu_appendSubmenu";
    static const char* keywords[] = {"menu", "id", "caption", "submenu", nullptr};
    PyObject* object = nullptr;
    int id = 0;
    const char* caption = nullptr;
    PyObject* subObject = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "OisO", const_cast<char**>(keywords), &object, &id, &caption,
                                     &subObject))
        return nullptr;
    const uint64_t handle = ReadMenu(method, object);
    if (!handle)
        return nullptr;
    // ReadWrapper instead of ReadMenu, so that the error can say it was the submenu argument that
    // failed, not the menu.
    const uint64_t submenu = ReadWrapper(subObject);
    if (!submenu)
        return Raise(method, "could not read submenu wrapper!");
    // Only a menu the script still owns may be nested, which keeps every menu to one parent. The
    // check after it stops cycles: if A already holds B, appending A to B asks IsWithin(B, A) and
    // is refused.
    if (Registry().GetOwner(submenu) != MvScriptMenuOwner::Script)
        return Raise(method, kOwned);
    // A menu inside itself would own itself.
    if (Registry().IsWithin(handle, submenu))
        return Raise(method, "a menu can not be appended inside itself!");
    if (!MvPython::GetWindowHost().AppendSubmenu(Registry().Find(handle), id, MvString(caption),
                                                 Registry().Find(submenu)))
        return Raise(method, "an item with that id already exists in the menu!");
    // Recorded only once the host has taken the row. After a duplicate id the submenu stays the
    // script's own and can be appended elsewhere or deleted.
    Registry().SetParent(submenu, handle);
    Py_RETURN_NONE;
}

PyObject* AppendSeparator(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    PyObject* object = nullptr;
    if (!PyArg_ParseTuple(args, "O", &object))
        return nullptr;
    const uint64_t handle = ReadMenu("_Menu_appendSeparator", object);
    if (!handle)
        return nullptr;
    MvPython::GetWindowHost().AppendSeparator(Registry().Find(handle));
    Py_RETURN_NONE;
}

// Shared by removal by id and by caption. A null caption selects the search by id; otherwise the
// caption is searched for and the id is just a filler. The missing text is the error for a row
// that was not found.
PyObject* RemoveItem(const char* method, PyObject* object, int32_t id, const char* caption, const char* missing)
{
    const uint64_t handle = ReadMenu(method, object);
    if (!handle)
        return nullptr;
    // Removing a row that opens a submenu destroys native menus too. The host reports them here as
    // pointers, which is why the loop below has to search the registry backwards, from menu to
    // handle.
    std::vector<void*> destroyed;
    // Built from an empty text when there is no caption, so the string is never constructed from
    // null; the host is then given a null pointer, not this empty text.
    const MvString text(caption ? caption : "");
    if (!MvPython::GetWindowHost().RemoveMenuItem(Registry().Find(handle), id, caption ? &text : nullptr, destroyed))
        return Raise(method, missing);
    // Wrappers of the menus that went with the row read as nothing now.
    for (void* menu : destroyed)
        if (const uint64_t gone = Registry().FindHandle(menu))
            Registry().Forget(gone);
    Py_RETURN_NONE;
}

PyObject* RemoveItemById(PyObject*, PyObject* args, PyObject* kwargs)
{
    MvPythonLock lock;
    static const char* keywords[] = {"menu", "id", nullptr};
    PyObject* object = nullptr;
    int id = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "Oi", const_cast<char**>(keywords), &object, &id))
        return nullptr;
    return RemoveItem("_Menu_removeItemById", object, id, nullptr, "no menu item with that id exists!");
}

PyObject* RemoveItemByCaption(PyObject*, PyObject* args, PyObject* kwargs)
{
    MvPythonLock lock;
    static const char* keywords[] = {"menu", "caption", nullptr};
    PyObject* object = nullptr;
    const char* caption = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, kwargs, "Os", const_cast<char**>(keywords), &object, &caption))
        return nullptr;
    // The 0 is not searched for, because the caption is set.
    return RemoveItem("_Menu_removeItemByCaption", object, 0, caption, "no menu item with that caption exists!");
}

PyObject* RemoveSeparator(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* method = "_Menu_removeSeparator";
    PyObject* object = nullptr;
    if (!PyArg_ParseTuple(args, "O", &object))
        return nullptr;
    const uint64_t handle = ReadMenu(method, object);
    if (!handle)
        return nullptr;
    if (!MvPython::GetWindowHost().RemoveLastSeparator(Registry().Find(handle)))
        return Raise(method, "no more separators to remove!");
    Py_RETURN_NONE;
}

// Common body of enableItem and checkItem; check picks which host call is made, and flagName only
// words the type error.
PyObject* FlagItem(PyObject* args, const char* method, const char* flagName, bool check)
{
    MvPythonLock lock;
    PyObject* object = nullptr;
    int id = 0;
    PyObject* flag = nullptr;
    if (!PyArg_ParseTuple(args, "OiO", &object, &id, &flag))
        return nullptr;
    const uint64_t handle = ReadMenu(method, object);
    if (!handle)
        return nullptr;
    // Strict on purpose of the "O" format: 1, 0 or None are rejected rather than read as truth
    // values. Past this test the flag is one of Python's two bool singletons, so comparing it with
    // Py_True is enough.
    if (!PyBool_Check(flag))
        return Raise(method, (std::string(flagName) + " must be of type bool!").c_str(), PyExc_TypeError);
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    void* menu = Registry().Find(handle);
    const bool done = check ? host.CheckMenuItem(menu, id, flag == Py_True) : host.EnableMenuItem(menu, id, flag == Py_True);
    if (!done)
        return Raise(method, "an item with that id does not exist in the menu!", PyExc_TypeError);
    Py_RETURN_NONE;
}

PyObject* EnableItem(PyObject*, PyObject* args)
{
    return FlagItem(args, "_Menu_enableItem", "enabled", false);
}

PyObject* CheckItem(PyObject*, PyObject* args)
{
    return FlagItem(args, "_Menu_checkItem", "checked", true);
}

PyObject* AddMenuToMenuBar(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* method = "_addMenuToMenuBar";
    PyObject* object = nullptr;
    const char* caption = nullptr;
    if (!PyArg_ParseTuple(args, "Os", &object, &caption))
        return nullptr;
    const uint64_t handle = ReadMenu(method, object);
    if (!handle)
        return nullptr;
    // A menu already on the bar or inside another menu is refused before the window is even looked
    // at.
    if (Registry().GetOwner(handle) != MvScriptMenuOwner::Script)
        return Raise(method, kOwned);
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    if (!host.GetMainWindow())
        return Raise(method, "no main window!");
    if (!host.HasMenubar())
        return Raise(method, "no menubar!");
    if (!host.InsertScriptMenu(Registry().Find(handle), MvString(caption)))
        return Raise(method, "could not add menu - duplicate caption!");
    // Follows the successful insert, so a duplicate caption leaves the menu with the script. The
    // caption stored here is the key _removeMenuFromMenuBar looks up.
    Registry().PutOnBar(handle, caption);
    Py_RETURN_NONE;
}

PyObject* RemoveMenuFromMenuBar(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* method = "_removeMenuFromMenuBar";
    const char* caption = nullptr;
    if (!PyArg_ParseTuple(args, "s", &caption))
        return nullptr;
    MvPythonWindowHost& host = MvPython::GetWindowHost();
    if (!host.GetMainWindow())
        return Raise(method, "no main window!");
    if (!host.HasMenubar())
        return Raise(method, "no menubar!");
    // The registry is asked first. A caption that no script put on the bar gives 0, and the host
    // is then not called, so the studio's own menus cannot be taken off this way.
    const uint64_t handle = Registry().FindOnBar(caption);
    if (!handle || !host.RemoveScriptMenu(MvString(caption)))
        return Raise(method, "could not remove menu - caption not found or doesn't belong to a plugin menu!");
    // Only after the host has let go of the menu does the registry change its record, and the
    // handle stays registered throughout.
    Registry().GiveBack(handle);
    Py_RETURN_NONE;
}

constexpr const char* kMenuHelp = "Internal use only. Use MvStudio.Menu.";
constexpr const char* kBarHelp = "Internal use only. Use MvStudio.MenuBar.";
constexpr const char* kNativeHelp = "Meant to be used in conjunction with MvMenu.NativeMenu.";

// The flags must match each handler's signature, and the handlers wrapped in Keywords need
// METH_KEYWORDS as well. The null row marks the end.
PyMethodDef g_methods[] = {
    {"getImportMenu", GetImportMenu, METH_NOARGS, kNativeHelp},
    {"getExportMenu", GetExportMenu, METH_NOARGS, kNativeHelp},
    {"_new_Menu", NewMenu, METH_NOARGS, kMenuHelp},
    {"_delete_Menu", DeleteMenu, METH_VARARGS, kMenuHelp},
    {"_Menu_appendItem", Keywords(AppendItem), METH_VARARGS | METH_KEYWORDS, kMenuHelp},
    {"_Menu_appendSubmenu", Keywords(AppendSubmenu), METH_VARARGS | METH_KEYWORDS, kMenuHelp},
    {"_Menu_appendSeparator", AppendSeparator, METH_VARARGS, kMenuHelp},
    {"_Menu_removeItemById", Keywords(RemoveItemById), METH_VARARGS | METH_KEYWORDS, kMenuHelp},
    {"_Menu_removeItemByCaption", Keywords(RemoveItemByCaption), METH_VARARGS | METH_KEYWORDS, kMenuHelp},
    {"_Menu_removeSeparator", RemoveSeparator, METH_VARARGS, kMenuHelp},
    {"_Menu_enableItem", EnableItem, METH_VARARGS, kMenuHelp},
    {"_Menu_checkItem", CheckItem, METH_VARARGS, kMenuHelp},
    {"_addMenuToMenuBar", AddMenuToMenuBar, METH_VARARGS, kBarHelp},
    {"_removeMenuFromMenuBar", RemoveMenuFromMenuBar, METH_VARARGS, kBarHelp},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

// Python's function objects keep pointing into these rows, so the table has static storage and is
// handed out without a copy.
PyMethodDef* MvPythonScriptMenuMethods()
{
    return g_methods;
}

MV_NAMESPACE_END
