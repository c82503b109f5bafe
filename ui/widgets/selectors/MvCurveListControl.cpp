/*
 * Shows curves as a scrolling list and turns mouse and key input into changes of m_model, which
 * holds the rows, their selection and the anchor. Input is translated into a row or a key, the
 * model decides what changes, and the control then scrolls, repaints and sends
 * MV_EVT_CURVE_LIST_SELECTED. To fill the list, call Clear, then AppendItem for each row, then
 * FinishFill, which measures the labels and sets the scrollable size.
 */
#include "ui/widgets/selectors/MvCurveListControl.h"

#include <algorithm>

#include <wx/dataobj.h>
#include <wx/dcbuffer.h>
#include <wx/dnd.h>
#include <wx/settings.h>

#include "session/MvColourMap.h"
#include "session/MvSessionProxy.h"
#include "runtime/actor/MvCompiledFaceGraph.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

wxDEFINE_EVENT(MV_EVT_CURVE_LIST_SELECTED, wxCommandEvent);

namespace {

// Painting, the scroll rate and the page arithmetic share this height, so one vertical scroll unit
// is exactly one row.
constexpr int kRow = MvCurveListModel::kRowHeight;

wxColour ColourOf(const wxString& name)
{
    const MvRgbaColour colour = MvColourMap::GetColour(MvName(name.utf8_str().data()));
    return wxColour(colour.red, colour.green, colour.blue);
}

// The label turns SecondaryColourLight when the actor's graph has no node
// of that name.
bool DrivesNoNode(const wxString& name)
{
    // Without an actor, or below without a compiled graph, there is nothing to compare with and no
    // label is marked. Only a failed lookup, -1, marks one.
    if (!MvSessionProxy::GetCurrentActor())
        return false;
    const MvCompiledFaceGraph* graph = nullptr;
    return MvSessionProxy::GetLastCompiledFaceGraph(graph) && graph &&
           graph->FindNodeIndex(name.utf8_str().data()) == -1;
}

}  // namespace

// wxWANTS_CHARS makes wx deliver the arrow keys here instead of using them to move between
// controls.
MvCurveListControl::MvCurveListControl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                       long style, const wxString& name)
    : MvScrolledWindow(parent, id, position, size, style | wxSIMPLE_BORDER | wxWANTS_CHARS, name)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(kScrollRateX, kRow);
    Bind(wxEVT_PAINT, &MvCurveListControl::OnPaint, this);
    for (const wxEventTypeTag<wxMouseEvent>& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_MOTION})
        Bind(type, &MvCurveListControl::OnMouseEvent, this);
    Bind(wxEVT_KEY_DOWN, &MvCurveListControl::OnKeyDown, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &MvCurveListControl::OnCaptureLost, this);
}

void MvCurveListControl::Clear()
{
    m_model.Clear();
    m_widestLabel = 0;
    Refresh(false);
}

// Neither measures nor repaints, which keeps long fills cheap; the new rows count for scrolling
// only after FinishFill.
void MvCurveListControl::AppendItem(const wxString& label, bool ownedByAnalysis)
{
    m_model.AppendItem(label.utf8_string(), ownedByAnalysis);
}

void MvCurveListControl::FinishFill()
{
    wxClientDC dc(this);
    // The same font as in PaintTo, or the measured width would not fit the drawn labels.
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    m_widestLabel = 0;
    for (int i = 0; i < m_model.GetCount(); ++i)
        m_widestLabel = std::max(m_widestLabel, dc.GetTextExtent(GetItemText(i)).x);
    SetVirtualSize(m_widestLabel + 16, m_model.GetCount() * kRow);
    Refresh(false);
}

wxString MvCurveListControl::GetItemText(int row) const
{
    // A row outside the list gives an empty text, so HandleKey can pass the anchor without testing
    // it first.
    if (row < 0 || row >= m_model.GetCount())
        return wxString();
    return wxString::FromUTF8(m_model.GetItemText(row));
}

int MvCurveListControl::FindItem(const wxString& text) const
{
    return m_model.FindItem(text.utf8_string());
}

// scroll 3 brings the row into view and 4 puts it at the top; other values leave the position
// alone. No event is sent.
void MvCurveListControl::SelectItem(int row, bool select, int scroll)
{
    m_model.SelectItem(row, select);
    if (scroll == 3)
        ScrollRowIntoView(row);
    else if (scroll == 4)
        ScrollRowToTop(row);
}

void MvCurveListControl::ScrollRowIntoView(int row)
{
    if (row >= 0)
        EnsureVisible(-1, row);
}

