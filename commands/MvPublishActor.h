#pragma once
// The one-step publish run: reads the po_ console variables and issues the
// publish command lines of a whole run through the command engine (start,
// mapping removal, one line per animation of the included groups, group
// removal, collapse, end), reporting progress through the pp_ variables
// inside the host's task progress display. Used by "publish -go" and the
// main window's publish menu entry.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// True when every line ran; false when a line failed (the lines report
// their own errors) or a name could not be put into a line. The run goes
// on after a failed line, as each step stands alone.
bool MvPublishActor();

// The output folder the last run used, with its trailing separator.
const MvString& MvGetLastPublishDirectory();

// The group is not one of the '|'-separated excluded names (exact match).
bool MvIsAnimGroupIncluded(const MvString& group, const MvString& excluded);

MV_NAMESPACE_END
