#pragma once
// What a paint must draw. The toolkit's update region of a paint is one
// rectangle, the extents of everything damaged in the window: a time
// field's new text and an editor's playhead column then span the whole
// width between them, and a container under both draws all of it. The
// toolkit's own clip holds the damage exactly.

#include <wx/region.h>

#include "runtime/core/MvNamespace.h"

class wxPaintEvent;
class wxWindow;

MV_NAMESPACE_BEGIN

// The damage of the window's current paint, in its client coordinates;
// outside a paint, or where the clip is no list of rectangles, its update
// region.
wxRegion MvPaintDamage(wxWindow& window);

// The part of the damage that no shown child window covers: what a
// container's own drawing (borders, sashes, captions) can meet.
wxRegion MvDamageOutsideChildren(const wxWindow& window, const wxRegion& damage);

// For a container's paint handler: when the current paint's damage lies
// wholly in its shown children, the event is taken with nothing drawn and
// true returned; otherwise the event is skipped on to the drawing.
bool MvTakePaintOfChildDamage(wxWindow& window, wxPaintEvent& event);

MV_NAMESPACE_END