void MvCurveListControl::ScrollRowToTop(int row)
{
    if (row >= 0)
        ScrollToUnit(-1, row);
}

int MvCurveListControl::HitTest(const wxPoint& point) const
{
    // The second argument is the scroll offset in pixels, which the model needs to turn a window
    // position into a row.
    return m_model.HitTest(point.y, CalcUnscrolledPosition(wxPoint(0, 0)).y);
}

std::string MvCurveListControl::GetDragText() const
{
    // An empty text also keeps HandleMouseEvent from starting a drag.
    if (!m_draggable)
        return std::string();
    return m_model.DragText(m_draggable);
}

void MvCurveListControl::PaintTo(wxDC& dc)
{
    const bool enabled = IsEnabled();
    const wxSize client = GetClientSize();
    // Filled before DoPrepareDC, while coordinates still count from the window's corner.
    // Everything after it is drawn in list coordinates.
    MvFillRectangle(dc, wxRect(client),
                    MvPaletteColour(enabled ? MvPaletteEntry::UIWorkspaceColour : MvPaletteEntry::UIFaceColour));
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    DoPrepareDC(dc);
    // Bands reach the right edge at any scroll position: a client 200 wide scrolled by 50 needs at
    // least 250.
    const int width = std::max(client.x + origin.x, GetScrolledVirtualSize().x);
    // Only rows that can be seen are drawn. Scrolled by 2.5 rows in a window 4 rows high, they are
    // 2 to 6. An empty list gives first 0 and last -1, so both loops are skipped.
    const int first = std::max(0, origin.y / kRow);
    const int last = std::min(m_model.GetCount() - 1, (origin.y + client.y) / kRow);
    // Bands first: a label's descenders may reach into the next row.
    for (int i = first; i <= last; ++i)
    {
        const wxRect band(0, kRow * i, width, kRow);
        if (m_model.GetItem(i).selected)
            MvFillRectangle(dc, band, MvPaletteColour(MvPaletteEntry::UITextHighlightColour));
        // Drawn after the highlight, so the dotted frame stays visible on a selected row.
        if (i == m_model.GetAnchor())
        {
            dc.SetPen(wxPen(wxColour(128, 128, 128), 1, wxPENSTYLE_DOT));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(band);
        }
    }
    for (int i = first; i <= last; ++i)
    {
        const MvCurveListModel::Item& item = m_model.GetItem(i);
        const wxString label = wxString::FromUTF8(item.label);
        const int y = kRow * i;
        MvPaletteEntry text = MvPaletteEntry::BaseColour9;
        if (!enabled)
            text = MvPaletteEntry::BaseColour5;
        else if (item.ownedByAnalysis)
            text = MvPaletteEntry::BaseColour8;
        // Tested last, so a missing node overrides both the disabled and the analysis colour.
        if (DrivesNoNode(label))
            text = MvPaletteEntry::SecondaryColourLight;
        dc.SetTextForeground(MvPaletteColour(text));
        dc.DrawText(label, 20, y + 3);

        dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIHighlightColour)));
        dc.SetBrush(wxBrush(ColourOf(label)));
        dc.DrawRectangle(8, y + 2, 8, 16);

        // Rows owned by the analysis get a small red marker with a black top, the others a taller
        // pale one with a dark lower part.
        if (item.ownedByAnalysis)
        {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxColour(255, 100, 100)));
            dc.DrawRectangle(2, y + 6, 4, 8);
            dc.SetBrush(*wxBLACK_BRUSH);
            dc.DrawRectangle(2, y + 6, 4, 3);
        }
        else
        {
            const wxColour outline(129, 131, 115);
            dc.SetPen(wxPen(outline));
            dc.SetBrush(wxBrush(wxColour(243, 242, 201)));
            dc.DrawRectangle(2, y + 1, 4, 16);
            dc.SetBrush(wxBrush(outline));
            dc.DrawRectangle(2, y + 8, 4, 10);
        }
    }
    // Undoes the scroll shift, so the caller can go on using the DC in window coordinates.
    dc.SetDeviceOrigin(0, 0);
}

void MvCurveListControl::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    PaintTo(dc);
}

// ProcessEvent runs the handlers before it returns. Mouse changes send row 0 and an empty label,
// so a handler must read the selection from the list; key moves send the anchor's row and text.
void MvCurveListControl::SendSelected(int row, const wxString& label)
{
    wxCommandEvent event(MV_EVT_CURVE_LIST_SELECTED, GetId());
    event.SetEventObject(this);
    event.SetInt(row);
    event.SetString(label);
    GetEventHandler()->ProcessEvent(event);
}

