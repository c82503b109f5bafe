#pragma once
// Which title-bar tools of the event editor are enabled, from what the
// editor holds: an actor and animation, the view, a selection, a template
// of more than one event and events on the clipboard.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvEventEditorState
{
    bool hasAnimation = false;     // an actor and a current animation
    bool templateView = true;
    bool hasSelection = false;
    bool severalEvents = false;    // the template holds more than one event
    bool clipboardHasEvents = false;
    bool firstGroupPicksOne = false;  // the template's first group holds more than one event
};

struct MvEventToolStates
{
    bool add, remove, cut, copy, paste, pickOne, showIds, bake, switchView, newTake, partialTake;
    bool pickOneToggled;
};

MvEventToolStates MvComputeEventToolStates(const MvEventEditorState& state);

MV_NAMESPACE_END
