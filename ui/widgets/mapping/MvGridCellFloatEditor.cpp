#include "ui/widgets/mapping/MvGridCellFloatEditor.h"

#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "ui/widgets/facegraphpanels/MvGridCellRealEditor.h"

MV_NAMESPACE_BEGIN

void MvGridCellFloatEditor::Create(wxWindow* parent, wxWindowID id, wxEvtHandler* evtHandler)
{
    wxGridCellFloatEditor::Create(parent, id, evtHandler);
    // The toolkit's float validator drops the 'e' of "1e39"; the grid reads
    // the number and clamps it.
    wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST);
    validator.SetCharIncludes(kMvMappingCellCharacters);
    Text()->SetValidator(validator);
}

void MvGridCellFloatEditor::StartingKey(wxKeyEvent& event)
{
    if (MvIsNumberStartingKey(event.GetKeyCode()))
        wxGridCellTextEditor::StartingKey(event);
    else
        event.Skip();
}

MV_NAMESPACE_END
