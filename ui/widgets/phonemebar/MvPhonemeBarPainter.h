#pragma once
// Paints the phoneme bar into a given DC: the background, the phoneme and
// word boxes with their labels in the layered colours, the current-time
// line and the focus frame. A box of two columns or fewer is all frame and
// is drawn as a fill of the frame's colour. A time change repaints only
// the boxes under the old and new line and answers the rectangle it
// touched, which the window then copies from its back buffer to the
// screen.

#include <map>
#include <utility>
#include <vector>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "ui/widgets/phonemebar/MvPhonemeBarEditor.h"
#include "ui/widgets/phonemebar/MvPhonemeBoxColours.h"

MV_NAMESPACE_BEGIN

class MvPhonemeBarPainter
{
public:
    // The whole client area of the editor; windowHeight sizes the labels.
    void Paint(wxDC& dc, const MvPhonemeBarEditor& editor, int windowHeight);
    // After the current time moved from oldX to newX (the editor holds the
    // new time). Answers the touched rectangle.
    wxRect PaintTimeChange(wxDC& dc, const MvPhonemeBarEditor& editor, int oldX, int newX, int windowHeight);

    // Leaves the DC's pen and brush changed.
    void DrawLabelledBox(wxDC& dc, const wxPoint& topLeft, const wxPoint& bottomRight,
                         const MvPhonemeBoxColours& colours, const wxString& label, int windowHeight);

    // Boxes a later box covers whole are left out; off only to check that
    // picture against every box drawn.
    bool skipCoveredBoxes = true;
    // Boxes of two columns or fewer drawn as a fill of the frame's colour;
    // off only to check that picture against each of them framed.
    bool plainNarrowBoxes = true;

private:
    void DrawBox(wxDC& dc, const MvPhonemeBarEditor& editor, const MvPhonemeBarBox& box, int alphabet,
                 int windowHeight);
    void DrawFocusFrame(wxDC& dc, const MvPhonemeBarEditor& editor);
    const wxFont& LabelFont(int points);
    // Measured once for each text and size (the font of that size set).
    wxSize LabelExtent(wxDC& dc, const wxString& label, int points);

    std::map<int, wxFont> m_fonts;
    std::map<std::pair<int, wxString>, wxSize> m_labelExtents;
    std::vector<MvPhonemeBarBox> m_boxes;
};

MV_NAMESPACE_END
