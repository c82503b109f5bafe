#pragma once
// The editable face graph: a directed acyclic graph of uniquely named nodes
// that own their input links. The graph keeps every output list in step
// with the links, a name index and per-class node lists.

#include <cstdint>

#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvHashTable.h"
#include "runtime/core/MvObject.h"

MV_NAMESPACE_BEGIN

class MvFaceGraph : public MvObject
{
    MV_DECLARE_CLASS(MvFaceGraph)

public:
    using NameIndex = MvHashTable<MvString, MvFaceGraphNode*, 11, const char*>;

    // The nodes of one exact class, in insertion order. The class is null
    // for an entry that was loaded and not yet claimed.
    struct ClassNodes
    {
        const MvClass* nodeClass = nullptr;
        MvArray<MvFaceGraphNode*> nodes;
    };

    // Result codes of Link.
    enum LinkResult : int32_t
    {
        LR_Linked = 0,
        LR_Invalid = 1,
        LR_Duplicate = 2,
        LR_Cycle = 3,
        LR_Refused = 4
    };

    class Iterator
    {
    public:
        explicit Iterator(MvFaceGraphNode* const* at = nullptr) : m_at(at) {}
        Iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        MvFaceGraphNode* operator*() const { return *m_at; }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }
        bool operator!=(const Iterator& other) const { return m_at != other.m_at; }

    private:
        MvFaceGraphNode* const* m_at;
    };

    MvFaceGraph();
    MvFaceGraph(const MvFaceGraph& other);
    MvFaceGraph& operator=(const MvFaceGraph& other);
    ~MvFaceGraph() override;

    void Serialize(MvArchive& archive) override;
    // Exchanges all contents (the whole-object loaders swap a fresh load in).
    void Swap(MvFaceGraph& other);

    void Clear();
    void CopyFrom(const MvFaceGraph& other);

    // On true the graph owns the node; on false it does not take it.
    bool AddNode(MvFaceGraphNode* node);
    MvFaceGraphNode* FindNode(const MvName& name);
    const MvFaceGraphNode* FindNode(const MvName& name) const;
    bool RemoveNode(const MvName& name);
    bool RenameNode(const MvName& oldName, const MvName& newName);
    // Repairs the name index after a global rename of a node's name.
    void RekeyNode(const char* oldText, const char* newText);

    int32_t Link(const MvName& destination, const MvName& source, const MvName& linkFn,
                 const MvArray<float>& params);
    bool Unlink(const MvName& a, const MvName& b);
    void FindLinkEnds(const MvName& a, const MvName& b, MvFaceGraphNode*& destination, MvFaceGraphNode*& source);
    bool GetLink(const MvName& a, const MvName& b, MvFaceGraphNodeLink& link);
    bool SetLink(const MvName& a, const MvName& b, const MvFaceGraphNodeLink& link);

    uint32_t GetNumNodes() const { return m_nodes.Length(); }
    uint32_t GetNumNodes(const MvClass* nodeClass) const;
    MvFaceGraphNode* GetNode(uint32_t index) const { return m_nodes[index]; }
    Iterator Begin(const MvClass* nodeClass) const;
    Iterator End(const MvClass* nodeClass) const;
    int32_t FindClassList(const MvClass* nodeClass) const;
    uint32_t GetNumClassLists() const { return m_classLists.Length(); }
    const ClassNodes& GetClassList(uint32_t index) const { return m_classLists[index]; }
    bool ContainsNode(const MvFaceGraphNode* node) const;
    bool HasCycle();

    void SortNodes();
    void ReplaceNodeClass(const MvName& name, const MvClass* newClass);
    void ResolveLinks(bool clearOutputs);
    void RebuildClassLists(bool clearFirst);

private:
    void EnsureNameIndex();
    // All nodes for the base node class, else the class's own list; null
    // when no node of that class exists.
    const MvArray<MvFaceGraphNode*>* NodesOfClass(const MvClass* nodeClass) const;
    // A node new to the graph cannot be filed already: no search for it, so
    // adding many nodes stays linear.
    void FileUnderClass(MvFaceGraphNode* node, bool mayBeFiled);
    void RemoveFromClassList(MvFaceGraphNode* node);
    void LogLinkRefusal(const MvName& source, const MvName& destination, const char* suffix) const;
    // Checks of a loaded graph; false refuses the archive.
    bool IsLoadedGraphSound();

    MvArray<MvFaceGraphNode*> m_nodes;
    NameIndex* m_nameIndex;
    MvArray<ClassNodes> m_classLists;
};

MV_NAMESPACE_END
