#pragma once
// The options dialog's working copy of the audio view's settings, as its
// controls hold them: the window length as a choice index (exponent - 4),
// the gamma and the zoom factor as slider values (gamma x -100 and zoom x
// 100, truncated towards zero). Applying writes them into the settings and
// says what the view must redo: the colour table only when the reverse
// flag, the gamma or one of the two energy colours changed, the spectrogram
// only when the window length or the window function changed.

#include <cstdint>

#include "ui/widgets/audioview/MvAudioViewSettings.h"

MV_NAMESPACE_BEGIN

struct MvAudioViewApplyResult
{
    bool rebuildColourTable = false;
    bool recomputeSpectrogram = false;
};

struct MvAudioViewOptionsValues
{
    static constexpr int32_t kMinGammaSlider = -800;
    static constexpr int32_t kMaxGammaSlider = 0;
    static constexpr int32_t kMinZoomSlider = 101;
    static constexpr int32_t kMaxZoomSlider = 500;

    int32_t windowLengthIndex = 5;  // 0 .. 10: 16 .. 16384
    int32_t windowFunction = MvAudioViewSettings::kDefaultWindowFunction;
    bool reverseSpectralColours = false;
    int32_t gammaSlider = -195;
    MvAudioViewColours colours = MvAudioViewSettings::DefaultColours();
    int32_t zoomSlider = 150;
    bool timeAxisOnTop = true;

    static MvAudioViewOptionsValues FromSettings(const MvAudioViewSettings& settings);
    // The defaults, the colours from the shared default table; the view is
    // not touched.
    void RestoreDefaults();
    MvAudioViewApplyResult ApplyTo(MvAudioViewSettings& settings) const;
};

MV_NAMESPACE_END
