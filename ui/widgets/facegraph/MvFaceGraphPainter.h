#pragma once
// Paints the face graph canvas's state into a device context: links with
// their arrowheads, nodes with header, body and footer, type icons, titles,
// values in interactive mode, connectors, the rubber band, the link being
// dragged, the hover label, the link preview and the focus frame.

#include <functional>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvClass;
class MvFaceGraphCanvas;
class MvFaceGraphNode;

class MvFaceGraphPainter
{
public:
    // The node's current value and its range; false when it has none.
    using ValueReader = std::function<bool(const MvFaceGraphNode* node, float& value, float& minimum, float& maximum)>;

    MvFaceGraphPainter();

    // Icons from <folder>/<class name>.png; classes without a file get the
    // canvas's own drawn icon where it has one for their kind.
    void LoadTypeIcons(const std::string& folder);
    void SetValueReader(ValueReader reader) { m_values = std::move(reader); }
    void SetPreview(const wxBitmap& preview) { m_preview = preview; }
    void SetHoverColours(const wxColour& background, const wxColour& text)
    {
        m_infoBackground = background;
        m_infoText = text;
    }

    // The whole client area, background first.
    void Paint(wxDC& dc, const wxSize& client, MvFaceGraphCanvas& canvas) const;

private:
    const wxBitmap* IconFor(const MvFaceGraphNode* node) const;

    std::vector<std::pair<const MvClass*, wxBitmap>> m_icons;
    ValueReader m_values;
    wxBitmap m_preview;
    wxColour m_infoBackground{255, 255, 225};
    wxColour m_infoText{0, 0, 0};
};

MV_NAMESPACE_END
