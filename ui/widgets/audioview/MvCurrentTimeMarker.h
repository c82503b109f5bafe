#pragma once
// Where the current-time line stands in a view, and which pixel columns a
// move repaints: the one it leaves and the one it reaches. The view paints
// those columns again from its back buffer and draws the line on top, so
// moving the line reads nothing back from the screen.

#include <cstdint>
#include <limits>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvCurrentTimeMarker
{
public:
    static constexpr int32_t kNoLine = std::numeric_limits<int32_t>::min();

    int32_t GetX() const { return m_x; }
    bool HasLine() const { return m_x != kNoLine; }
    // The columns to repaint, left to right; none when the line stays.
    std::vector<int32_t> MoveTo(int32_t x);

private:
    int32_t m_x = kNoLine;
};

MV_NAMESPACE_END
