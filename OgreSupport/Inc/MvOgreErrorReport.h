#pragma once
// Engine exceptions stop at the 3D preview's boundary and become one console error line.

#include "runtime/core/MvNamespace.h"

namespace Ogre { class Exception; }

MV_NAMESPACE_BEGIN

// Prints "An error occurred in <where>: <description>", where is "Class::Operation".
void MvReportOgreError(const char* where, const Ogre::Exception& error);
// The same for failures that are not engine exceptions (std::exception and the like).
void MvReportOgreError(const char* where, const char* description);

MV_NAMESPACE_END
