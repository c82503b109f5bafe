#pragma once
// A numbered grid for scrolling tests and benchmarks: each cell names its
// row and column and neighbouring cells differ in colour, so a strip that
// is shifted by a pixel or painted at the wrong offset shows.

#include <algorithm>

#include <wx/dc.h>

#include "ui/controls/testing/MvGuiTestEnvironment.h"

MV_NAMESPACE_BEGIN

constexpr int kMvGridCellWidth = 80;
constexpr int kMvGridCellHeight = 24;

// The cells of a columns × rows grid that the area (in virtual
// coordinates) touches.
inline void MvPaintNumberedGrid(wxDC& dc, const wxRect& area, int columns, int rows)
{
    static const wxColour fills[] = {wxColour(250, 244, 220), wxColour(214, 232, 250), wxColour(226, 246, 214)};
    dc.SetFont(MvTestFont(9));
    dc.SetTextForeground(wxColour(20, 20, 20));
    dc.SetPen(wxPen(wxColour(90, 90, 120)));
    const int firstColumn = std::max(0, area.x / kMvGridCellWidth);
    const int lastColumn = std::min(columns - 1, area.GetRight() / kMvGridCellWidth);
    const int firstRow = std::max(0, area.y / kMvGridCellHeight);
    const int lastRow = std::min(rows - 1, area.GetBottom() / kMvGridCellHeight);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
        {
            const wxRect cell(column * kMvGridCellWidth, row * kMvGridCellHeight, kMvGridCellWidth, kMvGridCellHeight);
            dc.SetBrush(wxBrush(fills[(row + column) % 3]));
            dc.DrawRectangle(cell);
            dc.DrawText(wxString::Format("R%d C%d", row + 1, column + 1), cell.x + 6, cell.y + 4);
        }
}

MV_NAMESPACE_END