void MvCurveListControl::HandleMouseEvent(wxMouseEvent& event)
{
    const int row = HitTest(event.GetPosition());
    if (event.LeftDown())
    {
        // The press changes the model and repaints, but the event waits for the release, since the
        // press may turn into a drag.
        m_model.LeftDown(row, event.ControlDown(), event.ShiftDown());
        Refresh(false);
    }
    else if (event.LeftUp())
    {
        m_model.LeftUp();
        SendSelected(0, wxString());
    }
    else if (event.RightDown())
    {
        m_model.RightDown(row, event.ControlDown());
        Refresh(false);
    }
    else if (event.Dragging() && m_model.IsDragArmed())
    {
        // The text is built before the blocking drag call takes over.
        const std::string text = GetDragText();
        if (!text.empty())
        {
            // data must live until DoDragDrop returns, because the drop source only refers to it.
            wxTextDataObject data(wxString::FromUTF8(text));
            wxDropSource source(data, this);
            source.DoDragDrop(wxDrag_AllowMove);
            // The drag loop can consume the button release, so its work is done here: the model is
            // told, the capture freed and the event sent.
            m_model.LeftUp();
            if (HasCapture())
                ReleaseMouse();
            SendSelected(0, wxString());
        }
    }
}

void MvCurveListControl::OnMouseEvent(wxMouseEvent& event)
{
    if (event.LeftDown())
    {
        // The list reads its keys itself. As a panel it would pass the focus
        // on to a child or keep none, and the keys (Ctrl of a Ctrl+click
        // too) would still reach the control that had the focus, such as
        // the animation choice, which sends its selection again on a key.
        SetCanFocus(true);
        SetFocusIgnoringChildren();
        // Capturing brings the release here even when the pointer has left the list. The test
        // avoids stacking a second capture.
        if (!HasCapture())
            CaptureMouse();
    }
    HandleMouseEvent(event);
    // The capture may already be gone, for instance after a drag, and releasing it without holding
    // it is an error in wx.
    if (event.LeftUp() && HasCapture())
        ReleaseMouse();
    event.Skip();
}

// Returns false for keys the list does not use, so that OnKeyDown can pass them on.
bool MvCurveListControl::HandleKey(int keyCode, bool shift, bool ctrl)
{
    MvCurveListKey key = MvCurveListKey::Other;
    switch (keyCode)
    {
    case WXK_HOME:
        key = MvCurveListKey::Home;
        break;
    case WXK_END:
        key = MvCurveListKey::End;
        break;
    case WXK_UP:
        key = MvCurveListKey::Up;
        break;
    case WXK_DOWN:
        key = MvCurveListKey::Down;
        break;
    case WXK_LEFT:
        key = MvCurveListKey::Left;
        break;
    case WXK_RIGHT:
        key = MvCurveListKey::Right;
        break;
    case WXK_PAGEUP:
        key = MvCurveListKey::PageUp;
        break;
    case WXK_PAGEDOWN:
        key = MvCurveListKey::PageDown;
        break;
    default:
        return false;
    }
    const int firstVisible = CalcUnscrolledPosition(wxPoint(0, 0)).y / kRow;
    // At least one row, so paging still moves when the window is lower than a single row.
    const int rowsPerPage = std::max(1, GetViewRect().height / kRow);
    const MvCurveListKeyResult result = m_model.KeyDown(key, shift, ctrl, firstVisible, rowsPerPage);
    if (result.scrollSideways != 0)
        ScrollLines(result.scrollSideways, 0);
    // A negative topRow asks for no scrolling. The anchor is handled afterwards, so its visibility
    // has the last word.
    if (result.topRow >= 0)
        ScrollRowToTop(result.topRow);
    if (result.showAnchor)
        ScrollRowIntoView(m_model.GetAnchor());
    if (result.anchorChanged)
        SendSelected(m_model.GetAnchor(), GetItemText(m_model.GetAnchor()));
    Refresh(false);
    return true;
}

void MvCurveListControl::OnKeyDown(wxKeyEvent& event)
{
    // Other keys go on to the accelerators.
    if (m_model.GetCount() == 0 || !HandleKey(event.GetKeyCode(), event.ShiftDown(), event.ControlDown()))
        event.Skip();
}

// wx requires windows that capture the mouse to handle this event. The capture is already lost, so
// nothing is released here, and no selection event is sent.
void MvCurveListControl::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_model.CaptureLost();
    Refresh(false);
}

MV_NAMESPACE_END
