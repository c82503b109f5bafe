/*
 * Draws one button back to front: the parent's background, the framed face, the drop button's
 * separator and arrow, then the icon and label. The button state picks the fill and says whether
 * there is a frame, the helpers turn that into brushes and pens, and MvLayoutButtonContent gives
 * the places. Nothing is kept between calls, and paint.state must be set before painting.
 */
#include "ui/controls/MvButtonPainter.h"

#include <wx/settings.h>

#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

namespace
{

wxBrush FillBrush(const MvButtonPaint& paint)
{
    // A fade wins over each state, disabled included, so the state's own fill shows only once the
    // caller stops passing a fade colour.
    if (paint.fade)
        return wxBrush(*paint.fade);
    switch (paint.state->ChooseFill(paint.enabled, paint.parentIsFace))
    {
    case MvButtonFill::Disabled:
        return wxBrush(MvPaletteColour(MvPaletteEntry::BaseColour3));
    case MvButtonFill::Hover:
        return paint.colours.hover;
    case MvButtonFill::ToggledHover:
        return wxBrush(MvPaletteColour(MvPaletteEntry::PrimaryColourLight));
    case MvButtonFill::Pressed:
        return paint.colours.pressed;
    case MvButtonFill::CurrentFace:
        break;
    }
    return paint.currentFace;
}

wxPen OutlinePen(const MvButtonPaint& paint, bool drop)
{
    if (paint.enabled)
        return wxPen(MvPaletteColour(MvPaletteEntry::BaseColour5));
    // A disabled push button's outline has the colour of its disabled fill and so blends in; a
    // disabled drop button has none.
    return drop ? *wxTRANSPARENT_PEN : wxPen(MvPaletteColour(MvPaletteEntry::BaseColour3));
}

void DrawFrame(wxDC& dc, const MvButtonPaint& paint, const wxBrush& fill, const wxPen& outline)
{
    const wxRect& r = paint.client;
    dc.SetBrush(fill);
    dc.SetPen(outline);
    dc.DrawRectangle(r);
    if (!paint.parentIsFace || !paint.enabled)
        return;
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIShadowColour)));
    // At rest the shadow lies along the bottom and right edges and the face looks raised; a press
    // moves it to the top and left, which makes it look sunken.
    if (!paint.state->IsPressed())
    {
        dc.DrawLine(r.GetBottomRight(), r.GetBottomLeft());
        dc.DrawLine(r.GetTopRight(), r.GetBottomRight());
    }
    else
    {
        dc.DrawLine(r.GetTopLeft(), r.GetTopRight());
        dc.DrawLine(r.GetTopLeft(), r.GetBottomLeft());
    }
}

void DrawDropArrow(wxDC& dc, const MvButtonPaint& paint)
{
    const wxColour colour = MvPaletteColour(paint.enabled ? MvPaletteEntry::BaseColour8 : MvPaletteEntry::UIHighlightColour);
    dc.SetPen(wxPen(colour));
    dc.SetBrush(wxBrush(colour));
    // With a client right edge of 99 and a top of 0 the arrow spans x 91 to 97 and y 12 to 15,
    // inside the drop zone.
    const wxPoint arrow[] = {wxPoint(0, 0), wxPoint(6, 0), wxPoint(3, 3)};
    dc.DrawPolygon(3, arrow, paint.client.GetRight() - 8, paint.client.GetTop() + 12, wxODDEVEN_RULE);
}

void DrawContent(wxDC& dc, const MvButtonPaint& paint)
{
    dc.SetFont(paint.colours.font);
    dc.SetTextForeground(MvPaletteColour(paint.enabled ? MvPaletteEntry::BaseColour9 : MvPaletteEntry::BaseColour4));
    const wxSize extent = dc.GetTextExtent(paint.label);
    const bool hasIcon = paint.icon.IsOk() || paint.disabledIcon.IsOk();
    const wxIcon& icon = paint.enabled ? paint.icon : paint.disabledIcon;
    const wxSize iconSize = icon.IsOk() ? wxSize(icon.GetWidth(), icon.GetHeight()) : wxSize(0, 0);
    // The label is offset by the enabled icon's width in both states, so the text stays put when
    // the button is disabled, even if the two icons differ in width.
    const int enabledWidth = paint.icon.IsOk() ? paint.icon.GetWidth() : 0;
    const MvButtonLayout layout = MvLayoutButtonContent(paint.state->GetVariant(), paint.client, extent,
                                                        paint.label.length(), hasIcon, iconSize, enabledWidth);
    if (layout.drawIcon && icon.IsOk())
        dc.DrawIcon(icon, layout.icon);
    if (layout.drawLabel)
        dc.DrawText(paint.label, layout.label);
}

}  // namespace

MvButtonColours MvButtonColours::For(bool parentIsFace)
{
    // The colours are read at the time of the call; a later change of palette or system colours
    // needs a new call.
    MvButtonColours colours;
    if (parentIsFace)
    {
        colours.face = wxBrush(MvPaletteColour(MvPaletteEntry::UIFaceColour));
        colours.hover = wxBrush(MvPaletteColour(MvPaletteEntry::AccentColourMedium));
        colours.pressed = wxBrush(MvPaletteColour(MvPaletteEntry::PrimaryColourLight));
        colours.shadow = wxPen(MvPaletteColour(MvPaletteEntry::UIShadowColour));
    }
    else
    {
        colours.face = wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
        colours.hover = wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT));
        colours.pressed = wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
        colours.shadow = wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    }
    colours.font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    return colours;
}

void MvPaintButton(wxDC& dc, const MvButtonPaint& paint)
{
    const bool drop = paint.state->GetVariant() == MvButtonVariant::Drop;
    // A flat button at rest draws no frame, so this cleared background is all there is behind its
    // icon and label.
    dc.SetBackground(wxBrush(paint.background));
    dc.Clear();
    const wxBrush fill = FillBrush(paint);
    const wxPen outline = OutlinePen(paint, drop);
    if (paint.state->DrawsFrame(paint.parentIsFace))
    {
        DrawFrame(dc, paint, fill, outline);
        if (drop && paint.state->IsHovered())
        {
            // With a right edge of 99 the line is at x 89, one pixel left of the zone that
            // ClickEvent treats as a drop.
            const int x = paint.client.GetRight() - MvButtonState::kDropZoneWidth;
            dc.SetPen(paint.colours.shadow);
            dc.DrawLine(x, paint.client.GetTop(), x, paint.client.GetBottom());
        }
    }
    if (drop)
        DrawDropArrow(dc, paint);
    DrawContent(dc, paint);
}

MV_NAMESPACE_END
