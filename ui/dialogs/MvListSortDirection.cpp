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
        return ascending ? a.first < b.first : b.first < a.first;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        texts[i] = std::move(keyed[i].second);
}

MV_NAMESPACE_END
