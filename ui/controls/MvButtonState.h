#pragma once
// What a themed push or drop-down button is doing, without a window: the
// hover, press and toggle flags, what each mouse event changes and sends,
// which face it paints and where its icon and label go. MvButton and
// MvDropButton only paint and forward.

#include <cstddef>

#include <wx/gdicmn.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvButtonVariant
{
    Push,  // MvButton
    Drop   // MvDropButton: a 10-pixel drop zone at the right
};

enum class MvButtonMouse
{
    Enter,
    Leave,
    LeftDown,
    LeftDoubleClick,
    LeftUp,
    Other  // middle and right buttons, motion, the wheel
};

// The face a button paints with.
enum class MvButtonFill
{
    Disabled,       // BaseColour3
    CurrentFace,    // the face, or the highlight while highlighted
    Hover,          // the hover brush
    ToggledHover,   // PrimaryColourLight: hovered and on over a face-coloured parent
    Pressed         // the pressed brush
};

enum class MvButtonEvent
{
    None,
    Click,        // wxEVT_COMMAND_BUTTON_CLICKED
    MenuCommand,  // wxEVT_COMMAND_MENU_SELECTED
    DropDown      // MV_EVT_DROP_BUTTON_DROPDOWN
};

enum class MvButtonFadeTarget
{
    Face,         // UIFaceColour
    ToggledFace   // PrimaryColourLight
};

// What the window does after a mouse event, in this order: drop the fade,
// take or release the capture, start a fade, send the event, repaint.
struct MvButtonReaction
{
    bool dropFade = false;
    bool capture = false;
    bool release = false;
    bool startFade = false;
    MvButtonFadeTarget fadeTarget = MvButtonFadeTarget::Face;
    MvButtonEvent event = MvButtonEvent::None;
    bool repaint = false;
    bool updateNow = false;
};

// Where the icon and the label go in the client rectangle.
struct MvButtonLayout
{
    bool drawIcon = false;
    bool drawLabel = false;
    wxPoint icon;
    wxPoint label;
};

class MvButtonState
{
public:
    static constexpr int kDropZoneWidth = 10;

    explicit MvButtonState(MvButtonVariant variant) : m_variant(variant) {}

    // x is the pointer's client x, right the client rectangle's inclusive
    // right edge (the drop zone test).
    MvButtonReaction OnMouse(MvButtonMouse mouse, bool playerPlaying, bool hasCapture, int x = 0, int right = 0);
    // The capture went elsewhere.
    void OnCaptureLost() { m_pressed = false; }

    MvButtonFill ChooseFill(bool enabled, bool parentIsFace) const;
    bool DrawsFrame(bool parentIsFace) const;
    // The drop button's separator before its drop zone.
    bool DrawsSeparator(bool parentIsFace) const { return DrawsFrame(parentIsFace) && m_hovered; }

    void MakeToggle() { m_toggleMode = true; }
    bool GetToggleValue() const { return m_toggleValue; }
    // Also shows the pressed look until the next release.
    void SetToggleValue(bool value)
    {
        m_pressed = value;
        m_toggleValue = value;
    }
    void SetFlags(bool menuCommand)
    {
        m_flat = true;
        m_menuCommand = menuCommand;
    }
    void SetHighlighted(bool highlighted) { m_highlighted = highlighted; }
    bool IsHighlighted() const { return m_highlighted; }
    bool IsHovered() const { return m_hovered; }
    bool IsPressed() const { return m_pressed; }
    bool IsToggleMode() const { return m_toggleMode; }
    bool IsFlat() const { return m_flat; }
    MvButtonVariant GetVariant() const { return m_variant; }

private:
    MvButtonEvent ClickEvent(int x, int right) const;

    MvButtonVariant m_variant;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_toggleValue = false;
    bool m_toggleMode = false;
    bool m_flat = false;
    bool m_highlighted = false;
    bool m_menuCommand = false;
};

// The icon and label places: the label alone centred; with an icon and a
// label of six or more characters both side by side; else the icon alone
// centred. The drop button centres against right - 10 and sets its icon
// and label closer to the left edge.
MvButtonLayout MvLayoutButtonContent(MvButtonVariant variant, const wxRect& client, const wxSize& labelExtent,
                                     size_t labelLength, bool hasIcon, const wxSize& iconSize, int enabledIconWidth);

// The least client width at which that layout shows a label drawn beside
// its icon whole, with the icon's margin after it; 0 when the label is not
// drawn beside an icon (a toolbar's pixel width then stands).
int MvLeastButtonWidthForLabel(MvButtonVariant variant, int labelWidth, size_t labelLength, bool hasIcon,
                               int enabledIconWidth);

MV_NAMESPACE_END
