/*
 * Edits and stores a group's list of node names, keeping their order.
 */
#include "session/MvFaceGraphNodeGroup.h"

#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvFaceGraphNodeGroup, MvNamedObject, 0)

void MvFaceGraphNodeGroup::AddNode(const MvName& name)
{
    // Scans the whole list, so filling a group this way costs quadratic time.
    if (!HasNode(name))
        m_nodes.PushBack(name);
}

void MvFaceGraphNodeGroup::RemoveNode(const MvName& name)
{
    const int32_t index = m_nodes.Find(name);
    if (index >= 0)
        m_nodes.Remove(static_cast<uint32_t>(index));
}

void MvFaceGraphNodeGroup::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    archive.SerializeClassVersion("MvFaceGraphNodeGroup");
    // The names follow the base data and the class version; stored data relies on this order.
    archive << m_nodes;
}

MV_NAMESPACE_END
