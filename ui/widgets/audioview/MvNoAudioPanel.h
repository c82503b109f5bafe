#pragma once
// The picture of the audio view when there is no audio to show: the panel
// colour, and with a current animation the "load audio" icon (a rounded
// square with a folder) between an explanation above it (when the
// animation has no audio at all) and "Load audio" below.

#include <cstdint>

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvNoAudioPanelState
{
    bool hasAnim = false;
    bool showExplanation = false;  // the animation has no editor data or no audio id
    wxColour iconBackground;
};

inline constexpr int kMvLoadAudioIconSize = 128;
inline constexpr int kMvLoadAudioIconRadius = 10;
inline constexpr const char* kMvNoAudioText = "No audio or audio cannot be found.";
inline constexpr const char* kMvLoadAudioText = "Load audio";

// 128 x 128 about the centre (integer halves of the size).
wxRect MvLoadAudioIconRect(const wxSize& client);
// The top left of a text centred above (explanation) or below (load) the
// icon, 10 pixels from it.
wxPoint MvNoAudioTextPosition(const wxSize& client, const wxSize& text);
wxPoint MvLoadAudioTextPosition(const wxSize& client, const wxSize& text);

void MvPaintNoAudioPanel(wxDC& dc, const wxSize& client, const MvNoAudioPanelState& state);

MV_NAMESPACE_END
