#pragma once
// Brings the selected animation's curves in line with the phoneme mapping
// after an edit in the mapping grid: the missing target curves are added
// as analysis-owned and the stale analysis curves removed, in one batch of
// curve commands (so one undo step), and the listeners are told to
// recompute the analysis curves from the phoneme list.
//
// A group, animation or curve name that a command line cannot carry (a
// double quote, a semicolon or a control character would end the argument
// or the command) is refused with an error, never pasted into the line.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

void MvSyncAnimationsToMapping();

MV_NAMESPACE_END
