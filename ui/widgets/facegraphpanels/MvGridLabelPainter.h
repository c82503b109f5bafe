#pragma once
// Bevelled grid labels of the property sheets and the mapping grid: one
// light and one dark line per label and the label text in the grid's label
// colours and font. With edges, column labels also get their top and
// bottom lines (the mapping grid's look).

#include <wx/grid.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

void MvDrawGridRowLabel(wxGrid& grid, wxDC& dc, int row);
void MvDrawGridColLabel(wxGrid& grid, wxDC& dc, int column, bool edges);
// Colours of the sheets and the grid: cells, labels, selection and lines.
void MvApplyGridPalette(wxGrid& grid);
// The grids' ScrollWindow, as the toolkit's but for windows it must not
// move: on GTK 3 moving a window's pixels shifts every child's allocation,
// hidden ones too (the cell editor after the first edit), which GTK reports
// as a critical error. Such a window is repainted instead; a hidden label
// window (a sheet without row labels) is left alone.
void MvScrollGrid(wxGrid& grid, int dx, int dy, const wxRect* rect);

MV_NAMESPACE_END
