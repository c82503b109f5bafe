/*
 * Paints the closed control and runs its popup list. Mouse and key input goes to m_state, which
 * settles the selection; this class then repaints and sends the event. A press fills one
 * long-lived popup with a newly built list, and the row picked there comes back through
 * MV_EVT_CHOICE_DROPDOWN_SELECTED. Create has to succeed before the control is painted or used,
 * because it makes the fader and the popup that the other methods rely on.
 */
#include "ui/controls/MvChoice.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "ui/controls/MvChoiceDropdown.h"
#include "ui/controls/MvChoicePopupTransientWindow.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvChoice, wxControlWithItems);

namespace
{

// The fader keeps the face colour under this name, so adding, fading and reading it must all use
// the same one.
const MvName kFaceLight("faceLight");

}  // namespace

MvChoice::MvChoice(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, int count,
                   const wxString strings[], const MvTickClock* clock)
{
    Create(parent, id, position, size, clock);
    for (int i = 0; i < count; ++i)
        Append(strings[i]);
    // The first item is selected straight in the state, so no event is sent; an empty list gets
    // -1.
    m_state.SetSelection(count > 0 ? 0 : -1);
}

MvChoice::MvChoice(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                   const wxArrayString& strings, const MvTickClock* clock)
{
    Create(parent, id, position, size, clock);
    for (const wxString& text : strings)
        Append(text);
    m_state.SetSelection(strings.empty() ? -1 : 0);
}

MvChoice::~MvChoice() = default;

bool MvChoice::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                      const MvTickClock* clock)
{
    // Kept as the best size, so sizers go by the size given here and not by the items: a request
    // of 120 by -1 gives 120 by 20.
    m_bestSize = wxSize(size.x, size.y == -1 ? 20 : size.y);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // wxWANTS_CHARS lets keys that a dialog would use for navigation, such as Enter and Tab, reach
    // OnKeyDown.
    if (!wxControl::Create(parent, id, position, m_bestSize, wxBORDER_NONE | wxWANTS_CHARS, wxDefaultValidator,
                           wxASCII_STR(wxControlNameStr)))
        return false;
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    m_controlRect = wxRect(GetClientSize());
    m_fader = std::make_unique<MvColourFaderRedux>(this, clock);
    m_fader->AddColour(kFaceLight, MvPaletteColour(MvPaletteEntry::UIFaceColour));
    m_popup = new MvChoicePopupTransientWindow(this, wxBORDER_NONE);

    Bind(wxEVT_PAINT, &MvChoice::OnPaint, this);
    // Swallows the erase event: OnPaint covers the whole area, and erasing first would only add
    // flicker.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, &MvChoice::OnSize, this);
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
          wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW,
          wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &MvChoice::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &MvChoice::OnKeyDown, this);
    Bind(MV_EVT_CHOICE_DROPDOWN_SELECTED, &MvChoice::OnDropdownSelected, this);
    return true;
}

void MvChoice::SetSelection(int n)
{
    // Sends no event; the wheel, key and list paths call SendSelected themselves.
    m_state.SetSelection(n);
    Refresh(false);
}

int MvChoice::FindString(const wxString& text, bool) const { return m_state.FindString(text); }

bool MvChoice::Enable(bool enable)
{
    // The update-UI pass enables the choices again and again: repaint only a change.
    const bool changed = wxControl::Enable(enable);
    if (changed)
        Refresh(false);
    return changed;
}

int MvChoice::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int position, void**, wxClientDataType)
{
    int last = wxNOT_FOUND;
    // The position rises with each item so that a group keeps its order: three items inserted at 2
    // are asked for at 2, 3 and 4. With no items the result is wxNOT_FOUND.
    for (unsigned int i = 0; i < items.GetCount(); ++i)
        last = m_state.Insert(items[i], position + i);
    Refresh(false);
    return last;
}

void MvChoice::DoClear()
{
    m_state.Clear();
    Refresh(false);
}

void MvChoice::DoDeleteOneItem(unsigned int position)
{
    m_state.Delete(position);
    Refresh(false);
}

void MvChoice::OnSize(wxSizeEvent& event)
{
    m_controlRect = wxRect(GetClientSize());
    event.Skip();
}

void MvChoice::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    PaintTo(dc);
}

void MvChoice::PaintTo(wxDC& dc)
{
    // Read again so that drawing into any DC through PaintTo does not depend on an earlier size
    // event.
    m_controlRect = wxRect(GetClientSize());
    wxDCClipper clip(dc, m_controlRect);
    DrawBackground(dc);
    DrawArrow(dc);
    DrawSelection(dc);
}

