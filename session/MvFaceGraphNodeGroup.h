#pragma once
// A named list of face-graph node names that the views narrow their node
// lists to.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

class MvFaceGraphNodeGroup : public MvNamedObject
{
    MV_DECLARE_CLASS(MvFaceGraphNodeGroup)

public:
    MvFaceGraphNodeGroup() = default;
    explicit MvFaceGraphNodeGroup(const MvName& name) : MvNamedObject(name) {}

    uint32_t GetNumNodes() const { return m_nodes.Length(); }
    const MvName& GetNode(uint32_t index) const { return m_nodes[index]; }
    const MvArray<MvName>& GetNodes() const { return m_nodes; }
    bool HasNode(const MvName& name) const { return m_nodes.Find(name) >= 0; }
    // Appends unless the name is in the list already.
    void AddNode(const MvName& name);
    // Takes the names as they are, for lists that cannot repeat a name (the
    // nodes of one face graph): no search per name.
    void SetUniqueNodes(const MvArray<MvName>& names) { m_nodes = names; }
    // Appends a name the list cannot hold yet (a node new to the face graph).
    void AddUniqueNode(const MvName& name) { m_nodes.PushBack(name); }
    // Removes the first occurrence (a stored file may hold a name twice).
    void RemoveNode(const MvName& name);

    void Serialize(MvArchive& archive) override;

private:
    MvArray<MvName> m_nodes;
};

MV_NAMESPACE_END
