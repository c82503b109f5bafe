#pragma once
// A top-level window's keyboard kept with one of its own windows. The
// toolkit gives the keyboard to no window when the window that held it is
// hidden, disabled or destroyed (a panel's button that closed the panel, a
// dialog's owner that was disabled under it), and a top-level window may
// become active with none: keys then reach only the top-level window
// itself, where no accelerator or key handler of the studio sees them, and
// nothing answered until a click. The keeper gives the keyboard to the
// holder it asks for whenever a key arrives while the keyboard is with no
// window; that key then goes to the holder as it would have gone to any
// window that held the keyboard. (Not at activation: a window given the
// keyboard so left a submenu opened without a window manager unpainted.)

#include <functional>

#include <wx/toplevel.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvToplevelKeyboard
{
public:
    // `holder` gives the window that is to take the keyboard (null: none
    // at the moment); the keeper lives no longer than `top`.
    MvToplevelKeyboard(wxTopLevelWindow* top, std::function<wxWindow*()> holder);
    ~MvToplevelKeyboard();
    MvToplevelKeyboard(const MvToplevelKeyboard&) = delete;
    MvToplevelKeyboard& operator=(const MvToplevelKeyboard&) = delete;

    // When the keyboard is with no window of the top-level one, the holder
    // takes it; true when the holder has it then.
    bool Restore();

    // True when the toolkit holds the top-level window's keyboard at none
    // of its windows (whatever the toolkit's own focus record says).
    static bool IsWithNoWindow(wxTopLevelWindow* top);

private:
    wxTopLevelWindow* m_top;
    std::function<wxWindow*()> m_holder;
    unsigned long m_keyHandler = 0;
};

MV_NAMESPACE_END
