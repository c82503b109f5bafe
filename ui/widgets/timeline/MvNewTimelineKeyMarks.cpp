/*
 * Turns the keys of the named curves into pixel columns for painting. Collect starts from a
 * cleared state, finds each curve's first visible key by bisection, and walks on until a key lies
 * past the visible range. Along the way it widens the layout's key handle over the selected keys,
 * so the layout must already be laid out and the handle is ready once Collect returns.
 */
#include "ui/widgets/timeline/MvNewTimelineKeyMarks.h"

#include <algorithm>

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvAnimController.h"
#include "session/MvColourMap.h"
#include "ui/widgets/timeline/MvNewTimelineLayout.h"

MV_NAMESPACE_BEGIN

void MvNewTimelineKeyMarks::Clear()
{
    m_count = 0;
    // Each curve found is and-ed into this flag, so it has to start true; it also stays true when
    // no curve is found.
    m_allOwnedByAnalysis = true;
    m_selectedKeyShown = false;
}

void MvNewTimelineKeyMarks::Collect(const MvAnim& anim, const MvAnimController* controller,
                                    const MvArray<MvName>& curveNames, const MvRange& visible,
                                    const MvRect& keyStrip, MvNewTimelineLayout& layout)
{
    Clear();
    layout.BeginKeyHandle();
    // Selection is asked for by curve and key index, which mean nothing for another animation.
    if (controller && controller->GetAnim() != &anim)
        controller = nullptr;
    const MvAnimEditorOnlyData* editorData = anim.GetEditorOnlyData();
    for (uint32_t n = 0; n < curveNames.Length(); ++n)
    {
        const int32_t index = anim.FindAnimCurve(curveNames[n]);
        if (index < 0)
            continue;
        const MvAnimCurve& curve = anim.GetAnimCurve(static_cast<uint32_t>(index));
        const bool owned = editorData && editorData->IsCurveOwnedByAnalysis(curveNames[n]);
        m_allOwnedByAnalysis = m_allOwnedByAnalysis && owned;
        // Entries of earlier paints are reused, so their vectors keep their capacity; the list
        // grows only when this paint has more curves than any before.
        if (m_count == m_curves.size())
            m_curves.emplace_back();
        MvTimelineCurveMarks& marks = m_curves[m_count++];
        marks.colour = MvColourMap::GetColour(curveNames[n]);
        marks.keys.clear();
        marks.selected.clear();
        // Keys are in time order: start at the first visible one.
        const uint32_t count = curve.GetNumKeys();
        uint32_t first = 0;
        uint32_t last = count;
        // Ends at the first key not before visible.min, or at count if there is none. With keys at
        // 0, 1, 2, 3 and a minimum of 1.5, the bounds go from 0..4 to 0..2 to 2..2, so the walk
        // starts at key 2.
        while (first < last)
        {
            const uint32_t middle = first + (last - first) / 2;
            if (curve.GetKey(middle).GetTime() < visible.min)
                first = middle + 1;
            else
                last = middle;
        }
        for (uint32_t k = first; k < count; ++k)
        {
            const float time = curve.GetKey(k).GetTime();
            if (time > visible.max)
                break;
            const int32_t x = MvNewTimelineLayout::XAt(time, keyStrip, visible);
            // Keys closer than a pixel draw one line: a dense curve costs
            // at most a line per column.
            if (marks.keys.empty() || marks.keys.back() != x)
                marks.keys.push_back(x);
            // Asked for every visible key, even one whose column is already drawn, since a
            // selected key may share its pixel with an unselected one.
            if (!owned && controller && controller->IsKeySelected(index, static_cast<int32_t>(k)))
            {
                if (marks.selected.empty() || marks.selected.back() != x)
                    marks.selected.push_back(x);
                m_selectedKeyShown = true;
                layout.WidenKeyHandle(x);
            }
        }
    }
    layout.FinishKeyHandle();
}

MV_NAMESPACE_END
