/*
 * Draws a small icon button, opens its popup on a left press and reports the row picked there.
 * Items live in three parallel lists: the state object holds descriptions and values, and this
 * control holds labels and icons. Mouse and enable changes go through ApplyLook, which starts
 * fades in the colour fader, and the draw methods read the fader's current colours. A pick comes
 * back from the popup as an event, changes the selection and leaves as this control's own event.
 * Create must have succeeded before the drawing, mouse or look methods run, since it makes the
 * fader and the popup.
 */
#include "ui/controls/MvIconChoice.h"

#include <wx/bitmap.h>
#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "app/MvFileUtilities.h"
#include "app/MvStudioApp.h"
#include "ui/controls/MvIconChoicePopupTransientWindow.h"

MV_NAMESPACE_BEGIN

wxDEFINE_EVENT(MV_EVT_ICON_CHOICE_SELECTED, wxCommandEvent);
wxIMPLEMENT_DYNAMIC_CLASS(MvIconChoice, wxControl);

namespace
{

// The Key values below index this array, and the loops pair it by position with the five entries
// of a look. A change of order must be made in all three places.
const MvName kKeys[5] = {MvName("faceColor"), MvName("outlineShadow"), MvName("outlineHilite"),
                         MvName("glyphOutline"), MvName("glyphFill")};
enum Key
{
    Face,
    OutlineShadow,
    OutlineHilite,
    GlyphOutline,
    GlyphFill
};

}  // namespace

MvIconChoice::MvIconChoice(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                           const std::string& iconFolder, const MvTickClock* clock)
{
    Create(parent, id, position, size, iconFolder, clock);
}

MvIconChoice::~MvIconChoice() = default;

bool MvIconChoice::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                          const std::string& iconFolder, const MvTickClock* clock)
{
    // Stored ahead of the base Create, so that a best size asked for during creation is already
    // this one.
    m_bestSize = size;
    m_iconFolder = iconFolder.empty() ? MvStudioApp::GetIconsDirectory() : iconFolder;
    // The auto-buffered paint DC in OnPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, position, size, wxBORDER_NONE, wxDefaultValidator,
                           wxASCII_STR(wxControlNameStr)))
        return false;
    m_fader = std::make_unique<MvColourFaderRedux>(this, clock);
    const std::array<MvPaletteEntry, 5> initial = MvIconChoiceLookColours(MvIconChoiceLook::Initial);
    for (int i = 0; i < 5; ++i)
        m_fader->AddColour(kKeys[i], MvPaletteColour(initial[i]));
    LoadIcon(wxGetTranslation("question"), m_question, 16);
    LoadIcon(wxGetTranslation("tick-small"), m_tick, 8);
    m_layout = MvLayoutIconChoice(wxRect(GetClientSize()));
    // The popup is a child window, so the toolkit destroys it along with this control and m_popup
    // does not own it.
    m_popup = new MvIconChoicePopupTransientWindow(this, wxBORDER_NONE);

    // The handlers are bound after the fader, layout and popup exist, because painting and mouse
    // handling use them without a null check.
    Bind(wxEVT_PAINT, &MvIconChoice::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        m_layout = MvLayoutIconChoice(wxRect(GetClientSize()));
        event.Skip();
    });
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
          wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW,
          wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &MvIconChoice::OnMouse, this);
    // The toolkit asserts when a window loses the mouse capture and nobody handles the event;
    // there is no drag state here to undo.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    Bind(MV_EVT_ICON_CHOICE_POPUP_SELECTED, [this](wxCommandEvent& event) { OnPopupSelected(event.GetInt()); });
    return true;
}

void MvIconChoice::LoadIcon(const wxString& name, wxIcon& icon, int size) const
{
    // Folder and name are joined without a separator, so the folder must end in one.
    const std::string path = m_iconFolder + name.ToStdString(wxConvUTF8) + ".ico";
    if (!MvFileExists(path) || size <= 0)
        return;
    // Keeps the toolkit's own load errors out of the log. A file that fails to decode leaves the
    // icon as it was, like a missing one.
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_ICO))
        return;
    if (image.GetWidth() != size || image.GetHeight() != size)
        image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
    icon.CopyFromBitmap(wxBitmap(image));
}

void MvIconChoice::AddItem(const wxString& label, const wxString& iconName, const wxString& description,
                           const wxString& value)
{
    // The icon is stored even if it could not be loaded. An invalid entry keeps m_icons in step
    // with the labels and the state, and the drawing code checks IsOk.
    wxIcon icon;
    LoadIcon(iconName, icon, 16);
    m_state.AddItem(description, value);
    m_labels.push_back(label);
    m_icons.push_back(icon);
}

void MvIconChoice::SetSelection(int index)
{
    const bool changed = m_state.SetSelection(index);
    // The tool tip is renewed on every call, while the repaint waits for a real change.
    SetToolTip(m_state.GetToolTip());
    if (changed)
        Refresh(false);
}

