#pragma once
// The audio view's settings: the spectrogram's window and colours, the
// waveform's colours, the plot type, where the time axis goes and the wheel
// zoom factor, with the settings-file round trip of the "/AudioWidget"
// group. Values from the file are kept inside the options dialog's domains
// (window length 2^4 .. 2^14, window function 0 .. 6, gamma 0 .. 8, zoom
// factor 1.01 .. 5.00), so no stored value can divide by zero, allocate
// without bound or stall the zoom.

#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/controls/MvColour.h"

class wxConfigBase;

MV_NAMESPACE_BEGIN

enum class MvAudioViewColour
{
    LowEnergy,
    HighEnergy,
    WaveformBackground,
    WaveformPlot,
    WaveformGrid,
    WaveformThresholdLine,
    WaveformZeroAxis,
    Text,
    Count
};
inline constexpr size_t kMvAudioViewColourCount = static_cast<size_t>(MvAudioViewColour::Count);
using MvAudioViewColours = std::array<MvColour, kMvAudioViewColourCount>;

class MvAudioViewSettings
{
public:
    static constexpr int32_t kDefaultWindowLengthExponent = 9;
    static constexpr int32_t kMinWindowLengthExponent = 4;
    static constexpr int32_t kMaxWindowLengthExponent = 14;
    static constexpr int32_t kDefaultWindowFunction = 1;  // WT_Blackman
    static constexpr double kDefaultGamma = 1.95;
    static constexpr double kMaxGamma = 8.0;
    static constexpr float kDefaultZoomFactor = 1.5f;
    static constexpr float kMinZoomFactor = 1.01f;
    static constexpr float kMaxZoomFactor = 5.0f;
    static constexpr int32_t kSpectralPlot = 1;
    static constexpr int32_t kWaveformPlot = 0;

    // Shared by every view and the options dialog's Restore defaults.
    static MvAudioViewColours& DefaultColours();
    // The six waveform and text defaults from the UI palette, as each new
    // view takes them.
    static void TakePaletteDefaults();
    // The exponent written for a window length (9 for a length that is no
    // power of two from 16 to 16384).
    static int32_t ExponentOfWindowLength(int32_t length);

    MvAudioViewSettings();
    // Every value to its default, the colours from DefaultColours.
    void SetDefaults();

    // Reading takes every key with its default; writing the values.
    void Serialize(wxConfigBase& config, bool loading);

    int32_t GetWindowLength() const { return m_windowLength; }
    int32_t GetHop() const { return m_windowLength / 2; }
    // Outside 4 .. 14 gives 9.
    void SetWindowLengthExponent(int32_t exponent);
    int32_t GetWindowFunction() const { return m_windowFunction; }
    // Outside 0 .. 6 gives 1.
    void SetWindowFunction(int32_t type);
    bool GetReverseSpectralColours() const { return m_reverse; }
    void SetReverseSpectralColours(bool reverse) { m_reverse = reverse; }
    double GetGamma() const { return m_gamma; }
    // Clamped to 0 .. 8; not a number gives 1.95.
    void SetGamma(double gamma);
    const MvColour& GetColour(MvAudioViewColour which) const { return m_colours[static_cast<size_t>(which)]; }
    void SetColour(MvAudioViewColour which, const MvColour& colour) { m_colours[static_cast<size_t>(which)] = colour; }
    // Any value is kept; every value but 0 shows the spectrogram.
    int32_t GetPlotType() const { return m_plotType; }
    void SetPlotType(int32_t type) { m_plotType = type; }
    bool IsSpectral() const { return m_plotType != kWaveformPlot; }
    bool GetTimeAxisOnTop() const { return m_timeAxisOnTop; }
    void SetTimeAxisOnTop(bool onTop) { m_timeAxisOnTop = onTop; }
    float GetZoomFactor() const { return m_zoomFactor; }
    // Clamped to 1.01 .. 5.00; not a number gives 1.5.
    void SetZoomFactor(float factor);

private:
    int32_t m_windowLength = 512;
    int32_t m_windowFunction = kDefaultWindowFunction;
    bool m_reverse = false;
    double m_gamma = kDefaultGamma;
    MvAudioViewColours m_colours;
    int32_t m_plotType = kSpectralPlot;
    bool m_timeAxisOnTop = true;
    float m_zoomFactor = kDefaultZoomFactor;
};

MV_NAMESPACE_END
