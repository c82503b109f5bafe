#pragma once
// A grid cell that shows a value between -1 and 1 as a colour between the
// options' minimum-, zero- and maximum-value colours, with the number
// right-aligned in the overlay colour.

#include <wx/grid.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The value colours of the studio's options.
struct MvGridValueColours
{
    wxColour minimum;
    wxColour zero;
    wxColour maximum;
    wxColour overlay;

    static MvGridValueColours FromOptions();
};

class MvGridCellFloatRenderer : public wxGridCellFloatRenderer
{
public:
    MvGridCellFloatRenderer(int width, int precision);

    void Draw(wxGrid& grid, wxGridCellAttr& attributes, wxDC& dc, const wxRect& rect, int row, int column,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override;

    // The fill of a cell: v clamped to [-1, 1] between the value colours;
    // a selected 0 takes the selection colour.
    static wxColour ValueFill(double value, bool isSelected, const wxColour& selection,
                              const MvGridValueColours& colours);

private:
    int m_width;
    int m_precision;
};

MV_NAMESPACE_END
