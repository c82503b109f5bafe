/*
 * Brings key presses to a popup's handler through two routes: a GTK "event" handler on the popup
 * and on the grab window, and a keyboard grab that directs the application's keys to the grab
 * window. OnEvent turns each press into a toolkit key event by way of KeyCodeOf and passes it on.
 * The destructor undoes both, so the keyboard is held no longer than the object lives.
 */
#include "ui/controls/MvPopupKeyboard.h"

#include <gtk/gtk.h>

MV_NAMESPACE_BEGIN

namespace {

GdkDevice* Keyboard(GdkWindow* window)
{
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window));
    return seat ? gdk_seat_get_keyboard(seat) : nullptr;
}

// Null for a widget that has not been realized yet, since it has no GDK window until then.
GdkWindow* GdkWindowOf(wxWindow* window)
{
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    return widget && GTK_IS_WIDGET(widget) ? gtk_widget_get_window(widget) : nullptr;
}

}  // namespace

MvPopupKeyboard::MvPopupKeyboard(wxWindow* popup, wxWindow* grabWindow, std::function<void(wxKeyEvent&)> onKey)
    : m_popup(popup), m_grabWindow(grabWindow ? grabWindow : popup), m_onKey(std::move(onKey))
{
    Connect(m_popup, m_onPopup);
    // Without a separate grab window both are the popup, and a second handler there would be one
    // too many.
    if (m_grabWindow != m_popup)
        Connect(m_grabWindow, m_onGrabWindow);
    // May fail while the window is not on screen yet; the handlers are connected all the same, and
    // Grab can be called again later.
    Grab();
}

MvPopupKeyboard::~MvPopupKeyboard()
{
    // A handler id of 0 means that nothing was connected, as GTK never gives out that id.
    for (Connection* connection : {&m_onPopup, &m_onGrabWindow})
        if (connection->handler != 0 && G_IS_OBJECT(connection->widget))
            g_signal_handler_disconnect(connection->widget, connection->handler);
    if (!m_grabbed)
        return;
    // Only the keyboard: the pointer may be captured by a window meanwhile.
    if (GdkWindow* window = GdkWindowOf(m_grabWindow))
        if (GdkDevice* keyboard = Keyboard(window))
        {
            G_GNUC_BEGIN_IGNORE_DEPRECATIONS
            gdk_device_ungrab(keyboard, GDK_CURRENT_TIME);
            G_GNUC_END_IGNORE_DEPRECATIONS
        }
}

void MvPopupKeyboard::Connect(wxWindow* window, Connection& connection)
{
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    if (!widget || !GTK_IS_WIDGET(widget))
        return;
    connection.widget = widget;
    // "event" comes before a window's own key handlers and the toolkit's.
    connection.handler = g_signal_connect(widget, "event", G_CALLBACK(&MvPopupKeyboard::OnEvent), this);
}

bool MvPopupKeyboard::Grab()
{
    if (m_grabbed)
        return true;
    GdkWindow* window = GdkWindowOf(m_grabWindow);
    // A grab on a window that is not viewable would be refused, so it isn't tried and m_grabbed
    // stays false.
    GdkDevice* keyboard = window && gdk_window_is_viewable(window) ? Keyboard(window) : nullptr;
    if (!keyboard)
        return false;
    // Not the owner's events: a key for any of the studio's windows comes
    // here too, whichever of them the X server would have given it to.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    m_grabbed = gdk_device_grab(keyboard, window, GDK_OWNERSHIP_NONE, FALSE,
                                GdkEventMask(GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK), nullptr,
                                GDK_CURRENT_TIME) == GDK_GRAB_SUCCESS;
    G_GNUC_END_IGNORE_DEPRECATIONS
    return m_grabbed;
}

int MvPopupKeyboard::OnEvent(void*, void* gdkEvent, void* keeper)
{
    const GdkEvent* event = static_cast<const GdkEvent*>(gdkEvent);
    // Releases are swallowed without a call to the handler. Events other than keys return FALSE
    // and go on to the widget as usual.
    if (event->type == GDK_KEY_RELEASE)
        return TRUE;
    if (event->type != GDK_KEY_PRESS)
        return FALSE;
    const GdkEventKey& key = event->key;
    wxKeyEvent press(wxEVT_KEY_DOWN);
    press.m_keyCode = KeyCodeOf(key.keyval);
    press.SetShiftDown((key.state & GDK_SHIFT_MASK) != 0);
    press.SetControlDown((key.state & GDK_CONTROL_MASK) != 0);
    press.SetAltDown((key.state & GDK_MOD1_MASK) != 0);
    // The handler may close the popup and end the keeper with it.
    const std::function<void(wxKeyEvent&)> onKey = static_cast<MvPopupKeyboard*>(keeper)->m_onKey;
    // The local copy of the function keeps it alive during the call; after it the keeper may be
    // gone, so nothing below may touch it.
    if (press.m_keyCode != 0 && onKey)
        onKey(press);
    // Taken even when the key has no code here, so that it does not act on the window behind the
    // popup.
    return TRUE;
}

int MvPopupKeyboard::KeyCodeOf(unsigned int keyval)
{
    // Keypad keys have key values of their own, and each is mapped to the same code as its twin on
    // the main block.
    switch (keyval)
    {
    case GDK_KEY_Escape: return WXK_ESCAPE;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter: return WXK_RETURN;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up: return WXK_UP;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down: return WXK_DOWN;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left: return WXK_LEFT;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right: return WXK_RIGHT;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home: return WXK_HOME;
    case GDK_KEY_End:
    case GDK_KEY_KP_End: return WXK_END;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up: return WXK_PAGEUP;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down: return WXK_PAGEDOWN;
    default: break;
    }
    // Letters as the toolkit gives them, upper case; other printable keys
    // by their character.
    const guint32 character = gdk_keyval_to_unicode(gdk_keyval_to_upper(keyval));
    // Only printable ASCII passes: "a" is raised to "A" and gives 65, while "é" becomes 0xC9, lies
    // above the range and gives 0, which OnEvent does not report.
    return character >= 0x20 && character < 0x7f ? static_cast<int>(character) : 0;
}

MV_NAMESPACE_END
