#pragma once
// The clientspec: "key = value" lines in the user folder that tie an
// installation to a team's source-control layout. Keys are stored
// lower-case, in the order first set; '#' starts a comment (one that starts
// inside a key or a value discards that pair); "$(key)" in a value is
// replaced by that key's value, in list order, a pair's reference to itself
// left as it is. Expansion is bounded: a value that would grow past
// kMvMaxClientspecValueBytes, all values together past
// kMvMaxClientspecTotalBytes, or one nested more than kMvMaxClientspecMacroDepth
// macros deep fails the parse (a few lines doubling a value each would take
// the machine's memory). A reference ends at the first ')' after its "$(",
// so a key that holds a ')' is never replaced, and finding the references
// is one pass over each value.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

constexpr const char* kMvDefaultClientFolderFileName = "movara.clientspec";
constexpr const char* kMvClientFolderFileExtension = ".clientspec";
constexpr size_t kMvMaxClientspecValueBytes = 64u << 10;
constexpr size_t kMvMaxClientspecTotalBytes = 4u << 20;
constexpr uint32_t kMvMaxClientspecMacroDepth = 32;
// A clientspec is a few lines; a file larger than this is not one, and is
// not read.
constexpr size_t kMvMaxClientspecFileBytes = 1u << 20;

class MvClientFolderFile
{
public:
    // Empty when the key is not set; the key is compared lower-cased.
    std::string GetValue(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& value);

    // Adds the text's pairs; false when the text ends inside a key (then no
    // macro is expanded) or when a macro expansion goes over its bounds
    // (then GetOversizedKey names the key whose value would).
    bool Parse(const std::string& text);
    // Reads and parses the file; true when it parsed and has a root, and
    // then remembers the path. A file that cannot be opened keeps the pairs;
    // one that fails to parse or has no root empties them. A file over
    // kMvMaxClientspecFileBytes is not read (WasTooLarge).
    bool Load(const std::string& path);
    // Whether the last Load's file was too large to be read.
    bool WasTooLarge() const { return m_tooLarge; }
    // Writes the default text with the current root; false when the file
    // cannot be written.
    bool WriteDefaultFile(const std::string& path);
    const std::string& GetPath() const { return m_path; }
    // The key of the last parse whose expansion went over the bounds; empty
    // when none did.
    const std::string& GetOversizedKey() const { return m_oversizedKey; }

    // What the last parse's macro expansion looked at (characters scanned,
    // compared and copied): in step with the text and the values made,
    // however many "$(" and ')' they hold.
    uint64_t GetExpansionWork() const { return m_expansionWork; }

    uint32_t GetNumPairs() const { return static_cast<uint32_t>(m_pairs.size()); }
    void Clear();

    // The default file's text for a root.
    static std::string DefaultText(const std::string& root);

private:
    // False, naming the key in m_oversizedKey, when a bound is reached.
    bool ExpandMacros();

    // Looks keys up by a piece of a value without copying it.
    struct KeyHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::string m_path;
    std::string m_oversizedKey;
    uint64_t m_expansionWork = 0;
    bool m_tooLarge = false;
    std::vector<std::pair<std::string, std::string>> m_pairs;
    // Key to its position in m_pairs, so large files stay linear.
    std::unordered_map<std::string, uint32_t, KeyHash, std::equal_to<>> m_index;
};

MV_NAMESPACE_END
