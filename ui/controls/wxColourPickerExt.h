#pragma once
// A colour button in the manner of an office suite's drop-down: the
// current colour as a swatch with a small arrow; a click opens the colour
// panel below it. A new colour sends MV_EVT_COLOUR_PICKER_EXT_CHANGED; an
// equal one sends nothing.

#include <wx/bmpbuttn.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class wxColourPanel;

class wxColourPickerExtEvent : public wxCommandEvent
{
public:
    wxColourPickerExtEvent(wxEventType type, int id, const wxColour& colour) : wxCommandEvent(type, id), m_colour(colour) {}
    const wxColour& GetColour() const { return m_colour; }
    wxEvent* Clone() const override { return new wxColourPickerExtEvent(*this); }

private:
    wxColour m_colour;
};

wxDECLARE_EVENT(MV_EVT_COLOUR_PICKER_EXT_CHANGED, wxColourPickerExtEvent);

// The button's swatch bitmap for a button size: the colour with a black
// border, the shadow and highlight columns and the arrow, on a mask of
// magenta (light grey when the colour is magenta itself).
wxImage MvColourPickerSwatchImage(const wxSize& buttonSize, const wxColour& colour, bool disabled,
                                  wxColour* maskColour = nullptr);

class wxColourPickerExt : public wxBitmapButton
{
public:
    wxColourPickerExt(wxWindow* parent, wxWindowID id);

    void SetColour(const wxColour& colour);
    const wxColour& GetColour() const { return m_colour; }
    wxColourPanel* GetPanel() const { return m_panel; }
    // Opens the panel as a click does.
    void OpenPanel();

protected:
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

private:
    void RebuildBitmaps();

    wxColour m_colour = *wxWHITE;
    wxColourPanel* m_panel = nullptr;
};

MV_NAMESPACE_END
