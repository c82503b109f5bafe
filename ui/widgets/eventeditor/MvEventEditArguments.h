#pragma once
// The changed values of an edited event as arguments of "event -edit":
// each value of the working copy that differs from the event's by 2^-23 or
// more, each piece beginning with a blank.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvGenericEvent;

std::string MvBuildEventEditArguments(const MvGenericEvent& event, const MvGenericEvent& copy);

MV_NAMESPACE_END
