#pragma once
// The 3D view's display settings before the user changes any: the blue-grey
// to near-black background gradient with all three switches on, and the
// scene background the render windows show until a scene file sets one.

#include "session/MvPreviewRecords.h"

MV_NAMESPACE_BEGIN

const MvRendererSettings& MvDefaultRendererSettings();

// Opaque black.
inline constexpr MvRgbaColour kMvInitialSceneBackgroundColour{0, 0, 0, 255};

MV_NAMESPACE_END
