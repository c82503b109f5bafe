#pragma once
// What a shown window looks like on the display: once the toolkit has
// laid it out and painted it, its client area with its children is read
// back from the screen into an image of the client size.

#include <wx/image.h>
#include <wx/window.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

wxImage MvCaptureWindow(wxWindow& window);

MV_NAMESPACE_END
