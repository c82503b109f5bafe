/*
 * Carries out window requests that come from Python on the studio's wx widgets, and turns wx
 * pointers into wxPython objects and back. Requests for the notebook or the menu bar look up the
 * main window anew at each call, while conversions go through the record that Api returns. Windows
 * cross this interface as void pointers taken from a wxWindow pointer and are cast back by way of
 * wxWindow; menus cross as plain MvMenu pointers. Mixing the two conventions would give wrong
 * addresses.
 */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "ui/program/MvStudioPythonWindowHost.h"

#include "app/MvStudioApp.h"
#include "python/MvPython.h"
#include "ui/widgets/pythonshell/MvPythonShellFrame.h"
#include <wx/icon.h>
#include <wx/image.h>

#include "ui/controls/MvButton.h"
#include "ui/controls/MvChoice.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvMenuItem.h"
#include "ui/controls/MvMenubar.h"
#include "ui/controls/MvNotebook.h"
#include "ui/controls/MvScrolledWindow2.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/mainwin/MvMainWindowCommandIds.h"
#include "ui/mainwin/MvStudioMainWin.h"

MV_NAMESPACE_BEGIN

namespace {

// The leading entries of wxPython 4's interface record ("wx._wxPyAPI"),
// in its order; its header ships only with the binding's sources.
struct WxPyApi
{
    // Api lays this struct over the binding's memory, so entries are found by position alone: one
    // that is moved, left out or given another signature makes calls land in the wrong function.
    wxString (*py2wxString)(PyObject* source);
    // With setThisOwn false the Python object does not own the C++ one, and collecting it leaves
    // the C++ object alive. The calls in this code all pass false.
    PyObject* (*constructObject)(void* ptr, const wxString& className, bool setThisOwn);
    PyGILState_STATE (*beginBlockThreads)();
    void (*endBlockThreads)(PyGILState_STATE blocked);
    bool (*wrappedPtrCheck)(PyObject* object);
    bool (*convertWrappedPtr)(PyObject* object, void** ptr, const wxString& className);
};

// Asked for under the interpreter lock, once wxPython started. The record
// lives as long as the binding, which lives as long as the process (it
// cannot start twice): it is imported once, not at every conversion.
WxPyApi* Api()
{
    // Tested ahead of the import, so that asking early returns null and does not pull the binding
    // in.
    if (!MvPython::IsWxPythonActive())
        return nullptr;
    // Only a successful import is remembered; after a failure this stays null and the next call
    // tries again.
    static WxPyApi* imported = nullptr;
    if (!imported)
    {
        imported = static_cast<WxPyApi*>(PyCapsule_Import("wx._wxPyAPI", 0));
        // A failed import leaves a Python exception set, which would otherwise surface in some
        // later, unrelated call.
        if (!imported)
            PyErr_Clear();
    }
    return imported;
}

MvStudioMainWin* MainWin()
{
    // Gives null both when there is no main window and when it is of another class, so the helpers
    // below need a single test.
    return dynamic_cast<MvStudioMainWin*>(MvStudioApp::GetMainWindow());
}

MvNotebook* Notebook()
{
    MvStudioMainWin* window = MainWin();
    return window ? window->GetNotebook() : nullptr;
}

MvMenubar* Menubar()
{
    MvStudioMainWin* window = MainWin();
    return window ? window->GetMenubar() : nullptr;
}

MvMenu* FileSubmenu(int id)
{
    // Null at any step, be it the menu bar, the item or its submenu, ends in null.
    MvMenubar* bar = Menubar();
    MvMenuItem* item = bar ? bar->FindItem(id) : nullptr;
    return item ? item->GetSubmenu() : nullptr;
}

// A 16 by 16 icon from an icon file; the ICO reader is registered once.
wxIcon LoadIcon(const MvString& path)
{
    // wxImage takes over the handler and deletes it at its own clean-up, so nothing here keeps the
    // pointer.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO))
        wxImage::AddHandler(new wxICOHandler());
    wxIcon icon;
    icon.LoadFile(wxString::FromUTF8(path.GetData()), wxBITMAP_TYPE_ICO, 16, 16);
    return icon;
}

// The two icons; false when icon objects are not wx.Icon.
bool ReadIcons(const MvPythonWindowHost::Icons& icons, wxIcon& enabled, wxIcon& disabled);

}  // namespace

