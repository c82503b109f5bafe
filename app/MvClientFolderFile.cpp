/*
 * Turns clientspec text into an ordered list of key and value pairs, then expands macros between
 * them. SetValue is where pairs are added, which keeps m_index in step with the positions in
 * m_pairs; list order also decides the order of expansion. Parse adds to the pairs already held,
 * while Load reads the file before it and checks the root after it. WriteDefaultFile takes its
 * root from the current pairs, so root must be set first.
 */
#include "app/MvClientFolderFile.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_set>

#include <sys/stat.h>

#include "app/MvFileUtilities.h"

MV_NAMESPACE_BEGIN

namespace {

// Only ASCII letters change, whatever the locale, so the bytes of other UTF-8 characters pass
// through as they are.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string TrimSpace(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Where Parse stands: the first character that is no blank opens a Key, '=' moves on to Value, and
// a line end stores the pair. A '#' leads to Comment from each of the other states.
enum class ParseState
{
    BetweenPairs,
    Comment,
    Key,
    Value
};

// False when the file is no regular file, cannot be read or is too large.
bool ReadWholeFile(const std::string& path, std::string& text)
{
    return MvReadRegularFile(path, kMvMaxClientspecFileBytes, text);
}

}  // namespace

std::string MvClientFolderFile::GetValue(const std::string& key) const
{
    const auto found = m_index.find(Lower(key));
    return found == m_index.end() ? std::string() : m_pairs[found->second].second;
}

// Setting a key again replaces its value but keeps its first position, and with it its turn in the
// expansion.
void MvClientFolderFile::SetValue(const std::string& key, const std::string& value)
{
    std::string lower = Lower(key);
    const auto found = m_index.find(lower);
    if (found != m_index.end())
    {
        m_pairs[found->second].second = value;
        return;
    }
    // Must come before the move below, which gives up the text of lower. The size before the push
    // is the new pair's position.
    m_index.emplace(lower, static_cast<uint32_t>(m_pairs.size()));
    m_pairs.emplace_back(std::move(lower), value);
}

// Leaves the path and the oversized key alone, so after a failed Load the caller can still ask
// which key went over the bounds.
void MvClientFolderFile::Clear()
{
    m_pairs.clear();
    m_index.clear();
}

bool MvClientFolderFile::Parse(const std::string& text)
{
    // The results of an earlier parse are reset but its pairs stay, so keys of this text override
    // or join them.
    m_oversizedKey.clear();
    m_expansionWork = 0;
    ParseState state = ParseState::BetweenPairs;
    std::string key;
    std::string value;
    const size_t length = text.size();
    for (size_t i = 0; i < length; ++i)
    {
        const char c = text[i];
        const bool last = i + 1 == length;
        const bool lineEnd = c == '\n' || c == '\r';
        if (state == ParseState::Comment)
        {
            if (lineEnd || last)
                state = ParseState::BetweenPairs;
            continue;
        }
        // Tested ahead of the switch so that it also cuts off a key or a value. A text that ends
        // in such a cut-off key does not fail, as the state is then no longer Key.
        if (c == '#')
        {
            key.clear();
            value.clear();
            state = ParseState::Comment;
            continue;
        }
        switch (state)
        {
        case ParseState::Key:
            if (c == '=')
                state = ParseState::Value;
            else
                key += c;
            break;
        case ParseState::Value:
            if (!lineEnd)
                value += c;
            if (lineEnd || last)
            {
                // Only the first '=' splits: "a = b=c" gives the key "a" and the value "b=c" once
                // both are trimmed.
                SetValue(TrimSpace(key), TrimSpace(value));
                key.clear();
                value.clear();
                state = ParseState::BetweenPairs;
            }
            break;
        case ParseState::BetweenPairs:
            if (c != ' ' && c != '\t' && !lineEnd)
            {
                key += c;
                state = ParseState::Key;
            }
            break;
        case ParseState::Comment: break;
        }
    }
    if (state == ParseState::Key)
        return false;
    return ExpandMacros();
}

// Calls found(open, close) for each reference in value: a "$(" and the next
// ')' after it (a key holds no ')'), from the left, and counts what was
// looked at in work. The next ')' is kept while the "$(" move towards it,
// so the pass is linear however many of each the value holds.
template <typename Found>
void ForEachReference(const std::string& value, uint64_t& work, Found&& found)
{
    size_t close = 0;
    for (size_t open = value.find("$("); open != std::string::npos; open = value.find("$(", open + 1))
    {
        // True for the first "$(" and whenever the kept ')' lies behind. In "$($(a)" the "$(" at 0
        // finds the ')' at 5 and the one at 2 uses it again, so found sees (0, 5) naming "$(a" and
        // (2, 5) naming "a".
        if (close < open + 2)
        {
            close = value.find(')', open + 2);
            // No ')' after this "$(", so none after a later one either.
            if (close == std::string::npos)
                break;
            work += close - (open + 2) + 1;
        }
        ++work;
        found(open, close);
    }
    work += value.size();
}

