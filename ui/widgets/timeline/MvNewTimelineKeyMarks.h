#pragma once
// The keys the main timeline draws: for each selected curve the animation
// has, the x of every key inside the visible range in the curve's colour
// and the x of its selected keys, with what painting finds on the way
// (whether every curve shown belongs to the analysis, whether a selected
// key is shown) and the key-drag handle over the selected keys. Selected
// keys of analysis curves are drawn plainly: they cannot be moved.

#include <cstdint>
#include <vector>

#include "runtime/animation/MvRange.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "session/MvRect.h"
#include "session/MvRgbaColour.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvAnimController;
class MvNewTimelineLayout;

struct MvTimelineCurveMarks
{
    MvRgbaColour colour;
    std::vector<int32_t> keys;
    std::vector<int32_t> selected;
};

class MvNewTimelineKeyMarks
{
public:
    // The controller answers the selection only when it edits this very
    // animation. The layout's key-drag handle is widened over the selected
    // keys and finished.
    void Collect(const MvAnim& anim, const MvAnimController* controller, const MvArray<MvName>& curveNames,
                 const MvRange& visible, const MvRect& keyStrip, MvNewTimelineLayout& layout);
    // Forgets the curves (no animation); the flags read as a paint without
    // keys.
    void Clear();

    // Only the first CurveCount entries are this paint's (the rest are kept
    // for their storage).
    const std::vector<MvTimelineCurveMarks>& Curves() const { return m_curves; }
    size_t CurveCount() const { return m_count; }
    bool AllOwnedByAnalysis() const { return m_allOwnedByAnalysis; }
    bool SelectedKeyShown() const { return m_selectedKeyShown; }

private:
    std::vector<MvTimelineCurveMarks> m_curves;
    size_t m_count = 0;
    bool m_allOwnedByAnalysis = true;
    bool m_selectedKeyShown = false;
};

MV_NAMESPACE_END
