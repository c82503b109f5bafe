#pragma once
// The window both themed buttons share: it keeps the button's state, its
// colour set, icons, label and private hover-fade timer, forwards the
// mouse to MvButtonState and paints through MvPaintButton. MvButton and
// MvDropButton differ only where their creation and icons differ.

#include <memory>

#include <wx/icon.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "ui/controls/MvButtonPainter.h"
#include "ui/controls/MvButtonState.h"
#include "ui/controls/MvColourCrossFade.h"

MV_NAMESPACE_BEGIN

class MvThemedButtonWindow : public wxWindow
{
public:
    static constexpr int kFadeMilliseconds = 200;
    static constexpr int kFadeTickMilliseconds = 5;

    ~MvThemedButtonWindow() override;

    void MakeToggle() { m_state.MakeToggle(); }
    bool GetToggleValue() const { return m_state.GetToggleValue(); }
    void SetToggleValue(bool value);
    bool Enable(bool enable = true) override;
    void SetFlags(bool menuCommand) { m_state.SetFlags(menuCommand); }
    void SetHighlightColour(const wxColour& colour) { m_highlight = wxBrush(colour); }
    bool IsHighlighted() const { return m_state.IsHighlighted(); }
    void SetHighlighted(bool highlighted);
    const wxIcon& GetIcon() const { return m_icon; }
    const wxIcon& GetDisabledIcon() const { return m_disabledIcon; }
    const MvButtonState& GetState() const { return m_state; }

    // The least width that shows its label whole beside its icon in its
    // font, or 0 when the label is not drawn beside an icon.
    int LeastWidthForLabel() const;
    // Paints the button as its paint handler does, into any DC of the
    // client size.
    void PaintTo(wxDC& dc);
    // Feeds one mouse event as the toolkit's handler would (tests drive it
    // with synthetic events).
    void HandleMouse(MvButtonMouse mouse, int x = 0);

protected:
    MvThemedButtonWindow(MvButtonVariant variant, int timerId) : m_state(variant), m_timerId(timerId) {}

    bool CreateWindow(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                      const wxSize& size, long style);
    void StoreIcon(const wxIcon& icon, bool disabled, bool repaint);
    void StoreLabel(const wxString& label) { m_label = label; }

private:
    bool ParentIsFace() const;
    bool PointerIsInside() const;
    void LoadColours();
    void Send(MvButtonEvent event);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnFadeTick(wxTimerEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    MvButtonState m_state;
    int m_timerId;
    MvButtonColours m_colours;
    wxBrush m_currentFace;
    wxBrush m_highlight;
    wxIcon m_icon;
    wxIcon m_disabledIcon;
    wxString m_label;
    std::unique_ptr<wxTimer> m_fadeTimer;
    std::unique_ptr<MvColourCrossFade> m_fade;
};

MV_NAMESPACE_END
