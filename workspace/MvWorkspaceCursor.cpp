/*
 * Translates the workspace's own cursor values into wxWidgets stock cursors.
 */
#include "workspace/MvWorkspaceCursor.h"

MV_NAMESPACE_BEGIN

wxStockCursor MvGetStockCursor(MvWorkspaceCursor cursor)
{
    switch (cursor)
    {
    case MvWorkspaceCursor::Sizing: return wxCURSOR_SIZING;
    case MvWorkspaceCursor::SizeNS: return wxCURSOR_SIZENS;
    case MvWorkspaceCursor::SizeNWSE: return wxCURSOR_SIZENWSE;
    case MvWorkspaceCursor::SizeWE: return wxCURSOR_SIZEWE;
    case MvWorkspaceCursor::SizeNESW: return wxCURSOR_SIZENESW;
    // Arrow shares the return after the switch with values outside the enumeration.
    case MvWorkspaceCursor::Arrow: break;
    }
    return wxCURSOR_ARROW;
}

MV_NAMESPACE_END
