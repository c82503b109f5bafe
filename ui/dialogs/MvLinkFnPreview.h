#pragma once
// The link-function editor's preview: the function's curve over the
// source node's range (across) and the destination node's (up), with a
// value grid and the two node names on the axes. Without a function it is
// a plain grey area.

#include <string>
#include <vector>

#include <wx/panel.h>

#include "ui/dialogs/MvLinkFnEditModel.h"

MV_NAMESPACE_BEGIN

class MvLinkFnPreview : public wxPanel
{
public:
    MvLinkFnPreview(wxWindow* parent, const wxSize& size);

    // No points: nothing to draw.
    void SetCurve(std::vector<MvLinkFnPlotPoint> points, float xMin, float xMax, float yMin, float yMax,
                  const std::string& sourceName, const std::string& destinationName);
    void Paint(wxDC& dc, const wxSize& size) const;

private:
    std::vector<MvLinkFnPlotPoint> m_points;
    float m_xMin = 0.0f;
    float m_xMax = 1.0f;
    float m_yMin = 0.0f;
    float m_yMax = 1.0f;
    std::string m_source;
    std::string m_destination;
};

MV_NAMESPACE_END