bool MvIconChoice::Enable(bool enable)
{
    // The update-UI pass enables the choices again and again: only a change
    // takes its look and repaints.
    const bool changed = wxControl::Enable(enable);
    if (!changed)
        return false;
    if (enable)
        ApplyLook(MvIconChoiceLook::Normal, 100);
    else
        ApplyLook(MvIconChoiceLook::Disabled, 150);
    Refresh(false);
    return changed;
}

void MvIconChoice::ApplyLook(MvIconChoiceLook look, int milliseconds)
{
    const std::array<MvPaletteEntry, 5> colours = MvIconChoiceLookColours(look);
    for (int i = 0; i < 5; ++i)
        m_fader->FadeColour(kKeys[i], MvPaletteColour(colours[i]), milliseconds);
}

void MvIconChoice::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc);
}

void MvIconChoice::PaintTo(wxDC& dc)
{
    // Computed again here so that painting into any DC fits the current client size without
    // relying on an earlier size event.
    m_layout = MvLayoutIconChoice(wxRect(GetClientSize()));
    DrawFace(dc);
    DrawIcon(dc);
    DrawArrow(dc);
}

void MvIconChoice::DrawFace(wxDC& dc)
{
    const wxRect r(GetClientSize());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_fader->GetColour(kKeys[Face])));
    dc.DrawRectangle(r);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(m_fader->GetColour(kKeys[OutlineHilite]), 1));
    dc.DrawLine(r.GetTopLeft(), r.GetTopRight());
    dc.DrawLine(r.GetTopLeft(), r.GetBottomLeft());
    dc.SetPen(wxPen(m_fader->GetColour(kKeys[OutlineShadow]), 1));
    dc.DrawLine(r.GetBottomLeft(), r.GetBottomRight());
    dc.DrawLine(r.GetTopRight() + wxPoint(0, 1), r.GetBottomRight() + wxPoint(0, 1));
}

void MvIconChoice::DrawIcon(wxDC& dc)
{
    // A disabled choice shows its face and arrow without an icon.
    if (!IsEnabled())
        return;
    const int selection = m_state.GetSelection();
    // A negative selection means no item is chosen and shows the question icon; any other must be
    // a valid index into m_icons.
    const wxIcon& icon = selection >= 0 ? m_icons[selection] : m_question;
    if (icon.IsOk())
        dc.DrawIcon(icon, m_layout.icon.GetTopLeft());
}

void MvIconChoice::DrawArrow(wxDC& dc)
{
    // The tip is the middle point, 3 pixels to the right. For an arrow rectangle with right edge
    // 15 and top 0, the corners land on (11, 4), (14, 7) and (11, 10).
    const wxPoint arrow[3] = {wxPoint(0, 0), wxPoint(3, 3), wxPoint(0, 6)};
    dc.SetPen(wxPen(m_fader->GetColour(kKeys[GlyphOutline]), 1));
    dc.SetBrush(wxBrush(m_fader->GetColour(kKeys[GlyphFill])));
    dc.DrawPolygon(3, arrow, m_layout.arrow.GetRight() - 4, m_layout.arrow.GetTop() + 4, wxODDEVEN_RULE);
}

void MvIconChoice::HandleMouse(const wxMouseEvent& event)
{
    if (event.LeftDown())
    {
        // The popup opens with the selected row highlighted, not the row last hovered in an
        // earlier opening.
        m_state.SetHighlighted(m_state.GetSelection());
        m_popup->Popup();
        // Placed in screen coordinates and measured at each opening, so items added since the last
        // one are counted.
        m_popup->SetSize(wxRect(GetScreenPosition() + m_popup->GetPopupOffset(), m_popup->ComputeSize()));
    }
    else if (event.LeftUp())
        ApplyLook(MvIconChoiceLook::Hover, 100);
    else if (event.Entering() && !m_popup->IsShown())
        ApplyLook(MvIconChoiceLook::Hover, 50);
    else if (event.Leaving() && !m_popup->IsShown())
        ApplyLook(MvIconChoiceLook::Normal, 300);
}

void MvIconChoice::OnMouse(wxMouseEvent& event) { HandleMouse(event); }

void MvIconChoice::OnPopupSelected(int row)
{
    // The selection changes first, because the value sent below is read from the state. The event
    // is sent for every call; whether a release counts as a pick is decided before, in the popup.
    SetSelection(row);
    m_fader->FadeColour(kKeys[Face], MvPaletteColour(MvPaletteEntry::PrimaryColourMedium), 100,
                        MvPaletteColour(MvPaletteEntry::UIFaceColour), 150);
    m_fader->FadeColour(kKeys[OutlineHilite], MvPaletteColour(MvPaletteEntry::UIHighlightColour), 100);
    m_fader->FadeColour(kKeys[OutlineShadow], MvPaletteColour(MvPaletteEntry::UIShadowColour), 100);
    wxCommandEvent event(MV_EVT_ICON_CHOICE_SELECTED, GetId());
    event.SetString(m_state.GetValue());
    GetEventHandler()->ProcessEvent(event);
}

MV_NAMESPACE_END
