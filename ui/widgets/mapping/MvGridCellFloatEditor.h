#pragma once
// The mapping grid's cell editor: the toolkit's float editor with the node
// sheet's key filter. The typed text reaches the cell as it stands, for the
// grid to read or refuse: the toolkit's editor would silently drop what is
// no digit ("7,5" became 75) or cancel an edit it cannot read.

#include <wx/grid.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvGridCellFloatEditor : public wxGridCellFloatEditor
{
public:
    MvGridCellFloatEditor(int width, int precision)
        : wxGridCellFloatEditor(width, precision), m_width(width), m_precision(precision)
    {
    }
    ~MvGridCellFloatEditor() override = default;

    void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* evtHandler) override;
    void StartingKey(wxKeyEvent& event) override;
    void BeginEdit(int row, int col, wxGrid* grid) override;
    bool EndEdit(int row, int col, const wxGrid* grid, const wxString& oldval, wxString* newval) override;
    void ApplyEdit(int row, int col, wxGrid* grid) override;
    wxGridCellEditor* Clone() const override { return new MvGridCellFloatEditor(m_width, m_precision); }

private:
    int m_width;
    int m_precision;
    wxString m_started;  // the text the editor began with
    wxString m_typed;
};

MV_NAMESPACE_END
