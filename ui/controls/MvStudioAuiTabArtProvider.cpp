/*
 * Paints notebook tabs and their background in the palette's colours and builds the button images
 * in code. For a tab, the caption and images are measured first, a layout is worked out from those
 * sizes, and then fill, outline, bitmap and text are drawn inside the tab's clipping polygon. The
 * fill depends on a fader, which can hold a colour for a caption in its active or inactive state.
 * Button images and the background colour are fixed at construction, while other colours are
 * looked up at each drawing.
 */
#include "ui/controls/MvStudioAuiTabArtProvider.h"

#include <wx/aui/auibook.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvTabLayout.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

namespace {

enum class ButtonShape
{
    Close,
    Left,
    Right,
    WindowList
};

// Whether a pixel of the 16 x 16 button image belongs to its shape.
bool InShape(ButtonShape shape, int x, int y)
{
    switch (shape)
    {
    // Two diagonals, each two pixels thick, inside the square from 4 to 11: x - y is -1 or 0 on
    // one, and x + y is 14 or 15 on the other.
    case ButtonShape::Close:
        return x >= 4 && x <= 11 && y >= 4 && y <= 11 &&
               ((x - y >= -1 && x - y <= 0) || (x + y >= 14 && x + y <= 15));
    // A triangle with its tip at (5, 8) that grows by one row up and down per column, reaching
    // rows 4 to 12 at x = 9. The right arrow mirrors it with the tip at x = 10.
    case ButtonShape::Left:
        return x >= 5 && x <= 9 && y >= 8 - (x - 5) && y <= 8 + (x - 5);
    case ButtonShape::Right:
        return x >= 6 && x <= 10 && y >= 8 - (10 - x) && y <= 8 + (10 - x);
    // A bar on rows 4 and 5 above a triangle pointing down, which narrows from 8 pixels on row 7
    // to 2 on row 10.
    case ButtonShape::WindowList:
        return (y >= 4 && y <= 5 && x >= 4 && x <= 11) || (y >= 7 && y <= 10 && x >= 4 + (y - 7) && x <= 11 - (y - 7));
    }
    return false;
}

// The shape in the colour on a transparent ground: the ground is the grey
// (123, 123, 123), which becomes the mask colour.
wxBitmap ButtonBitmap(ButtonShape shape, const wxColour& colour)
{
    wxImage image(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            if (InShape(shape, x, y))
                image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
            else
                image.SetRGB(x, y, 123, 123, 123);
        }
    // The mask works by colour alone, so a shape drawn in this same grey would vanish with the
    // ground.
    image.SetMaskColour(123, 123, 123);
    return wxBitmap(image);
}

}  // namespace

MvStudioAuiTabArtProvider::MvStudioAuiTabArtProvider()
    : m_backgroundColour(MvStepColour(MvPaletteColour(MvPaletteEntry::UIFaceColour), 60))
{
    m_normalFont = *wxNORMAL_FONT;
    m_selectedFont = m_normalFont.Bold();
    // Measuring in the bold font leaves a tab wide enough for its caption when it becomes
    // selected.
    m_measuringFont = m_selectedFont;
    m_fixedTabWidth = 100;
    m_tabCtrlHeight = 0;
    m_flags = 0;
    const wxColour active = MvPaletteColour(MvPaletteEntry::BaseColour8);
    const wxColour disabled = MvPaletteColour(MvPaletteEntry::BaseColour4);
    m_activeCloseBmp = ButtonBitmap(ButtonShape::Close, active);
    m_disabledCloseBmp = ButtonBitmap(ButtonShape::Close, disabled);
    m_activeLeftBmp = ButtonBitmap(ButtonShape::Left, active);
    m_disabledLeftBmp = ButtonBitmap(ButtonShape::Left, disabled);
    m_activeRightBmp = ButtonBitmap(ButtonShape::Right, active);
    m_disabledRightBmp = ButtonBitmap(ButtonShape::Right, disabled);
    m_activeWindowListBmp = ButtonBitmap(ButtonShape::WindowList, active);
    m_disabledWindowListBmp = ButtonBitmap(ButtonShape::WindowList, disabled);
}

// The copy belongs to the caller. Its fonts come from this object, its colours and images are
// built anew from the palette, and its flags start at 0.
wxAuiTabArt* MvStudioAuiTabArtProvider::Clone()
{
    MvStudioAuiTabArtProvider* copy = new MvStudioAuiTabArtProvider;
    copy->SetNormalFont(m_normalFont);
    copy->SetSelectedFont(m_selectedFont);
    copy->SetMeasuringFont(m_measuringFont);
    return copy;
}

// The toolkit takes -1 as no page chosen, so no menu appears and the selection stays.
int MvStudioAuiTabArtProvider::ShowDropDown(wxWindow*, const wxAuiNotebookPageArray&, int) { return -1; }

MvName MvStudioAuiTabArtProvider::FaderName(const wxString& caption, bool active)
{
    // The caption "Output" gives "Output_activeFader" or "Output_inactiveFader". If the conversion
    // yields no data, the name is the suffix alone.
    const wxCharBuffer narrow = caption.mb_str(wxConvLibc);
    const std::string name = std::string(narrow.data() ? narrow.data() : "") +
                             (active ? "_activeFader" : "_inactiveFader");
    return MvName(name.c_str());
}

