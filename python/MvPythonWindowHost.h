#pragma once
// What the windowed studio lends scripts: its main window and the notebook
// of editor tabs, the UI palette, the styled controls, and the wxPython
// binding that carries toolkit objects to and from Python objects. The windows live in layers above this one, so
// they cross as opaque pointers; the program installs its own host once the
// main window exists. The default is command-line mode: no window, no
// binding.

#include <cstdint>
#include <vector>

#include "runtime/core/MvString.h"

typedef struct _object PyObject;

MV_NAMESPACE_BEGIN

class MvPythonWindowHost
{
public:
    virtual ~MvPythonWindowHost() = default;

    // The binding; the conversions below need it.
    virtual bool HasBinding() { return false; }
    // A new reference to a Python object of the nearest known class,
    // owned by the toolkit still; null with a Python error set.
    virtual PyObject* WrapWindow(void* /*window*/) { return nullptr; }
    // The toolkit window the object wraps; false when it wraps none.
    virtual bool UnwrapWindow(PyObject* /*object*/, void** /*window*/) { return false; }

    // Null without a main window.
    virtual void* GetMainWindow() { return nullptr; }
    // The notebook's own window; null when the main window has none.
    virtual void* GetNotebook() { return nullptr; }

    // The Python shell view in its own window beside the main window,
    // made once; false when there is none to put it beside.
    virtual bool OpenShellWindow() { return false; }

    // The notebook, only asked for once GetNotebook answered.
    virtual int32_t GetPageCount() { return 0; }
    virtual MvString GetPageText(int32_t /*index*/) { return MvString(); }
    virtual void* GetPage(int32_t /*index*/) { return nullptr; }
    virtual int32_t GetSelection() { return -1; }
    virtual void SetSelection(int32_t /*index*/) {}
    // The first tab whose caption equals the text; -1 when none does.
    virtual int32_t FindPage(const MvString& /*caption*/) { return -1; }
    virtual bool AddPage(void* /*window*/, const MvString& /*caption*/, bool /*select*/) { return false; }
    // Takes the tab out; the window itself lives on.
    virtual bool RemovePage(void* /*window*/) { return false; }

    // The two values of a wx.Point (point) or wx.Size (size); false when
    // the object is neither.
    virtual bool ReadPair(PyObject* /*object*/, bool /*size*/, int32_t& /*first*/, int32_t& /*second*/)
    {
        return false;
    }

    // The palette in its fixed order; the colours are wrapped themselves,
    // not copied.
    virtual int32_t GetPaletteSize() { return 0; }
    virtual MvString GetPaletteName(int32_t /*index*/) { return MvString(); }
    virtual PyObject* WrapPaletteColour(int32_t /*index*/) { return nullptr; }

    // The studio's push button as a child of the parent; -1 is the
    // toolkit's default for position and size.
    virtual void* CreateButton(void* /*parent*/, int32_t /*id*/, const MvString& /*label*/, int32_t /*x*/,
                               int32_t /*y*/, int32_t /*width*/, int32_t /*height*/, long /*style*/)
    {
        return nullptr;
    }

    // The studio's drop-down choice with its rows, and its scrolled panel
    // stepping the given pixels per line.
    virtual void* CreateChoice(void* /*parent*/, int32_t /*id*/, int32_t /*x*/, int32_t /*y*/, int32_t /*width*/,
                               int32_t /*height*/, const std::vector<MvString>& /*items*/)
    {
        return nullptr;
    }
    virtual void* CreateScrolledWindow(void* /*parent*/, int32_t /*id*/, int32_t /*x*/, int32_t /*y*/,
                                       int32_t /*width*/, int32_t /*height*/, long /*style*/,
                                       const MvString& /*name*/, int32_t /*rateX*/, int32_t /*rateY*/)
    {
        return nullptr;
    }

    // Icons of buttons and menu items: two icon objects, two existing icon
    // files (loaded 16 by 16), or none.
    struct Icons
    {
        PyObject* enabled = nullptr;
        PyObject* disabled = nullptr;
        MvString enabledPath;
        MvString disabledPath;
    };
    // The studio's styled button: false for any other window.
    virtual bool IsStyledButton(void* /*window*/) { return false; }
    virtual void MakeToggle(void* /*button*/) {}
    virtual bool GetToggleValue(void* /*button*/) { return false; }
    virtual void SetToggleValue(void* /*button*/, bool /*value*/) {}
    // False with the reason "could not read icon wrapper!".
    virtual bool SetButtonIcons(void* /*button*/, const Icons& /*icons*/) { return false; }

    // Menus (the studio's owner-drawn ones).
    virtual void* NewMenu() { return nullptr; }
    // Its items and their submenus with it.
    virtual void DeleteMenu(void* /*menu*/) {}
    // False for an id already in the menu; icon objects that are not
    // wx.Icon set the reason "could not read icon wrapper!".
    virtual bool AppendMenuItem(void* /*menu*/, int32_t /*id*/, const MvString& /*caption*/,
                                const Icons& /*icons*/, const char** /*refusal*/)
    {
        return false;
    }
    // The submenu belongs to the menu's new row from then on.
    virtual bool AppendSubmenu(void* /*menu*/, int32_t /*id*/, const MvString& /*caption*/, void* /*submenu*/)
    {
        return false;
    }
    virtual void AppendSeparator(void* /*menu*/) {}
    // The row with the id, or the first with the caption (submenus
    // searched too), removed; false when there is none. The menus it
    // destroyed with it (its submenu and everything below) are listed
    // before they go.
    virtual bool RemoveMenuItem(void* /*menu*/, int32_t /*id*/, const MvString* /*caption*/,
                                std::vector<void*>& /*destroyed*/)
    {
        return false;
    }
    virtual bool RemoveLastSeparator(void* /*menu*/) { return false; }
    // Checking also makes the row checkable; false for an id not there.
    virtual bool EnableMenuItem(void* /*menu*/, int32_t /*id*/, bool /*enable*/) { return false; }
    virtual bool CheckMenuItem(void* /*menu*/, int32_t /*id*/, bool /*check*/) { return false; }
    // File > Import and File > Export; null without a main window.
    virtual void* GetImportMenu() { return nullptr; }
    virtual void* GetExportMenu() { return nullptr; }
    virtual bool HasMenubar() { return false; }
    // In front of the bar's last menu, removable; false for a caption
    // already there.
    virtual bool InsertScriptMenu(void* /*menu*/, const MvString& /*caption*/) { return false; }
    // Only a menu a script put there; it goes back to its owner.
    virtual bool RemoveScriptMenu(const MvString& /*caption*/) { return false; }
};

namespace MvPython {

// Kept, not owned; null gives the default back.
void SetWindowHost(MvPythonWindowHost* host);
MvPythonWindowHost& GetWindowHost();

}  // namespace MvPython

MV_NAMESPACE_END
