/*
 * Moves renderer settings between a wxConfigBase and MvRendererSettings, and turns their colours
 * into engine colours. Two tables pair a config key with a member pointer, and the reader and the
 * writer both loop over them, so a row added there is read and written alike. Colours are stored
 * as text, switches as booleans.
 */
#include "OgreSupport/Inc/MvOgreRendererSettings.h"

#include <OgreColourValue.h>
#include <wx/confbase.h>

#include "OgreSupport/Inc/MvDefaultRendererSettings.h"
#include "app/MvColourText.h"

MV_NAMESPACE_BEGIN

namespace {

struct ColourKey
{
    const char* key;
    MvRgbaColour MvRendererSettings::*member;
};

constexpr ColourKey kColourKeys[] = {
    {"/Renderer/ViewportBackgroundGradientTopLeftColour", &MvRendererSettings::topLeft},
    {"/Renderer/ViewportBackgroundGradientTopRightColour", &MvRendererSettings::topRight},
    {"/Renderer/ViewportBackgroundGradientBottomRightColour", &MvRendererSettings::bottomRight},
    {"/Renderer/ViewportBackgroundGradientBottomLeftColour", &MvRendererSettings::bottomLeft},
};

struct SwitchKey
{
    const char* key;
    bool MvRendererSettings::*member;
};

constexpr SwitchKey kSwitchKeys[] = {
    {"/Renderer/UseSolidWireframe", &MvRendererSettings::useSolidWireframe},
    {"/Renderer/UseViewportBackgroundGradient", &MvRendererSettings::useBackgroundGradient},
    {"/Renderer/AnimateCameraTransitions", &MvRendererSettings::animateCameraTransitions},
};

// Only red, green and blue are passed on, here and in ColourOfText.
wxString ColourText(const MvRgbaColour& colour)
{
    return wxString::FromUTF8(MvColourToString(wxColour(colour.red, colour.green, colour.blue)));
}

MvRgbaColour ColourOfText(const wxString& text)
{
    const wxColour colour = MvColourFromString(std::string(text.utf8_str()));
    return MvRgbaColour(colour.Red(), colour.Green(), colour.Blue());
}

}  // namespace

MvRendererSettings MvReadRendererSettings(wxConfigBase& config)
{
    const MvRendererSettings& defaults = MvDefaultRendererSettings();
    // Starting from a copy of the defaults keeps the default for a member that has no row in
    // either table.
    MvRendererSettings settings = defaults;
    for (const ColourKey& row : kColourKeys)
        settings.*row.member = ColourOfText(config.Read(row.key, ColourText(defaults.*row.member)));
    for (const SwitchKey& row : kSwitchKeys)
        settings.*row.member = config.ReadBool(row.key, defaults.*row.member);
    return settings;
}

void MvWriteRendererSettings(wxConfigBase& config, const MvRendererSettings& settings)
{
    for (const ColourKey& row : kColourKeys)
        config.Write(row.key, ColourText(settings.*row.member));
    for (const SwitchKey& row : kSwitchKeys)
        config.Write(row.key, settings.*row.member);
}

// Channels of 0 to 255 become 0 to 1, so 51 gives 0.2; the float divisor avoids an integer
// division, and alpha is fixed at 1.
Ogre::ColourValue MvOgreColourFromRgba(const MvRgbaColour& colour)
{
    return Ogre::ColourValue(colour.red / 255.0f, colour.green / 255.0f, colour.blue / 255.0f, 1.0f);
}

MV_NAMESPACE_END
