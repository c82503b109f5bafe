#pragma once
// Loading: one stored name, read as the name transfer reads it, without
// making a handle of its own when the archive holds the name (the indexed
// form): a loader builds its handles straight from the archive's. Names of
// old archives stored as text, and failed reads, hold their own handle (the
// name from the text, or the empty name).

#include <optional>

#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvArchive;

class MvArchiveNameRead
{
public:
    MvArchiveNameRead() : m_stored(nullptr) {}
    MvArchiveNameRead(const MvArchiveNameRead&) = delete;
    MvArchiveNameRead& operator=(const MvArchiveNameRead&) = delete;

    // Reads the next stored name; Get is valid from then on while the
    // archive is open.
    void Read(MvArchive& archive);
    const MvName& Get() const { return m_stored ? *m_stored : *m_own; }

private:
    const MvName* m_stored;
    std::optional<MvName> m_own;
};

MV_NAMESPACE_END