bool MvStudioPythonWindowHost::HasBinding()
{
    return Api() != nullptr;
}

PyObject* MvStudioPythonWindowHost::WrapWindow(void* window)
{
    WxPyApi* api = Api();
    // The window stays with its wx parent: the Python object does not own it.
    return api ? api->constructObject(window, wxString("wxWindow"), false) : nullptr;
}

bool MvStudioPythonWindowHost::UnwrapWindow(PyObject* object, void** window)
{
    WxPyApi* api = Api();
    // A failed conversion is reported by false alone; the Python error it may have set is cleared.
    if (!api || !api->convertWrappedPtr(object, window, wxString("wxWindow")))
    {
        PyErr_Clear();
        return false;
    }
    return true;
}

void* MvStudioPythonWindowHost::GetMainWindow()
{
    // The cast to wxWindow matters before the pointer becomes void: with several base classes the
    // derived address can differ, and the receiver casts back to wxWindow. Null stays null.
    return static_cast<wxWindow*>(MainWin());
}

void* MvStudioPythonWindowHost::GetNotebook()
{
    return static_cast<wxWindow*>(Notebook());
}

bool MvStudioPythonWindowHost::OpenShellWindow()
{
    MvStudioMainWin* main = MainWin();
    if (!main)
        return false;
    // The weak reference turns null when the frame is destroyed, so a closed shell is made anew,
    // while a call with the shell still there makes no second one and also returns true.
    if (!m_shellWindow)
        m_shellWindow = new MvPythonShellFrame(main);
    return true;
}

int32_t MvStudioPythonWindowHost::GetPageCount()
{
    return Notebook()->GetPageCount();
}

MvString MvStudioPythonWindowHost::GetPageText(int32_t index)
{
    // The UTF-8 buffer is a temporary that ends with this statement, so the string has to be built
    // within it.
    return MvString(Notebook()->GetPageText(index).utf8_str().data());
}

void* MvStudioPythonWindowHost::GetPage(int32_t index)
{
    return Notebook()->GetPage(index);
}

int32_t MvStudioPythonWindowHost::GetSelection()
{
    return Notebook()->GetSelection();
}

void MvStudioPythonWindowHost::SetSelection(int32_t index)
{
    Notebook()->SetSelection(index);
}

int32_t MvStudioPythonWindowHost::FindPage(const MvString& caption)
{
    return Notebook()->FindPage(wxString::FromUTF8(caption.GetData()));
}

bool MvStudioPythonWindowHost::AddPage(void* window, const MvString& caption, bool select)
{
    return Notebook()->AddPage(static_cast<wxWindow*>(window), wxString::FromUTF8(caption.GetData()), nullptr, select);
}

bool MvStudioPythonWindowHost::RemovePage(void* window)
{
    return Notebook()->RemovePage(static_cast<wxWindow*>(window));
}

bool MvStudioPythonWindowHost::ReadPair(PyObject* object, bool size, int32_t& first, int32_t& second)
{
    WxPyApi* api = Api();
    void* pointer = nullptr;
    // The pointer is tested besides the result, so nothing below reads through null, and on
    // failure first and second keep their values.
    if (!api || !api->convertWrappedPtr(object, &pointer, wxString(size ? "wxSize" : "wxPoint")) || !pointer)
    {
        PyErr_Clear();
        return false;
    }
    // The flag chose the class name above and has to choose the same type here, since the pointer
    // itself carries none.
    if (size)
    {
        const wxSize* value = static_cast<const wxSize*>(pointer);
        first = value->GetWidth();
        second = value->GetHeight();
    }
    else
    {
        const wxPoint* value = static_cast<const wxPoint*>(pointer);
        first = value->x;
        second = value->y;
    }
    return true;
}

int32_t MvStudioPythonWindowHost::GetPaletteSize()
{
    return static_cast<int32_t>(kMvPaletteEntryCount);
}

MvString MvStudioPythonWindowHost::GetPaletteName(int32_t index)
{
    // The cast does not check the index.
    return MvString(MvUiPalette::GetName(static_cast<MvPaletteEntry>(index)));
}

