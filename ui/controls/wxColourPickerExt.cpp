/*
 * Implements a bitmap button that shows the current colour and drops a colour panel below itself.
 * Its face is redrawn from the button's size and colour whenever either changes. A click lends the
 * panel the current colour and a pointer to the button; the panel answers through SetColour, which
 * redraws first and then announces the change.
 */
#include "ui/controls/wxColourPickerExt.h"

#include <wx/image.h>
#include <wx/settings.h>

#include "ui/controls/wxColourPanel.h"

MV_NAMESPACE_BEGIN

wxDEFINE_EVENT(MV_EVT_COLOUR_PICKER_EXT_CHANGED, wxColourPickerExtEvent);

namespace
{

// Clips to the image, so the caller can use offsets from the right edge without checking them on
// small buttons.
void Put(wxImage& image, int x, int y, const wxColour& colour)
{
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return;
    image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
}

}  // namespace

// For a 60 by 25 button the image is 50 by 15: the swatch fills x 0 to 37, the separator columns
// are 41 and 42, and the arrow starts at (44, 5) with rows of 5, 3 and 1 pixels. When disabled,
// the swatch area stays in the mask colour and so transparent.
wxImage MvColourPickerSwatchImage(const wxSize& buttonSize, const wxColour& colour, bool disabled,
                                  wxColour* maskColour)
{
    const int w = buttonSize.x;
    const int h = buttonSize.y;
    const wxColour magenta(255, 0, 255);
    const wxColour mask = colour == magenta ? wxColour(192, 192, 192) : magenta;
    // A button of 10 pixels or less still gets a 1 pixel image, since a zero or negative size
    // would make it invalid.
    wxImage image(w > 10 ? w - 10 : 1, h > 10 ? h - 10 : 1);
    image.SetRGB(wxRect(0, 0, image.GetWidth(), image.GetHeight()), mask.Red(), mask.Green(), mask.Blue());
    if (!disabled)
    {
        for (int x = 0; x <= w - 23; ++x)
            for (int y = 0; y < image.GetHeight(); ++y)
            {
                const bool border = x == 0 || x == w - 23 || y == 0 || y == h - 11;
                Put(image, x, y, border ? *wxBLACK : colour);
            }
    }
    if (w >= 19)
    {
        for (int y = 0; y < image.GetHeight(); ++y)
        {
            Put(image, w - 19, y, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
            if (!disabled)
                Put(image, w - 18, y, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
        }
    }
    if (w >= 16)
    {
        const wxColour arrow = disabled ? wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT) : *wxBLACK;
        const int x0 = w - 16;
        const int y0 = (h - 14) / 2;
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 5 - 2 * row; ++i)
                Put(image, x0 + row + i, y0 + row, arrow);
    }
    image.SetMaskColour(mask.Red(), mask.Green(), mask.Blue());
    if (maskColour)
        *maskColour = mask;
    return image;
}

wxColourPickerExt::wxColourPickerExt(wxWindow* parent, wxWindowID id)
    : wxBitmapButton(parent, id, wxBitmap(wxImage(20, 20)), wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW,
                     wxDefaultValidator, wxASCII_STR(wxButtonNameStr))
{
    // A child of the button's parent: it goes with the parent.
    m_panel = new wxColourPanel(parent);
    m_panel->SetClientSize(150, 125);
    // Sizing done before m_panel was set drew nothing, so the first real bitmaps are made here in
    // place of the blank 20 by 20 one.
    RebuildBitmaps();
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenPanel(); });
}

void wxColourPickerExt::SetColour(const wxColour& colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    RebuildBitmaps();
    // Handlers run before SetColour returns and already see the new colour. One that sets the same
    // colour again returns at once, so it cannot loop.
    wxColourPickerExtEvent event(MV_EVT_COLOUR_PICKER_EXT_CHANGED, GetId(), m_colour);
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void wxColourPickerExt::OpenPanel()
{
    // The panel keeps its own selection, so it is refreshed at each opening; a cancelled colour
    // dialog hands this same value back.
    m_panel->SetSelectedColour(m_colour);
    m_panel->Move(ClientToScreen(wxPoint(0, GetClientSize().y)));
    m_panel->SetPicker(this);
    m_panel->Popup(wxGetTopLevelParent(this));
}

void wxColourPickerExt::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    // The base call comes first because RebuildBitmaps reads the new size through GetSize.
    wxBitmapButton::DoSetSize(x, y, width, height, sizeFlags);
    RebuildBitmaps();
}

void wxColourPickerExt::RebuildBitmaps()
{
    if (!m_panel)
        return;  // still being built
    const wxSize size = GetSize();
    SetBitmapLabel(wxBitmap(MvColourPickerSwatchImage(size, m_colour, false)));
    SetBitmapDisabled(wxBitmap(MvColourPickerSwatchImage(size, m_colour, true)));
}

MV_NAMESPACE_END
