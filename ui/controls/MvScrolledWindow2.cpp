/*
 * Scrolls a panel by copying the pixels that stay visible and repainting only the strip that comes
 * into view. A bar's change event carries the pixel step, which goes through the blit plan, then
 * moves the child windows, then redraws the bars on top. The toolkit's own scroll-bar and
 * client-size calls are answered from the two bars, so the client size seen by other code already
 * leaves them out. Layout code must ask the base class for the full size instead.
 */
#include "ui/controls/MvScrolledWindow2.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>


MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvScrolledWindow2, wxPanel);

MvScrolledWindow2::MvScrolledWindow2(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                     long style, const wxString& name)
{
    Create(parent, id, position, size, style, name);
}

bool MvScrolledWindow2::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                               long style, const wxString& name)
{
    if (!wxPanel::Create(parent, id, position, size, style, name))
        return false;
    // Clip-siblings has no meaning here: the bars are drawn after every
    // scroll instead (see ScrollWindow).
    const MvScrollBarFrame bars = MvCreateScrollBarFrame(this, kVerticalBarId, kHorizontalBarId);
    m_vertical = bars.vertical;
    m_horizontal = bars.horizontal;
    m_corner = bars.corner;
    // Only the change event is bound, so one movement of the content follows from each such event.
    for (const int barId : {kVerticalBarId, kHorizontalBarId})
        Bind(wxEVT_SCROLL_CHANGED, &MvScrolledWindow2::OnScroll, this, barId);
    // A click takes the keyboard focus, and skipping lets further handlers see it.
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        SetFocus();
        event.Skip();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        AdjustScrollbars();
        event.Skip();
    });
    return true;
}

void MvScrolledWindow2::SetScrolledVirtualSize(int width, int height)
{
    m_virtualSize = wxSize(width, height);
    AdjustScrollbars();
}

void MvScrolledWindow2::AdjustScrollbars()
{
    if (!m_vertical || !m_horizontal)
        return;
    int width = 0;
    int height = 0;
    // The base call gives the full area. The override already subtracts shown bars, so using it
    // would take their 16 pixels off twice and make the decision depend on the previous layout.
    wxPanel::DoGetClientSize(&width, &height);
    const MvScrolledBarsLayout need = MvLayoutScrolledBars(wxRect(0, 0, width, height), m_virtualSize);
    const int viewWidth = width - (need.vertical ? kMvScrollBarThickness : 0);
    const int viewHeight = height - (need.horizontal ? kMvScrollBarThickness : 0);
    // A range of 0 hides the bar. For a 200x100 area with 250x90 content both bars are needed, and
    // the thumbs become 184 of 250 and 84 of 90.
    SetScrollbar(wxHORIZONTAL, GetScrollPos(wxHORIZONTAL), viewWidth, need.horizontal ? m_virtualSize.x : 0, false);
    SetScrollbar(wxVERTICAL, GetScrollPos(wxVERTICAL), viewHeight, need.vertical ? m_virtualSize.y : 0, false);
    // Comes last because it reads the visibility that the two SetScrollbar calls have just set.
    LayoutChildren();
}

void MvScrolledWindow2::LayoutChildren()
{
    int width = 0;
    int height = 0;
    wxPanel::DoGetClientSize(&width, &height);
    const wxRect r(0, 0, width, height);
    const int t = kMvScrollBarThickness;
    const bool horizontal = m_horizontal->IsShown();
    const bool vertical = m_vertical->IsShown();
    // In a 200x100 area with both bars this one starts at x 184 and is 85 high, and the corner
    // goes to 185,85.
    const wxRect verticalBar(r.GetRight() - (t - 1), r.y, t, r.height - (horizontal ? t - 1 : 0));
    m_vertical->SetSize(verticalBar);
    m_horizontal->SetSize(wxRect(r.x, r.GetBottom() - (t - 1), r.width - (vertical ? t : 0) + 1, t));
    m_corner->Show(vertical && horizontal);
    if (vertical && horizontal)
        m_corner->SetSize(wxRect(verticalBar.x + 1, verticalBar.GetBottom() + 1, t, t));
}

void MvScrolledWindow2::PrepareDC(wxDC& dc)
{
    // Adds to the DC's present origin, so it must run once per DC. Before the bars exist both
    // positions are 0 and nothing shifts.
    const wxPoint origin = dc.GetDeviceOrigin();
    dc.SetDeviceOrigin(origin.x - GetScrollPos(wxHORIZONTAL), origin.y - GetScrollPos(wxVERTICAL));
}

