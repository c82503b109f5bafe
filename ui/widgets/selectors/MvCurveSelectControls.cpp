/*
 * Pure rules without any window: the widget passes in counts and flags and applies the answers to
 * its controls.
 */
#include "ui/widgets/selectors/MvCurveSelectControls.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

MvOwnerBoxState MvOwnerBoxStateFor(const std::vector<bool>& ownedByAnalysis)
{
    const auto owned = std::count(ownedByAnalysis.begin(), ownedByAnalysis.end(), true);
    // Tested before the comparison with the size, because for no rows 0 == 0 would give Checked.
    // One owned row of two gives Undetermined.
    if (owned == 0)
        return MvOwnerBoxState::Unchecked;
    return static_cast<size_t>(owned) == ownedByAnalysis.size() ? MvOwnerBoxState::Checked
                                                                 : MvOwnerBoxState::Undetermined;
}

MvCurveSelectControls MvCurveSelectControlsFor(bool hasAnimation, size_t selectedCount, bool haveCopiedCurves)
{
    MvCurveSelectControls controls;
    controls.list = hasAnimation;
    controls.add = hasAnimation;
    // A rename needs one target, while remove, copy and the owner controls take any selection that
    // is not empty.
    controls.rename = hasAnimation && selectedCount == 1;
    controls.remove = hasAnimation && selectedCount > 0;
    controls.copy = controls.remove;
    controls.owner = controls.remove;
    controls.paste = hasAnimation && haveCopiedCurves;
    return controls;
}

MV_NAMESPACE_END
