#pragma once
// The curve editor's four key fields (time, value, incoming and outgoing
// slope in degrees): what they show and the command Enter in one of them
// issues. A field holding something that is not a finite number issues
// nothing.

#include <cstdint>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvCurveEditorController;

struct MvCurveKeyFieldValues
{
    float time = 0.0f;
    float value = 0.0f;
    float slopeIn = 0.0f;   // slopes, not angles
    float slopeOut = 0.0f;
};

class MvCurveKeyFields
{
public:
    static constexpr int32_t kTimeId = 6144;
    static constexpr int32_t kValueId = 6145;
    static constexpr int32_t kSlopeInId = 6146;
    static constexpr int32_t kSlopeOutId = 6147;

    // Through pi as a single-precision number (3.1415927).
    static float SlopeToDegrees(float slope);
    static float DegreesToSlope(float degrees);

    struct Situation
    {
        bool usable = false;        // valid controller, active editor
        bool playing = false;       // the animation player plays
        bool fieldsEnabled = false; // keys are selected
        bool focusInField = false;
        bool forced = false;
        float pointerTime = 0.0f;
        float pointerValue = 0.0f;
    };
    // False when the fields keep what they show.
    static bool Compute(const MvCurveEditorController* controller, const Situation& situation,
                        MvCurveKeyFieldValues& values);

    // The command for Enter in the field with the typed values (slopes
    // already converted from degrees); empty for none.
    static std::string EnterCommand(const MvCurveEditorController* controller, int32_t fieldId,
                                    const MvCurveKeyFieldValues& typed);
};

MV_NAMESPACE_END