void MvScrolledWindow2::SetScrollbar(int orientation, int position, int thumb, int range, bool refresh)
{
    MvScrollBar* bar = Bar(orientation);
    if (!bar)
        return;
    bar->SetScrollbar(position, thumb, range, thumb, -1);
    // A bar shows only while there is something to scroll: thumb 84 of range 90 is shown, 90 of 90
    // is hidden. This also changes the client size reported by DoGetClientSize, but does not move
    // the other parts; LayoutChildren does that.
    bar->Show(range != 0 && thumb < range);
    if (refresh)
        bar->Refresh(false);
}

void MvScrolledWindow2::SetScrollPos(int orientation, int position, bool refresh)
{
    MvScrollBar* bar = Bar(orientation);
    if (!bar)
        return;
    bar->SetThumbPosition(position);
    if (refresh)
        bar->Refresh(false);
}

int MvScrolledWindow2::GetScrollPos(int orientation) const
{
    const MvScrollBar* bar = Bar(orientation);
    // A negative thumb position is reported as 0, so the DC is never shifted the wrong way.
    return bar ? std::max(0, bar->GetThumbPosition()) : 0;
}

int MvScrolledWindow2::GetScrollThumb(int orientation) const
{
    const MvScrollBar* bar = Bar(orientation);
    return bar ? bar->GetThumbSize() : 0;
}

int MvScrolledWindow2::GetScrollRange(int orientation) const
{
    const MvScrollBar* bar = Bar(orientation);
    return bar ? bar->GetRange() : 0;
}

wxSize MvScrolledWindow2::GetViewSize() const
{
    int width = 0;
    int height = 0;
    DoGetClientSize(&width, &height);
    return wxSize(width, height);
}

void MvScrolledWindow2::DoGetClientSize(int* width, int* height) const
{
    wxPanel::DoGetClientSize(width, height);
    // Until Create has stored the bars, the base size passes through unchanged. Either pointer may
    // be null when the caller wants only one dimension.
    if (m_vertical && m_horizontal)
    {
        if (width && m_vertical->IsShown())
            *width -= kMvScrollBarThickness;
        if (height && m_horizontal->IsShown())
            *height -= kMvScrollBarThickness;
    }
}

wxSize MvScrolledWindow2::DoGetVirtualSize() const
{
    wxSize size = m_virtualSize;
    if (m_vertical && m_horizontal)
    {
        if (m_vertical->IsShown())
            size.x -= kMvScrollBarThickness;
        if (m_horizontal->IsShown())
            size.y -= kMvScrollBarThickness;
    }
    const wxSize client = GetViewSize();
    // The result is at least the view size on each axis, so content smaller than the view still
    // fills it.
    return wxSize(std::max(size.x, client.x), std::max(size.y, client.y));
}

void MvScrolledWindow2::OnScroll(wxScrollEvent& event)
{
    // The event's integer is used as a step and not as a position; a positive value moves the
    // content down or right.
    if (event.GetOrientation() == wxVERTICAL)
        ScrollWindow(0, event.GetInt());
    else
        ScrollWindow(event.GetInt(), 0);
}

void MvScrolledWindow2::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    // Pending paints must be finished first, or the copy below would carry outdated pixels to the
    // new place while the area still to be repainted stayed at the old one.
    Update();
    const wxRect area = rect ? *rect : wxRect(GetViewSize());
    for (const bool horizontal : {true, false})
    {
        const int d = horizontal ? dx : dy;
        if (d == 0)
            continue;
        const MvBlitScroll plan = MvPlanBlitScroll(area, d, horizontal);
        // A window not on screen has no pixels worth copying, and a plan that keeps something
        // guarantees a bitmap of positive size.
        if (plan.keeps && IsShownOnScreen())
        {
            wxClientDC window(this);
            // The pixels go through a bitmap because source and destination overlap whenever the
            // step is smaller than the part kept.
            wxBitmap kept(plan.source.width, plan.source.height);
            wxMemoryDC memory(kept);
            memory.Blit(0, 0, plan.source.width, plan.source.height, &window, plan.source.x, plan.source.y);
            window.Blit(plan.destination.x, plan.destination.y, plan.source.width, plan.source.height, &memory, 0,
                        0);
        }
        // When the step is as large as the area or larger, this strip is the whole area.
        RefreshRect(plan.exposed, true);
    }
    // The content's own windows move with it, without a repaint.
    for (wxWindow* child : GetChildren())
        if (child != m_vertical && child != m_horizontal && child != m_corner)
            child->Move(child->GetPosition() + wxPoint(dx, dy), wxSIZE_ALLOW_MINUS_ONE);
    // Only the exposed strips are painted: a whole repaint here would
    // make every blit step dearer than repainting without one.
    Update();
    // The bars and corner are drawn last, since a child that has just moved may have painted over
    // them. The casts give the list one element type.
    for (wxWindow* part : {static_cast<wxWindow*>(m_vertical), static_cast<wxWindow*>(m_horizontal), m_corner})
    {
        part->Refresh(false);
        part->Update();
    }
}

MV_NAMESPACE_END
