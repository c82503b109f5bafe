/*
 * Remembers the line's column and reports the old and new columns in ascending order; kNoLine is
 * never among them.
 */
#include "ui/widgets/audioview/MvCurrentTimeMarker.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

std::vector<int32_t> MvCurrentTimeMarker::MoveTo(int32_t x)
{
    std::vector<int32_t> columns;
    if (x == m_x)
        return columns;
    if (m_x != kNoLine)
        columns.push_back(m_x);
    if (x != kNoLine)
        columns.push_back(x);
    std::sort(columns.begin(), columns.end());
    m_x = x;
    return columns;
}

MV_NAMESPACE_END
