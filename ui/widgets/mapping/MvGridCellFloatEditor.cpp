#include "ui/widgets/mapping/MvGridCellFloatEditor.h"

#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "ui/widgets/facegraphpanels/MvGridCellRealEditor.h"

MV_NAMESPACE_BEGIN

void MvGridCellFloatEditor::Create(wxWindow* parent, wxWindowID id, wxEvtHandler* evtHandler)
{
    wxGridCellFloatEditor::Create(parent, id, evtHandler);
    // The toolkit's float validator drops the 'e' of "1e39" and every other
    // character it does not expect; the grid reads the number, clamps it
    // and refuses text that is none.
    Text()->SetValidator(wxTextValidator(wxFILTER_NONE));
}

void MvGridCellFloatEditor::BeginEdit(int row, int col, wxGrid* grid)
{
    wxGridCellFloatEditor::BeginEdit(row, col, grid);
    m_started = Text()->GetValue();
}

bool MvGridCellFloatEditor::EndEdit(int, int, const wxGrid*, const wxString& oldval, wxString* newval)
{
    // Left as it began (the toolkit may show the cell's number in its own
    // format): no edit.
    const wxString text = Text()->GetValue();
    if (text == oldval || text == m_started)
        return false;
    m_typed = text;
    if (newval)
        *newval = text;
    return true;
}

void MvGridCellFloatEditor::ApplyEdit(int row, int col, wxGrid* grid)
{
    grid->GetTable()->SetValue(row, col, m_typed);
    m_typed.clear();
}

void MvGridCellFloatEditor::StartingKey(wxKeyEvent& event)
{
    if (MvIsNumberStartingKey(event.GetKeyCode()))
        wxGridCellTextEditor::StartingKey(event);
    else
        event.Skip();
}

MV_NAMESPACE_END