void MvChoice::DrawBackground(wxDC& dc)
{
    const wxRect& r = m_controlRect;
    if (IsEnabled())
    {
        // The fill comes from the fader, so each repaint shows the fade's current step. The brush
        // is then made transparent, or the DrawRectangle below would paint over it instead of
        // adding just the border.
        MvFillRectangle(dc, r, m_fader->GetColour(kFaceLight));
        dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::BaseColour4), 1));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
    }
    else
    {
        dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIShadowColour), 1));
        dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::UIFaceColour)));
    }
    dc.DrawRectangle(r);
    // Drawn after the rectangle to cover its bottom and right border with the shadow colour.
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIShadowColour), 1));
    dc.DrawLine(r.GetBottomLeft(), r.GetBottomRight());
    dc.DrawLine(r.GetBottomRight(), r.GetTopRight());
}

void MvChoice::DrawArrow(wxDC& dc)
{
    const wxRect& r = m_controlRect;
    const wxPoint arrow[3] = {wxPoint(0, 0), wxPoint(8, 0), wxPoint(4, 4)};
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::BaseColour8), 1));
    dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::BaseColour5)));
    // In a 120 by 20 control the right edge is 119 and the bottom 19, so the arrow starts at (107,
    // 7) and ends at x 115, y 11.
    dc.DrawPolygon(3, arrow, r.GetRight() - 12, (r.GetBottom() - r.GetTop()) / 2 - 2, wxODDEVEN_RULE);
}

void MvChoice::DrawSelection(wxDC& dc)
{
    if (!m_state.HasValidSelection())
        return;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(MvPaletteColour(IsEnabled() ? MvPaletteEntry::BaseColour9 : MvPaletteEntry::BaseColour5));
    const MvChoiceTextParts parts = MvSplitChoiceText(m_state.GetString(m_state.GetSelection()));
    // An empty left part still needs a line height for the layout, so an "X" is measured in its
    // place and its width then counted as 0.
    const wxSize left = dc.GetTextExtent(parts.left.empty() ? wxString("X") : parts.left);
    const int leftWidth = parts.left.empty() ? 0 : left.x;
    const int rightWidth = parts.right.empty() ? 0 : dc.GetTextExtent(parts.right).x;
    const MvChoiceTextLayout layout =
        MvLayoutChoiceText(m_controlRect, leftWidth, rightWidth, !parts.right.empty(), left.y);
    {
        // This clip holds for the left part alone; it ends with the block so that the ellipsis or
        // the right part can be drawn outside it.
        wxDCClipper clip(dc, layout.clip);
        dc.DrawText(parts.left, layout.left);
    }
    // The ellipsis takes precedence: when the layout asks for one, the right part is not drawn.
    if (layout.ellipsis)
        dc.DrawText("...", layout.ellipsisAt);
    else if (layout.drawRight)
        dc.DrawText(parts.right, layout.right);
}

void MvChoice::SendSelected()
{
    wxCommandEvent event(wxEVT_COMMAND_CHOICE_SELECTED, GetId());
    // The handlers run before this returns, so the new selection must already be in m_state when
    // SendSelected is called.
    GetEventHandler()->ProcessEvent(event);
}

void MvChoice::HandleMouse(const wxMouseEvent& event)
{
    // A press soon after the last one at the same place comes as the
    // toolkit's double click alone: it is the press it is.
    if (event.LeftDown() || event.LeftDClick())
        OpenList();
    else if (event.GetEventType() == wxEVT_MOUSEWHEEL)
    {
        // Closing the list and sending the event are separate answers: a wheel turn may ask for
        // either one without the other.
        const MvChoiceReaction reaction = m_state.OnWheel(event.GetWheelRotation());
        if (reaction.dismiss && m_popup->IsShown())
            m_popup->Dismiss();
        if (reaction.send)
        {
            // Update paints at once, so the new text is on screen before the handlers run, however
            // long they take.
            Refresh(false);
            Update();
            SendSelected();
        }
    }
    else if (event.Entering())
    {
        // The state may refuse the hover colour, given an open list or a held capture; leaving
        // fades back to the rest colour in any case.
        if (m_state.OnEnter(m_popup->IsShown(), HasCapture()))
            m_fader->FadeColour(kFaceLight, MvPaletteColour(MvPaletteEntry::PrimaryColourMedium),
                                kHoverMilliseconds);
    }
    else if (event.Leaving())
        m_fader->FadeColour(kFaceLight, MvPaletteColour(MvPaletteEntry::UIFaceColour), kRestMilliseconds);
}

// The event is not skipped, so the toolkit's default handling does not follow for any of the bound
// mouse events.
void MvChoice::OnMouse(wxMouseEvent& event) { HandleMouse(event); }

