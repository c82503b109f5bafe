/*
 * Paints a popup of colour swatches with a text box below, and turns pointer events into a pick.
 * The same hit test decides what a move lights up and what a release chooses. The lit and chosen
 * entries are kept as colours, not table indices, so painting finds them again by comparison. The
 * swatches are rendered once into a masked bitmap, which each paint lays over the highlight boxes.
 * A pick returns through the picker's SetColour, so SetPicker has to come before a release for the
 * pick to reach a button.
 */
#include "ui/controls/wxColourPanel.h"

#include <wx/colordlg.h>
#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "session/MvColourMap.h"
#include "ui/controls/MvTearoffWindow.h"
#include "ui/controls/wxColourPickerExt.h"

MV_NAMESPACE_BEGIN

namespace
{

// Opaque: the theme may hand out translucent selection colours.
wxColour System(wxSystemColour which)
{
    const wxColour colour = wxSystemSettings::GetColour(which);
    return wxColour(colour.Red(), colour.Green(), colour.Blue());
}

// Mixes a little of the highlight into the menu colour, channel by channel: the weights are 207
// and 48, and the shift divides by 256. Menu 240 with highlight 0 gives 49680 >> 8 = 194. The
// weights sum to 255, so a channel cannot overflow; two channels of 255 give 254.
wxColour Tint()
{
    const wxColour menu = System(wxSYS_COLOUR_MENU);
    const wxColour light = System(wxSYS_COLOUR_HIGHLIGHT);
    auto mix = [](int a, int b) { return static_cast<unsigned char>((a * (255 - 48) + b * 48) >> 8); };
    return wxColour(mix(menu.Red(), light.Red()), mix(menu.Green(), light.Green()), mix(menu.Blue(), light.Blue()));
}

}  // namespace

wxColourPanel::wxColourPanel(wxWindow* parent) : wxPopupTransientWindow(parent, wxBORDER_NONE)
{
    // wxAutoBufferedPaintDC requires this style, which also leaves the whole background to PaintTo
    // instead of a separate erase.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    BuildSwatches();
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        PaintTo(dc);
    });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) { HandleMotion(event.GetPosition()); });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { HandleLeave(); });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) { HandleRelease(event.GetPosition()); });
}

void wxColourPanel::BuildSwatches()
{
    wxImage image(138, 84);
    image.SetRGB(wxRect(0, 0, 138, 84), 255, 255, 255);
    // The mask starts black, which means transparent. Only the 12 by 12 swatches turn white and so
    // opaque, which lets highlights painted earlier show through the gaps.
    wxImage opaque(138, 84);
    opaque.SetRGB(wxRect(0, 0, 138, 84), 0, 0, 0);
    const wxColour shadow = System(wxSYS_COLOUR_BTNSHADOW);
    const auto& table = MvColourPanelTable();
    for (int j = 0; j < kMvColourPanelRows; ++j)
        for (int i = 0; i < kMvColourPanelColumns; ++i)
        {
            const wxColour colour = table[static_cast<size_t>(j * kMvColourPanelColumns + i)].Colour();
            const wxRect swatch(kMvColourPanelCell * i, kMvColourPanelCell * j, 12, 12);
            image.SetRGB(swatch, shadow.Red(), shadow.Green(), shadow.Blue());
            image.SetRGB(wxRect(swatch).Deflate(1), colour.Red(), colour.Green(), colour.Blue());
            opaque.SetRGB(swatch, 255, 255, 255);
        }
    m_swatches = wxBitmap(image);
    // The bitmap takes ownership of the mask, so nothing deletes it here.
    m_swatches.SetMask(new wxMask(wxBitmap(opaque, 1)));
}

void wxColourPanel::HandleMotion(const wxPoint& point)
{
    const MvColourPanelHit hit = MvHitColourPanel(point, GetClientSize());
    const wxColour hover = hit.spot == MvColourPanelSpot::Swatch
                               ? MvColourPanelTable()[static_cast<size_t>(hit.index)].Colour()
                               : wxNullColour;
    const bool overMore = hit.spot == MvColourPanelSpot::MoreColours;
    // While the target stays the same, neither the tooltip nor the window is touched. Two null
    // colours compare equal, so moving across empty space causes no repaint either.
    if (hover == m_hover && overMore == m_overMore)
        return;
    m_hover = hover;
    m_overMore = overMore;
    if (hit.spot == MvColourPanelSpot::Swatch)
        SetToolTip(MvColourPanelTable()[static_cast<size_t>(hit.index)].name);
    else if (overMore)
        SetToolTip("More colours");
    else
        UnsetToolTip();
    Refresh(false);
}

void wxColourPanel::HandleLeave()
{
    m_overMore = false;
    m_hover = wxNullColour;
    Refresh(false);
}

