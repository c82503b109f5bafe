/*
 * Filters the first key typed on a number cell: accepted keys go to the toolkit's text editor,
 * others are skipped.
 */
#include "ui/widgets/facegraphpanels/MvGridCellRealEditor.h"

MV_NAMESPACE_BEGIN

bool MvIsNumberStartingKey(int keyCode)
{
    if ((keyCode >= '0' && keyCode <= '9') || keyCode == '+' || keyCode == '-' || keyCode == '.')
        return true;
    if (keyCode >= WXK_NUMPAD0 && keyCode <= WXK_NUMPAD9)
        return true;
    switch (keyCode)
    {
    case WXK_ADD:
    case WXK_SUBTRACT:
    case WXK_NUMPAD_ADD:
    case WXK_NUMPAD_SUBTRACT:
    case WXK_NUMPAD_DECIMAL:
        return true;
    default:
        return false;
    }
}

void MvGridCellRealEditor::StartingKey(wxKeyEvent& event)
{
    // Calls the text editor's version, past the float editor's, so this test alone decides.
    if (MvIsNumberStartingKey(event.GetKeyCode()))
        wxGridCellTextEditor::StartingKey(event);
    else
        event.Skip();
}

MV_NAMESPACE_END
