#pragma once
// What the workspace slider overlay elements draw, as plain values: the
// vertex lists of the frame, the fill and the edit handles in viewport
// pixels, the conversion of a pixel to normalised device coordinates, and
// where the two axis labels go. The engine elements only copy these into
// their buffers, so every rule here is tested without an engine.

#include <cstdint>
#include <vector>

#include "session/MvRgbaColour.h"
#include "workspace/MvWorkspaceElement.h"
#include "workspace/MvWorkspaceSliderDrawInfo.h"

MV_NAMESPACE_BEGIN

// Red, green, blue and alpha from 0 to 1.
struct MvWorkspaceOverlayColour
{
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 1.0f;

    bool operator==(const MvWorkspaceOverlayColour&) const = default;
};

// The colour's red, green and blue bytes with the alpha given.
MvWorkspaceOverlayColour MvMakeOverlayColour(const MvRgbaColour& colour, float alpha);

struct MvWorkspaceOverlayVertex
{
    float x = 0.0f;
    float y = 0.0f;
    MvWorkspaceOverlayColour colour;
};

struct MvWorkspaceOverlayPoint
{
    float x = 0.0f;
    float y = 0.0f;
};

// Pixels of a viewport (y down) to normalised device coordinates (-1 to 1, y up).
MvWorkspaceOverlayPoint MvPixelToScreen(float x, float y, float viewportWidth, float viewportHeight);

// Appends vertices in pixels: lines two vertices each, triangles three.
class MvWorkspaceOverlayVertexList
{
public:
    void Clear() { m_vertices.clear(); }
    const std::vector<MvWorkspaceOverlayVertex>& GetVertices() const { return m_vertices; }

    void DrawLine(float x0, float y0, float x1, float y1, const MvWorkspaceOverlayColour& colour);
    void DrawFilledTriangle(const MvPoint& p0, const MvPoint& p1, const MvPoint& p2, const MvWorkspaceOverlayColour& colour);
    // The outline p0-p1, p1-p2, p2-p3, p3-p0.
    void DrawQuad(const MvPoint& p0, const MvPoint& p1, const MvPoint& p2, const MvPoint& p3,
                  const MvWorkspaceOverlayColour& colour);
    // Two triangles over the points sorted by x, each pair with the larger y first.
    void DrawFilledQuad(const MvPoint& p0, const MvPoint& p1, const MvPoint& p2, const MvPoint& p3,
                        const MvWorkspaceOverlayColour& colour);
    // n lines around the centre, the last one closing the ring.
    void DrawCircle(float centreX, float centreY, float radius, int32_t segments, const MvWorkspaceOverlayColour& colour);
    // n triangles (point k, centre, point k+1).
    void DrawDisc(float centreX, float centreY, float radius, int32_t segments, const MvWorkspaceOverlayColour& colour);

private:
    void Add(float x, float y, const MvWorkspaceOverlayColour& colour) { m_vertices.push_back({x, y, colour}); }

    std::vector<MvWorkspaceOverlayVertex> m_vertices;
};

// Vertices one rebuild writes, per kind.
inline constexpr uint32_t kMvSliderFrameVertexCount = 28;
inline constexpr uint32_t kMvSliderFillVertexCount = 12;
inline constexpr uint32_t kMvSliderEditControlsVertexCount = 288;

// Outline, both value lines and the knob circle (a line list).
void MvBuildSliderFrameVertices(const MvWorkspaceElementDrawInfo& element, const MvWorkspaceSliderDrawInfo& slider,
                                MvWorkspaceOverlayVertexList& out);
// One translucent quad per axis between its zero and value lines (triangles).
void MvBuildSliderFillVertices(const MvWorkspaceSliderDrawInfo& slider, MvWorkspaceOverlayVertexList& out);
// The ten handle discs; invisible (alpha 0) unless shown (triangles).
void MvBuildSliderEditControlsVertices(const MvWorkspaceElementDrawInfo& element, bool showHandles,
                                       MvWorkspaceOverlayVertexList& out);

// The character height of both axis labels.
inline constexpr float kMvSliderLabelCharHeight = 14.0f;

struct MvSliderLabelLayoutInput
{
    // The element's four corners in pixels.
    MvPoint corners[4];
    MvPoint knob;
    MvWorkspaceSliderLine xValueLine;
    float xWidth = 0.0f;
    float yWidth = 0.0f;
    float xHeight = kMvSliderLabelCharHeight;
    float yHeight = kMvSliderLabelCharHeight;
    bool hasYText = false;
};

struct MvSliderLabelLayout
{
    MvWorkspaceOverlayPoint xLabel;
    MvWorkspaceOverlayPoint yLabel;
};

// Beside the knob, kept inside the element's bounding box, a single label
// moved off the knob when there is room.
MvSliderLabelLayout MvPlaceSliderLabels(const MvSliderLabelLayoutInput& input);

MV_NAMESPACE_END
