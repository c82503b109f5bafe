#pragma once
// The studio's own scroll bar, painted in the palette: start and end
// buttons that repeat while held, a track with paging zones and a thumb to
// drag, one line per wheel event, and glyph and grip colours that fade on
// hover. Each position change is announced by one wxEVT_SCROLL_CHANGED
// whose integer is the previous position minus the new one. The logic
// lives in MvScrollBarState; the window paints and forwards.

#include <memory>

#include <wx/timer.h>
#include <wx/window.h>

#include "ui/controls/MvColourFaderRedux.h"
#include "ui/controls/MvScrollBarState.h"

MV_NAMESPACE_BEGIN

class MvScrollBar : public wxWindow
{
public:
    static constexpr int kDelayTimerId = 12291;
    static constexpr int kRepeatTimerId = 12292;
    static constexpr int kRepeatDelayMilliseconds = 250;
    static constexpr int kRepeatMilliseconds = 50;
    static constexpr int kHoverMilliseconds = 100;
    static constexpr int kRestMilliseconds = 400;

    MvScrollBar() : m_state(true) {}
    // A width of -1 becomes 16; wxSB_HORIZONTAL makes a horizontal bar.
    // Null clock: the steady clock (tests pass their own).
    MvScrollBar(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxSB_VERTICAL, const MvTickClock* clock = nullptr);
    ~MvScrollBar() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxSB_VERTICAL, const MvTickClock* clock = nullptr);

    // The window's own form (orientation first) stays visible beside ours.
    using wxWindow::SetScrollbar;
    void SetScrollbar(int position, int thumbSize, int range, int pageSize, int lineSize);
    void SetThumbPosition(int position);
    int GetThumbPosition() const { return m_state.GetThumbPosition(); }
    int GetRange() const { return m_state.GetRange(); }
    int GetPageSize() const { return m_state.GetPageSize(); }
    int GetThumbSize() const { return m_state.GetThumbSize(); }
    int GetLineSize() const { return m_state.GetLineSize(); }
    void SetLineSize(int lineSize) { m_state.SetLineSize(lineSize); }
    int GetOrientation() const { return m_state.IsVertical() ? wxVERTICAL : wxHORIZONTAL; }

    const MvScrollBarState& GetState() const { return m_state; }
    MvColourFaderRedux& GetFader() { return *m_fader; }

    // Paints as the paint handler does, into any DC of the client size.
    void PaintTo(wxDC& dc);
    // One mouse event as the toolkit's handler passes it (tests feed
    // synthetic ones).
    void HandleMouse(MvScrollMouse mouse, const wxPoint& point, int rotation = 0);
    // One tick of the repeat timer.
    void Repeat();
    bool IsRepeating() const;

    virtual void DrawTrack(wxDC& dc);
    virtual void DrawEndButton(wxDC& dc);
    virtual void DrawStartButton(wxDC& dc);
    virtual void DrawThumb(wxDC& dc);

private:
    void Apply(const MvScrollReaction& reaction);
    void Announce(int change);
    void FadeTo(bool hover);
    void DrawButton(wxDC& dc, const wxRect& button, bool end);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    MvScrollBarState m_state;
    std::unique_ptr<wxTimer> m_delayTimer;
    std::unique_ptr<wxTimer> m_repeatTimer;
    std::unique_ptr<MvColourFaderRedux> m_fader;

    wxDECLARE_DYNAMIC_CLASS(MvScrollBar);
};

// What a scrolled window shows along its edges: the two bars and the corner
// filler between them, made hidden until the bar-need rules show them.
struct MvScrollBarFrame
{
    MvScrollBar* vertical = nullptr;
    MvScrollBar* horizontal = nullptr;
    wxWindow* corner = nullptr;
};

MvScrollBarFrame MvCreateScrollBarFrame(wxWindow* owner, wxWindowID verticalId, wxWindowID horizontalId);

MV_NAMESPACE_END
