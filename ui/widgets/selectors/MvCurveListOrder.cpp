/*
 * Sorts indices instead of the names themselves, so a caller can look up each curve by its place
 * in the animation whatever the list shows.
 */
#include "ui/widgets/selectors/MvCurveListOrder.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

MvCurveSortMode MvNextCurveSortMode(MvCurveSortMode mode)
{
    return static_cast<MvCurveSortMode>((static_cast<int32_t>(mode) + 1) % 3);
}

std::string MvLowerCaseAscii(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::vector<uint32_t> MvOrderCurves(const std::vector<std::string>& names, MvCurveSortMode mode)
{
    std::vector<MvCurveSortRecord> records;
    records.reserve(names.size());
    // Curve order needs no key, so the lower-cased copy is skipped.
    for (uint32_t i = 0; i < names.size(); ++i)
        records.push_back({mode == MvCurveSortMode::CurveOrder ? std::string() : MvLowerCaseAscii(names[i]), i});
    if (mode != MvCurveSortMode::CurveOrder)
        // std::string compares its bytes as unsigned char.
        std::stable_sort(records.begin(), records.end(),
                         [](const MvCurveSortRecord& a, const MvCurveSortRecord& b) { return a.lowerName < b.lowerName; });
    std::vector<uint32_t> order;
    order.reserve(records.size());
    for (const MvCurveSortRecord& record : records)
        order.push_back(record.curve);
    // Reversing the finished order also turns ties round: for "b", "A", "a" ascending gives 1, 2,
    // 0 and descending 0, 2, 1.
    if (mode == MvCurveSortMode::Descending)
        std::reverse(order.begin(), order.end());
    return order;
}

MV_NAMESPACE_END
