#pragma once
// The records that the 3D preview's requests carry through the session's
// notifications. The session logs their fields; the preview fills them.

#include <cstdint>

#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"
#include "session/MvRgbaColour.h"

MV_NAMESPACE_BEGIN

// The render asset's joints, its morph-target weights and its skeletal
// animations belong to the 3D preview; the notifications only pass them on.
class MvSkeleton;
struct MvMorphTargetState;
struct MvRenderAssetAnimationInfo;
// The settings-file object views read and write their settings in.
class MvConfig;

struct MvAnimationTreeEntry
{
    MvString animationName;
    float startTime = 0.0f;
    float blendInTime = 0.0f;
    float blendOutTime = 0.0f;
    float durationScale = 1.0f;
    float magnitudeScale = 1.0f;
};

struct MvRenderFrameRequest
{
    MvName cameraName;
    int32_t width = 0;
    int32_t height = 0;
    // 0 for no anti-aliasing.
    uint32_t fsaaLevel = 0;
    MvString fileName;
};

struct MvRendererSettings
{
    MvRendererSettings() = default;
    MvRendererSettings(const MvRgbaColour& tl, const MvRgbaColour& tr, const MvRgbaColour& br, const MvRgbaColour& bl, bool solid,
                       bool gradient, bool animate)
        : topLeft(tl), topRight(tr), bottomRight(br), bottomLeft(bl), useSolidWireframe(solid),
          useBackgroundGradient(gradient), animateCameraTransitions(animate)
    {
    }

    MvRgbaColour topLeft;
    MvRgbaColour topRight;
    MvRgbaColour bottomRight;
    MvRgbaColour bottomLeft;
    bool useSolidWireframe = true;
    bool useBackgroundGradient = true;
    bool animateCameraTransitions = true;
};

MV_NAMESPACE_END