void wxColourPanel::HandleRelease(const wxPoint& point)
{
    // The popup closes before the modal dialog can open, and a release on no target closes it too.
    const MvColourPanelHit hit = MvHitColourPanel(point, GetClientSize());
    Dismiss();
    if (hit.spot == MvColourPanelSpot::None)
        return;
    if (hit.spot == MvColourPanelSpot::MoreColours)
        AskColourDialog();
    else
        m_selected = MvColourPanelTable()[static_cast<size_t>(hit.index)].Colour();
    // After a cancelled dialog m_selected still holds what OpenPanel put there, so the picker sees
    // an equal colour and sends no event.
    if (m_picker)
        m_picker->SetColour(m_selected);
}

void wxColourPanel::AskColourDialog()
{
    wxColourData data;
    data.SetColour(m_selected);
    MvRgbaColour* custom = MvColourMap::GetCustomColours();
    for (uint32_t i = 0; i < MvColourMap::kNumCustomColours; ++i)
        data.SetCustomColour(static_cast<int>(i), wxColour(custom[i].red, custom[i].green, custom[i].blue));
    // The popup is already dismissed, so the dialog is parented to the picker's top-level window
    // instead.
    wxColourDialog dialog(m_picker ? wxGetTopLevelParent(m_picker) : nullptr, &data);
    MvTearoffWindow::SuspendStayOnTop();
    const int answer = dialog.ShowModal();
    MvTearoffWindow::RestoreStayOnTop();
    const wxColourData& result = dialog.GetColourData();
    if (answer == wxID_OK)
        m_selected = result.GetColour();
    // Custom colours are written back through the pointer even after a cancel; only the main
    // colour depends on OK. A slot without a valid colour keeps its old value.
    for (uint32_t i = 0; i < MvColourMap::kNumCustomColours; ++i)
    {
        const wxColour colour = result.GetCustomColour(static_cast<int>(i));
        if (colour.IsOk())
            custom[i] = MvRgbaColour(colour.Red(), colour.Green(), colour.Blue());
    }
}

void wxColourPanel::Dismiss()
{
    UnsetToolTip();
    wxPopupTransientWindow::Dismiss();
}

// Layers matter here: background, selected box, hover box, text box, then the masked swatches on
// top. On a swatch that is both selected and hovered, the hover fill covers the tint.
void wxColourPanel::PaintTo(wxDC& dc)
{
    const wxSize client = GetClientSize();
    const int w = client.x;
    const int h = client.y;
    const wxColour menu = System(wxSYS_COLOUR_MENU);
    const wxColour highlight = System(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour tint = Tint();
    dc.SetBackground(wxBrush(menu));
    dc.Clear();
    // Flat menus are the look here: the border in the shadow colour.
    dc.SetPen(wxPen(System(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(wxBrush(menu));
    dc.DrawRectangle(0, 0, w, h);
    // Stays false when the selected colour is not in the table; the text box then takes the tint
    // that a swatch would have had.
    bool selectedSwatch = false;
    const auto& table = MvColourPanelTable();
    for (int j = 0; j < kMvColourPanelRows; ++j)
        for (int i = 0; i < kMvColourPanelColumns; ++i)
        {
            const wxColour colour = table[static_cast<size_t>(j * kMvColourPanelColumns + i)].Colour();
            // The box starts 3 pixels before its swatch and ends 3 after it: in the first column
            // it covers x 3 to 20, the swatch 6 to 17.
            const wxRect box(kMvColourPanelCell * i + 3, kMvColourPanelCell * j + 3, 18, 18);
            if (colour == m_selected)
            {
                selectedSwatch = true;
                dc.SetPen(wxPen(highlight));
                dc.SetBrush(wxBrush(tint));
                dc.DrawRectangle(box);
            }
            if (m_hover.IsOk() && colour == m_hover)
            {
                dc.SetPen(wxPen(highlight));
                dc.SetBrush(wxBrush(highlight));
                dc.DrawRectangle(box);
            }
        }
    // Keeps a 6 pixel margin at the sides and bottom. For the 150 by 125 client area the picker
    // sets, the box is 138 by 23 and ends at row 118.
    const wxRect more(6, 96, w - 12, h - 102);
    wxColour text = System(wxSYS_COLOUR_MENUTEXT);
    if (m_overMore)
    {
        dc.SetPen(wxPen(highlight));
        dc.SetBrush(wxBrush(highlight));
        dc.DrawRectangle(more);
        text = System(wxSYS_COLOUR_HIGHLIGHTTEXT);
    }
    else if (!selectedSwatch)
    {
        dc.SetPen(wxPen(highlight));
        dc.SetBrush(wxBrush(tint));
        dc.DrawRectangle(more);
    }
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const wxSize extent = dc.GetTextExtent(kMoreColoursText);
    dc.SetTextForeground(text);
    // Centres the text in the box above: with h 125 and text 13 high, (125 - 96 - 13 - 6) / 2 + 96
    // = 101, which leaves 5 rows above and below.
    dc.DrawText(kMoreColoursText, (w - extent.x) / 2, (h - 96 - extent.y - 6) / 2 + 96);
    dc.DrawBitmap(m_swatches, 6, 6, true);
}

MV_NAMESPACE_END
