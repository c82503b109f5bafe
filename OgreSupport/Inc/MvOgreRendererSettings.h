#pragma once
// The 3D view's renderer settings in the settings file (group
// "/Renderer/") and the engine colours of the background gradient.

#include "session/MvPreviewRecords.h"

class wxConfigBase;
namespace Ogre { class ColourValue; }

MV_NAMESPACE_BEGIN

// A missing key takes its default (MvDefaultRendererSettings); a colour text without exactly three
// numbers reads as black.
MvRendererSettings MvReadRendererSettings(wxConfigBase& config);
// Colours as "r g b", switches as bools, in the order of the record.
void MvWriteRendererSettings(wxConfigBase& config, const MvRendererSettings& settings);

// Each 8-bit channel to 0..1; alpha 1 whatever the colour's alpha.
Ogre::ColourValue MvOgreColourFromRgba(const MvRgbaColour& colour);

MV_NAMESPACE_END
