#pragma once
// Which of the curve selector's controls are usable, and what the
// three-state "Owned by Analysis" box shows for the selected rows.

#include <cstddef>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvOwnerBoxState
{
    Unchecked,     // no selected curve is owned by analysis
    Checked,       // every one is
    Undetermined,  // some are
};

// The owner flags of the selected rows; unchecked for none.
MvOwnerBoxState MvOwnerBoxStateFor(const std::vector<bool>& ownedByAnalysis);

struct MvCurveSelectControls
{
    bool list = false;
    bool add = false;
    bool rename = false;
    bool remove = false;
    bool copy = false;
    bool paste = false;
    // The owner box, the colour label and the colour picker.
    bool owner = false;
};

// hasAnimation: an animation is selected; selectedCount: the session's
// selected curves; haveCopiedCurves: the session holds copied curves.
MvCurveSelectControls MvCurveSelectControlsFor(bool hasAnimation, size_t selectedCount, bool haveCopiedCurves);

MV_NAMESPACE_END
