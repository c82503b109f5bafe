/*
 * Gathers the reusable parts of an actor into one named object and reads or writes them as an
 * archive. Setters copy data in, except for the workspaces, whose list comes from a layer
 * installed through SetWorkspaces. Loading handles the current layout directly and passes earlier
 * versions to a separate reader, with the groups, cameras and workspaces shared by both.
 */
#include "session/MvActorTemplate.h"

#include <utility>

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"
#include "session/MvSessionProxyFaceGraphEdits.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvActorTemplate, MvNamedObject, MvActorTemplate::kCurrentVersion)

namespace {

MvTemplateWorkspaces* g_workspaces = nullptr;  // not owned

}  // namespace

void MvActorTemplate::SetWorkspaces(MvTemplateWorkspaces* workspaces)
{
    g_workspaces = workspaces;
}

// The layer is consulted once, at construction, so SetWorkspaces has to be called before the
// templates that should carry workspaces are created.
MvActorTemplate::MvActorTemplate() : m_workspaces(g_workspaces ? g_workspaces->CreateList() : nullptr) {}

MvActorTemplate::~MvActorTemplate()
{
    delete m_workspaces;
}

void MvActorTemplate::SetFaceGraph(const MvFaceGraph& graph)
{
    m_faceGraph = graph;
    // Graph nodes are matched to the session by name for their positions. The list is built aside
    // and swapped in, replacing the records of any earlier graph.
    MvArray<MvFaceGraphNodePosition> positions(m_faceGraph.GetNumNodes());
    for (uint32_t i = 0; i < m_faceGraph.GetNumNodes(); ++i)
    {
        const MvFaceGraphNode* node = m_faceGraph.GetNode(i);
        MvFaceGraphNodePosition position;
        position.name = node->GetNameAsString();
        MvSessionProxy::GetFaceGraphNodePosition(node->GetName(), position.x, position.y);
        positions.PushBack(position);
    }
    m_nodePositions.Swap(positions);
}

bool MvActorTemplate::GetNodePosition(const MvString& nodeName, int32_t& x, int32_t& y) const
{
    for (const MvFaceGraphNodePosition& position : m_nodePositions)
        if (position.name == nodeName)
        {
            x = position.x;
            y = position.y;
            return true;
        }
    return false;
}

// Has to cover every member, the name of the base class included; one left out would keep its old
// value after a load.
void MvActorTemplate::Swap(MvActorTemplate& other)
{
    std::swap(m_name, other.m_name);
    m_faceGraph.Swap(other.m_faceGraph);
    m_nodePositions.Swap(other.m_nodePositions);
    m_phonemeMap.Swap(other.m_phonemeMap);
    m_nodeGroups.Swap(other.m_nodeGroups);
    m_cameras.Swap(other.m_cameras);
    // Exchanging the pointers keeps each list with exactly one owner, so each destructor deletes a
    // different list.
    std::swap(m_workspaces, other.m_workspaces);
    m_colourMapEntries.Swap(other.m_colourMapEntries);
}

void MvActorTemplate::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    const uint16_t version = archive.SerializeClassVersion("MvActorTemplate");
    // Only loading can meet an older version; a save goes on to the current layout below.
    if (archive.IsLoading() && version < kCurrentVersion)
    {
        ReadOlderVersion(archive, version);
        return;
    }
    archive << m_faceGraph << m_nodePositions << m_phonemeMap;
    SerializeGroupsCamerasWorkspaces(archive);
    archive << m_colourMapEntries;
}

// Node positions are absent here, so m_nodePositions is left unchanged. Version 1 ends with the
// colours, while version 0 ends with the workspaces.
void MvActorTemplate::ReadOlderVersion(MvArchive& archive, uint16_t version)
{
    archive << m_faceGraph << m_phonemeMap;
    SerializeGroupsCamerasWorkspaces(archive);
    if (version >= 1)
        archive << m_colourMapEntries;
}

void MvActorTemplate::SerializeGroupsCamerasWorkspaces(MvArchive& archive)
{
    archive << m_nodeGroups << m_cameras;
    SerializeWorkspaces(archive);
}

// With a list present, the list defines its own format; otherwise an empty list is written as a
// count of 0.
void MvActorTemplate::SerializeWorkspaces(MvArchive& archive)
{
    if (m_workspaces)
    {
        m_workspaces->Serialize(archive);
        return;
    }
    uint32_t count = 0;
    // Archives from before SDK version 1700 have a 16-bit value in front of the count, which must
    // be consumed first.
    if (archive.IsLoading() && archive.GetSDKVersion() < 1700)
    {
        uint16_t legacy = 0;
        archive << legacy;
    }
    archive << count;
    // Without the workspace layer a stored list cannot be read: stop here
    // rather than read its bytes as the colours.
    if (archive.IsLoading() && count != 0)
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
}

MV_NAMESPACE_END