PyObject* MvStudioPythonWindowHost::WrapPaletteColour(int32_t index)
{
    WxPyApi* api = Api();
    if (!api)
        return nullptr;
    // The palette's own colour: scripts see what the views paint with.
    const wxColour& colour = MvUiPalette::Current().Get(static_cast<MvPaletteEntry>(index));
    // The const is cast away because the entry takes a plain void pointer; not owning it keeps
    // Python from freeing a colour that belongs to the palette.
    return api->constructObject(const_cast<wxColour*>(&colour), wxString("wxColour"), false);
}

void* MvStudioPythonWindowHost::CreateButton(void* parent, int32_t id, const MvString& label, int32_t x, int32_t y,
                                             int32_t width, int32_t height, long style)
{
    // The parent window deletes its children, so no one here holds the new control. The choice and
    // the scrolled window below work the same way.
    return static_cast<wxWindow*>(new MvButton(static_cast<wxWindow*>(parent), id, wxString::FromUTF8(label.GetData()),
                                               wxPoint(x, y), wxSize(width, height), style));
}

void* MvStudioPythonWindowHost::CreateChoice(void* parent, int32_t id, int32_t x, int32_t y, int32_t width,
                                             int32_t height, const std::vector<MvString>& items)
{
    wxArrayString rows;
    for (const MvString& item : items)
        rows.Add(wxString::FromUTF8(item.GetData()));
    return static_cast<wxWindow*>(
        new MvChoice(static_cast<wxWindow*>(parent), id, wxPoint(x, y), wxSize(width, height), rows));
}

void* MvStudioPythonWindowHost::CreateScrolledWindow(void* parent, int32_t id, int32_t x, int32_t y, int32_t width,
                                                     int32_t height, long style, const MvString& name,
                                                     int32_t rateX, int32_t rateY)
{
    auto* window = new MvScrolledWindow2(static_cast<wxWindow*>(parent), id, wxPoint(x, y), wxSize(width, height),
                                         style, wxString::FromAscii(name.GetData()));
    // The bars keep pixels; the rate is how far one line step moves.
    window->GetHorizontalBar()->SetLineSize(rateX);
    window->GetVerticalBar()->SetLineSize(rateY);
    return static_cast<wxWindow*>(window);
}

void* MvStudioPythonWindowHost::NewMenu()
{
    // Menus leave without a step through a base class, so the methods below cast straight back to
    // MvMenu.
    return new MvMenu();
}

void MvStudioPythonWindowHost::DeleteMenu(void* menu)
{
    // The cast gives delete the real type; through a void pointer no destructor would run.
    delete static_cast<MvMenu*>(menu);
}

namespace {

bool ReadIcons(const MvPythonWindowHost::Icons& icons, wxIcon& enabled, wxIcon& disabled)
{
    // Objects count only as a pair: with just one of them set, the paths are looked at instead.
    // With neither a pair nor a path for the enabled icon, both icons stay empty and the result is
    // still true, which is how an item without icons passes.
    if (icons.enabled && icons.disabled)
    {
        WxPyApi* api = Api();
        void* enabledIcon = nullptr;
        void* disabledIcon = nullptr;
        if (!api || !api->convertWrappedPtr(icons.enabled, &enabledIcon, wxString("wxIcon")) || !enabledIcon ||
            !api->convertWrappedPtr(icons.disabled, &disabledIcon, wxString("wxIcon")) || !disabledIcon)
        {
            PyErr_Clear();
            return false;
        }
        // Copied into the caller's icons, which therefore do not depend on how long the Python
        // objects live.
        enabled = *static_cast<const wxIcon*>(enabledIcon);
        disabled = *static_cast<const wxIcon*>(disabledIcon);
    }
    else if (!icons.enabledPath.IsEmpty())
    {
        enabled = LoadIcon(icons.enabledPath);
        disabled = LoadIcon(icons.disabledPath);
    }
    return true;
}

}  // namespace

bool MvStudioPythonWindowHost::IsStyledButton(void* window)
{
    // A real type test, which also gives false for null. The toggle and icon methods below use
    // unchecked casts and rely on it having been made.
    return dynamic_cast<MvButton*>(static_cast<wxWindow*>(window)) != nullptr;
}

void MvStudioPythonWindowHost::MakeToggle(void* button)
{
    static_cast<MvButton*>(static_cast<wxWindow*>(button))->MakeToggle();
}

