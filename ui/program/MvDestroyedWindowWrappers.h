#pragma once
// Scripts' handles on windows the studio destroys. wxPython notices the end
// only of windows a script made; a handle on one of the studio's windows
// (a viewport's choice kept by a plug-in that walked the window tree) went
// on pointing at freed memory, and a call through it (GetStrings on a
// closed viewport's choice) crashed the studio. While installed, every
// window's destruction marks its handle deleted, so a call through it
// raises Python's RuntimeError instead.

#include <wx/eventfilter.h>

#include "runtime/core/MvNamespace.h"

class wxWindow;

MV_NAMESPACE_BEGIN

class MvDestroyedWindowWrappers : public wxEventFilter
{
public:
    MvDestroyedWindowWrappers() = default;
    ~MvDestroyedWindowWrappers() override;
    MvDestroyedWindowWrappers(const MvDestroyedWindowWrappers&) = delete;
    MvDestroyedWindowWrappers& operator=(const MvDestroyedWindowWrappers&) = delete;

    // Between the two, every destroyed window is looked for among
    // wxPython's handles (only while the interpreter runs with wxPython).
    void Install();
    void Remove();

    int FilterEvent(wxEvent& event) override;

    // Marks the handle of the window deleted, when Python has one.
    static void Forget(wxWindow* window);

private:
    bool m_installed = false;
};

MV_NAMESPACE_END
