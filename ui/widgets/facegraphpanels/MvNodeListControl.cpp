/*
 * Paints a scrolled list of node names and passes mouse and key input to the model, which holds
 * the items, the selection and the anchor. The model answers input with a reaction, and Apply
 * carries it out: first scrolling, then the selection event, then the repaint. All rows share one
 * height, which is also the vertical scroll unit, so painting and paging agree on where a row
 * lies. A drag is the exception to this flow, because it blocks inside the mouse handler and the
 * button release must be reported by hand afterwards.
 */
#include "ui/widgets/facegraphpanels/MvNodeListControl.h"

#include <algorithm>

#include <wx/dataobj.h>
#include <wx/dcbuffer.h>
#include <wx/dnd.h>
#include <wx/settings.h>

#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "session/MvSessionProxy.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

wxDEFINE_EVENT(MV_EVT_NODE_LIST_SELECTED, wxCommandEvent);

namespace {

constexpr int kRow = MvNodeListModel::kRowHeight;

// A name the session cannot resolve is not draggable. The comparison is by exact class, so a node
// of a class derived from either of the two would pass.
bool IsDraggableNode(const std::string& name)
{
    MvFaceGraphNode* node = nullptr;
    if (!MvSessionProxy::GetFaceGraphNode(MvName(name.c_str()), node) || !node)
        return false;
    const MvClass* kind = node->GetClassDesc();
    return kind != MvCurrentTimeNode::StaticClass() && kind != MvDeltaNode::StaticClass();
}

}  // namespace

MvNodeListControl::MvNodeListControl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                     long style, const wxString& name)
    : MvScrolledWindow(parent, id, position, size, style | wxSIMPLE_BORDER | wxWANTS_CHARS, name),
      m_draggable(IsDraggableNode)
{
    // Turns off the system's background erase, which buffered painting needs; PaintTo must
    // therefore fill the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    SetForegroundColour(MvPaletteColour(MvPaletteEntry::SecondaryColourMedium));
    // One vertical unit is one row, which lets SetSelected and Apply pass a row index as the
    // scroll position.
    SetScrollRate(5, kRow);
    Bind(wxEVT_PAINT, &MvNodeListControl::OnPaint, this);
    for (const wxEventTypeTag<wxMouseEvent>& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_MOTION})
        Bind(type, &MvNodeListControl::OnMouseEvent, this);
    // wxWidgets asserts when a window that captured the mouse does not handle losing it, so even
    // an empty handler is needed.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    Bind(wxEVT_KEY_DOWN, &MvNodeListControl::OnKeyDown, this);
}

void MvNodeListControl::Clear()
{
    m_model.Clear();
    SetVirtualSize(16, 0);
    Refresh(false);
}

void MvNodeListControl::Append(const wxString& text)
{
    wxClientDC dc(this);
    // The text is measured in the font that PaintTo draws with. If the two differ, the virtual
    // width no longer fits the text.
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    m_model.Append(text.utf8_string(), dc.GetTextExtent(text).x);
    SetVirtualSize(m_model.GetVirtualWidth(), m_model.GetVirtualHeight());
    Refresh(false);
}

wxString MvNodeListControl::GetString(int row) const
{
    if (row < 0 || row >= m_model.GetCount())
        return wxString();
    return wxString::FromUTF8(m_model.GetItem(row).text);
}

void MvNodeListControl::SetSelected(int row, bool selected, int scrollMode)
{
    m_model.SetSelected(row, selected);
    // A negative row still reaches the model, but there is nothing to scroll to.
    if (row < 0)
        return;
    if (scrollMode == 3)
        EnsureVisible(-1, row);
    else if (scrollMode == 4)
        ScrollToUnit(-1, row);
}

int MvNodeListControl::HitTest(const wxPoint& point) const
{
    // The mouse position is relative to the window and the model works in list coordinates:
    // scrolled down by 40 pixels, a click at y 5 is looked up at 45.
    return m_model.HitTest(CalcUnscrolledPosition(point).y);
}

void MvNodeListControl::PaintTo(wxDC& dc)
{
    const bool enabled = IsEnabled();
    const wxSize client = GetClientSize();
    // Filled before DoPrepareDC shifts the origin, so the rectangle covers the visible area at any
    // scroll position.
    MvFillRectangle(dc, wxRect(client),
                    MvPaletteColour(enabled ? MvPaletteEntry::UIWorkspaceColour : MvPaletteEntry::UIFaceColour));
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const MvCompiledFaceGraph* compiled = nullptr;
    // Without a compiled graph no name is marked as missing from it.
    if (!MvSessionProxy::GetLastCompiledFaceGraph(compiled))
        compiled = nullptr;
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    DoPrepareDC(dc);
    // The bands must reach the right edge even when scrolled sideways: a client width of 200
    // scrolled by 50 needs 250, although the widest text may need only 220.
    const int width = std::max(client.x + origin.x, m_model.GetVirtualWidth());
    int first = 0;
    int last = -1;
    m_model.GetVisibleRows(origin.y, client.y, first, last);
    for (int i = first; i <= last; ++i)
    {
        const wxRect band(0, kRow * i, width, kRow);
        if (m_model.GetItem(i).selected)
            MvFillRectangle(dc, band, MvPaletteColour(MvPaletteEntry::UITextHighlightColour));
        if (i == m_model.GetAnchor())
        {
            dc.SetPen(wxPen(wxColour(128, 128, 128), 1, wxPENSTYLE_DOT));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(band);
        }
    }
    // Text is drawn in a second pass, after all visible bands, so no band can paint over it.
    for (int i = first; i <= last; ++i)
    {
        const std::string& text = m_model.GetItem(i).text;
        MvPaletteEntry colour = enabled ? MvPaletteEntry::BaseColour9 : MvPaletteEntry::BaseColour5;
        // A name that is absent from the last compiled graph gets its own colour, which also
        // replaces the disabled one.
        if (compiled && compiled->FindNodeIndex(text.c_str()) == -1)
            colour = MvPaletteEntry::PrimaryColourMedium;
        dc.SetTextForeground(MvPaletteColour(colour));
        dc.DrawText(wxString::FromUTF8(text), 8, kRow * i + 3);
    }
    // Undoes the scroll shift, so the caller gets its DC back in window coordinates.
    dc.SetDeviceOrigin(0, 0);
}

