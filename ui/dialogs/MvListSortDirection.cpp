/*
 * Sorts texts by lower-cased keys computed once per text, and report-list rows through the
 * control's own callback sort.
 */
#include "ui/dialogs/MvListSortDirection.h"

#include <algorithm>

MV_NAMESPACE_BEGIN

std::string MvLowerCaseBytes(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

void MvSortTextsIgnoringCase(std::vector<std::string>& texts, bool ascending)
{
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(texts.size());
    for (std::string& text : texts)
        keyed.emplace_back(MvLowerCaseBytes(text), std::move(text));
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        // Swapping the operands, rather than reversing the result, keeps equal texts in their
        // order when descending too.
        return ascending ? a.first < b.first : b.first < a.first;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        texts[i] = std::move(keyed[i].second);
}

void MvSortReportRows(wxListCtrl& list, const std::vector<wxIntPtr>& data, wxListCtrlCompare compare, bool ascending)
{
    // The smaller count prevents reading past the end of data.
    const long rows = std::min(list.GetItemCount(), static_cast<int>(data.size()));
    for (long row = 0; row < rows; ++row)
        list.SetItemPtrData(row, static_cast<wxUIntPtr>(data[static_cast<size_t>(row)]));
    list.SortItems(compare, ascending ? 1 : 0);
    for (long row = 0; row < list.GetItemCount(); ++row)
        list.SetItemPtrData(row, 0);
}

MV_NAMESPACE_END
