/*
 * Scrolls a panel by moving the thumbs of its two bars and repainting at the offset they hold.
 * Requests in lines, pages or units, as well as drags and the wheel, are turned into a pixel delta
 * for one bar; the bar's scroll events then trigger the repaint. A change of client or virtual
 * size runs the bar layout again, which decides the visibility of the bars first and derives the
 * view size from it. Until creation has succeeded there are no bars, so the scrolling methods
 * check for them.
 */
#include "ui/controls/MvScrolledWindow.h"

#include <wx/dc.h>


MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvScrolledWindow, wxPanel);

MvScrolledWindow::MvScrolledWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                   long style, const wxString& name)
{
    Create(parent, id, position, size, style, name);
}

bool MvScrolledWindow::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                              long style, const wxString& name)
{
    if (!wxPanel::Create(parent, id, position, size, style, name))
        return false;
    const MvScrollBarFrame bars = MvCreateScrollBarFrame(this, kVerticalBarId, kHorizontalBarId);
    m_vertical = bars.vertical;
    m_horizontal = bars.horizontal;
    m_corner = bars.corner;

    // The empty handler suppresses the default background erase, so a repaint does not flash; the
    // paint code must therefore cover the whole view itself.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
          wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK, wxEVT_LEAVE_WINDOW,
          wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &MvScrolledWindow::OnMouse, this);
    // The toolkit expects a window that captures the mouse to handle losing the capture, and
    // asserts if it does not. There is no drag state to reset here.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    // Skipping the event lets the panel's own size handling run as well.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        AdjustScrollbars();
        event.Skip();
    });
    for (const int id : {kVerticalBarId, kHorizontalBarId})
        for (const wxEventTypeTag<wxScrollEvent>& type :
             {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
              wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE,
              wxEVT_SCROLL_CHANGED})
            Bind(type, &MvScrolledWindow::OnScroll, this, id);
    // Places the bars at once instead of waiting for the next size event.
    AdjustScrollbars();
    return true;
}

void MvScrolledWindow::OnScroll(wxScrollEvent&) { Refresh(false); }

void MvScrolledWindow::SetVirtualSize(int width, int height)
{
    // The base class gets the size too, but the bar layout reads only this copy, so it must be set
    // before AdjustScrollbars.
    m_virtualSize = wxSize(width, height);
    wxPanel::SetVirtualSize(width, height);
    AdjustScrollbars();
}

void MvScrolledWindow::SetScrollRate(int xStep, int yStep)
{
    if (m_horizontal)
        m_horizontal->SetLineSize(xStep);
    if (m_vertical)
        m_vertical->SetLineSize(yStep);
}

void MvScrolledWindow::DoPrepareDC(wxDC& dc)
{
    if (m_vertical && m_horizontal)
    {
        // The shift is added to the origin the DC already has: with the vertical thumb at 40,
        // content row 40 lands on client row 0. Preparing the same DC twice would shift it twice.
        const wxPoint origin = dc.GetDeviceOrigin();
        dc.SetDeviceOrigin(origin.x - m_horizontal->GetThumbPosition(), origin.y - m_vertical->GetThumbPosition());
    }
}

wxPoint MvScrolledWindow::CalcUnscrolledPosition(const wxPoint& point) const
{
    if (!m_vertical || !m_horizontal)
        return point;
    // The inverse of the DC shift: client y 10 with the thumb at 40 is content y 50.
    return point + wxPoint(m_horizontal->GetThumbPosition(), m_vertical->GetThumbPosition());
}

void MvScrolledWindow::ScrollBy(MvScrollBar* bar, int delta)
{
    if (bar && delta != 0)
        bar->SetThumbPosition(bar->GetThumbPosition() + delta);
}

void MvScrolledWindow::ScrollLines(int columns, int rows)
{
    if (columns != 0 && m_horizontal)
        ScrollBy(m_horizontal, columns * m_horizontal->GetLineSize());
    if (rows != 0 && m_vertical)
        ScrollBy(m_vertical, rows * m_vertical->GetLineSize());
}

void MvScrolledWindow::ScrollPages(int columns, int rows)
{
    const wxRect view = GetViewRect();
    // Whole lines only: a 95-pixel wide view with a 10-pixel line size moves 90 pixels per page.
    if (columns != 0 && m_horizontal)
        ScrollBy(m_horizontal, columns * MvPageStep(view.width, m_horizontal->GetLineSize()));
    if (rows != 0 && m_vertical)
        ScrollBy(m_vertical, rows * MvPageStep(view.height, m_vertical->GetLineSize()));
}

void MvScrolledWindow::EnsureVisible(int column, int row)
{
    int first = 0;
    int last = 0;
    // A negative column or row leaves that axis alone.
    if (column >= 0 && m_horizontal)
    {
        GetVisibleColumns(first, last);
        ScrollBy(m_horizontal, MvEnsureVisibleStep(first, last, column, m_horizontal->GetLineSize()));
    }
    if (row >= 0 && m_vertical)
    {
        GetVisibleRows(first, last);
        ScrollBy(m_vertical, MvEnsureVisibleStep(first, last, row, m_vertical->GetLineSize()));
    }
}

