#pragma once
// The reusable set-up of one actor, carried to others through a template
// file (.mvt): the face graph with the canvas positions of its nodes, the
// phoneme mapping, the user node groups, the cameras, the slider workspaces
// and the curve colours. A template owns copies of everything it holds and
// lives for one export or one sync.

#include <cstdint>

#include "runtime/actor/MvFaceGraph.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamedObject.h"
#include "session/MvCamera.h"
#include "session/MvColourMap.h"
#include "session/MvFaceGraphNodeGroup.h"
#include "session/MvFaceGraphNodePosition.h"
#include "session/MvTemplateWorkspaces.h"

MV_NAMESPACE_BEGIN

class MvActorTemplate : public MvNamedObject
{
    MV_DECLARE_CLASS(MvActorTemplate)

public:
    // Version 1 added the colour-map entries, version 2 the node positions.
    static constexpr uint16_t kCurrentVersion = 2;

    MvActorTemplate();
    MvActorTemplate(const MvActorTemplate&) = delete;
    MvActorTemplate& operator=(const MvActorTemplate&) = delete;
    ~MvActorTemplate() override;

    // Copies the graph, then records each node's canvas position from the
    // session ((0, 0) for a node the loaded actor lacks or never placed).
    void SetFaceGraph(const MvFaceGraph& graph);
    const MvFaceGraph& GetFaceGraph() const { return m_faceGraph; }
    MvFaceGraph& GetFaceGraph() { return m_faceGraph; }
    // The first record of that name; false when none.
    bool GetNodePosition(const MvString& nodeName, int32_t& x, int32_t& y) const;
    const MvArray<MvFaceGraphNodePosition>& GetNodePositions() const { return m_nodePositions; }
    void SetPhonemeMap(const MvPhonemeMap& map) { m_phonemeMap = map; }
    const MvPhonemeMap& GetPhonemeMap() const { return m_phonemeMap; }
    void SetNodeGroups(const MvArray<MvFaceGraphNodeGroup>& groups) { m_nodeGroups = groups; }
    const MvArray<MvFaceGraphNodeGroup>& GetNodeGroups() const { return m_nodeGroups; }
    void SetCameras(const MvArray<MvCamera>& cameras) { m_cameras = cameras; }
    const MvArray<MvCamera>& GetCameras() const { return m_cameras; }
    // Null while no workspace layer is passed in.
    MvTemplateWorkspaceList* GetWorkspaces() const { return m_workspaces; }
    void SetColourMapEntries(const MvArray<MvColourMapEntry>& entries) { m_colourMapEntries = entries; }
    const MvArray<MvColourMapEntry>& GetColourMapEntries() const { return m_colourMapEntries; }

    void Serialize(MvArchive& archive) override;
    // Exchanges all contents (the whole-object loader swaps a fresh load in).
    void Swap(MvActorTemplate& other);

    // The layer that owns the workspaces; null (the default) leaves
    // templates without workspaces. Not owned.
    static void SetWorkspaces(MvTemplateWorkspaces* workspaces);

private:
    // Versions 0 and 1: no node positions; version 0 also no colours.
    void ReadOlderVersion(MvArchive& archive, uint16_t version);
    void SerializeGroupsCamerasWorkspaces(MvArchive& archive);
    void SerializeWorkspaces(MvArchive& archive);

    MvFaceGraph m_faceGraph;
    MvArray<MvFaceGraphNodePosition> m_nodePositions;
    MvPhonemeMap m_phonemeMap;
    MvArray<MvFaceGraphNodeGroup> m_nodeGroups;
    MvArray<MvCamera> m_cameras;
    MvTemplateWorkspaceList* m_workspaces;  // owned; null without a workspace layer
    MvArray<MvColourMapEntry> m_colourMapEntries;
};

MV_NAMESPACE_END
