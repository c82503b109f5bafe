/*
 * Sets the fields the toolkit's dock art draws with, once, in the constructor, so a later palette
 * change does not reach a provider already made. The sash and gripper shades are steps from one
 * base colour derived from the face colour.
 */
#include "ui/controls/MvStudioAuiDockArtProvider.h"

#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

wxColour MvStudioAuiDockArtProvider::BaseColourFor(const wxColour& face)
{
    // A face of (240, 240, 240) adds up to 720 and is darkened; (235, 235, 235) adds up to exactly
    // 705 and stays.
    if (face.Red() + face.Green() + face.Blue() > 705)
        return MvStepColour(face, 92);
    return face;
}

MvStudioAuiDockArtProvider::MvStudioAuiDockArtProvider()
{
    const wxColour face = MvPaletteColour(MvPaletteEntry::UIFaceColour);
    m_baseColour = BaseColourFor(face);
    m_sashBrush = wxBrush(MvStepColour(m_baseColour, 60));
    m_backgroundBrush = wxBrush(MvPaletteColour(MvPaletteEntry::UIShadowColour));
    m_gripperBrush = wxBrush(m_baseColour);
    // The border takes the plain face colour, not the base colour that may have been darkened.
    m_borderPen = wxPen(face, 1);
    m_gripperPen1 = wxPen(MvStepColour(m_baseColour, 40), 1);
    m_gripperPen2 = wxPen(MvStepColour(m_baseColour, 60), 1);
    m_gripperPen3 = wxPen(MvPaletteColour(MvPaletteEntry::BaseColour4), 1);
    // Flat captions: the gradient ends in the same colour.
    m_activeCaptionColour = MvPaletteColour(MvPaletteEntry::AccentColourLight);
    m_activeCaptionGradientColour = m_activeCaptionColour;
    m_activeCaptionTextColour = MvPaletteColour(MvPaletteEntry::BaseColour1);
    m_inactiveCaptionColour = MvPaletteColour(MvPaletteEntry::AccentColourMedium);
    m_inactiveCaptionGradientColour = m_inactiveCaptionColour;
    m_inactiveCaptionTextColour = MvPaletteColour(MvPaletteEntry::BaseColour9);
    m_captionFont = wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString,
                           wxFONTENCODING_DEFAULT);
    m_borderSize = 1;
    m_captionSize = 17;
    m_sashSize = 4;
    m_buttonSize = 14;
    m_gripperSize = 9;
    m_gradientType = wxAUI_GRADIENT_VERTICAL;
}

MV_NAMESPACE_END
