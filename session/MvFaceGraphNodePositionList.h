#pragma once
// The session's canvas places of the face-graph nodes: one record per node
// name, in the order first placed, found by name through an index so that
// placing every node of a large graph does not search the list each time.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"
#include "session/MvFaceGraphNodePosition.h"

MV_NAMESPACE_BEGIN

class MvFaceGraphNodePositionList
{
public:
    const MvArray<MvFaceGraphNodePosition>& GetAll() const { return m_positions; }
    // Null when the name has no record.
    const MvFaceGraphNodePosition* Find(const MvString& name) const;
    // Replaces the record of the position's name or appends one.
    void Set(const MvFaceGraphNodePosition& position);
    void Clear();

private:
    // Looked up by a view of the name's bytes: no key is built per lookup.
    struct KeyHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    static std::string_view Key(const MvString& name) { return std::string_view(name.GetData(), name.Length()); }

    MvArray<MvFaceGraphNodePosition> m_positions;
    std::unordered_map<std::string, uint32_t, KeyHash, std::equal_to<>> m_index;
};

MV_NAMESPACE_END