void MvNodeListControl::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    PaintTo(dc);
}

void MvNodeListControl::SendSelected(int row)
{
    wxCommandEvent event(MV_EVT_NODE_LIST_SELECTED, GetId());
    event.SetEventObject(this);
    // For a negative row the event keeps its default int of 0 and an empty string, so the string,
    // not the int, tells it from row 0.
    if (row >= 0)
    {
        event.SetInt(row);
        event.SetString(GetString(row));
    }
    // The handlers run before this returns, and so before Apply requests its repaint.
    GetEventHandler()->ProcessEvent(event);
}

void MvNodeListControl::Apply(const MvNodeListReaction& reaction)
{
    if (reaction.scrollUnits != 0)
        ScrollLines(reaction.scrollUnits, 0);
    if (reaction.scrollPages != 0)
        ScrollPages(0, reaction.scrollPages);
    if (reaction.scrollMode == 3 && m_model.GetAnchor() >= 0)
        EnsureVisible(-1, m_model.GetAnchor());
    if (reaction.notify)
        SendSelected(reaction.notifyRow);
    if (reaction.repaint)
        Refresh(false);
}

void MvNodeListControl::HandleMouseEvent(wxMouseEvent& event)
{
    const int row = HitTest(event.GetPosition());
    if (event.LeftDown())
    {
        Apply(m_model.OnLeftDown(row, event.ControlDown(), event.ShiftDown()));
    }
    else if (event.LeftUp())
    {
        Apply(m_model.OnLeftUp());
    }
    else if (event.RightDown())
    {
        Apply(m_model.OnRightDown(row, event.ControlDown()));
    }
    else if (event.Dragging() && m_model.IsDragArmed())
    {
        // The text is built before the blocking drag call takes over.
        const std::string text = GetDragText();
        if (text.empty())
            return;
        wxTextDataObject data(wxString::FromUTF8(text));
        wxDropSource source(data, this);
        source.DoDragDrop(wxDrag_AllowMove);
        // The drag call returns only once the drag has ended, and the button release went to it
        // instead of this window. The capture is therefore released and the model told of the
        // release here.
        if (HasCapture())
            ReleaseMouse();
        Apply(m_model.OnLeftUp());
    }
}

void MvNodeListControl::OnMouseEvent(wxMouseEvent& event)
{
    if (event.LeftDown())
    {
        SetFocus();
        // Capture keeps motion and the button release coming when the pointer leaves the window.
        // Capturing twice is an error in wxWidgets, hence the check.
        if (!HasCapture())
            CaptureMouse();
    }
    // Released before the model reacts, so selection handlers do not run while the mouse is
    // captured.
    if (event.LeftUp() && HasCapture())
        ReleaseMouse();
    HandleMouseEvent(event);
    event.Skip();
}

void MvNodeListControl::HandleKey(int keyCode, bool shift, bool ctrl)
{
    // Keys without a mapping still reach the model, as Other.
    MvNodeListKey key = MvNodeListKey::Other;
    switch (keyCode)
    {
    case WXK_END: key = MvNodeListKey::End; break;
    case WXK_HOME: key = MvNodeListKey::Home; break;
    case WXK_UP: key = MvNodeListKey::Up; break;
    case WXK_DOWN: key = MvNodeListKey::Down; break;
    case WXK_LEFT: key = MvNodeListKey::Left; break;
    case WXK_RIGHT: key = MvNodeListKey::Right; break;
    case WXK_PAGEUP: key = MvNodeListKey::PageUp; break;
    case WXK_PAGEDOWN: key = MvNodeListKey::PageDown; break;
    default: break;
    }
    // Page keys leave the anchor on the first row visible after the page.
    const int rowsPerPage = std::max(1, GetClientSize().y / kRow);
    int firstVisible = CalcUnscrolledPosition(wxPoint(0, 0)).y / kRow;
    // With 25 rows, 10 per page and row 12 on top, PageDown gives min(22, 15) = 15, the last full
    // page. PageUp from row 5 stops at 0. A list shorter than a page stays at 0.
    if (key == MvNodeListKey::PageDown)
        firstVisible = std::min(firstVisible + rowsPerPage, std::max(0, m_model.GetCount() - rowsPerPage));
    else if (key == MvNodeListKey::PageUp)
        firstVisible = std::max(0, firstVisible - rowsPerPage);
    Apply(m_model.OnKey(key, ctrl, shift, firstVisible));
}

void MvNodeListControl::OnKeyDown(wxKeyEvent& event)
{
    // The list takes every key but the parent's accelerators (remove, play).
    if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_SPACE)
    {
        event.Skip();
        return;
    }
    HandleKey(event.GetKeyCode(), event.ShiftDown(), event.ControlDown());
}

MV_NAMESPACE_END