void MvChoice::HandleKey(int keyCode)
{
    if (m_state.OnKey(keyCode).send)
    {
        Refresh(false);
        Update();
        SendSelected();
    }
}

void MvChoice::OnKeyDown(wxKeyEvent& event) { HandleKey(event.GetKeyCode()); }

void MvChoice::OpenList()
{
    const int listHeight = m_state.ListHeight();
    // When the state refuses the press, the popup and its present list stay untouched.
    if (!m_state.OnPress(m_popup->IsShown()))
        return;
    const wxRect screen = GetScreenRect();
    // The popup has to let go of the old list before DestroyChildren deletes it, or it would keep
    // a pointer to a destroyed window.
    m_popup->SetDropdown(nullptr);
    m_popup->DestroyChildren();
    m_popup->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));

    MvChoiceDropdown* list = new MvChoiceDropdown(m_popup, wxID_ANY, wxDefaultPosition, wxSize(screen.width, listHeight));
    std::vector<int> widths;
    widths.reserve(m_state.GetCount());
    int widest = 0;
    for (const wxString& text : m_state.GetItems())
    {
        // Widths are looked up by text and not by row, so they stay valid when items are inserted,
        // moved or deleted, and a repeated text is measured once.
        auto found = m_measured.find(text);
        if (found == m_measured.end())
            found = m_measured.emplace(text, list->MeasureText(text)).first;
        widths.push_back(found->second);
        widest = std::max(widest, found->second);
    }
    // An item wider than the control widens the list to show it whole
    // (the fonts here are wider than the ones the sizes were made for);
    // a narrower list would grow scroll bars that cover its last row.
    const int width = std::max(GetClientSize().x, widest + kListTextMargins);
    m_popup->SetPosition(wxPoint(screen.GetLeft(), screen.GetBottom() + 1));
    // For a control 120 pixels wide, a widest text of 150 gives a list and popup of 150 + 18 =
    // 168; a widest text of 80 gives 98, so both stay at 120.
    m_popup->SetSize(wxSize(std::max(screen.width, width), listHeight));
    list->SetSize(wxSize(width, listHeight));
    // Kept at its own height: a taller minimum would leave the rows below
    // the popup's edge.
    list->SetMinSize(wxSize(width, listHeight));
    // The widths run parallel to the items, one for each in the same order.
    list->AddItems(m_state.GetItems(), widths);
    // Comes after AddItems because the row must exist before it can be selected and scrolled to.
    if (m_state.HasValidSelection())
        list->Select(m_state.GetSelection(), true, MvChoiceDropdownState::kScrollIntoView);
    m_popup->SetDropdown(list);
    wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(list, 0, 0);
    // SetSizer also deletes the sizer left from the previous opening.
    m_popup->SetSizer(sizer);
    m_popup->Popup(this);
    // The popup has its full size by now, which the placement needs; the point passed is the
    // control's lower left corner on the screen. This replaces the first position set above.
    PlacePopup(GetScreenPosition() + wxPoint(0, GetSize().y), GetSize().y);
    m_state.OnOpened();
    m_popup->SetFocus();
}

void MvChoice::PlacePopup(wxPoint point, int controlHeight)
{
    wxRect monitor;
    const int index = wxDisplay::GetFromPoint(point);
    // A point outside every monitor, such as the lower edge of a control dragged partly off the
    // screen, gives wxNOT_FOUND; the nearest monitor's client area is then used.
    if (index != wxNOT_FOUND)
        monitor = wxDisplay(static_cast<unsigned>(index)).GetClientArea();
    else
    {
        std::vector<wxRect> monitors;
        for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
            monitors.push_back(wxDisplay(i).GetClientArea());
        if (!MvNearestMonitor(monitors, point, monitor))
            return;  // no monitor information: stays below the control
    }
    const bool rightToLeft = wxTheApp && wxTheApp->GetLayoutDirection() == wxLayout_RightToLeft;
    // The rectangle sets position and size together, so the placement can both move the popup and
    // resize it.
    m_popup->SetSize(MvPlaceChoicePopup(point, controlHeight, m_popup->GetSize(), monitor, rightToLeft));
}

void MvChoice::OnListSelected(int index)
{
    // An event follows each pick, even of the row already selected. Its handlers see the new
    // selection, but run before the face fades and repaints.
    m_state.SetSelection(index);
    SendSelected();
    m_fader->FadeColour(kFaceLight, MvPaletteColour(MvPaletteEntry::PrimaryColourLight), 100,
                        MvPaletteColour(MvPaletteEntry::UIFaceColour), 200);
    m_fader->UpdateAll();
    Refresh(false);
}

void MvChoice::OnDropdownSelected(wxCommandEvent& event) { OnListSelected(event.GetInt()); }

MV_NAMESPACE_END
