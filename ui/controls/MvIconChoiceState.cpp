#include "ui/controls/MvIconChoiceState.h"

MV_NAMESPACE_BEGIN

std::array<MvPaletteEntry, 5> MvIconChoiceLookColours(MvIconChoiceLook look)
{
    using P = MvPaletteEntry;
    switch (look)
    {
    case MvIconChoiceLook::Initial:
        return {P::UIFaceColour, P::BaseColour3, P::BaseColour3, P::BaseColour5, P::BaseColour8};
    case MvIconChoiceLook::Normal:
        return {P::UIFaceColour, P::UIShadowColour, P::UIHighlightColour, P::BaseColour8, P::BaseColour5};
    case MvIconChoiceLook::Hover:
        return {P::PrimaryColourMedium, P::UIShadowColour, P::UIHighlightColour, P::AccentColourDark,
                P::AccentColourMedium};
    case MvIconChoiceLook::Open:
        return {P::PrimaryColourDark, P::UIHighlightColour, P::UIShadowColour, P::AccentColourDark,
                P::AccentColourMedium};
    case MvIconChoiceLook::Disabled:
        return {P::BaseColour3, P::BaseColour3, P::BaseColour3, P::UIHighlightColour, P::UIHighlightColour};
    }
    return MvIconChoiceLookColours(MvIconChoiceLook::Normal);
}

MvIconChoiceLayout MvLayoutIconChoice(const wxRect& client)
{
    const int d = (client.GetBottom() - client.GetTop()) / 2 - 7;
    MvIconChoiceLayout layout;
    layout.icon = wxRect(client.GetLeft(), client.GetTop() + d, client.width - 8, client.height);
    layout.arrow = wxRect(layout.icon.GetRight(), layout.icon.GetTop(), 8, client.height);
    return layout;
}

void MvIconChoiceState::AddItem(const wxString& description, const wxString& value)
{
    m_items.push_back({description, value});
}

bool MvIconChoiceState::SetSelection(int index)
{
    const int selection = static_cast<unsigned>(index) < m_items.size() ? index : -1;
    const bool changed = selection != m_selection;
    m_selection = selection;
    return changed;
}

wxString MvIconChoiceState::GetToolTip() const
{
    return m_selection >= 0 ? m_items[m_selection].description : m_defaultToolTip;
}

wxString MvIconChoiceState::GetValue() const { return m_selection >= 0 ? m_items[m_selection].value : wxString(); }

wxSize MvIconChoiceState::ComputePopupSize(int widestLabel) const
{
    return wxSize(widestLabel + 32, kRowHeight * GetCount() + 2);
}

wxPoint MvIconChoiceState::GetPopupOffset(int ownerClientWidth, int iconTop) const
{
    return wxPoint(ownerClientWidth, iconTop - (m_selection >= 0 ? m_selection * kRowHeight : 0) - 2);
}

bool MvIconChoiceState::OnPopupMotion(const wxPoint& point, const wxSize& popupClient)
{
    if (wxRect(popupClient).Contains(point))
    {
        // Truncates towards zero: the two pixels above the first row are row 0.
        const int row = (point.y - 2) / kRowHeight;
        const bool changed = row != m_highlighted;
        m_highlighted = row;
        return changed;
    }
    if (m_highlighted == -1)
        return false;
    m_highlighted = -1;
    return true;
}

MvIconChoiceRelease MvIconChoiceState::OnPopupRelease(const wxPoint& point, const wxSize& popupClient) const
{
    MvIconChoiceRelease release;
    if (!wxRect(popupClient).Contains(point))
        return release;
    if (m_highlighted == m_selection)
        release.normalLook = true;
    else
    {
        release.send = true;
        release.row = m_highlighted;
    }
    release.dismiss = true;
    return release;
}

MV_NAMESPACE_END
