#pragma once
// The node sheet's real-number cell editor: the toolkit's float editor
// whose first typed key may only be a digit, a sign or '.' (the keypad's
// too); any other key is left to the grid.

#include <wx/grid.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The keys that may start a number cell's text.
bool MvIsNumberStartingKey(int keyCode);

class MvGridCellRealEditor : public wxGridCellFloatEditor
{
public:
    MvGridCellRealEditor(int width, int precision)
        : wxGridCellFloatEditor(width, precision), m_width(width), m_precision(precision)
    {
    }
    ~MvGridCellRealEditor() override = default;

    void StartingKey(wxKeyEvent& event) override;
    wxGridCellEditor* Clone() const override { return new MvGridCellRealEditor(m_width, m_precision); }

private:
    int m_width;
    int m_precision;
};

MV_NAMESPACE_END
