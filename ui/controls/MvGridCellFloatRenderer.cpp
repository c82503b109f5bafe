/*
 * Paints a grid cell as a filled rectangle whose colour follows the number in the cell's text,
 * then writes the formatted number over it. Draw fetches the option colours, asks ValueFill for
 * the fill and leaves the text to the grid. ValueFill is static and depends on its arguments
 * alone, so it can be called without a grid.
 */
#include "ui/controls/MvGridCellFloatRenderer.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "app/MvStudioOptions.h"
#include "ui/controls/MvControlNumerics.h"

MV_NAMESPACE_BEGIN

MvGridValueColours MvGridValueColours::FromOptions()
{
    // The initialisers go by position and must keep the order of the struct's fields.
    return MvGridValueColours{MvStudioOptions::GetMinValueColour(), MvStudioOptions::GetZeroValueColour(),
                              MvStudioOptions::GetMaxValueColour(), MvStudioOptions::GetOverlayColour()};
}

MvGridCellFloatRenderer::MvGridCellFloatRenderer(int width, int precision)
    : wxGridCellFloatRenderer(width, precision), m_width(width), m_precision(precision)
{
}

wxColour MvGridCellFloatRenderer::ValueFill(double value, bool isSelected, const wxColour& selection,
                                            const MvGridValueColours& colours)
{
    const double v = MvControls::MvClamp(-1.0, value, 1.0);
    // Just an exact 0 shows the selection; a selected cell with another value keeps its value
    // colour.
    if (isSelected && v == 0.0)
        return selection;
    if (v == 0.0)
        return colours.zero;
    const wxColour& far = v > 0.0 ? colours.maximum : colours.minimum;
    const double amount = v > 0.0 ? v : -v;
    // Each channel moves from the zero colour towards the far one by the amount, and the fraction
    // is cut off. With a zero channel of 10 and a target of 15, a value of 0.5 gives 12.5, stored
    // as 12.
    auto channel = [amount](unsigned char zero, unsigned char target) {
        return static_cast<unsigned char>(static_cast<int>(zero + (target - zero) * amount));
    };
    const wxColour& z = colours.zero;
    return wxColour(channel(z.Red(), far.Red()), channel(z.Green(), far.Green()), channel(z.Blue(), far.Blue()), 255);
}

void MvGridCellFloatRenderer::Draw(wxGrid& grid, wxGridCellAttr& attributes, wxDC& dc, const wxRect& rect, int row,
                                   int column, bool isSelected)
{
    // Read anew at each draw, so changed options show at the next repaint.
    const MvGridValueColours colours = MvGridValueColours::FromOptions();
    dc.SetBackgroundMode(wxSOLID);
    // A disabled grid keeps this plain face colour, whatever the cell's value.
    wxColour fill = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    if (grid.IsEnabled())
    {
        const wxString text = grid.GetCellValue(row, column);
        fill = ValueFill(MvControls::MvAtof(std::string(text.mb_str())), isSelected, grid.GetSelectionBackground(),
                         colours);
    }
    // This has to precede SetTextColoursAndFont, which takes an unselected cell's text colour from
    // the attributes.
    attributes.SetTextColour(colours.overlay);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(fill));
    dc.DrawRectangle(rect);

    SetTextColoursAndFont(grid, attributes, dc, isSelected);
    int vertical = wxALIGN_CENTRE;
    int horizontal = wxALIGN_RIGHT;
    attributes.GetAlignment(&horizontal, &vertical);
    wxRect inner = rect;
    inner.Deflate(1);
    // The attributes decide the vertical place alone; the number stays at the right.
    grid.DrawTextRectangle(dc, GetString(grid, row, column), inner, wxALIGN_RIGHT, vertical);
}

wxGridCellRenderer* MvGridCellFloatRenderer::Clone() const
{
    return new MvGridCellFloatRenderer(m_width, m_precision);
}

MV_NAMESPACE_END
