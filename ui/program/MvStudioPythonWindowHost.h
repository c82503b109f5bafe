/*
 * Declares a host that keeps a single thing between calls, a weak reference to the script shell's
 * frame; the rest is looked up when asked for. Several methods rest on an earlier question: the
 * binding, the notebook, the button type or the menu bar has to be confirmed before the calls that
 * use it.
 */
#pragma once
// The windowed studio's side of the scripts' window methods: the main
// window and its notebook, the palette, the styled controls, and the
// wxPython binding's interface record for carrying toolkit objects to and
// from Python objects.

#include <wx/weakref.h>

#include "python/MvPythonWindowHost.h"

MV_NAMESPACE_BEGIN

class MvStudioPythonWindowHost : public MvPythonWindowHost
{
public:
    // While this is false, wrapping returns null, and unwrapping and ReadPair return false.
    bool HasBinding() override;
    PyObject* WrapWindow(void* window) override;
    bool UnwrapWindow(PyObject* object, void** window) override;

    void* GetMainWindow() override;
    void* GetNotebook() override;
    bool OpenShellWindow() override;
    // The page methods from here to RemovePage need a notebook, so GetNotebook must not be null.
    int32_t GetPageCount() override;
    MvString GetPageText(int32_t index) override;
    void* GetPage(int32_t index) override;
    int32_t GetSelection() override;
    void SetSelection(int32_t index) override;
    int32_t FindPage(const MvString& caption) override;
    bool AddPage(void* window, const MvString& caption, bool select) override;
    bool RemovePage(void* window) override;

    // With size true the object is read as a wxSize, width then height; otherwise as a wxPoint, x
    // then y.
    bool ReadPair(PyObject* object, bool size, int32_t& first, int32_t& second) override;
    int32_t GetPaletteSize() override;
    // Valid indexes run from 0 to GetPaletteSize() - 1, here and for WrapPaletteColour.
    MvString GetPaletteName(int32_t index) override;
    PyObject* WrapPaletteColour(int32_t index) override;
    void* CreateButton(void* parent, int32_t id, const MvString& label, int32_t x, int32_t y, int32_t width,
                       int32_t height, long style) override;
    void* CreateChoice(void* parent, int32_t id, int32_t x, int32_t y, int32_t width, int32_t height,
                       const std::vector<MvString>& items) override;
    void* CreateScrolledWindow(void* parent, int32_t id, int32_t x, int32_t y, int32_t width, int32_t height,
                               long style, const MvString& name, int32_t rateX, int32_t rateY) override;

    bool IsStyledButton(void* window) override;
    // The button must be one for which IsStyledButton is true, also in the three methods after
    // this.
    void MakeToggle(void* button) override;
    bool GetToggleValue(void* button) override;
    void SetToggleValue(void* button, bool value) override;
    bool SetButtonIcons(void* button, const Icons& icons) override;

    void* NewMenu() override;
    void DeleteMenu(void* menu) override;
    bool AppendMenuItem(void* menu, int32_t id, const MvString& caption, const Icons& icons,
                        const char** refusal) override;
    bool AppendSubmenu(void* menu, int32_t id, const MvString& caption, void* submenu) override;
    void AppendSeparator(void* menu) override;
    // A caption that is not null selects the row by label and the id is ignored; null selects by
    // id. The row's own submenu is added to destroyed, but not the menus nested deeper.
    bool RemoveMenuItem(void* menu, int32_t id, const MvString* caption, std::vector<void*>& destroyed) override;
    bool RemoveLastSeparator(void* menu) override;
    bool EnableMenuItem(void* menu, int32_t id, bool enable) override;
    bool CheckMenuItem(void* menu, int32_t id, bool check) override;
    void* GetImportMenu() override;
    void* GetExportMenu() override;
    bool HasMenubar() override;
    bool InsertScriptMenu(void* menu, const MvString& caption) override;
    bool RemoveScriptMenu(const MvString& caption) override;

private:
    // Goes with the main window.
    wxWeakRef<wxWindow> m_shellWindow;
};

MV_NAMESPACE_END
