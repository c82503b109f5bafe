/*
 * Repaints a window repeatedly while events are processed, then copies its client area from the
 * display.
 */
#include "ui/controls/MvWindowCapture.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

MV_NAMESPACE_BEGIN

wxImage MvCaptureWindow(wxWindow& window)
{
    // Let the toolkit lay out and paint what just appeared.
    for (int i = 0; i < 20; ++i)
    {
        window.Refresh();
        window.Update();
        // Runs pending events, so other handlers may run during the capture. The 20 rounds take at
        // least 200 ms.
        wxYield();
        wxMilliSleep(10);
    }
    // Read after the loop, because layout may have changed the size.
    const wxSize size = window.GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        wxClientDC source(&window);
        dc.Blit(0, 0, size.x, size.y, &source, 0, 0);
        // The bitmap must leave the DC before it is converted.
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap.ConvertToImage();
}

MV_NAMESPACE_END
