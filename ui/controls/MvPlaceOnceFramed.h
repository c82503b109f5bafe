#pragma once
// A top-level window's place kept through a window manager's framing:
// openbox ignored the place a frame asked for before it was mapped and put
// it in a corner (or under the pointer). The frame is moved there once the
// manager has framed it (the server has its frame around the window), on
// the first size or move event after that, and never without a manager,
// where the frame already stands where it asked to and a move is a
// program's own.

#include <optional>

#include <wx/gdicmn.h>

#include "runtime/core/MvNamespace.h"

class wxTopLevelWindow;

MV_NAMESPACE_BEGIN

class MvPlaceOnceFramed
{
public:
    explicit MvPlaceOnceFramed(wxTopLevelWindow& window) : m_window(window) {}

    // The window's position now is the one to keep.
    void Keep();
    // From the window's size and move events.
    void OnSizeOrMove();

private:
    wxTopLevelWindow& m_window;
    std::optional<wxPoint> m_wanted;
};

MV_NAMESPACE_END
