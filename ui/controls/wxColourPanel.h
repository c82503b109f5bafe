#pragma once
// The colour picker's popup: 40 named swatches and a "More Colours..." box
// that opens the system colour dialog with the colour map's 16 custom
// colours. The swatch under the pointer is lit and named in the tooltip;
// a release picks and dismisses.

#include <wx/bitmap.h>
#include <wx/popupwin.h>

#include "ui/controls/MvColourPanelTable.h"

class wxDC;

MV_NAMESPACE_BEGIN

class wxColourPickerExt;

class wxColourPanel : public wxPopupTransientWindow
{
public:
    static constexpr const char* kMoreColoursText = "More Colours...";

    explicit wxColourPanel(wxWindow* parent);

    void SetSelectedColour(const wxColour& colour) { m_selected = colour; }
    const wxColour& GetSelectedColour() const { return m_selected; }
    const wxColour& GetHoverColour() const { return m_hover; }
    bool IsOverMore() const { return m_overMore; }
    void SetPicker(wxColourPickerExt* picker) { m_picker = picker; }

    void PaintTo(wxDC& dc);
    // The pointer's rules, for the toolkit's handlers and for tests.
    void HandleMotion(const wxPoint& point);
    void HandleLeave();
    // Picks what lies under the point and gives it to the picker; the
    // "More Colours..." box asks the dialog first.
    void HandleRelease(const wxPoint& point);
    void Dismiss() override;

private:
    void BuildSwatches();
    void AskColourDialog();

    wxBitmap m_swatches;
    wxColour m_selected;
    wxColour m_hover;
    wxColourPickerExt* m_picker = nullptr;
    bool m_overMore = false;
};

MV_NAMESPACE_END