// Pair i's value replaces "$(key i)" in every other pair, in list order.
// Only values holding "$(" can change, and a value gains one only when
// such a value is put into it, so each step looks only at the pairs whose
// value names the step's key: those are indexed up front and re-indexed
// when a replacement brings new references. A reference is looked up only
// when some key is as long as it, so a value full of "$(" and ')' costs one
// pass. Each replacement is sized before it is made, so a value stops at
// its bound instead of doubling on.
bool MvClientFolderFile::ExpandMacros()
{
    const uint32_t count = GetNumPairs();
    // The sum of all value sizes, kept up to date at each replacement so that the total bound
    // needs no recount.
    size_t total = 0;
    for (const auto& pair : m_pairs)
        total += pair.second.size();
    // How many macros deep each value's text comes from.
    std::vector<uint32_t> depth(count, 0);
    // Entry i lists the pairs to visit at step i. It may hold repeats, and a listed reference may
    // be gone by then, so the step searches the value again.
    std::vector<std::vector<uint32_t>> referencedBy(count);
    std::unordered_set<size_t> keyLengths;
    for (const auto& pair : m_pairs)
        keyLengths.insert(pair.first.size());
    // Records j under each key its value names, if that key's step comes later than after and the
    // key is not j's own. With a = $(b) and b = $(a), step 0 turns b into "$(b)", now a reference
    // to itself, and step 1 copies that into a, so both end as "$(b)". The name is looked up as
    // written: "$(A)" does not match the stored key "a".
    const auto indexReferences = [&](uint32_t j, int64_t after) {
        const std::string& value = m_pairs[j].second;
        ForEachReference(value, m_expansionWork, [&](size_t open, size_t close) {
            const size_t length = close - open - 2;
            if (keyLengths.count(length) == 0)
                return;
            m_expansionWork += length;
            const auto found = m_index.find(std::string_view(value).substr(open + 2, length));
            if (found != m_index.end() && static_cast<int64_t>(found->second) > after && found->second != j)
                referencedBy[found->second].push_back(j);
        });
    };
    for (uint32_t j = 0; j < count; ++j)
        if (m_pairs[j].second.find("$(") != std::string::npos)
            indexReferences(j, -1);
    for (uint32_t i = 0; i < count; ++i)
    {
        std::vector<uint32_t> targets;
        targets.swap(referencedBy[i]);
        // Sorting and removing repeats visits each pair once, in list order, even if its value
        // names the key twice.
        std::sort(targets.begin(), targets.end());
        targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
        const std::string& key = m_pairs[i].first;
        const size_t tokenSize = key.size() + 3;  // "$(" key ")"
        for (const uint32_t j : targets)
        {
            // Never the same string as replacement, since no pair is indexed under itself. No pair
            // is added during the expansion, so both references stay valid.
            std::string& value = m_pairs[j].second;
            const std::string& replacement = m_pairs[i].second;
            // The references to key i, left to right, none inside another.
            std::vector<size_t> uses;
            ForEachReference(value, m_expansionWork, [&](size_t open, size_t close) {
                if (close - open - 2 != key.size() || (!uses.empty() && open < uses.back() + tokenSize))
                    return;
                m_expansionWork += key.size();
                if (value.compare(open + 2, key.size(), key) == 0)
                    uses.push_back(open);
            });
            // An earlier step may have rewritten the text that held the reference.
            if (uses.empty())
                continue;
            // For key "a" and value "$(a)/$(a)", size 9 less two tokens of 4 leaves a rest of 1; a
            // 10-byte replacement then makes 1 + 2 * 10 = 21 bytes.
            const size_t rest = value.size() - uses.size() * tokenSize;
            // Capping rest keeps the unsigned subtraction from wrapping when the file's own text
            // is already over the bound.
            const size_t room = kMvMaxClientspecValueBytes - std::min(rest, kMvMaxClientspecValueBytes);
            // Dividing the room avoids a product that could overflow; once this test passes, the
            // product in the next one is at most the value bound. A value filled from a plain pair
            // has depth 1.
            if (replacement.size() > room / uses.size() ||
                total - value.size() + rest + uses.size() * replacement.size() > kMvMaxClientspecTotalBytes ||
                depth[i] + 1 > kMvMaxClientspecMacroDepth)
            {
                // Replacements already made stay in the pairs; Load empties them on this result.
                m_oversizedKey = m_pairs[j].first;
                return false;
            }
            std::string expanded;
            expanded.reserve(rest + uses.size() * replacement.size());
            size_t copied = 0;
            for (const size_t at : uses)
            {
                expanded.append(value, copied, at - copied);
                expanded += replacement;
                copied = at + tokenSize;
            }
            expanded.append(value, copied, std::string::npos);
            m_expansionWork += expanded.size();
            total = total - value.size() + expanded.size();
            value.swap(expanded);
            depth[j] = std::max(depth[j], depth[i] + 1);
            // Steps up to i are over, so a reference to an earlier key that arrives now stays as
            // text.
            if (replacement.find("$(") != std::string::npos)
                indexReferences(j, i);
        }
    }
    return true;
}

