#pragma once
// The mapping grid's cell editor: the toolkit's float editor with the node
// sheet's key filter; typed text may use exponent notation ("1e39").

#include <wx/grid.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The characters a mapping cell's text may hold.
inline constexpr const char* kMvMappingCellCharacters = "0123456789.+-eE";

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
    wxGridCellEditor* Clone() const override { return new MvGridCellFloatEditor(m_width, m_precision); }

private:
    int m_width;
    int m_precision;
};

MV_NAMESPACE_END
