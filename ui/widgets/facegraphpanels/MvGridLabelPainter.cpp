/*
 * Draws grid labels by hand, sets the grids' colours and scrolls their windows. The two label
 * functions work alike: they take the label's size, add up the sizes before it to find its edge,
 * draw the bevel and then put the text inside it. Their text colour and font are read from the
 * grid, so the label text colour set by MvApplyGridPalette shows up there.
 */
#include "ui/widgets/facegraphpanels/MvGridLabelPainter.h"

#include <wx/dc.h>
#include <wx/pen.h>

#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

namespace {

// The toolkit keeps its own edges to itself; the sheets never move rows
// or columns, so the sizes before one add up to its edge.
int RowTop(const wxGrid& grid, int row)
{
    // With row heights 20, 20 and 25, row 2 starts at 40. The cost grows with the row number.
    int top = 0;
    for (int i = 0; i < row; ++i)
        top += grid.GetRowSize(i);
    return top;
}

int ColLeft(const wxGrid& grid, int column)
{
    int left = 0;
    for (int i = 0; i < column; ++i)
        left += grid.GetColSize(i);
    return left;
}

}  // namespace

void MvDrawGridRowLabel(wxGrid& grid, wxDC& dc, int row)
{
    const int height = grid.GetRowSize(row);
    const int width = grid.GetRowLabelSize();
    // A hidden row has size 0, and a grid without row labels has label width 0; neither has
    // anything to draw.
    if (height < 1 || width < 1)
        return;
    const int top = RowTop(grid, row);
    // The last pixel row inside the label: top 40 and height 20 give 59.
    const int bottom = top + height - 1;
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(grid.GetLabelTextColour());
    dc.SetFont(grid.GetLabelFont());
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::BaseColour1)));
    dc.DrawLine(0, bottom, width, bottom);
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::BaseColour3)));
    dc.DrawLine(0, top, width, top);
    // DrawLine leaves out its end point, so the corner pixel keeps the colour of the bottom line
    // drawn before.
    dc.DrawLine(0, top, 0, bottom);
    int horizontal = 0;
    int vertical = 0;
    grid.GetRowLabelAlignment(&horizontal, &vertical);
    // Starts one pixel in from the left and top, so the text rectangle stays off those two lines.
    grid.DrawTextRectangle(dc, grid.GetRowLabelValue(row), wxRect(1, top + 1, width - 1, height - 1), horizontal,
                           vertical);
}

void MvDrawGridColLabel(wxGrid& grid, wxDC& dc, int column, bool edges)
{
    const int width = grid.GetColSize(column);
    const int height = grid.GetColLabelSize();
    if (width < 1 || height < 1)
        return;
    const int left = ColLeft(grid, column);
    const int right = left + width - 1;
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(grid.GetLabelTextColour());
    dc.SetFont(grid.GetLabelFont());
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::BaseColour3)));
    dc.DrawLine(left, 0, left, height);
    // Ends at right + 1 because the end point is not drawn; the line thus covers the label's last
    // pixel column.
    if (edges)
        dc.DrawLine(left, 0, right + 1, 0);
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::BaseColour1)));
    dc.DrawLine(right, 0, right, height);
    if (edges)
        dc.DrawLine(left, height - 1, right + 1, height - 1);
    int horizontal = 0;
    int vertical = 0;
    grid.GetColLabelAlignment(&horizontal, &vertical);
    grid.DrawTextRectangle(dc, grid.GetColLabelValue(column), wxRect(left + 1, 1, width - 1, height - 1), horizontal,
                           vertical, grid.GetColLabelTextOrientation());
}

// Sets the grid's defaults, so a cell with colours of its own keeps them.
void MvApplyGridPalette(wxGrid& grid)
{
    grid.SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIShadowColour));
    grid.SetForegroundColour(MvPaletteColour(MvPaletteEntry::UIHighlightColour));
    grid.SetDefaultCellTextColour(MvPaletteColour(MvPaletteEntry::BaseColour8));
    grid.SetDefaultCellBackgroundColour(MvPaletteColour(MvPaletteEntry::UIShadowColour));
    grid.SetLabelBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    grid.SetLabelTextColour(MvPaletteColour(MvPaletteEntry::BaseColour9));
    grid.SetCellHighlightColour(MvPaletteColour(MvPaletteEntry::PrimaryColourMedium));
    grid.SetSelectionBackground(MvPaletteColour(MvPaletteEntry::AccentColourMedium));
    grid.SetSelectionForeground(MvPaletteColour(MvPaletteEntry::BaseColour1));
    grid.SetGridLineColour(MvPaletteColour(MvPaletteEntry::BaseColour3));
}

void MvScrollGrid(wxGrid& grid, int dx, int dy, const wxRect* rect)
{
    // The window can be null, as the frozen ones are while no rows or columns are frozen.
    const auto scroll = [rect](wxWindow* window, int x, int y) {
        if (!window || !window->IsShown())
            return;
        for (const wxWindow* child : window->GetChildren())
            if (!child->IsShown())
            {
                // One hidden child is enough to choose the repaint. It covers the whole window,
                // and rect is not used.
                window->Refresh(false);
                return;
            }
        // The toolkit's own, not the grid window's (which calls back here).
        window->wxWindow::ScrollWindow(x, y, rect);
    };
    scroll(grid.GetGridWindow(), dx, dy);
    // Each part follows only the directions it shares with the cells: frozen columns and row
    // labels move up and down, frozen rows and column labels sideways. A scroll of (0, -20)
    // therefore passes zero movement to the column labels.
    scroll(grid.GetFrozenColGridWindow(), 0, dy);
    scroll(grid.GetFrozenRowGridWindow(), dx, 0);
    scroll(grid.GetGridRowLabelWindow(), 0, dy);
    scroll(grid.GetGridColLabelWindow(), dx, 0);
}

MV_NAMESPACE_END
