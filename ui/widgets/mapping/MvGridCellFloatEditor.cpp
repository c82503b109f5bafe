#include "ui/widgets/mapping/MvGridCellFloatEditor.h"

#include "ui/widgets/facegraphpanels/MvGridCellRealEditor.h"

MV_NAMESPACE_BEGIN

void MvGridCellFloatEditor::StartingKey(wxKeyEvent& event)
{
    if (MvIsNumberStartingKey(event.GetKeyCode()))
        wxGridCellTextEditor::StartingKey(event);
    else
        event.Skip();
}

MV_NAMESPACE_END
