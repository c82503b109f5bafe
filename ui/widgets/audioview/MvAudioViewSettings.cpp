/*
 * Holds the audio view's display settings, limits them to usable ranges and reads or writes them
 * through a wxConfigBase. The window, gamma and zoom setters do the limiting, and loading goes
 * through them, so stored and interactive values obey the same rules. The default colours live in
 * one changeable table shared by the process. SetDefaults copies from it and Serialize uses it for
 * missing keys, so TakePaletteDefaults has to run before either for the palette to count.
 */
#include "ui/widgets/audioview/MvAudioViewSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <wx/confbase.h>

#include "ui/controls/MvStudioColourText.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

namespace {

// Ties a colour slot to its settings key.
struct ColourKey
{
    MvAudioViewColour colour;
    const char* key;
};

// Loading and saving both loop over this table, so a colour left out of it is neither read nor
// written. The keys are part of the stored format: renaming one makes existing values fall back to
// the default.
constexpr ColourKey kColourKeys[] = {
    {MvAudioViewColour::LowEnergy, "/AudioWidget/LowEnergyColor"},
    {MvAudioViewColour::HighEnergy, "/AudioWidget/HighEnergyColor"},
    {MvAudioViewColour::WaveformBackground, "/AudioWidget/WaveformBackgroundColor"},
    {MvAudioViewColour::WaveformPlot, "/AudioWidget/WaveformPlotColor"},
    {MvAudioViewColour::WaveformGrid, "/AudioWidget/WaveformGridColor"},
    {MvAudioViewColour::WaveformThresholdLine, "/AudioWidget/WaveformThresholdLineColor"},
    {MvAudioViewColour::WaveformZeroAxis, "/AudioWidget/WaveformZeroAxisColor"},
    {MvAudioViewColour::Text, "/AudioWidget/TextColor"},
};

// The value under this key is the exponent, not the length: 512 is stored as 9.
constexpr const char* kWindowLengthKey = "/AudioWidget/WindowLength";
constexpr const char* kWindowFunctionKey = "/AudioWidget/WindowFunctionType";
constexpr const char* kReverseKey = "/AudioWidget/ReverseSpectralColors";
constexpr const char* kGammaKey = "/AudioWidget/ColorGamma";
// Without the leading slash, as the studio has always stored it.
constexpr const char* kPlotTypeKey = "AudioWidget/AudioPlotType";
constexpr const char* kTimeAxisKey = "/AudioWidget/TimeAxisOnTop";
constexpr const char* kZoomKey = "/AudioWidget/MouseWheelZoomFactor";

MvColour FromPalette(MvPaletteEntry entry)
{
    const wxColour& colour = MvPaletteColour(entry);
    return MvColour(colour.Red(), colour.Green(), colour.Blue());
}

int32_t ReadInt(wxConfigBase& config, const char* key, int32_t fallback)
{
    long value = fallback;
    config.Read(key, &value, static_cast<long>(fallback));
    // Where long has 64 bits, a plain cast could turn an absurd value into a plausible one:
    // 4294967305 would become 9. Clamped, it becomes INT32_MAX, which the range checks in the
    // setters then reject.
    return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

// Returns a reference to the one table, so a write through it changes what later SetDefaults calls
// and later loads see. Settings objects that already exist keep their own copies.
MvAudioViewColours& MvAudioViewSettings::DefaultColours()
{
    // The entries are indexed by MvAudioViewColour and must stay in its order, starting with
    // LowEnergy and HighEnergy.
    static MvAudioViewColours colours = {
        MvColour(uint8_t{0}, uint8_t{0}, uint8_t{0}),       MvColour(uint8_t{246}, uint8_t{250}, uint8_t{254}),
        MvColour(uint8_t{21}, uint8_t{21}, uint8_t{21}),    MvColour(uint8_t{51}, uint8_t{120}, uint8_t{189}),
        MvColour(uint8_t{39}, uint8_t{39}, uint8_t{39}),    MvColour(uint8_t{58}, uint8_t{81}, uint8_t{99}),
        MvColour(uint8_t{96}, uint8_t{96}, uint8_t{96}),    MvColour(uint8_t{96}, uint8_t{96}, uint8_t{96}),
    };
    return colours;
}

void MvAudioViewSettings::TakePaletteDefaults()
{
    // The two energy colours are not replaced and keep the values of the built-in table.
    MvAudioViewColours& colours = DefaultColours();
    colours[static_cast<size_t>(MvAudioViewColour::WaveformBackground)] = FromPalette(MvPaletteEntry::BaseColour1);
    colours[static_cast<size_t>(MvAudioViewColour::WaveformPlot)] = FromPalette(MvPaletteEntry::PrimaryColourLight);
    colours[static_cast<size_t>(MvAudioViewColour::WaveformGrid)] = FromPalette(MvPaletteEntry::BaseColour2);
    colours[static_cast<size_t>(MvAudioViewColour::WaveformThresholdLine)] =
        FromPalette(MvPaletteEntry::PrimaryColourMedium);
    colours[static_cast<size_t>(MvAudioViewColour::WaveformZeroAxis)] =
        FromPalette(MvPaletteEntry::SecondaryColourLight);
    colours[static_cast<size_t>(MvAudioViewColour::Text)] = FromPalette(MvPaletteEntry::BaseColour5);
}

int32_t MvAudioViewSettings::ExponentOfWindowLength(int32_t length)
{
    // Looks for an exact match: 1024 gives 10, while 1000 matches nothing and gives the default 9.
    for (int32_t exponent = kMinWindowLengthExponent; exponent <= kMaxWindowLengthExponent; ++exponent)
        if (length == (1 << exponent))
            return exponent;
    return kDefaultWindowLengthExponent;
}

MvAudioViewSettings::MvAudioViewSettings()
{
    SetDefaults();
}

void MvAudioViewSettings::SetDefaults()
{
    // Goes through the setter because the member holds the length, not the exponent: 9 becomes
    // 512.
    SetWindowLengthExponent(kDefaultWindowLengthExponent);
    m_windowFunction = kDefaultWindowFunction;
    m_colours = DefaultColours();
    m_reverse = false;
    m_gamma = kDefaultGamma;
    m_plotType = kSpectralPlot;
    m_timeAxisOnTop = true;
    m_zoomFactor = kDefaultZoomFactor;
}

void MvAudioViewSettings::SetWindowLengthExponent(int32_t exponent)
{
    // Checked before the shift, which needs a valid count. A bad exponent goes back to the default
    // and not to the nearest limit, so 15 gives 512 rather than 16384.
    if (exponent < kMinWindowLengthExponent || exponent > kMaxWindowLengthExponent)
        exponent = kDefaultWindowLengthExponent;
    m_windowLength = 1 << exponent;
}

void MvAudioViewSettings::SetWindowFunction(int32_t type)
{
    m_windowFunction = type >= 0 && type <= 6 ? type : kDefaultWindowFunction;
}

void MvAudioViewSettings::SetGamma(double gamma)
{
    // NaN is tested first because std::clamp would let it through, as comparisons with NaN are
    // false. Infinities are clamped like other values outside the range.
    m_gamma = std::isnan(gamma) ? kDefaultGamma : std::clamp(gamma, 0.0, kMaxGamma);
}

void MvAudioViewSettings::SetZoomFactor(float factor)
{
    // The lower limit lies above 1, so multiplying a range by the factor always widens it and
    // dividing always narrows it.
    m_zoomFactor = std::isnan(factor) ? kDefaultZoomFactor : std::clamp(factor, kMinZoomFactor, kMaxZoomFactor);
}

void MvAudioViewSettings::Serialize(wxConfigBase& config, bool loading)
{
    const MvAudioViewColours& defaults = DefaultColours();
    if (loading)
    {
        for (const ColourKey& entry : kColourKeys)
        {
            // The default is turned into text as well, so a missing key takes the same path
            // through the parser as a stored one.
            const wxString fallback = MvFormatColourText(defaults[static_cast<size_t>(entry.colour)]);
            const wxString text = config.Read(entry.key, fallback);
            SetColour(entry.colour, MvParseColourText(std::string(text.utf8_str())));
        }
        // The setters replace an exponent or type outside its range with the default, whatever the
        // settings contain.
        SetWindowLengthExponent(ReadInt(config, kWindowLengthKey, kDefaultWindowLengthExponent));
        SetWindowFunction(ReadInt(config, kWindowFunctionKey, kDefaultWindowFunction));
        bool reverse = false;
        config.Read(kReverseKey, &reverse, false);
        m_reverse = reverse;
        double gamma = kDefaultGamma;
        config.Read(kGammaKey, &gamma, kDefaultGamma);
        SetGamma(gamma);
        // Assigned as read, since each non-zero plot type counts as spectral and needs no limit.
        m_plotType = ReadInt(config, kPlotTypeKey, kSpectralPlot);
        bool onTop = true;
        config.Read(kTimeAxisKey, &onTop, true);
        m_timeAxisOnTop = onTop;
        // Read as a double and narrowed to float before the setter, which clamps it or replaces
        // NaN.
        double zoom = kDefaultZoomFactor;
        config.Read(kZoomKey, &zoom, static_cast<double>(kDefaultZoomFactor));
        SetZoomFactor(static_cast<float>(zoom));
        return;
    }
    for (const ColourKey& entry : kColourKeys)
        config.Write(entry.key, wxString(MvFormatColourText(GetColour(entry.colour))));
    // Writes the exponent, matching what the loading branch passes to SetWindowLengthExponent.
    // Writing the length itself would load as out of range and give the default.
    config.Write(kWindowLengthKey, static_cast<long>(ExponentOfWindowLength(m_windowLength)));
    config.Write(kWindowFunctionKey, static_cast<long>(m_windowFunction));
    config.Write(kReverseKey, m_reverse);
    config.Write(kGammaKey, m_gamma);
    config.Write(kPlotTypeKey, static_cast<long>(m_plotType));
    config.Write(kTimeAxisKey, m_timeAxisOnTop);
    config.Write(kZoomKey, static_cast<double>(m_zoomFactor));
}

MV_NAMESPACE_END