void MvScrolledWindow::ScrollToUnit(int column, int row)
{
    int first = 0;
    int last = 0;
    if (column >= 0 && m_horizontal)
    {
        GetVisibleColumns(first, last);
        // The step is relative to the rounded first unit, so an offset within a line is kept: at
        // position 25 with 10-pixel lines first is 3, and asking for column 5 moves to 45.
        if (column != first)
            ScrollBy(m_horizontal, -(first - column) * m_horizontal->GetLineSize());
    }
    if (row >= 0 && m_vertical)
    {
        GetVisibleRows(first, last);
        if (row != first)
            ScrollBy(m_vertical, -(first - row) * m_vertical->GetLineSize());
    }
}

void MvScrolledWindow::GetVisibleRows(int& first, int& last) const
{
    // Without a bar or with a line size that is not positive, first and last stay as they were, so
    // callers must initialise them.
    if (m_vertical)
        MvVisibleUnits(m_vertical->GetThumbPosition(), m_vertical->GetLineSize(), GetViewRect().height, first, last);
}

void MvScrolledWindow::GetVisibleColumns(int& first, int& last) const
{
    if (m_horizontal)
        MvVisibleUnits(m_horizontal->GetThumbPosition(), m_horizontal->GetLineSize(), GetViewRect().width, first,
                       last);
}

wxRect MvScrolledWindow::GetViewRect() const
{
    wxRect view(GetClientSize());
    if (m_vertical && m_horizontal)
    {
        // The result follows the present visibility of the bars, so it is up to date only once
        // AdjustScrollbars has shown or hidden them.
        if (m_vertical->IsShown())
            view.width -= kMvScrollBarThickness;
        if (m_horizontal->IsShown())
            view.height -= kMvScrollBarThickness;
    }
    return view;
}

void MvScrolledWindow::AdjustScrollbars()
{
    if (!m_vertical || !m_horizontal)
        return;
    const MvScrolledBarsLayout layout = MvLayoutScrolledBars(wxRect(GetClientSize()), m_virtualSize);
    m_vertical->SetSize(layout.verticalBar);
    m_vertical->Show(layout.vertical);
    m_horizontal->SetSize(layout.horizontalBar);
    m_horizontal->Show(layout.horizontal);
    // Must come after both Show calls, because GetViewRect subtracts only shown bars; taken
    // earlier, thumb and page would be sized for the previous layout.
    const wxRect view = GetViewRect();
    m_vertical->SetScrollbar(m_vertical->GetThumbPosition(), view.height, m_virtualSize.y, view.height, -1);
    m_horizontal->SetScrollbar(m_horizontal->GetThumbPosition(), view.width, m_virtualSize.x, view.width, -1);
    m_corner->Show(layout.corner);
    if (layout.corner)
        m_corner->SetSize(layout.cornerRect);
}

void MvScrolledWindow::HandleMouse(const wxMouseEvent& event)
{
    // With the mouse captured, motion events keep coming when the drag leaves the window, which
    // the scrolling below depends on.
    if (event.LeftDown() && !HasCapture())
        CaptureMouse();
    if (event.Dragging() && event.LeftIsDown() && m_vertical)
    {
        // The step is the distance beyond the edge, so pulling further scrolls faster: in a view
        // 100 high the bottom is 99, and a drag at y 109 scrolls 10 pixels down, one at y -5
        // scrolls 5 up.
        const wxRect view = GetViewRect();
        const int y = event.GetY();
        if (y > view.GetBottom())
            ScrollBy(m_vertical, y - view.GetBottom());
        else if (y < view.GetTop())
            ScrollBy(m_vertical, y - view.GetTop());
    }
    // The rotation is used directly as pixels; it is positive away from the user, so it is negated
    // to scroll up.
    if (event.GetWheelRotation() != 0 && m_vertical)
        ScrollBy(m_vertical, -event.GetWheelRotation());
    // Releasing a capture the window does not hold is an error in the toolkit, hence the check.
    if (event.LeftUp() && HasCapture())
        ReleaseMouse();
}

void MvScrolledWindow::OnMouse(wxMouseEvent& event)
{
    HandleMouse(event);
    // Skipped so that other handlers and the default processing still see the event.
    event.Skip();
}

bool MvScrolledWindow::Enable(bool enable)
{
    // The toolkit gives the keyboard of a window being disabled to no
    // window, where none of the main window's accelerators answers (Ctrl+Z
    // after a command that deselects and reselects the animation, which
    // disables the studio's lists for that moment).
    if (!enable && HasFocus())
        m_takeFocusBack = true;
    // HasFocus had to be asked before this call, since disabling takes the focus away.
    const bool changed = wxPanel::Enable(enable);
    if (enable && m_takeFocusBack)
    {
        // Cleared before the test, so a focus that cannot be taken back now is not grabbed by some
        // later Enable.
        m_takeFocusBack = false;
        if (!wxWindow::FindFocus() && IsShownOnScreen())
            SetFocus();
    }
    return changed;
}

MV_NAMESPACE_END
