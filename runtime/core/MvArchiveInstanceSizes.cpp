#include "runtime/core/MvArchiveInstanceSizes.h"

#include <algorithm>
#include <cstring>
#include <string_view>

MV_NAMESPACE_BEGIN

namespace {

struct InstanceSizeRow
{
    std::string_view className;
    uint32_t size;
};

// Sizes of the 32-bit layout the archive format was defined with. Keep the
// rows sorted by class name (byte order); a new class adds its row here.
constexpr InstanceSizeRow kInstanceSizes[] = {
    {"MvNameEntry", 12},
    {"MvNamedObject", 8},
    {"MvObject", 4},
    {"MvRefObject", 8},
    {"MvRefString", 36},
};

constexpr bool RowsAreSorted()
{
    for (size_t i = 1; i < std::size(kInstanceSizes); ++i)
        if (!(kInstanceSizes[i - 1].className < kInstanceSizes[i].className))
            return false;
    return true;
}
static_assert(RowsAreSorted(), "keep the instance size rows sorted by class name");

}  // namespace

uint32_t MvGetArchiveInstanceSize(const char* className)
{
    if (!className)
        return kMvDefaultArchiveInstanceSize;
    const std::string_view name(className);
    const auto* end = std::end(kInstanceSizes);
    const auto* row = std::lower_bound(std::begin(kInstanceSizes), end, name,
                                       [](const InstanceSizeRow& r, std::string_view n) { return r.className < n; });
    return row != end && row->className == name ? row->size : kMvDefaultArchiveInstanceSize;
}

MV_NAMESPACE_END