bool MvClientFolderFile::Load(const std::string& path)
{
    std::string text;
    m_tooLarge = false;
    if (!ReadWholeFile(path, text))
    {
        // The read only tells success from failure, so the size is looked up to tell a file over
        // the limit from one that is missing or not regular.
        struct stat info;
        m_tooLarge = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                     static_cast<uint64_t>(info.st_size) > kMvMaxClientspecFileBytes;
        return false;
    }
    // The root is checked after the parse, so one made of macros is judged by its expanded value.
    if (!Parse(text) || GetValue("root").empty())
    {
        Clear();
        return false;
    }
    // Reached only on success: after a failed load GetPath still gives the earlier path.
    m_path = path;
    return true;
}

std::string MvClientFolderFile::DefaultText(const std::string& root)
{
    // Apart from the root line, each entry is blank or starts with '#', so parsing the text sets
    // no key but root.
    static const char* const kLines[] = {
        "# The Movara clientspec file allows you to set up your installation to work seamlessly with source control "
        "systems.",
        "",
        "# root should be set to the root of your source control system to easily share actors and animsets with "
        "your team",
        "# without losing the audio information. Since Movara Studio references audio files by relative paths, this "
        "is important",
        "# to set if you are working in a team environment. For example, we have our sample actors and sample audio "
        "in a path",
        "# like this:",
        "#",
        "#             - \\movara",
        "#                 - \\movara\\Samples",
        "#                     - \\movara\\Samples\\Audio",
        "#                     - \\movara\\Samples\\Actors",
        "#",
        "# With this setup I would want to set root to the full path to the movara directory on my system:",
        "# C:\\Users\\Quellmar\\SourceControl\\movara",
        "# It is important to note that root can only be set to one path. If multiple paths are set Movara Studio "
        "will",
        "# issue a warning and only use the first path.",
        nullptr,  // the root line
        "",
        "# You can reference any value you set by using the macro format $(lowercase_name). For example:",
        "#",
        "#    MY_VALUE = HELLO",
        "#    my_other_value = $(my_value)\\WORLD",
        "#",
        "# $(my_value) is replaced by HELLO by the parser, so the value of my_other_value is set to HELLO\\WORLD",
        "# In this way you can reference any value anywhere else in the file. The only exception is that you cannot "
        "reference the macro itself.",
        "# This is ignored, for example, with the final result being my_value set to HELLO\\$(my_value):",
        "#",
        "# my_value = HELLO\\$(my_value)",
        "#",
        "",
        "# Overrides the templates directory found in the user's documents folder. Only one path can be set for "
        "templates.",
        "#templates = ",
        "",
        "# All of the following values may contain multiple paths separated by the ; character.",
        "# Uncomment the lines and set paths to use them.",
        "",
        "# Appends paths to the Scripts search path.",
        "#scripts = ",
        "",
        "# Appends paths to the Analysis Actors search path.",
        "#analysis_actors = ",
        "",
        "# Appends paths to the Analysis Languages search path.",
        "#analysis_languages = ",
        "",
        "# Appends paths to the Themes search path.",
        "#themes = ",
        "",
        "# Appends paths to the Ogre search path.",
        "#ogre = ",
        "",
    };
    std::string text;
    for (const char* line : kLines)
    {
        if (line)
            text += line;
        else
            text += "root = " + root;
        text += '\n';
    }
    return text;
}

bool MvClientFolderFile::WriteDefaultFile(const std::string& path)
{
    // Mode "w" empties an existing file, so a caller that wants to keep one must check before
    // calling.
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    const std::string text = DefaultText(GetValue("root"));
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Closed even after a short write. Buffered bytes may be written out only here, so a failed
    // close counts as a failed write.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        return false;
    m_path = path;
    return true;
}

MV_NAMESPACE_END
