/*
 * Paints the panel back to front: background, icon square, folder, then the texts. The icon
 * rectangle and both text positions are computed from the same halved client size, so they stay
 * aligned at any window size. The functions keep no state between calls, so the rectangle can be
 * computed again outside painting and still match the picture.
 */
#include "ui/widgets/audioview/MvNoAudioPanel.h"

#include <wx/settings.h>

#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

namespace {

// The folder, relative to the icon's top left (one pixel further left).
const wxPoint kFolderBack[] = {{10, 48}, {16, 38}, {44, 38}, {53, 55}, {91, 55}, {102, 90}, {24, 90}, {10, 48}};
// Drawn after kFolderBack with the same pen and brush, so it covers the back where the two
// overlap.
const wxPoint kFolderFront[] = {{55, 44}, {118, 44}, {105, 83}, {94, 51}, {60, 51}, {55, 44}};

wxFont PanelFont(int points)
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(points);
    return font;
}

}  // namespace

// A 400 x 300 client has its centre at 200, 150, which puts the icon's top left at 136, 86.
wxRect MvLoadAudioIconRect(const wxSize& client)
{
    const int cx = client.GetWidth() / 2;
    const int cy = client.GetHeight() / 2;
    return wxRect(cx - kMvLoadAudioIconSize / 2, cy - kMvLoadAudioIconSize / 2, kMvLoadAudioIconSize,
                  kMvLoadAudioIconSize);
}

wxPoint MvNoAudioTextPosition(const wxSize& client, const wxSize& text)
{
    const int cx = client.GetWidth() / 2;
    const int cy = client.GetHeight() / 2;
    // In a 400 x 300 client a text 20 pixels high starts at 150 - 20 - 64 - 10 = 56 and ends at
    // 76, 10 above the icon's top at 86.
    return wxPoint(cx - text.GetWidth() / 2, cy - text.GetHeight() - kMvLoadAudioIconSize / 2 - 10);
}

wxPoint MvLoadAudioTextPosition(const wxSize& client, const wxSize& text)
{
    const int cx = client.GetWidth() / 2;
    const int cy = client.GetHeight() / 2;
    return wxPoint(cx - text.GetWidth() / 2, cy + kMvLoadAudioIconSize / 2 + 10);
}

void MvPaintNoAudioPanel(wxDC& dc, const wxSize& client, const MvNoAudioPanelState& state)
{
    dc.SetBackground(wxBrush(MvPaletteColour(MvPaletteEntry::BaseColour1)));
    dc.Clear();
    // Without an animation the cleared background is the whole picture.
    if (!state.hasAnim)
        return;

    const wxRect icon = MvLoadAudioIconRect(client);
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::AccentColourDark), 5));
    dc.SetBrush(wxBrush(state.iconBackground));
    dc.DrawRoundedRectangle(icon, kMvLoadAudioIconRadius);
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::AccentColourVeryLight), 2));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawPolygon(static_cast<int>(std::size(kFolderBack)), kFolderBack, icon.GetLeft() - 1, icon.GetTop());
    dc.DrawPolygon(static_cast<int>(std::size(kFolderFront)), kFolderFront, icon.GetLeft() - 1, icon.GetTop());

    // Both texts in the light base colour: the panel is dark, so the DC's
    // default black would not read.
    dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour7));
    if (state.showExplanation)
    {
        // The font has to be set before GetTextExtent, which measures with the DC's current font;
        // otherwise the text would be centred by the wrong width.
        dc.SetFont(PanelFont(20));
        const wxString text(kMvNoAudioText);
        dc.DrawText(text, MvNoAudioTextPosition(client, dc.GetTextExtent(text)));
    }
    dc.SetFont(PanelFont(32));
    const wxString load(kMvLoadAudioText);
    dc.DrawText(load, MvLoadAudioTextPosition(client, dc.GetTextExtent(load)));
}

MV_NAMESPACE_END
