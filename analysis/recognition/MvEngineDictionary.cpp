/*
 * Holds the dictionary's text in one string and, for each usable line, an entry of views into it,
 * so words and phones are not copied one by one while loading. Load reads the file and hands the
 * text to Parse, which cuts the lines, reads the alternative numbers and sorts the entries. LookUp
 * depends on that order to find a word's alternatives side by side, and makes strings of their
 * phones only then. A failed Load returns before Parse and leaves earlier entries as they were.
 */
#include "analysis/recognition/MvEngineDictionary.h"

#include <algorithm>
#include <fstream>
#include <utility>

MV_NAMESPACE_BEGIN

namespace {

// The carriage return counts as blank, so lines ending in CR LF are trimmed like the others.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

bool MvEngineDictionary::Load(const std::string& path)
{
    // One read into a string of the file's size: the text is megabytes.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    // The file was opened at its end, so the position is its size.
    const std::streamoff size = file.tellg();
    if (size < 0)
        return false;
    std::string text(static_cast<size_t>(size), '\0');
    file.seekg(0);
    if (!file.read(text.data(), size))
        return false;
    Parse(std::move(text));
    return true;
}

void MvEngineDictionary::Parse(std::string text)
{
    // The entries' views point into m_text: it must be in place before the lines are cut, and must
    // not change while they are in use.
    m_text = std::move(text);
    m_entries.clear();
    const std::string_view all(m_text);
    // At most one entry a line: the list grows once.
    m_entries.reserve(static_cast<size_t>(std::count(all.begin(), all.end(), '\n')) + 1);
    size_t at = 0;
    while (at < all.size())
    {
        size_t end = all.find('\n', at);
        if (end == std::string_view::npos)
            end = all.size();
        std::string_view line = all.substr(at, end - at);
        at = end + 1;
        while (!line.empty() && IsBlank(line.front()))
            line.remove_prefix(1);
        while (!line.empty() && IsBlank(line.back()))
            line.remove_suffix(1);
        size_t split = 0;
        while (split < line.size() && !IsBlank(line[split]))
            ++split;
        // Skips empty lines and words without phones; the line is trimmed, so a word that reaches
        // its end has nothing after it.
        if (split == 0 || split == line.size())
            continue;
        std::string_view word = line.substr(0, split);
        std::string_view phones = line.substr(split);
        while (!phones.empty() && IsBlank(phones.front()))
            phones.remove_prefix(1);
        uint32_t alternative = 1;
        if (word.size() > 3 && word.back() == ')')
        {
            const size_t open = word.rfind('(');
            uint32_t number = 0;
            // Needs a word before the bracket and something inside it: in "read(2)" open is 4 and
            // 6 < 7 holds, which gives the word "read" and alternative 2. With anything but digits
            // inside, as in "a(b)", the brackets stay part of the word.
            bool digits = open != std::string_view::npos && open > 0 && open + 2 < word.size();
            for (size_t i = open + 1; digits && i + 1 < word.size(); ++i)
            {
                digits = word[i] >= '0' && word[i] <= '9';
                number = number * 10 + static_cast<uint32_t>(word[i] - '0');
            }
            if (digits)
            {
                alternative = number;
                word = word.substr(0, open);
            }
        }
        m_entries.push_back({word, alternative, phones});
    }
    // One comparison of the words per step: the sort is most of the load.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        const int order = a.word.compare(b.word);
        // Entries equal in both keep their order in the text, as the sort is stable.
        return order != 0 ? order < 0 : a.alternative < b.alternative;
    });
}

bool MvEngineDictionary::LookUp(std::string_view word, MvArray<MvArray<MvString>>& pronunciations) const
{
    auto first = std::lower_bound(m_entries.begin(), m_entries.end(), word,
                                  [](const Entry& entry, std::string_view key) { return entry.word < key; });
    bool found = false;
    for (; first != m_entries.end() && first->word == word; ++first)
    {
        MvArray<MvString> pronunciation;
        std::string_view phones = first->phones;
        while (!phones.empty())
        {
            size_t length = 0;
            while (length < phones.size() && !IsBlank(phones[length]))
                ++length;
            pronunciation.PushBack(MvString(phones.data(), static_cast<uint32_t>(length)));
            phones.remove_prefix(length);
            while (!phones.empty() && IsBlank(phones.front()))
                phones.remove_prefix(1);
        }
        if (!pronunciation.IsEmpty())
        {
            // Adds to what the caller's array already holds; it is not cleared first.
            pronunciations.PushBack(pronunciation);
            found = true;
        }
    }
    return found;
}

MV_NAMESPACE_END
