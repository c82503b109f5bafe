#pragma once
// The clientspec: "key = value" lines in the user folder that tie an
// installation to a team's source-control layout. Keys are stored
// lower-case, in the order first set; '#' starts a comment (one that starts
// inside a key or a value discards that pair); "$(key)" in a value is
// replaced by that key's value, in list order, a pair's reference to itself
// left as it is.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

constexpr const char* kMvDefaultClientFolderFileName = "movara.clientspec";
constexpr const char* kMvClientFolderFileExtension = ".clientspec";

class MvClientFolderFile
{
public:
    // Empty when the key is not set; the key is compared lower-cased.
    std::string GetValue(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& value);

    // Adds the text's pairs; false when the text ends inside a key (then no
    // macro is expanded).
    bool Parse(const std::string& text);
    // Reads and parses the file; true when it parsed and has a root, and
    // then remembers the path. A file that cannot be opened keeps the pairs;
    // one that fails to parse or has no root empties them.
    bool Load(const std::string& path);
    // Writes the default text with the current root; false when the file
    // cannot be written.
    bool WriteDefaultFile(const std::string& path);
    const std::string& GetPath() const { return m_path; }

    uint32_t GetNumPairs() const { return static_cast<uint32_t>(m_pairs.size()); }
    void Clear();

    // The default file's text for a root.
    static std::string DefaultText(const std::string& root);

private:
    void ExpandMacros();

    std::string m_path;
    std::vector<std::pair<std::string, std::string>> m_pairs;
    // Key to its position in m_pairs, so large files stay linear.
    std::unordered_map<std::string, uint32_t> m_index;
};

MV_NAMESPACE_END
