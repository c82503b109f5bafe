#pragma once
// What a batch expects the analysis of one of its coming files to be
// given, sent (PrefetchAnalysis) before the file's turn so that whoever
// answers CreateAnim may start that analysis early on another thread. It
// is only a hint: the file's own turn still runs every step and hook in
// order, and an early result is used only when the analysis is given
// exactly what the early one was; otherwise the analysis runs then.
// An empty audio path drops every early analysis not used yet.

#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvAnalysisPrefetch
{
    MvString audioPath;  // the audio file as the batch lists it
    MvName animName;
    MvWString text;      // the transcript as read, before any hook
    MvString language;
    MvString analysisActor;
};

MV_NAMESPACE_END
