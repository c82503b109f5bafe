/*
 * Keeps the records in an array and their positions in a map beside it. Records are never removed
 * singly, so a stored position stays right until Clear empties both.
 */
#include "session/MvFaceGraphNodePositionList.h"

MV_NAMESPACE_BEGIN

const MvFaceGraphNodePosition* MvFaceGraphNodePositionList::Find(const MvString& name) const
{
    const auto found = m_index.find(Key(name));
    return found == m_index.end() ? nullptr : &m_positions[found->second];
}

void MvFaceGraphNodePositionList::Set(const MvFaceGraphNodePosition& position)
{
    const auto found = m_index.find(Key(position.name));
    if (found != m_index.end())
    {
        m_positions[found->second] = position;
        return;
    }
    // Taken before the append, the length is the new record's index.
    m_index.emplace(std::string(Key(position.name)), m_positions.Length());
    m_positions.PushBack(position);
}

void MvFaceGraphNodePositionList::Clear()
{
    m_positions.Clear();
    m_index.clear();
}

MV_NAMESPACE_END
