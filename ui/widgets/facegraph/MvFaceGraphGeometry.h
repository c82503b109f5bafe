#pragma once
// The fixed sizes of a node on the face graph canvas, in graph units, and
// the rectangle helpers of the toolkit's convention (right = x + width - 1).

#include <cstdint>

#include "session/MvPoint.h"
#include "session/MvRect.h"

MV_NAMESPACE_BEGIN

inline constexpr int32_t kMvConnectorWidth = 14;
inline constexpr int32_t kMvConnectorHeight = 18;
inline constexpr int32_t kMvNodeHeaderHeight = 48;
inline constexpr int32_t kMvNodeFooterHeight = 24;
inline constexpr int32_t kMvConnectorGap = 10;
inline constexpr int32_t kMvNodeIconOffsetX = 4;
inline constexpr int32_t kMvNodeIconOffsetY = 6;
inline constexpr int32_t kMvNodeIconSize = 32;


inline int32_t MvRectRight(const MvRect& r) { return r.x + r.width - 1; }
inline int32_t MvRectBottom(const MvRect& r) { return r.y + r.height - 1; }
inline bool MvRectContains(const MvRect& r, int32_t x, int32_t y)
{
    return x >= r.x && y >= r.y && x <= MvRectRight(r) && y <= MvRectBottom(r);
}
// Two rectangles of positive size share at least one point.
inline bool MvRectsIntersect(const MvRect& a, const MvRect& b)
{
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x <= MvRectRight(b) &&
           b.x <= MvRectRight(a) && a.y <= MvRectBottom(b) && b.y <= MvRectBottom(a);
}
// The rectangle through both corners (both included), in any order.
inline MvRect MvRectFromCorners(MvPoint a, MvPoint b)
{
    const int32_t left = a.x < b.x ? a.x : b.x;
    const int32_t top = a.y < b.y ? a.y : b.y;
    const int32_t right = a.x < b.x ? b.x : a.x;
    const int32_t bottom = a.y < b.y ? b.y : a.y;
    return MvRect{left, top, right - left + 1, bottom - top + 1};
}
inline bool operator==(const MvRect& a, const MvRect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Width and height rules of a node (n = the larger connector count).
inline int32_t MvFaceGraphNodeWidth(uint32_t nameLength) { return 11 * static_cast<int32_t>(nameLength) + 60; }
inline int32_t MvFaceGraphNodeHeight(uint32_t connectors)
{
    const int32_t n = static_cast<int32_t>(connectors);
    return kMvNodeHeaderHeight + n * kMvConnectorHeight + (n + 1) * kMvConnectorGap + kMvNodeFooterHeight;
}

MV_NAMESPACE_END
