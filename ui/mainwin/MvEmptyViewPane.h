#pragma once
// The place of a view that is not built yet: the workspace colour with
// the view's caption in the middle, so the window shows where it goes.

#include <wx/window.h>

#include "runtime/core/MvNamespace.h"

class wxDC;

MV_NAMESPACE_BEGIN

class MvEmptyViewPane : public wxWindow
{
public:
    MvEmptyViewPane(wxWindow* parent, const wxString& caption, const wxSize& bestSize = wxDefaultSize);

    const wxString& GetCaption() const { return m_caption; }
    // Paints the pane into any DC of the given size.
    static void PaintCaption(wxDC& dc, const wxSize& size, const wxString& caption);

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);

    wxString m_caption;
    wxSize m_bestSize;
};

MV_NAMESPACE_END
