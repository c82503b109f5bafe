/*
 * Decides what the curve editor's key fields show and builds the command line for Enter in one of
 * them. Compute reads the pivot key or the pointer position, while EnterCommand compares the typed
 * values with the controller's state and returns text without changing a key. Slopes travel as
 * slopes in both, and the two conversion functions serve the display in degrees.
 */
#include "ui/widgets/curveeditor/MvCurveKeyFields.h"

#include <cmath>

#include "ui/widgets/curveeditor/MvCurveCommandText.h"
#include "ui/widgets/curveeditor/MvCurveEditorController.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kPi = 3.1415927f;
const float kRadiansToDegrees = 180.0f / kPi;
const float kDegreesToRadians = kPi / 180.0f;

bool Finite(float a) { return std::isfinite(a); }

}  // namespace

// The result lies between -90 and 90 degrees; a slope of 1 gives 45.
float MvCurveKeyFields::SlopeToDegrees(float slope) { return std::atan(slope) * kRadiansToDegrees; }

// The tangent repeats every 180 degrees, so 135 gives a slope of about -1, which SlopeToDegrees
// turns into -45.
float MvCurveKeyFields::DegreesToSlope(float degrees) { return std::tan(degrees * kDegreesToRadians); }

bool MvCurveKeyFields::Compute(const MvCurveEditorController* controller, const Situation& situation,
                               MvCurveKeyFieldValues& values)
{
    if (situation.playing || !situation.usable || !controller)
        return false;
    if (situation.fieldsEnabled)
    {
        // A refresh must not overwrite what is being typed; forced skips this check but not the
        // ones above.
        if (!situation.forced && situation.focusInField)
            return false;
        int32_t curve, key;
        if (!controller->GetPivotKey(curve, key))
            return false;
        controller->GetKey(curve, key, values.time, values.value, values.slopeIn, values.slopeOut);
        return true;
    }
    values.time = situation.pointerTime;
    values.value = situation.pointerValue;
    values.slopeIn = values.slopeOut = 0.0f;
    return true;
}

std::string MvCurveKeyFields::EnterCommand(const MvCurveEditorController* controller, int32_t fieldId,
                                           const MvCurveKeyFieldValues& typed)
{
    int32_t curve, key;
    if (!controller || !controller->GetPivotKey(curve, key))
        return {};
    const uint32_t selected = controller->GetNumSelectedKeys();
    if (selected == 0)
        return {};
    if (selected == 1)
    {
        // Locked tangents share one slope, taken from the field in which Enter was pressed, or
        // from slopeIn for the time and value fields. With 0.5 in and 2 out, Enter in the outgoing
        // field sends 2 for both.
        float in = typed.slopeIn;
        float out = typed.slopeOut;
        if (controller->AreKeyTangentsLocked(curve, key))
            in = out = fieldId == kSlopeOutId ? typed.slopeOut : typed.slopeIn;
        if (!Finite(typed.time) || !Finite(typed.value) || !Finite(in) || !Finite(out))
            return {};
        return "key -edit -curveIndex " + MvCommandUnsigned(curve) + " -keyIndex " + MvCommandUnsigned(key) +
               " -time " + MvCommandFloat(typed.time) + " -value " + MvCommandFloat(typed.value) + " -slopeIn " +
               MvCommandFloat(in) + " -slopeOut " + MvCommandFloat(out);
    }
    if (fieldId == kSlopeInId || fieldId == kSlopeOutId)
    {
        const float slope = fieldId == kSlopeOutId ? typed.slopeOut : typed.slopeIn;
        return Finite(slope) ? "key -transform -slopeIn " + MvCommandFloat(slope) : std::string();
    }
    float pivotTime, pivotValue, in, out;
    controller->GetKey(curve, key, pivotTime, pivotValue, in, out);
    // With several keys selected, time and value are sent as offsets from the pivot key: a pivot
    // at 10 and a typed 12 give -time 2.
    const float dt = typed.time - pivotTime;
    const float dv = typed.value - pivotValue;
    if (!Finite(dt) || !Finite(dv))
        return {};
    std::string line = "key -transform";
    // The length before any option tells at the end whether one was added; unchanged values issue
    // no command.
    const size_t bare = line.size();
    if (dt != 0.0f)
        line += " -time " + MvCommandFloat(dt);
    if (dv != 0.0f)
        line += " -value " + MvCommandFloat(dv);
    return line.size() == bare ? std::string() : line;
}

MV_NAMESPACE_END
