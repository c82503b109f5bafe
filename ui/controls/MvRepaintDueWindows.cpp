#include "ui/controls/MvRepaintDueWindows.h"

#include <vector>

#include <gdk/gdk.h>
#include <wx/toplevel.h>

MV_NAMESPACE_BEGIN

void MvRepaintDueWindows()
{
    // An update alone paints only what the toolkit itself invalidated: the
    // windowing system's exposures wait, unread, in its connection. Reading
    // the queue turns them into damage; the events the reading yields are
    // put back behind those already queued, all of them, so none is lost,
    // handled here or reordered.
    if (GdkDisplay* display = gdk_display_get_default())
    {
        std::vector<GdkEvent*> held;
        while (GdkEvent* event = gdk_display_get_event(display))
            held.push_back(event);
        for (GdkEvent* event : held)
        {
            gdk_display_put_event(display, event);
            gdk_event_free(event);
        }
    }
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown())
            window->Update();
}

MV_NAMESPACE_END
