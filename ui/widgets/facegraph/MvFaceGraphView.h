#pragma once
// The canvas's view of the graph: a view rectangle in graph units and the
// zoom (graph units per pixel; larger is farther out) with its inverse, and
// the conversions between graph units and window pixels.

#include <cstdint>

#include "ui/widgets/facegraph/MvFaceGraphGeometry.h"

MV_NAMESPACE_BEGIN

class MvFaceGraphView
{
public:
    static constexpr float kMinZoom = 0.5f;
    static constexpr float kMaxZoom = 50.0f;

    const MvRect& GetViewRect() const { return m_view; }
    float GetZoom() const { return m_zoom; }
    float GetInverseZoom() const { return m_inverse; }

    // Stores the zoom unchecked (callers keep it positive and finite).
    void SetZoom(float zoom);
    void SetOrigin(int32_t x, int32_t y);
    void Pan(int32_t dx, int32_t dy);
    // The view's size for a window of this size at the current zoom.
    void OnSize(int32_t width, int32_t height);

    MvPoint ScreenToGraph(MvPoint pixel) const;
    MvRect ScreenToGraphRect(const MvRect& pixels) const;
    MvPoint GraphToScreen(MvPoint graph) const;
    MvRect GraphToScreenRect(const MvRect& graph) const;
    int32_t GraphToScreenSize(int32_t units) const;

    // Zooms about a point of the client rectangle, keeping its graph position
    // there; direction > 0 zooms in (divides), < 0 out, 0 nothing. The zoom
    // stays within 0.5 to 50. False when the zoom did not change.
    bool ZoomAt(MvPoint pixel, float factor, int direction, const MvRect& client);
    // Makes the graph rectangle fill the client with 0.01 added to the zoom
    // (the Ctrl+Shift rubber band; no clamping).
    void ZoomToGraphRect(const MvRect& graph, const MvRect& client);
    // Fits the bounding box into the client with no margin. False, changing
    // nothing, for a client too small to divide by.
    bool ZoomToFit(const MvRect& bounds, const MvRect& client);
    // Centre and zoom at once (the end of an immediate auto-find or a
    // transition step).
    void CentreOn(double centreX, double centreY, float zoom, const MvRect& client);

    // The view as the actor file stores it: corners and zoom.
    void GetStored(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom, float& zoom) const;
    // A zoom that is not positive and finite, or a rectangle whose corners
    // are inverted, is ignored: the view stays as it was. False then.
    bool SetStored(int32_t left, int32_t top, int32_t right, int32_t bottom, float zoom);

private:
    MvRect m_view{0, 0, 640, 480};
    float m_zoom = 1.0f;
    float m_inverse = 1.0f;
};

MV_NAMESPACE_END