bool MvStudioPythonWindowHost::GetToggleValue(void* button)
{
    return static_cast<MvButton*>(static_cast<wxWindow*>(button))->GetToggleValue();
}

void MvStudioPythonWindowHost::SetToggleValue(void* button, bool value)
{
    static_cast<MvButton*>(static_cast<wxWindow*>(button))->SetToggleValue(value);
}

bool MvStudioPythonWindowHost::SetButtonIcons(void* button, const Icons& icons)
{
    wxIcon enabled;
    wxIcon disabled;
    // Both icons are read before the button is touched, so a failure leaves it with the icons it
    // had.
    if (!ReadIcons(icons, enabled, disabled))
        return false;
    MvButton* styled = static_cast<MvButton*>(static_cast<wxWindow*>(button));
    styled->SetIcon(enabled);
    styled->SetDisabledIcon(disabled);
    return true;
}

bool MvStudioPythonWindowHost::AppendMenuItem(void* menu, int32_t id, const MvString& caption,
                                              const Icons& icons, const char** refusal)
{
    wxIcon enabled;
    wxIcon disabled;
    if (!ReadIcons(icons, enabled, disabled))
    {
        *refusal = "could not read icon wrapper!";
        return false;
    }
    // A false from here leaves refusal as it was; only unreadable icons set it. To tell the two
    // apart, the caller needs a known value in it beforehand.
    return static_cast<MvMenu*>(menu)->AppendItem(id, wxString::FromUTF8(caption.GetData()), enabled, disabled);
}

bool MvStudioPythonWindowHost::AppendSubmenu(void* menu, int32_t id, const MvString& caption, void* submenu)
{
    return static_cast<MvMenu*>(menu)->AppendSubmenu(id, wxString::FromUTF8(caption.GetData()),
                                                     static_cast<MvMenu*>(submenu));
}

void MvStudioPythonWindowHost::AppendSeparator(void* menu)
{
    static_cast<MvMenu*>(menu)->AppendSeparator();
}

bool MvStudioPythonWindowHost::RemoveMenuItem(void* menu, int32_t id, const MvString* caption,
                                              std::vector<void*>& destroyed)
{
    MvMenu* owner = static_cast<MvMenu*>(menu);
    const wxString label = caption ? wxString::FromUTF8(caption->GetData()) : wxString();
    // Looked up before the removal, because afterwards the item can no longer be asked for its
    // submenu. The same key, label or id, serves for both steps, so they aim at the same row.
    MvMenuItem* item = caption ? owner->FindItemByLabel(label) : owner->FindItem(id);
    if (!item)
        return false;
    // The row's submenu goes with it, and the menus below that with it.
    if (MvMenu* submenu = item->GetSubmenu())
        destroyed.push_back(submenu);
    return caption ? owner->RemoveItemByLabel(label) : owner->RemoveItem(id);
}

bool MvStudioPythonWindowHost::RemoveLastSeparator(void* menu)
{
    return static_cast<MvMenu*>(menu)->RemoveLastSeparator();
}

bool MvStudioPythonWindowHost::EnableMenuItem(void* menu, int32_t id, bool enable)
{
    return static_cast<MvMenu*>(menu)->EnableItem(id, enable);
}

bool MvStudioPythonWindowHost::CheckMenuItem(void* menu, int32_t id, bool check)
{
    return static_cast<MvMenu*>(menu)->CheckItem(id, check);
}

void* MvStudioPythonWindowHost::GetImportMenu()
{
    return FileSubmenu(MvMainWindowIds::kImportMenu);
}

void* MvStudioPythonWindowHost::GetExportMenu()
{
    return FileSubmenu(MvMainWindowIds::kExportMenu);
}

bool MvStudioPythonWindowHost::HasMenubar()
{
    return Menubar() != nullptr;
}

bool MvStudioPythonWindowHost::InsertScriptMenu(void* menu, const MvString& caption)
{
    // Uses the menu bar without a test, as RemoveScriptMenu does, so HasMenubar has to be true
    // first.
    return Menubar()->InsertScriptMenu(static_cast<MvMenu*>(menu), wxString::FromUTF8(caption.GetData()));
}

bool MvStudioPythonWindowHost::RemoveScriptMenu(const MvString& caption)
{
    return Menubar()->RemoveScriptMenu(wxString::FromUTF8(caption.GetData()));
}

MV_NAMESPACE_END
