#include "ui/controls/MvPlaceOnceFramed.h"

#include <gtk/gtk.h>

#include <wx/toplevel.h>

MV_NAMESPACE_BEGIN

namespace {

// The manager's frame as the X server has it, once there is one: the
// toolkit's own frame extents are filled from a guess (another window's)
// before the manager has framed this one, and its position is the one
// asked for until the manager's own arrives.
std::optional<wxPoint> ManagersFrame(const wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    GdkWindow* gdk = widget && gtk_widget_get_mapped(widget) ? gtk_widget_get_window(widget) : nullptr;
    if (!gdk)
        return std::nullopt;
    GdkRectangle frame;
    gdk_window_get_frame_extents(gdk, &frame);
    int x = 0, y = 0;
    gdk_window_get_origin(gdk, &x, &y);
    if (frame.x == x && frame.y == y)
        return std::nullopt;
    return wxPoint(frame.x, frame.y);
}

}  // namespace

void MvPlaceOnceFramed::Keep()
{
    m_wanted = m_window.GetPosition();
}

void MvPlaceOnceFramed::OnSizeOrMove()
{
    if (!m_wanted)
        return;
    const std::optional<wxPoint> framed = ManagersFrame(m_window);
    if (!framed)
        return;
    const wxPoint wanted = *m_wanted;
    m_wanted.reset();
    if (*framed != wanted && !m_window.IsMaximized() && !m_window.IsFullScreen())
        m_window.CallAfter([this, wanted] { m_window.Move(wanted); });
}

MV_NAMESPACE_END
