#pragma once
// Zoomed out, many keys share a pixel column; a column can show only the
// extent of their values. Plain key markers are thinned to the top and
// the bottom one of each column; selected and pivot keys are never
// thinned (they are drawn highlighted on top). A crowded curve (more keys
// in view than columns) is drawn per column: its line as one vertical
// span a column, its plain keys, and its selected keys with their
// handles, painted into a picture of their own rather than as thousands
// of overlapping squares, lines and circles.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/core/MvNamespace.h"
#include "session/MvPoint.h"
#include "session/MvRgbaColour.h"

MV_NAMESPACE_BEGIN

struct MvKeyMark
{
    uint32_t key = 0;
    int32_t x = 0, y = 0;
};

// marks: in key order (so columns are runs). Keeps, of each run of one x,
// the marks with the smallest and the largest y (one when they are equal),
// in key order; a column with one key keeps it as it is.
void MvThinKeyMarksPerColumn(std::vector<MvKeyMark>& marks);

// The rows [top, bottom] a curve covers in column x.
struct MvColumnSpan
{
    int32_t x = 0, top = 0, bottom = 0;
};

// points: one a column, left to right. Each column spans its own row and
// the rows half way to its neighbours' (the nearer half of a step is its
// own), so neighbouring spans meet as a line through the points would.
void MvCurveColumnSpans(const std::vector<MvPoint>& points, std::vector<MvColumnSpan>& spans);

// A picture of width by height pixels whose top-left pixel is (left, top),
// as separate colour (3 bytes a pixel) and alpha planes.
struct MvKeyPicture
{
    int32_t left = 0, top = 0, width = 0, height = 0;
    uint8_t* rgb = nullptr;
    uint8_t* alpha = nullptr;
};

// Paints the 8 by 8 square of each mark (x - 4 to x + 3) opaque into the
// picture, clipped to it: every square's inside in the fill colour, then
// every square's outline in black over them, as the plain keys of one
// curve are drawn as one shape with a black pen.
void MvPaintKeySquares(const std::vector<MvKeyMark>& marks, const MvRgbaColour& fill, MvKeyPicture& picture);

// A selected or pivot key of a crowded curve: its handle ends (x
// kMvNoHandle for a handle it has not) and whether it is the pivot.
constexpr int32_t kMvNoHandle = -2147483647 - 1;
struct MvSelectedKeyMark
{
    int32_t x = 0, y = 0;
    MvPoint in{kMvNoHandle, kMvNoHandle};
    MvPoint out{kMvNoHandle, kMvNoHandle};
    bool pivot = false;
};

struct MvSelectedKeyColours
{
    MvRgbaColour handleLine, knobFill, knobOutline, selectedOutline, pivotOutline;
};

// Paints the marks in order, each over the ones before, as a selected key
// is drawn: for each handle a 1-pixel line from the key to its end and a
// knob of radius 4 there (filled, outlined), then the key's 8 by 8 square
// in the fill colour with the selected or the pivot outline; clipped to
// the picture.
void MvPaintSelectedKeys(const std::vector<MvSelectedKeyMark>& marks, const MvRgbaColour& fill,
                         const MvSelectedKeyColours& colours, MvKeyPicture& picture);

// Paints each span's rows of its column opaque in the colour, clipped to
// the picture.
void MvPaintColumnSpans(const std::vector<MvColumnSpan>& spans, const MvRgbaColour& colour, MvKeyPicture& picture);

MV_NAMESPACE_END
