/*
 * Draws a sampled curve with grid, value labels and axis names into a panel. SetCurve stores the
 * points, ranges and names and requests a repaint; the paint handler then passes a buffered device
 * context to Paint, which reads that stored state. Paint takes its context and size as arguments,
 * so it can also draw outside a paint event.
 */
#include "ui/dialogs/MvLinkFnPreview.h"

#include <wx/dcbuffer.h>

#include "ui/controls/MvUiPalette.h"
#include "ui/dialogs/MvDialogText.h"
#include "ui/widgets/facegraph/MvLinkFunctionCurveMath.h"

MV_NAMESPACE_BEGIN

MvLinkFnPreview::MvLinkFnPreview(wxWindow* parent, const wxSize& size) : wxPanel(parent, wxID_ANY, wxDefaultPosition, size)
{
    SetMinSize(size);
    // wxAutoBufferedPaintDC requires this style, which also stops the separate background erase
    // that would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        Paint(dc, GetClientSize());
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // The whole plot scales with the panel, so a resize has to redraw everything. Skip lets
        // the default size handling run too.
        Refresh();
        event.Skip();
    });
}

void MvLinkFnPreview::SetCurve(std::vector<MvLinkFnPlotPoint> points, float xMin, float xMax, float yMin, float yMax,
                               const std::string& sourceName, const std::string& destinationName)
{
    m_points = std::move(points);
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
    m_source = sourceName;
    m_destination = destinationName;
    Refresh();
}

void MvLinkFnPreview::Paint(wxDC& dc, const wxSize& size) const
{
    dc.SetBackground(wxBrush(wxColour(128, 128, 128)));
    dc.Clear();
    // A disabled panel shows the same plain grey as one without points, even though its curve is
    // still stored.
    if (m_points.empty() || !IsEnabled())
        return;
    dc.SetFont(GetFont());
    // The margins are multiples of the text height. With a height of 16 in a 300 by 200 panel, the
    // plot starts at 48, 8 and measures 220 by 152.
    const int textHeight = dc.GetCharHeight();
    // Room for the value labels on the left and below, and for half a label
    // beyond the last grid line on the right.
    const MvRect plot{textHeight * 3, textHeight / 2, size.GetWidth() - textHeight * 3 - textHeight * 2,
                      size.GetHeight() - textHeight * 3};
    dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::UIWorkspaceColour)));
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIBorderColour)));
    dc.DrawRectangle(plot.x, plot.y, plot.width, plot.height);

    dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour9));
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIShadowColour)));
    std::string format;
    // The format passed here is the one the labels in this loop use, so the second axis makes its
    // own call before drawing its labels.
    for (double value : MvGridLineValues(m_xMin, m_xMax, plot.width, format))
    {
        const int x = MvGraphXToPixel(static_cast<float>(value), plot, m_xMin, m_xMax);
        dc.DrawLine(x, plot.y, x, plot.y + plot.height);
        const wxString label = MvToDialogText(MvFormatGridLabel(format, value));
        dc.DrawText(label, x - dc.GetTextExtent(label).GetWidth() / 2, plot.y + plot.height + 2);
    }
    for (double value : MvGridLineValues(m_yMin, m_yMax, plot.height, format))
    {
        const int y = MvGraphYToPixel(static_cast<float>(value), plot, m_yMin, m_yMax);
        dc.DrawLine(plot.x, y, plot.x + plot.width, y);
        const wxString label = MvToDialogText(MvFormatGridLabel(format, value));
        dc.DrawText(label, plot.x - dc.GetTextExtent(label).GetWidth() - 3, y - textHeight / 2);
    }
    const wxString across = MvToDialogText(m_source);
    dc.DrawText(across, plot.x + (plot.width - dc.GetTextExtent(across).GetWidth()) / 2,
                plot.y + plot.height + textHeight + 4);
    // Text rotated by 90 degrees runs upwards from its start point, so it starts half its width
    // below the plot's middle to end up centred.
    dc.DrawRotatedText(MvToDialogText(m_destination), 0, plot.y + plot.height / 2 + dc.GetTextExtent(MvToDialogText(m_destination)).GetWidth() / 2, 90.0);

    // Curve points may lie outside the destination's range; clipping keeps them off the labels. It
    // is removed afterwards because the context belongs to the caller.
    dc.SetClippingRegion(plot.x, plot.y, plot.width, plot.height);
    dc.SetPen(wxPen(wxColour(255, 170, 40), 2));
    std::vector<wxPoint> line;
    line.reserve(m_points.size());
    for (const MvLinkFnPlotPoint& point : m_points)
        line.emplace_back(MvGraphXToPixel(point.x, plot, m_xMin, m_xMax), MvGraphYToPixel(point.y, plot, m_yMin, m_yMax));
    dc.DrawLines(static_cast<int>(line.size()), line.data());
    dc.DestroyClippingRegion();
}

MV_NAMESPACE_END
