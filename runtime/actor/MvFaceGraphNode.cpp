/*
 * Gives graph nodes their common behaviour: storing, copying settings, limiting the value range,
 * ordering input links, finding cycles and looking up user properties by name. The node kinds
 * build their own Serialize, CopyData and AddInputLink on the ones here. CopyData leaves input
 * links and output nodes alone, so a node cloned through it starts unconnected. The cycle check
 * follows the source pointers held by the links and passes over links that have none.
 */
#include "runtime/actor/MvFaceGraphNode.h"

#include "runtime/core/MvAVLTree.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_ABSTRACT_CLASS(MvFaceGraphNode, MvNamedObject, 2)

namespace {

// The output list is rebuilt from links; its stored size only sizes the
// storage, so a hostile size is not allowed to allocate much.
constexpr uint32_t kMaxOutputCapacityHint = 4096;

}  // namespace

MvFaceGraphNode::MvFaceGraphNode() : m_visiting(0), m_min(0.0f), m_max(1.0f), m_inputOperation(IO_Sum) {}

void MvFaceGraphNode::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    const uint16_t version = archive.SerializeClassVersion("MvFaceGraphNode");
    archive << m_min << m_max << m_inputOperation;
    archive << m_inputLinks;
    // Data of version 0 ends before the user properties and data of version 1 before the output
    // count, so loading must skip what was not written or it would read into the next record.
    if (archive.IsSaving() || version >= 1)
        archive << m_userProperties;
    if (archive.IsSaving() || version >= 2)
    {
        uint32_t outputCount = m_outputs.Length();
        archive << outputCount;
        if (archive.IsLoading() && outputCount <= kMaxOutputCapacityHint)
            m_outputs.Reserve(outputCount);
    }
    // Tested once the whole record is read. A stored operation of 4 or -1 marks the archive as
    // invalid, but the member keeps the value read.
    if (archive.IsLoading() && (m_inputOperation < IO_Sum || m_inputOperation > IO_Min))
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
}

void MvFaceGraphNode::CopyData(MvFaceGraphNode* target) const
{
    if (!target)
        return;
    target->SetName(m_name);
    target->SetMin(m_min);
    target->SetMax(m_max);
    target->SetInputOperation(m_inputOperation);
    for (const MvFaceGraphNodeUserProperty& property : m_userProperties)
    {
        // A clone has just the properties its constructor added, so one added to the source later
        // is not carried over.
        const int32_t index = target->FindUserProperty(property.GetName());
        if (index >= 0)
            target->m_userProperties[static_cast<uint32_t>(index)] = property;
    }
}

bool MvFaceGraphNode::SetMin(float value)
{
    // With SetMax this keeps 0 inside the range: SetMin(0.5) stores 0 and returns false,
    // SetMin(-2) stores -2 and returns true. A NaN fails the comparison and also becomes 0.
    const bool accepted = value <= 0.0f;
    m_min = accepted ? value : 0.0f;
    return accepted;
}

bool MvFaceGraphNode::SetMax(float value)
{
    const bool accepted = value >= 0.0f;
    m_max = accepted ? value : 0.0f;
    return accepted;
}

bool MvFaceGraphNode::AddInputLink(const MvFaceGraphNodeLink& link)
{
    m_inputLinks.PushBack(link);
    return true;
}

void MvFaceGraphNode::SortInputLinks()
{
    // Links with the same source text (unresolved ones, all null names) are
    // kept, in their old order: the key carries the old position.
    struct Key
    {
        const char* text;
        uint32_t position;
        bool operator<(const Key& other) const
        {
            const int order = MvCompareStrings(text, other.text);
            return order < 0 || (order == 0 && position < other.position);
        }
    };
    MvAVLTree<Key, uint32_t> ordered;
    // Source names b, a, b at positions 0, 1, 2 leave the tree in the order 1, 0, 2. The links
    // themselves stay unchanged until the walk has ended.
    for (uint32_t i = 0; i < m_inputLinks.Length(); ++i)
        ordered.Insert(Key{m_inputLinks[i].GetSourceName().GetAsCstr(), i}, i);
    MvArray<MvFaceGraphNodeLink> sorted(m_inputLinks.Length());
    for (auto it = ordered.Begin(); it != ordered.End(); ++it)
        sorted.PushBack(m_inputLinks[it.GetValue()]);
    m_inputLinks.Swap(sorted);
}

bool MvFaceGraphNode::HasCycle()
{
    // A flag that is still set means the walk has come back to a node on its own path. It must be
    // 0 on every node beforehand, or a cycle is reported at once.
    if (m_visiting)
        return true;
    m_visiting = 1;
    bool cycle = false;
    for (const MvFaceGraphNodeLink& link : m_inputLinks)
        if (MvFaceGraphNode* source = link.GetSourceNode())
            cycle = source->HasCycle() || cycle;
    // Cleared on the way back, so a source reached over two separate branches is walked twice and
    // not taken for a cycle.
    m_visiting = 0;
    return cycle;
}

int32_t MvFaceGraphNode::FindUserProperty(const MvName& name) const
{
    for (uint32_t i = 0; i < m_userProperties.Length(); ++i)
        if (m_userProperties[i].GetName() == name)
            return static_cast<int32_t>(i);
    return -1;
}

void MvFaceGraphNode::AddUserProperty(const MvFaceGraphNodeUserProperty& property)
{
    // A property whose name is already present is dropped and the old value stays;
    // ReplaceUserProperty is the way to change it.
    if (FindUserProperty(property.GetName()) < 0)
        m_userProperties.PushBack(property);
}

void MvFaceGraphNode::ReplaceUserProperty(const MvFaceGraphNodeUserProperty& property)
{
    const int32_t index = FindUserProperty(property.GetName());
    if (index >= 0)
        m_userProperties[static_cast<uint32_t>(index)] = property;
}

MV_NAMESPACE_END
