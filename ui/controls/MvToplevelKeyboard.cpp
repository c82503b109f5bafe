#include "ui/controls/MvToplevelKeyboard.h"

#include <gtk/gtk.h>

MV_NAMESPACE_BEGIN

namespace {

// Every event reaches the top-level window's "event" signal before its
// key-press handlers: the keyboard is given to the holder there, so that
// the key then goes on to the holder as any key goes to the window that
// holds the keyboard (the top-level window's own handling of a key at no
// window would move the keyboard along the tab order, or drop the key).
gboolean OnToplevelEvent(GtkWidget*, GdkEvent* event, gpointer keeper)
{
    if (event->type == GDK_KEY_PRESS)
        static_cast<MvToplevelKeyboard*>(keeper)->Restore();
    return FALSE;
}

}  // namespace

MvToplevelKeyboard::MvToplevelKeyboard(wxTopLevelWindow* top, std::function<wxWindow*()> holder)
    : m_top(top), m_holder(std::move(holder))
{
    if (GtkWidget* widget = m_top->GetHandle())
        m_keyHandler = g_signal_connect(widget, "event", G_CALLBACK(OnToplevelEvent), this);
}

MvToplevelKeyboard::~MvToplevelKeyboard()
{
    GtkWidget* widget = m_top->GetHandle();
    if (m_keyHandler != 0 && widget && GTK_IS_WIDGET(widget))
        g_signal_handler_disconnect(widget, m_keyHandler);
}

bool MvToplevelKeyboard::IsWithNoWindow(wxTopLevelWindow* top)
{
    GtkWidget* widget = top ? top->GetHandle() : nullptr;
    return widget && GTK_IS_WINDOW(widget) && gtk_window_get_focus(GTK_WINDOW(widget)) == nullptr;
}

bool MvToplevelKeyboard::Restore()
{
    if (!IsWithNoWindow(m_top) || !m_top->IsEnabled())
        return false;
    wxWindow* holder = m_holder ? m_holder() : nullptr;
    if (!holder || !holder->IsShownOnScreen() || !holder->IsEnabled() || wxGetTopLevelParent(holder) != m_top)
        return false;
    holder->SetFocus();
    return !IsWithNoWindow(m_top);
}

MV_NAMESPACE_END
