#pragma once
// The colour fader of one tab group: for every page of its tab control the
// pair "<caption>_activeFader" (AccentColourLight) and
// "<caption>_inactiveFader" (PrimaryColourDark); a caption that occurs
// twice keeps its first pair. Running fades repaint the tab control, whose
// art reads the colours.

#include <memory>

#include <wx/aui/auibook.h>
#include <wx/weakref.h>

#include "ui/controls/MvColourFaderRedux.h"

MV_NAMESPACE_BEGIN

class MvTabFaderSet
{
public:
    // Hands the fader to the control's art (when it is the studio's).
    MvTabFaderSet(wxAuiTabCtrl* tabCtrl, const MvTickClock* clock);
    ~MvTabFaderSet();
    MvTabFaderSet(const MvTabFaderSet&) = delete;
    MvTabFaderSet& operator=(const MvTabFaderSet&) = delete;

    // Null once the toolkit destroyed the control (after a tab drag).
    wxAuiTabCtrl* GetTabCtrl() const { return m_tabCtrl.get(); }
    MvColourFaderRedux& GetFader() { return *m_fader; }
    // The control holds the page.
    bool Holds(wxWindow* page) const;

    void FadeTab(const wxString& caption, const wxColour& active, const wxColour& inactive, int milliseconds);
    // The selected tab's short flash, then back to its colour.
    void FlashTab(const wxString& caption);

private:
    wxWeakRef<wxAuiTabCtrl> m_tabCtrl;
    std::unique_ptr<MvColourFaderRedux> m_fader;
};

MV_NAMESPACE_END
