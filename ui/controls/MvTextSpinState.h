#pragma once
// What a numeric field with drag and spin is doing, without a window: the
// value of one of five types and its text, clicks on the spin arrows, the
// drag's dead zone and ramp, and typing with caret and selection. The
// MvTextSpinCtrl window runs the timers, paints and forwards.

#include <optional>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

// The special value that means no value, shown as "-".
constexpr float kMvSpinNoValue = -2147483648.0f;

enum class MvSpinMode
{
    Idle = 0,
    Pressed = 1,  // clicking or dragging
    Editing = 2
};

enum class MvSpinMouse
{
    LeftDown,
    LeftDoubleClick,
    LeftUp,
    Dragging,  // motion with the left button held
    Enter,
    Leave,
    Other
};

// One colour change of the "SB" (spin) or "TB" (text) key.
struct MvSpinFade
{
    MvPaletteEntry colour;
    int milliseconds;
};

// What the window does after an event, in this order: capture, focus,
// fades, timers, post the text-enter event, release, repaint.
struct MvSpinReaction
{
    bool capture = false;
    bool focus = false;
    std::optional<MvSpinFade> spinFade;
    std::optional<MvSpinFade> textFade;
    bool startDragTimer = false;
    bool stopDragTimer = false;
    bool startCaretTimer = false;  // also a restart with the caret shown
    bool stopCaretTimer = false;
    bool post = false;
    bool release = false;
    bool repaint = false;
};

// The text of a value of the type ("-" for no value; empty for an unknown
// type); type 0 is a time in the options' grid format.
wxString MvFormatSpinValue(int valueType, float value);
// Typed text as the type reads it: empty text is 0, or no value for type 4.
float MvParseSpinText(int valueType, const wxString& text);
// The arrows' step, and the drag's smallest and largest step per tick.
float MvSpinClickStep(int valueType, float frameRate);
void MvSpinDragRange(int valueType, float frameRate, float& smallest, float& largest);
// The signed step of one drag tick for a pointer dy pixels above the
// origin: 0 within the 5-pixel dead zone, the largest from 200 pixels.
float MvSpinDragStep(int dy, float smallest, float largest);

class MvTextSpinState
{
public:
    static constexpr int kDeadZone = 5;
    static constexpr int kRampEnd = 200;

    MvTextSpinState(int valueType, float minimum, float maximum)
        : m_valueType(valueType), m_minimum(minimum), m_maximum(maximum)
    {
    }

    // Clamped (no value is kept), rounded for integers, snapped for times.
    void SetValue(float value);
    // Times only: stored as given.
    void SetTimeNoSnap(float value);
    float GetValue() const { return m_value; }
    int GetValueType() const { return m_valueType; }
    const wxString& GetValueText() const { return m_valueText; }
    void SetFrameRate(float frameRate) { m_frameRate = frameRate > 0.0f ? frameRate : 24.0f; }

    MvSpinMode GetMode() const { return m_mode; }
    bool IsHovered() const { return m_hover; }
    bool IsCaretVisible() const { return m_caretVisible; }
    void ToggleCaret() { m_caretVisible = !m_caretVisible; }
    const wxString& GetEditText() const { return m_editText; }
    int GetCaret() const { return m_caret; }
    int GetAnchor() const { return m_anchor; }
    bool HasSelection() const { return m_anchor >= 0 && m_caret >= 0 && m_anchor != m_caret; }
    bool IsDragging() const { return m_dragging; }

    // spin and text: the two areas; caretIndex: the hit position of the
    // pointer in the drawn text (used while editing).
    MvSpinReaction OnMouse(MvSpinMouse mouse, const wxPoint& point, bool hasCapture, const wxRect& spin,
                           const wxRect& text, int caretIndex);
    // One tick of the drag timer with the pointer in client coordinates.
    MvSpinReaction OnDragTick(const wxPoint& pointer);
    MvSpinReaction OnKey(int keyCode, bool shift, bool ctrl, bool caretTimerRunning);
    MvSpinReaction OnKillFocus();
    void OnCaptureLost();
    MvSpinReaction OnEnable(bool enable);

private:
    void StartEditing(MvSpinReaction& reaction);
    void EndEditing(MvSpinReaction& reaction);
    void Commit(MvSpinReaction& reaction);
    void Insert(wxChar character);
    void DeleteSelection();

    int m_valueType;
    float m_value = kMvSpinNoValue;
    float m_minimum;
    float m_maximum;
    float m_frameRate = 24.0f;
    wxString m_valueText = "-";
    wxString m_editText;
    int m_caret = -1;
    int m_anchor = -1;
    MvSpinMode m_mode = MvSpinMode::Idle;
    bool m_hover = false;
    bool m_caretVisible = false;
    bool m_dragging = false;
    wxPoint m_dragOrigin;
};

// The caret index under x in text drawn from left with the partial
// extents: 0 left of it, the first character whose extent passes the
// offset inside it, the measured count right of it.
int MvSpinHitIndex(int x, int left, const std::vector<int>& extents);

MV_NAMESPACE_END
