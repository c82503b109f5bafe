#include "ui/widgets/curveeditor/MvCurveKeyColumns.h"

MV_NAMESPACE_BEGIN

void MvThinKeyMarksPerColumn(std::vector<MvKeyMark>& marks)
{
    std::size_t kept = 0;
    for (std::size_t first = 0; first < marks.size();)
    {
        std::size_t top = first, bottom = first, end = first + 1;
        for (; end < marks.size() && marks[end].x == marks[first].x; ++end)
        {
            // The last of equal ones, as it was drawn over the others.
            if (marks[end].y <= marks[top].y)
                top = end;
            if (marks[end].y >= marks[bottom].y)
                bottom = end;
        }
        const MvKeyMark a = marks[top < bottom ? top : bottom];
        const MvKeyMark b = marks[top < bottom ? bottom : top];
        marks[kept++] = a;
        if (a.y != b.y)
            marks[kept++] = b;
        first = end;
    }
    marks.resize(kept);
}

MV_NAMESPACE_END
