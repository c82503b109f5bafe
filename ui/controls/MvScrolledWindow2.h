#pragma once
// The scrolled panel scripts get: two themed scroll bars and a corner in
// place of the platform's scroll bars, and scrolling that moves the
// painted content by blitting and moves the child windows. The toolkit on
// this platform drives native scroll bars from its own scroll helper, so
// the panel keeps its own bookkeeping instead: virtual size and positions
// in pixels, held by the bars.

#include <wx/panel.h>

#include "ui/controls/MvScrollBar.h"
#include "ui/controls/MvScrolledLayout.h"

MV_NAMESPACE_BEGIN

class MvScrolledWindow2 : public wxPanel
{
public:
    static constexpr int kVerticalBarId = 6478;
    static constexpr int kHorizontalBarId = 6479;

    MvScrolledWindow2() = default;
    MvScrolledWindow2(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                      const wxString& name = wxASCII_STR(wxPanelNameStr));
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = wxASCII_STR(wxPanelNameStr));

    // Lays out the bars and decides which are shown.
    void SetScrolledVirtualSize(int width, int height);
    void AdjustScrollbars();
    void PrepareDC(wxDC& dc) override;

    void SetScrollbar(int orientation, int position, int thumb, int range, bool refresh = true) override;
    void SetScrollPos(int orientation, int position, bool refresh = true) override;
    int GetScrollPos(int orientation) const override;
    int GetScrollThumb(int orientation) const override;
    int GetScrollRange(int orientation) const override;
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;
    // Do nothing: the bars scroll.
    bool ScrollLines(int) override { return false; }
    bool ScrollPages(int) override { return false; }

    // The client size less the shown bars.
    wxSize GetViewSize() const;
    MvScrollBar* GetVerticalBar() const { return m_vertical; }
    MvScrollBar* GetHorizontalBar() const { return m_horizontal; }
    wxWindow* GetCorner() const { return m_corner; }

protected:
    void DoGetClientSize(int* width, int* height) const override;
    wxSize DoGetVirtualSize() const override;
    void DoSetVirtualSize(int width, int height) override { SetScrolledVirtualSize(width, height); }

private:
    void LayoutChildren();
    MvScrollBar* Bar(int orientation) const { return orientation == wxVERTICAL ? m_vertical : m_horizontal; }
    void OnScroll(wxScrollEvent& event);

    MvScrollBar* m_vertical = nullptr;
    MvScrollBar* m_horizontal = nullptr;
    wxWindow* m_corner = nullptr;
    wxSize m_virtualSize;

    wxDECLARE_DYNAMIC_CLASS(MvScrolledWindow2);
};

MV_NAMESPACE_END
