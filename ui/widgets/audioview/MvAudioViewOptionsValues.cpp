/*
 * Moves values between MvAudioViewSettings and the integers and byte colours the dialog edits.
 * FromSettings fills a working copy, RestoreDefaults resets that copy alone, and ApplyTo writes it
 * back. ApplyTo compares with the old settings before it overwrites them, and those comparisons
 * decide which of the two costly updates its result asks for.
 */
#include "ui/widgets/audioview/MvAudioViewOptionsValues.h"

MV_NAMESPACE_BEGIN

namespace {

// The colour as the dialog holds it: its bytes.
MvColour ByBytes(const MvColour& colour)
{
    // Drops whatever the colour holds beyond its three bytes. FromSettings and ApplyTo both go
    // through here, so colours are compared and stored at the precision of the dialog.
    return MvColour(colour.GetRedByte(), colour.GetGreenByte(), colour.GetBlueByte());
}

// The colours that ApplyTo stores without asking for a rebuild. LowEnergy and HighEnergy are left
// out because they feed the colour table and are compared first.
constexpr MvAudioViewColour kPlainColours[] = {
    MvAudioViewColour::WaveformBackground, MvAudioViewColour::WaveformPlot,
    MvAudioViewColour::WaveformGrid,       MvAudioViewColour::WaveformThresholdLine,
    MvAudioViewColour::WaveformZeroAxis,   MvAudioViewColour::Text,
};

}  // namespace

MvAudioViewOptionsValues MvAudioViewOptionsValues::FromSettings(const MvAudioViewSettings& settings)
{
    MvAudioViewOptionsValues values;
    // A length of 512 has exponent 9 and gives index 5.
    values.windowLengthIndex = MvAudioViewSettings::ExponentOfWindowLength(settings.GetWindowLength()) -
                               MvAudioViewSettings::kMinWindowLengthExponent;
    values.windowFunction = settings.GetWindowFunction();
    values.reverseSpectralColours = settings.GetReverseSpectralColours();
    // The sign is flipped because the slider runs from -800 to 0: a gamma of 1.95 becomes -195.
    values.gammaSlider = static_cast<int32_t>(-settings.GetGamma() * 100.0);
    values.zoomSlider = static_cast<int32_t>(settings.GetZoomFactor() * 100.0f);
    for (size_t i = 0; i < kMvAudioViewColourCount; ++i)
        values.colours[i] = ByBytes(settings.GetColour(static_cast<MvAudioViewColour>(i)));
    values.timeAxisOnTop = settings.GetTimeAxisOnTop();
    return values;
}

void MvAudioViewOptionsValues::RestoreDefaults()
{
    *this = MvAudioViewOptionsValues();
    // Reads the shared table as it is now, so colours that TakePaletteDefaults has put there count
    // as the defaults.
    colours = MvAudioViewSettings::DefaultColours();
}

MvAudioViewApplyResult MvAudioViewOptionsValues::ApplyTo(MvAudioViewSettings& settings) const
{
    MvAudioViewApplyResult result;
    settings.SetZoomFactor(static_cast<float>(zoomSlider) / 100.0f);

    // Undoes the slider scaling. -195 gives exactly the default 1.95, so a default gamma left
    // alone does not cause a rebuild through the comparison below.
    const double gamma = -static_cast<double>(gammaSlider) / 100.0;
    const MvColour low = ByBytes(colours[static_cast<size_t>(MvAudioViewColour::LowEnergy)]);
    const MvColour high = ByBytes(colours[static_cast<size_t>(MvAudioViewColour::HighEnergy)]);
    if (reverseSpectralColours != settings.GetReverseSpectralColours() || gamma != settings.GetGamma() ||
        low != settings.GetColour(MvAudioViewColour::LowEnergy) ||
        high != settings.GetColour(MvAudioViewColour::HighEnergy))
    {
        settings.SetReverseSpectralColours(reverseSpectralColours);
        settings.SetGamma(gamma);
        settings.SetColour(MvAudioViewColour::LowEnergy, low);
        settings.SetColour(MvAudioViewColour::HighEnergy, high);
        result.rebuildColourTable = true;
    }

    const int32_t exponent = windowLengthIndex + MvAudioViewSettings::kMinWindowLengthExponent;
    // The range tests come first because shifting by a negative count or by 32 and more is
    // undefined, and 31 does not fit a positive int. Such an exponent counts as a change, and
    // SetWindowLengthExponent then turns it into the default.
    const bool lengthChanged = exponent < 0 || exponent >= 31 || (1 << exponent) != settings.GetWindowLength();
    if (lengthChanged || windowFunction != settings.GetWindowFunction())
    {
        settings.SetWindowLengthExponent(exponent);
        settings.SetWindowFunction(windowFunction);
        result.recomputeSpectrogram = true;
    }

    for (MvAudioViewColour which : kPlainColours)
        settings.SetColour(which, ByBytes(colours[static_cast<size_t>(which)]));
    settings.SetTimeAxisOnTop(timeAxisOnTop);
    return result;
}

MV_NAMESPACE_END
