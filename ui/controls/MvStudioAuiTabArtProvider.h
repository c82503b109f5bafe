#pragma once
// The notebook's tab art in the palette: a framed strip and six-sided tabs
// filled with their tab group's fader colours ("<caption>_activeFader" or
// "<caption>_inactiveFader"), captions centred and shortened with "...",
// no close button and no drop-down list.

#include <wx/aui/tabart.h>

#include "ui/controls/MvColourFaderRedux.h"

MV_NAMESPACE_BEGIN

class MvStudioAuiTabArtProvider : public wxAuiDefaultTabArt
{
public:
    MvStudioAuiTabArtProvider();
    ~MvStudioAuiTabArtProvider() override = default;

    // The fonts are copied, the fader is not: each tab group gets its own.
    wxAuiTabArt* Clone() override;
    void DrawBackground(wxDC& dc, wxWindow* window, const wxRect& rect) override;
    void DrawTab(wxDC& dc, wxWindow* window, const wxAuiNotebookPage& page, const wxRect& inRect,
                 int closeButtonState, wxRect* outTabRect, wxRect* outButtonRect, int* xExtent) override;
    // Shows nothing and chooses no page.
    int ShowDropDown(wxWindow* window, const wxAuiNotebookPageArray& items, int activeIndex) override;

    // Not owned.
    void SetFader(MvColourFaderRedux* fader) { m_fader = fader; }
    MvColourFaderRedux* GetFader() const { return m_fader; }
    const wxColour& GetBackgroundColour() const { return m_backgroundColour; }

    // "<caption>_activeFader" or "<caption>_inactiveFader".
    static MvName FaderName(const wxString& caption, bool active);
    // The fader's colour for the tab, or the registered defaults when the
    // fader lacks the name; false without a fader (nothing is filled).
    bool TabFillColour(const wxString& caption, bool active, wxColour& colour) const;

private:
    MvColourFaderRedux* m_fader = nullptr;
    wxColour m_backgroundColour;
};

MV_NAMESPACE_END
