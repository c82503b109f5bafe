#pragma once
// A panel that scrolls its content with two themed scroll bars along its
// right and bottom edges and a corner filler between them. The scroll
// state lives in the bars (pixels: position, range = virtual size, thumb =
// page = visible size; the line size is the scroll unit). Owners paint
// through a DC shifted by DoPrepareDC; every scroll step repaints the
// whole panel.

#include <wx/panel.h>

#include "ui/controls/MvScrollBar.h"
#include "ui/controls/MvScrolledLayout.h"

MV_NAMESPACE_BEGIN

class MvScrolledWindow : public wxPanel
{
public:
    static constexpr int kVerticalBarId = 6478;
    static constexpr int kHorizontalBarId = 6479;

    MvScrolledWindow() = default;
    MvScrolledWindow(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                     const wxString& name = wxASCII_STR(wxPanelNameStr));
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = wxASCII_STR(wxPanelNameStr));

    void SetVirtualSize(int width, int height);
    void SetVirtualSize(const wxSize& size) { SetVirtualSize(size.x, size.y); }
    wxSize GetScrolledVirtualSize() const { return m_virtualSize; }
    void SetScrollRate(int xStep, int yStep);
    void DoPrepareDC(wxDC& dc);
    void PrepareDC(wxDC& dc) override { DoPrepareDC(dc); }
    wxPoint CalcUnscrolledPosition(const wxPoint& point) const;
    void ScrollLines(int columns, int rows);
    void ScrollPages(int columns, int rows);
    // The window's own one-argument forms stay visible beside ours.
    using wxPanel::ScrollLines;
    using wxPanel::ScrollPages;
    void EnsureVisible(int column, int row);
    void ScrollToUnit(int column, int row);
    void GetVisibleRows(int& first, int& last) const;
    void GetVisibleColumns(int& first, int& last) const;
    wxRect GetViewRect() const;
    void AdjustScrollbars();

    MvScrollBar* GetVerticalBar() const { return m_vertical; }
    MvScrollBar* GetHorizontalBar() const { return m_horizontal; }
    wxWindow* GetCorner() const { return m_corner; }

    // One mouse event as the handler passes it: the drag beyond the view
    // and the wheel scroll vertically.
    void HandleMouse(const wxMouseEvent& event);
    // Disabled while it has the keyboard, the window takes the keyboard
    // back when it is enabled again and no other window took it meanwhile.
    bool Enable(bool enable = true) override;

private:
    void OnMouse(wxMouseEvent& event);
    void OnScroll(wxScrollEvent& event);
    static void ScrollBy(MvScrollBar* bar, int delta);

    MvScrollBar* m_vertical = nullptr;
    MvScrollBar* m_horizontal = nullptr;
    wxWindow* m_corner = nullptr;
    wxSize m_virtualSize;
    bool m_takeFocusBack = false;

    wxDECLARE_DYNAMIC_CLASS(MvScrolledWindow);
};

MV_NAMESPACE_END
