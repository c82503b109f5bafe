#pragma once
// A named folder of animations and subgroups, keyed by their names, that
// owns everything in it. Animations and subgroups are reached by
// '/'-separated paths resolved downwards from a group.

#include <cstdint>

#include "runtime/core/MvAVLTree.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvAnimGroup;

// A tree that the group's archive reader can rebuild node by node.
template <typename V>
class MvAnimGroupTree : public MvAVLTree<MvName, V*>
{
public:
    using Node = typename MvAVLTree<MvName, V*>::Node;

    // Takes over a tree of nodes built outside (the nodes, not the values).
    void AdoptRoot(Node* root, uint32_t count)
    {
        this->Clear();
        this->m_root = root;
        this->m_count = count;
    }
    void SwapNodes(MvAnimGroupTree& other)
    {
        Node* root = this->m_root;
        const uint32_t count = this->m_count;
        this->m_root = other.m_root;
        this->m_count = other.m_count;
        other.m_root = root;
        other.m_count = count;
    }
};

struct MvAnimGroupPathResult
{
    MvAnimGroup* group;
    MvAnim* anim;
};

class MvAnimGroup : public MvNamedObject
{
    MV_DECLARE_CLASS(MvAnimGroup)

public:
    using AnimTree = MvAnimGroupTree<MvAnim>;
    using SubgroupTree = MvAnimGroupTree<MvAnimGroup>;
    using AnimIterator = AnimTree::Iterator;
    using SubgroupIterator = SubgroupTree::Iterator;

    MvAnimGroup();
    MvAnimGroup(const MvAnimGroup& other);
    MvAnimGroup& operator=(const MvAnimGroup& other);
    ~MvAnimGroup() override;

    // Destroys every animation and subgroup.
    void Clear();
    // Exchanges names and contents.
    void Swap(MvAnimGroup& other);

    uint32_t GetNumAnims() const { return m_anims.GetCount(); }
    uint32_t GetNumSubgroups() const { return m_subgroups.GetCount(); }
    AnimIterator BeginAnims() { return m_anims.Begin(); }
    AnimIterator EndAnims() { return m_anims.End(); }
    AnimIterator ReverseBeginAnims();
    SubgroupIterator BeginSubgroups() { return m_subgroups.Begin(); }
    SubgroupIterator EndSubgroups() { return m_subgroups.End(); }
    SubgroupIterator ReverseBeginSubgroups();
    const AnimTree& GetAnimTree() const { return m_anims; }
    const SubgroupTree& GetSubgroupTree() const { return m_subgroups; }

    MvAnim* FindAnim(const MvName& name) const;
    MvAnimGroup* FindSubgroup(const MvName& name) const;
    // Take ownership; false (ownership stays with the caller) for null or a
    // name already present.
    bool AddAnim(MvAnim* anim);
    bool AddSubgroup(MvAnimGroup* group);
    bool RemoveAnim(const MvName& name);
    bool RemoveSubgroup(const MvName& name);
    // The caller owns the result.
    MvAnim* DetachAnim(const MvName& name);
    MvAnimGroup* DetachSubgroup(const MvName& name);

    MvAnimGroupPathResult ResolvePath(const char* path);
    MvAnim* FindAnimByPath(const char* path) { return ResolvePath(path).anim; }
    // Without the missing-last-component warning, whatever the process-wide
    // setting, and without touching it: lookups for events.
    MvAnim* FindAnimByPathQuietly(const char* path) { return ResolvePath(path, false).anim; }
    MvAnimGroup* FindGroupByPath(const char* path) { return ResolvePath(path).group; }
    bool AddAnimAtPath(MvAnim* anim, const char* path);
    bool AddSubgroupAtPath(MvAnimGroup* group, const char* path);

    // Process-wide: whether a missing last path component is logged.
    static void SetWarnOnMissingPath(bool warn);
    static bool GetWarnOnMissingPath();

    bool operator==(const MvAnimGroup& other) const;
    bool operator!=(const MvAnimGroup& other) const { return !(*this == other); }

    void Serialize(MvArchive& archive) override;

private:
    void CopyContent(const MvAnimGroup& other);
    MvAnimGroupPathResult ResolvePath(const char* path, bool warnOnMissing);

    AnimTree m_anims;
    SubgroupTree m_subgroups;
};

MV_NAMESPACE_END
