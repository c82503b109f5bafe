#pragma once
// The keyboard held for an open popup. A popup never holds the X input
// focus: keys go to whichever window does, and with no window manager
// after a dialog closed that was none of the studio's (or, under a
// toolkit grab, the popup's own window passed them to no window), so
// Escape did nothing and every key was dead while the popup stayed open.
// While it lives, the keeper grabs the keyboard for one of the studio's
// windows and hands every key press that reaches that window, or the
// popup, to the popup's key handler; then the keys go back where they were.

#include <functional>

#include <wx/event.h>
#include <wx/window.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvPopupKeyboard
{
public:
    // `grabWindow` takes the keyboard (the popup itself when null); keys
    // that reach it or `popup` go to `onKey`, which may end the keeper.
    MvPopupKeyboard(wxWindow* popup, wxWindow* grabWindow, std::function<void(wxKeyEvent&)> onKey);
    ~MvPopupKeyboard();
    MvPopupKeyboard(const MvPopupKeyboard&) = delete;
    MvPopupKeyboard& operator=(const MvPopupKeyboard&) = delete;

    // True while the X keyboard is grabbed for the keeper; the grab is
    // tried again (a window manager may hold the keyboard for a moment).
    bool Grab();
    bool IsGrabbed() const { return m_grabbed; }

    // The toolkit's key code for a GDK key value (0 when it has none).
    static int KeyCodeOf(unsigned int keyval);

private:
    struct Connection
    {
        void* widget = nullptr;
        unsigned long handler = 0;
    };
    void Connect(wxWindow* window, Connection& connection);
    static int OnEvent(void* widget, void* event, void* keeper);

    wxWindow* m_popup;
    wxWindow* m_grabWindow;
    std::function<void(wxKeyEvent&)> m_onKey;
    Connection m_onPopup;
    Connection m_onGrabWindow;
    bool m_grabbed = false;
};

MV_NAMESPACE_END
