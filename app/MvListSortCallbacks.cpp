#include "app/MvListSortCallbacks.h"

#include <cctype>
#include <string>

#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

namespace
{

std::string Lower(const char* text)
{
    std::string lower(text ? text : "");
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

int Compare(const char* a, const char* b, wxIntPtr direction)
{
    const std::string first = Lower(a);
    const std::string second = Lower(b);
    return direction == 1 ? first.compare(second) : second.compare(first);
}

// A row without data goes after every row with data, in either direction,
// so the order stays consistent; 1 when only the first has none, -1 when
// only the second, 0 when both, else 2 (both have data).
int CompareMissing(wxIntPtr item1, wxIntPtr item2)
{
    if (item1 && item2)
        return 2;
    return (item1 ? 0 : 1) - (item2 ? 0 : 1);
}

}  // namespace

int wxCALLBACK MvCompareNamesForSort(wxIntPtr item1, wxIntPtr item2, wxIntPtr direction)
{
    if (const int missing = CompareMissing(item1, item2); missing != 2)
        return missing;
    return Compare(reinterpret_cast<const MvName*>(item1)->GetAsCstr(),
                   reinterpret_cast<const MvName*>(item2)->GetAsCstr(),
                   direction);
}

int wxCALLBACK MvCompareStringsForSort(wxIntPtr item1, wxIntPtr item2, wxIntPtr direction)
{
    if (const int missing = CompareMissing(item1, item2); missing != 2)
        return missing;
    return Compare(reinterpret_cast<const MvString*>(item1)->GetData(),
                   reinterpret_cast<const MvString*>(item2)->GetData(), direction);
}

MV_NAMESPACE_END
