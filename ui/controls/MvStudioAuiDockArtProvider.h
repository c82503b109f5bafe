#pragma once
// The docking library's pane art in the palette's colours: only colours,
// brushes, pens, the caption font and sizes change; the drawing is the
// toolkit's.

#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvStudioAuiDockArtProvider : public wxAuiDefaultDockArt
{
public:
    MvStudioAuiDockArtProvider();
    ~MvStudioAuiDockArtProvider() override = default;

    // The face colour, or 92 per cent of it when it is very light (its
    // components add up to more than 705).
    static wxColour BaseColourFor(const wxColour& face);
};

MV_NAMESPACE_END
