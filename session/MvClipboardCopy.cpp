/*
 * Gathers selected keys or named events from the editor into fresh runtime objects. Both functions
 * first reset their output, then copy item by item and judge success by whether the output holds
 * anything.
 */
#include "session/MvClipboardCopy.h"

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/animation/MvEventTemplate.h"
#include "session/MvAnimController.h"

MV_NAMESPACE_BEGIN

bool MvCollectSelectedKeys(const MvAnimController& controller, MvAnim& keys)
{
    keys = MvAnim();
    for (uint32_t c = 0; c < controller.GetNumCurves(); ++c)
    {
        const int32_t curve = static_cast<int32_t>(c);
        if (!controller.IsCurveShown(curve))
            continue;
        MvAnimCurve copy;
        copy.SetName(controller.GetCurveName(curve));
        for (uint32_t k = 0; k < controller.GetNumKeys(curve); ++k)
        {
            const int32_t key = static_cast<int32_t>(k);
            if (!controller.IsKeySelected(curve, key))
                continue;
            float time = 0.0f, value = 0.0f, slopeIn = 0.0f, slopeOut = 0.0f;
            controller.GetKey(curve, key, time, value, slopeIn, slopeOut);
            copy.InsertKey(MvAnimKey(time, value, slopeIn, slopeOut));
        }
        // A shown curve without selected keys leaves no empty curve behind, which lets the curve
        // count below serve as the result.
        if (copy.GetNumKeys() > 0)
            keys.AddAnimCurve(copy);
    }
    return keys.GetNumAnimCurves() > 0;
}

bool MvCollectEvents(const MvEventTemplate& source, const MvArray<int32_t>& eventIds, float referenceTime,
                     MvEventTemplate& events)
{
    events = MvEventTemplate();
    for (uint32_t i = 0; i < eventIds.Length(); ++i)
    {
        const MvChildEvent* event = source.FindEvent(eventIds[i]);
        if (!event)
            continue;
        MvChildEvent copy(*event);
        const MvRange start = copy.GetStartRange();
        // With a reference time of 2, a start range of 2.5 to 3 becomes 0.5 to 1; a paste adds its
        // own time back.
        copy.SetStartRange(start.min - referenceTime, start.max - referenceTime);
        events.AddEvent(copy, kMvUnsetValue);
    }
    return events.GetNumGroups() > 0;
}

MV_NAMESPACE_END