bool MvStudioAuiTabArtProvider::TabFillColour(const wxString& caption, bool active, wxColour& colour) const
{
    // Without a fader, colour is left untouched and DrawTab skips the fill, so the background
    // shows through.
    if (!m_fader)
        return false;
    const MvName name = FaderName(caption, active);
    if (m_fader->HasColour(name))
        colour = m_fader->GetColour(name);
    else
        colour = MvPaletteColour(active ? MvPaletteEntry::AccentColourLight : MvPaletteEntry::PrimaryColourDark);
    return true;
}

void MvStudioAuiTabArtProvider::DrawBackground(wxDC& dc, wxWindow*, const wxRect& rect)
{
    MvFillRectangle(dc, rect, MvPaletteColour(MvPaletteEntry::UIFaceColour));
    const bool bottom = (m_flags & wxAUI_NB_BOTTOM) != 0;
    // Two rows of the face colour stay visible on the side away from the window edge: for a height
    // of 24 the inner part takes rows 2 to 23 with tabs at the bottom, and rows 0 to 21 with tabs
    // at the top.
    const wxRect inner(rect.x, bottom ? rect.y + 2 : rect.y, rect.width, rect.height - 2);
    dc.SetPen(wxPen(m_backgroundColour));
    dc.SetBrush(wxBrush(m_backgroundColour));
    dc.DrawRectangle(inner);
    const wxPen shadow(MvPaletteColour(MvPaletteEntry::UIShadowColour), 1);
    const wxPen highlight(MvPaletteColour(MvPaletteEntry::UIHighlightColour), 1);
    dc.SetPen(shadow);
    dc.DrawLine(inner.GetBottomRight(), inner.GetTopRight());
    dc.DrawLine(inner.GetTopLeft(), inner.GetBottomLeft());
    if (bottom)
    {
        dc.SetPen(highlight);
        // DrawLine leaves out its end point, so the line runs one pixel further to include the
        // corner.
        dc.DrawLine(inner.GetTopLeft(), inner.GetTopRight() + wxPoint(1, 0));
        dc.SetPen(shadow);
        dc.DrawLine(inner.GetBottomLeft(), inner.GetBottomRight());
    }
    else
    {
        dc.SetPen(highlight);
        dc.DrawLine(inner.GetBottomLeft(), inner.GetBottomRight() + wxPoint(1, 0));
        dc.SetPen(shadow);
        dc.DrawLine(inner.GetTopLeft(), inner.GetTopRight());
    }
}

void MvStudioAuiTabArtProvider::DrawTab(wxDC& dc, wxWindow* window, const wxAuiNotebookPage& page,
                                        const wxRect& inRect, int closeButtonState, wxRect* outTabRect,
                                        wxRect* /*outButtonRect*/, int* xExtent)
{
    // An empty caption is measured as "Xj" but drawn with no text.
    const wxString measured = page.caption.empty() ? wxString("Xj") : page.caption;
    wxCoord selectedWidth = 0, selectedHeight = 0, normalWidth = 0, normalHeight = 0;
    dc.SetFont(m_selectedFont);
    dc.GetTextExtent(measured, &selectedWidth, &selectedHeight);
    dc.SetFont(m_normalFont);
    dc.GetTextExtent(measured, &normalWidth, &normalHeight);
    const wxSize tabSize =
        GetTabSize(dc, window, page.caption, page.bitmap, page.active, closeButtonState, xExtent);

    const wxBitmap bitmap = page.bitmap.IsOk() ? page.bitmap.GetBitmapFor(window) : wxBitmap();
    MvTabLayoutInput input;
    input.inRect = inRect;
    input.tabWidth = tabSize.x;
    input.tabCtrlHeight = m_tabCtrlHeight;
    input.bottom = (m_flags & wxAUI_NB_BOTTOM) != 0;
    input.bitmapSize = bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0);
    // A hidden close button enters the layout with width 0.
    input.closeWidth =
        closeButtonState != wxAUI_BUTTON_STATE_HIDDEN ? m_activeCloseBmp.GetBitmapFor(window).GetWidth() : 0;
    // The height must come from the font the caption is drawn in, which is the bold one for the
    // active page.
    input.textHeight = page.active ? selectedHeight : normalHeight;
    const MvTabLayout layout = MvLayOutTab(input);
    // Set before the caption is shortened, because the lambda below measures with whatever font
    // the dc holds.
    dc.SetFont(page.active ? m_selectedFont : m_normalFont);

    // Six points bound the tab, and everything drawn from here until the clipping is removed stays
    // inside them.
    wxRegion clip(6, layout.clip.data(), wxODDEVEN_RULE);
    dc.SetDeviceClippingRegion(clip);

    wxColour fill;
    if (TabFillColour(page.caption, page.active, fill))
        MvFillRectangle(dc, layout.fill, fill);
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIShadowColour), 1));
    // The polygon is only outlined; a solid brush would paint over the fill.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawPolygon(6, layout.outline.data());

    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, layout.bitmap, true);

    const wxString shown = page.caption.empty() ? wxString()
                                                : MvShortenCaption(page.caption, layout.textRoom,
                                                                   [&](const wxString& text) {
                                                                       return dc.GetTextExtent(text).x;
                                                                   });
    // Measured again after shortening, since the text's position depends on the width actually
    // shown.
    const int textWidth = dc.GetTextExtent(shown).x;
    dc.SetTextForeground(MvPaletteColour(page.active ? MvPaletteEntry::BaseColour1 : MvPaletteEntry::BaseColour8));
    dc.DrawText(shown, layout.TextPosition(textWidth));

    *outTabRect = layout.tab;
    // The same dc can go on to draw other tabs, which would otherwise be cut to this one's shape.
    dc.DestroyClippingRegion();
}

MV_NAMESPACE_END
