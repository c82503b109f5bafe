#pragma once
// The studio's compact numeric field: a number in a small rounded box
// with two spin arrows at its right end. Click the arrows, drag up or
// down (the further, the faster), or double-click the text and type. Every
// user change posts wxEVT_COMMAND_TEXT_ENTER; receivers read GetValue.
// Caret, selection and text are drawn by the control in a 7-point font.

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "ui/controls/MvColourFaderRedux.h"
#include "ui/controls/MvTextSpinState.h"

MV_NAMESPACE_BEGIN

class MvTextSpinCtrl : public wxWindow
{
public:
    static constexpr int kDragTimerId = 299338;
    static constexpr int kCaretTimerId = 129888;
    static constexpr int kDragMilliseconds = 50;
    static constexpr int kCaretMilliseconds = 750;

    MvTextSpinCtrl() : m_state(1, 0.0f, 0.0f) {}
    MvTextSpinCtrl(wxWindow* parent, wxWindowID id, float value, float minimum, float maximum, int valueType,
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                   const MvTickClock* clock = nullptr);
    ~MvTextSpinCtrl() override;

    void SetValue(float value);
    float GetValue() const { return m_state.GetValue(); }
    void SetTimeNoSnap(float value);
    void SetUnits(const wxString& units) { m_units = units; }
    void SetDrawTextWhenDisabled(bool draw) { m_drawTextWhenDisabled = draw; }
    bool Enable(bool enable = true) override;

    const MvTextSpinState& GetState() const { return m_state; }
    const wxRect& GetSpinArea() const { return m_spinArea; }
    const wxRect& GetTextArea() const { return m_textArea; }
    MvColourFaderRedux& GetFader() { return *m_fader; }
    bool IsDragTimerRunning() const { return m_dragTimer && m_dragTimer->IsRunning(); }
    bool IsCaretTimerRunning() const { return m_caretTimer && m_caretTimer->IsRunning(); }

    void PaintTo(wxDC& dc);
    void HandleMouse(MvSpinMouse mouse, const wxPoint& point);
    void HandleKey(int keyCode, bool shift = false, bool ctrl = false);
    // One drag tick with the pointer at a client point.
    void DragStep(const wxPoint& pointer);
    void HandleKillFocus();

private:
    // What the face is drawn from.
    struct Face
    {
        wxSize size;
        wxColour spin;
        wxColour text;
        bool enabled = false;
        bool active = false;
        bool operator==(const Face& other) const
        {
            return size == other.size && spin == other.spin && text == other.text && enabled == other.enabled &&
                   active == other.active;
        }
    };

    void PaintFace(wxDC& dc, const Face& face) const;
    void Apply(const MvSpinReaction& reaction);
    void LayoutParts(const wxSize& client);
    int CaretIndexAt(const wxPoint& point);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    MvTextSpinState m_state;
    wxString m_units;
    wxRect m_textArea;
    wxRect m_spinArea;
    wxRect m_textRect;
    // The shown text's character extents, found when first needed.
    std::vector<int> m_extents;
    wxString m_extentsOf;
    std::unique_ptr<wxTimer> m_dragTimer;
    std::unique_ptr<wxTimer> m_caretTimer;
    wxFont m_font;
    std::unique_ptr<MvColourFaderRedux> m_fader;
    bool m_drawTextWhenDisabled = false;
    wxBitmap m_face;
    Face m_faceKey;

    wxDECLARE_DYNAMIC_CLASS(MvTextSpinCtrl);
};

MV_NAMESPACE_END
