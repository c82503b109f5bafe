#pragma once
// The answer of the widget that analyses a new animation.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvCreateAnimResult
{
    bool succeeded = false;
    MvString message;  // empty on success
    // The analysis's warning that the transcript may not fit the speech.
    MvString transcriptWarning = MvString();
};

MV_NAMESPACE_END
