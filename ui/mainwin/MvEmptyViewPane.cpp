/*
 * Paints a flat pane with a border and a centred caption. The pane repaints fully on resize,
 * because a new size moves the caption.
 */
#include "ui/mainwin/MvEmptyViewPane.h"

#include <wx/dcbuffer.h>

#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

MvEmptyViewPane::MvEmptyViewPane(wxWindow* parent, const wxString& caption, const wxSize& bestSize)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, bestSize, wxFULL_REPAINT_ON_RESIZE, caption),
      m_caption(caption),
      m_bestSize(bestSize)
{
    // The paint handler covers the whole area, so the toolkit must not erase the background first;
    // the buffered paint DC expects this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &MvEmptyViewPane::OnPaint, this);
}

wxSize MvEmptyViewPane::DoGetBestSize() const
{
    // Without a size from the creator, sizers get a small fallback.
    return m_bestSize == wxDefaultSize ? wxSize(100, 40) : m_bestSize;
}

void MvEmptyViewPane::PaintCaption(wxDC& dc, const wxSize& size, const wxString& caption)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::UIWorkspaceColour)));
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIBorderColour)));
    // The second rectangle draws only the border over the fill.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetFont(wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans")));
    dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour8));
    const wxSize text = dc.GetTextExtent(caption);
    // A caption 60 wide in a pane 200 wide starts at 70; one wider than the pane starts left of it
    // and is cut on both sides.
    dc.DrawText(caption, (size.x - text.x) / 2, (size.y - text.y) / 2);
}

void MvEmptyViewPane::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    PaintCaption(dc, GetClientSize(), m_caption);
}

MV_NAMESPACE_END
