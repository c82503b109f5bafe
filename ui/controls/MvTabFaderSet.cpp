/*
 * Fills a fader with two named colours for each page present at construction and lends it to the
 * tab control's art, which looks colours up by caption. The fade methods address a tab through the
 * same caption names. Either the control or the set may go first, so the control is held weakly.
 */
#include "ui/controls/MvTabFaderSet.h"

#include "ui/controls/MvStudioAuiTabArtProvider.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

MvTabFaderSet::MvTabFaderSet(wxAuiTabCtrl* tabCtrl, const MvTickClock* clock)
    : m_tabCtrl(tabCtrl)
{
    // Repaints reach the control only while it exists.
    wxWeakRef<wxAuiTabCtrl> weak(tabCtrl);
    m_fader = std::make_unique<MvColourFaderRedux>(
        [weak] {
            if (weak)
                weak->Refresh(false);
        },
        clock);
    // The pages are read once, here: for a page added later the fader has no pair from this set,
    // and the art falls back to the registered defaults.
    for (size_t i = 0; i < tabCtrl->GetPageCount(); ++i)
    {
        const wxString& caption = tabCtrl->GetPage(i).caption;
        m_fader->AddColour(MvStudioAuiTabArtProvider::FaderName(caption, true),
                           MvPaletteColour(MvPaletteEntry::AccentColourLight));
        m_fader->AddColour(MvStudioAuiTabArtProvider::FaderName(caption, false),
                           MvPaletteColour(MvPaletteEntry::PrimaryColourDark));
    }
    if (auto* art = dynamic_cast<MvStudioAuiTabArtProvider*>(tabCtrl->GetArtProvider()))
        art->SetFader(m_fader.get());
}

MvTabFaderSet::~MvTabFaderSet()
{
    // The control may outlive the set; its art must not keep the fader.
    if (!m_tabCtrl)
        return;
    // The art may have been given another fader since, so only this set's own pointer is cleared.
    if (auto* art = dynamic_cast<MvStudioAuiTabArtProvider*>(m_tabCtrl->GetArtProvider()))
        if (art->GetFader() == m_fader.get())
            art->SetFader(nullptr);
}

bool MvTabFaderSet::Holds(wxWindow* page) const
{
    return page && m_tabCtrl && m_tabCtrl->GetIdxFromWindow(page) >= 0;
}

void MvTabFaderSet::FadeTab(const wxString& caption, const wxColour& active, const wxColour& inactive,
                            int milliseconds)
{
    m_fader->FadeColour(MvStudioAuiTabArtProvider::FaderName(caption, true), active, milliseconds);
    m_fader->FadeColour(MvStudioAuiTabArtProvider::FaderName(caption, false), inactive, milliseconds);
}

void MvTabFaderSet::FlashTab(const wxString& caption)
{
    // Only the active colour moves. It ends on the constructor's colour, even when FadeTab had set
    // another one before.
    m_fader->FadeColour(MvStudioAuiTabArtProvider::FaderName(caption, true),
                        MvPaletteColour(MvPaletteEntry::AccentColourVeryLight), 100,
                        MvPaletteColour(MvPaletteEntry::AccentColourLight), 200);
}

MV_NAMESPACE_END
