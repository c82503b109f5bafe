/*
 * Keeps a button's hover, press and toggle flags and turns each mouse event into a reaction for
 * the window to carry out. ChooseFill and DrawsFrame read the same flags when the button is
 * painted. The two free functions work from sizes alone and share one layout rule: a label is
 * drawn beside an icon from six characters on.
 */
#include "ui/controls/MvButtonState.h"

MV_NAMESPACE_BEGIN

MvButtonEvent MvButtonState::ClickEvent(int x, int right) const
{
    // With a right edge of 99 the zone is x 90 to 99; a release at 89 is still a plain click.
    if (m_variant == MvButtonVariant::Drop && x > right - kDropZoneWidth)
        return MvButtonEvent::DropDown;
    return m_menuCommand ? MvButtonEvent::MenuCommand : MvButtonEvent::Click;
}

MvButtonReaction MvButtonState::OnMouse(MvButtonMouse mouse, bool playerPlaying, bool hasCapture, int x, int right)
{
    MvButtonReaction reaction;
    const bool drop = m_variant == MvButtonVariant::Drop;
    // While the player plays, entering or leaving lets a running fade go on.
    if (!playerPlaying && (mouse == MvButtonMouse::Enter || mouse == MvButtonMouse::Leave))
        reaction.dropFade = true;

    switch (mouse)
    {
    case MvButtonMouse::Enter:
        m_hovered = true;
        reaction.repaint = true;
        reaction.updateNow = drop;
        break;
    case MvButtonMouse::Leave:
        // The drop button fades even while the player plays, and always to
        // the face.
        if (drop || !playerPlaying)
        {
            reaction.startFade = true;
            reaction.fadeTarget = !drop && m_toggleMode && m_toggleValue ? MvButtonFadeTarget::ToggledFace
                                                                           : MvButtonFadeTarget::Face;
        }
        // The press flag is left alone: a button held while the pointer leaves stays pressed, and
        // an Enter before the release makes that release count as a click again.
        m_hovered = false;
        reaction.repaint = true;
        reaction.updateNow = drop;
        break;
    case MvButtonMouse::LeftDoubleClick:
        if (drop)
            break;  // only a plain press presses a drop button
        [[fallthrough]];
    case MvButtonMouse::LeftDown:
        // A capture already held is not taken twice, since the toolkit wants each one matched by a
        // release.
        reaction.capture = !hasCapture;
        m_pressed = true;
        reaction.repaint = true;
        reaction.updateNow = true;
        break;
    case MvButtonMouse::LeftUp:
        reaction.release = hasCapture;
        m_pressed = false;
        reaction.repaint = true;
        reaction.updateNow = true;
        if (drop)
        {
            // The handlers see the old toggle value; it flips even when the
            // release is outside.
            if (m_hovered)
                reaction.event = ClickEvent(x, right);
            if (m_toggleMode)
                m_toggleValue = !m_toggleValue;
        }
        else if (m_hovered)
        {
            if (m_toggleMode)
                m_toggleValue = !m_toggleValue;
            reaction.event = ClickEvent(x, right);
        }
        break;
    case MvButtonMouse::Other:
        break;
    }
    return reaction;
}

MvButtonFill MvButtonState::ChooseFill(bool enabled, bool parentIsFace) const
{
    if (!enabled)
        return MvButtonFill::Disabled;
    // A toggle button that is off and not hovered is at rest even while pressed; a plain button
    // must be neither hovered nor pressed.
    const bool idle = m_toggleMode ? (!m_hovered && !m_toggleValue) : (!m_hovered && !m_pressed);
    if (idle)
        return MvButtonFill::CurrentFace;
    if (m_hovered && !m_pressed && !m_toggleValue)
        return MvButtonFill::Hover;
    // Has to come before the Pressed test, which a hovered toggle button that is on would also
    // meet.
    if (m_variant == MvButtonVariant::Push && m_hovered && m_toggleValue && parentIsFace)
        return MvButtonFill::ToggledHover;
    if ((m_pressed && m_hovered) || (m_toggleMode && m_toggleValue))
        return MvButtonFill::Pressed;
    // Reached, for example, by a plain button held down with the pointer off it.
    return MvButtonFill::CurrentFace;
}

bool MvButtonState::DrawsFrame(bool parentIsFace) const
{
    return parentIsFace || !m_flat || m_pressed || m_hovered || (m_toggleMode && m_toggleValue);
}

MvButtonLayout MvLayoutButtonContent(MvButtonVariant variant, const wxRect& client, const wxSize& labelExtent,
                                     size_t labelLength, bool hasIcon, const wxSize& iconSize, int enabledIconWidth)
{
    const bool drop = variant == MvButtonVariant::Drop;
    const int left = client.GetLeft();
    const int top = client.GetTop();
    const int right = client.GetRight() - (drop ? MvButtonState::kDropZoneWidth : 0);
    const int bottom = client.GetBottom();
    MvButtonLayout layout;
    if (!hasIcon)
    {
        layout.drawLabel = true;
        // For a push button with corners (0, 0) and (99, 23), a 40 by 13 label goes to (49 - 20,
        // 11 - 6) = (29, 5). The halves are not offset by left or top, so the rectangle should
        // start at the origin.
        layout.label = wxPoint((right - left) / 2 - labelExtent.x / 2, (bottom - top) / 2 - labelExtent.y / 2);
    }
    else if (labelLength >= 6)
    {
        layout.drawIcon = true;
        layout.drawLabel = true;
        layout.icon = wxPoint(left + (drop ? 1 : 3), (bottom - top) / 2 - iconSize.y / 2 + 1);
        layout.label = wxPoint(left + enabledIconWidth + (drop ? 4 : 8), (bottom - top) / 2 - labelExtent.y / 2);
    }
    else
    {
        layout.drawIcon = true;
        layout.icon = wxPoint((right - left) / 2 - iconSize.x / 2 + 1, (bottom - top) / 2 - iconSize.y / 2 + 1);
    }
    return layout;
}

int MvLeastButtonWidthForLabel(MvButtonVariant variant, int labelWidth, size_t labelLength, bool hasIcon,
                               int enabledIconWidth)
{
    // The limit of six and the offsets below repeat those in MvLayoutButtonContent; change them
    // together.
    if (!hasIcon || labelLength < 6)
        return 0;
    const bool drop = variant == MvButtonVariant::Drop;
    const int iconMargin = drop ? 1 : 3;
    // With a 16-pixel icon and a 60-pixel label a push button needs 24 + 60 + 3 = 87 pixels, a
    // drop button 20 + 60 + 1 + 10 = 91.
    const int labelLeft = enabledIconWidth + (drop ? 4 : 8);
    return labelLeft + labelWidth + iconMargin + (drop ? MvButtonState::kDropZoneWidth : 0);
}

MV_NAMESPACE_END
