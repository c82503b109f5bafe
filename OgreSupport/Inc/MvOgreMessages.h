#pragma once
// Console lines and boxes of the cameras and the asset loading that carry an
// engine exception's description.

#include "runtime/core/MvNamespace.h"

namespace Ogre { class Exception; }

MV_NAMESPACE_BEGIN

// The error line (format with one %s for the description) and a box "Error"
// with the exception's full description.
void MvOgreReportErrorWithBox(const char* format, const Ogre::Exception& error);
// An OK box, centred; icon adds the exclamation mark.
void MvOgreShowBox(const char* text, const char* caption, bool icon);

MV_NAMESPACE_END
