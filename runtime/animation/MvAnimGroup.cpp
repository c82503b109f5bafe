#include "runtime/animation/MvAnimGroup.h"

#include <cstring>

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/MvArchiveArray.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvAnimGroup, MvNamedObject, 1)

namespace {

constexpr uint32_t kNoIndex = 0xFFFFFFFFu;
constexpr uint32_t kComponentSize = 512;

bool g_warnOnMissingPath = true;

template <typename Node>
Node* Rightmost(Node* node)
{
    if (node)
        while (node->right)
            node = node->right;
    return node;
}

template <typename Node>
Node* Predecessor(Node* node)
{
    if (node->left)
        return Rightmost(node->left);
    while (node->parent && node == node->parent->left)
        node = node->parent;
    return node->parent;
}

template <typename Tree>
typename Tree::Iterator ReverseBegin(Tree& tree)
{
    return typename Tree::Iterator(&tree, Rightmost(tree.GetRoot()));
}

template <typename Tree, typename V>
V* FindValue(const Tree& tree, const MvName& name)
{
    typename Tree::ConstIterator it = tree.Find(name);
    return it != tree.End() ? it.GetValue() : nullptr;
}

bool SameCurves(const MvAnim& a, const MvAnim& b)
{
    if (a.GetNumAnimCurves() != b.GetNumAnimCurves())
        return false;
    for (uint32_t c = 0; c < a.GetNumAnimCurves(); ++c)
    {
        const MvAnimCurve& x = a.GetAnimCurve(c);
        const MvAnimCurve& y = b.GetAnimCurve(c);
        if (x.GetName() != y.GetName() || x.GetNumKeys() != y.GetNumKeys())
            return false;
        for (uint32_t k = 0; k < x.GetNumKeys(); ++k)
        {
            const MvAnimKey& p = x.GetKey(k);
            const MvAnimKey& q = y.GetKey(k);
            if (!MvRealEquals(p.GetTime(), q.GetTime()) || !MvRealEquals(p.GetValue(), q.GetValue()) ||
                !MvRealEquals(p.GetSlopeIn(), q.GetSlopeIn()) || !MvRealEquals(p.GetSlopeOut(), q.GetSlopeOut()))
                return false;
        }
    }
    return true;
}

// Compressed curves, curve bounds, the animation's own take and template,
// the phoneme list, audio index and frame rate are not compared.
bool SameAnim(const MvAnim& a, const MvAnim& b)
{
    if (a.GetName() != b.GetName() || !SameCurves(a, b))
        return false;
    if (a.GetStartTime() != b.GetStartTime() || a.GetStoredEndTime() != b.GetStoredEndTime())
        return false;
    if (!(a.GetAudioPath() == b.GetAudioPath()) || !(a.GetAudioName() == b.GetAudioName()))
        return false;
    const MvAnimEditorOnlyData* x = a.GetEditorOnlyData();
    const MvAnimEditorOnlyData* y = b.GetEditorOnlyData();
    return !x || !y || *x == *y;
}

// --- Archive form of the trees -------------------------------------------

template <typename Node>
void WriteNode(MvArchive& archive, Node* node)
{
    if (!node)
    {
        uint32_t none = kNoIndex;
        archive << none;
        return;
    }
    const uint32_t known = archive.GetObjectIndex(node);
    uint32_t index = archive.AddObject(node, kNoIndex);
    archive << index;
    if (known != kNoIndex)
        return;
    node->MvObject::Serialize(archive);
    archive << node->key << node->value;
    uint32_t height = static_cast<uint32_t>(node->height);
    archive << height;
    WriteNode(archive, node->parent);
    WriteNode(archive, node->left);
    WriteNode(archive, node->right);
    int16_t balance = node->balance;
    archive << balance;
}

// Rebuilds a stored tree exactly as stored. Every child reference must make
// a new node and every parent reference name the actual parent, so what is
// built is always a tree, whatever the file says. Node indices are claimed
// from the archive rather than registered as objects, so nothing in the
// archive points at a node that a failed load frees.
template <typename Node>
class TreeReader
{
public:
    explicit TreeReader(MvArchive& archive) : m_archive(archive), m_valid(true), m_count(0) {}

    Node* ReadChild(Node* parent, uint32_t parentIndex, uint32_t depth)
    {
        if (!m_valid || m_archive.HasError())
            return Fail();
        uint32_t index = kNoIndex;
        m_archive << index;
        if (index == kNoIndex || m_archive.HasError())
            return nullptr;
        if (depth > MvArchive::kMaxTreeDepth || !m_archive.ClaimTreeNodeIndex(index))
            return Fail();
        Node* node = new Node();
        node->parent = parent;
        ++m_count;
        node->MvObject::Serialize(m_archive);
        m_archive << node->key;
        MvSerializeOwnedObject(m_archive, node->value);
        uint32_t height = 0;
        m_archive << height;
        node->height = static_cast<int32_t>(height);
        uint32_t storedParent = kNoIndex;
        m_archive << storedParent;
        if (storedParent != parentIndex)
            m_valid = false;
        node->left = ReadChild(node, index, depth + 1);
        node->right = ReadChild(node, index, depth + 1);
        int16_t balance = 0;
        m_archive << balance;
        node->balance = balance;
        return node;
    }

    bool IsValid() const { return m_valid && !m_archive.HasError(); }
    uint32_t GetCount() const { return m_count; }

private:
    Node* Fail()
    {
        m_valid = false;
        return nullptr;
    }

    MvArchive& m_archive;
    bool m_valid;
    uint32_t m_count;
};

// Heights, balances, key order and values as a search tree needs them;
// returns the height, or -1 when the subtree is not sound.
template <typename Node>
int32_t CheckSubtree(const Node* node, const MvObject* owner, MvArray<const void*>& values, const Node*& previous)
{
    if (!node)
        return 0;
    const int32_t left = CheckSubtree(node->left, owner, values, previous);
    if (left < 0)
        return -1;
    if (previous && std::strcmp(previous->key.GetAsCstr(), node->key.GetAsCstr()) >= 0)
        return -1;
    previous = node;
    if (!node->value || node->value == owner || values.Find(node->value) >= 0)
        return -1;
    values.PushBack(node->value);
    const int32_t right = CheckSubtree(node->right, owner, values, previous);
    if (right < 0)
        return -1;
    const int32_t height = (left > right ? left : right) + 1;
    if (node->height != height || node->balance != right - left || right - left > 1 || left - right > 1)
        return -1;
    return height;
}

template <typename Tree>
void SerializeTree(MvArchive& archive, Tree& tree, const MvObject* owner, MvArray<const void*>& values)
{
    using Node = typename Tree::Node;
    uint32_t count = tree.GetCount();
    archive << count;
    if (archive.IsSaving())
    {
        WriteNode(archive, tree.GetRoot());
        return;
    }
    TreeReader<Node> reader(archive);
    Node* root = reader.ReadChild(nullptr, kNoIndex, 1);
    const Node* previous = nullptr;
    if (reader.IsValid() && reader.GetCount() == count && CheckSubtree<Node>(root, owner, values, previous) >= 0)
    {
        tree.AdoptRoot(root, count);
        return;
    }
    // Each value was read as an owned object, so the nodes are its only
    // owners.
    for (Node* node = Tree::Leftmost(root); node; node = Tree::Successor(node))
        if (node->value)
        {
            archive.ReplaceObject(nullptr, archive.GetObjectIndex(node->value));
            delete node->value;
        }
    delete root;
    if (!archive.HasError())
    {
        MV_LOG(Logging::Error) << "Animation group has a damaged tree!";
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
    }
}

}  // namespace

MvAnimGroup::MvAnimGroup() = default;

MvAnimGroup::MvAnimGroup(const MvAnimGroup& other) : MvNamedObject(other)
{
    CopyContent(other);
}

MvAnimGroup& MvAnimGroup::operator=(const MvAnimGroup& other)
{
    if (this != &other)
    {
        MvNamedObject::operator=(other);
        CopyContent(other);
    }
    return *this;
}

MvAnimGroup::~MvAnimGroup()
{
    Clear();
}

void MvAnimGroup::CopyContent(const MvAnimGroup& other)
{
    Clear();
    for (auto it = other.m_anims.Begin(); it != other.m_anims.End(); ++it)
        m_anims.Insert(it.GetKey(), new MvAnim(*it.GetValue()));
    for (auto it = other.m_subgroups.Begin(); it != other.m_subgroups.End(); ++it)
        m_subgroups.Insert(it.GetKey(), new MvAnimGroup(*it.GetValue()));
}

void MvAnimGroup::Clear()
{
    for (auto it = m_anims.Begin(); it != m_anims.End(); ++it)
        delete it.GetValue();
    for (auto it = m_subgroups.Begin(); it != m_subgroups.End(); ++it)
        delete it.GetValue();
    m_anims.Clear();
    m_subgroups.Clear();
}

void MvAnimGroup::Swap(MvAnimGroup& other)
{
    const MvName name = m_name;
    m_name = other.m_name;
    other.m_name = name;
    m_anims.SwapNodes(other.m_anims);
    m_subgroups.SwapNodes(other.m_subgroups);
}

MvAnimGroup::AnimIterator MvAnimGroup::ReverseBeginAnims()
{
    return ReverseBegin(m_anims);
}

MvAnimGroup::SubgroupIterator MvAnimGroup::ReverseBeginSubgroups()
{
    return ReverseBegin(m_subgroups);
}

MvAnim* MvAnimGroup::FindAnim(const MvName& name) const
{
    return FindValue<AnimTree, MvAnim>(m_anims, name);
}

MvAnimGroup* MvAnimGroup::FindSubgroup(const MvName& name) const
{
    return FindValue<SubgroupTree, MvAnimGroup>(m_subgroups, name);
}

bool MvAnimGroup::AddAnim(MvAnim* anim)
{
    return anim && m_anims.Insert(anim->GetName(), anim) != m_anims.End();
}

bool MvAnimGroup::AddSubgroup(MvAnimGroup* group)
{
    return group && m_subgroups.Insert(group->GetName(), group) != m_subgroups.End();
}

bool MvAnimGroup::RemoveAnim(const MvName& name)
{
    MvAnim* anim = DetachAnim(name);
    delete anim;
    return anim != nullptr;
}

bool MvAnimGroup::RemoveSubgroup(const MvName& name)
{
    MvAnimGroup* group = DetachSubgroup(name);
    delete group;
    return group != nullptr;
}

MvAnim* MvAnimGroup::DetachAnim(const MvName& name)
{
    AnimIterator it = m_anims.Find(name);
    if (it == m_anims.End())
        return nullptr;
    MvAnim* anim = it.GetValue();
    m_anims.RemoveNode(it.GetNode());
    return anim;
}

MvAnimGroup* MvAnimGroup::DetachSubgroup(const MvName& name)
{
    SubgroupIterator it = m_subgroups.Find(name);
    if (it == m_subgroups.End())
        return nullptr;
    MvAnimGroup* group = it.GetValue();
    m_subgroups.RemoveNode(it.GetNode());
    return group;
}

MvAnimGroupPathResult MvAnimGroup::ResolvePath(const char* path)
{
    return ResolvePath(path, g_warnOnMissingPath);
}

MvAnimGroupPathResult MvAnimGroup::ResolvePath(const char* path, bool warnOnMissing)
{
    MvAnimGroupPathResult result{this, nullptr};
    if (!path || path[0] == '\0')
    {
        result.anim = FindAnim(MvName());
        if (!result.anim)
            if (MvAnimGroup* unnamed = FindSubgroup(MvName()))
                result.group = unnamed;
        return result;
    }
    // An animation whose name holds '/' is found as a whole.
    if (MvAnim* anim = FindAnim(MvName(path)))
    {
        result.anim = anim;
        return result;
    }

    const uint32_t length = static_cast<uint32_t>(std::strlen(path));
    uint32_t first = 0;
    while (first < length && path[first] == '/')
        ++first;
    if (first == length)
        return result;
    uint32_t last = length - 1;
    while (path[last] == '/')
        --last;
    if (first >= kComponentSize)
        return result;

    char component[kComponentSize];
    uint32_t used = 0;
    for (uint32_t position = first; position <= last; ++position)
    {
        // The buffer keeps room for its terminator: the walk ends at 511.
        if (position >= kComponentSize - 1)
            return result;
        if (path[position] != '/')
        {
            component[used++] = path[position];
            continue;
        }
        component[used] = '\0';
        result.group = result.group->FindSubgroup(MvName(component));
        if (!result.group)
        {
            MV_LOG(Logging::Error) << "Subgroup \"" << component << "\" does not exist [path: " << path << "]!";
            return result;
        }
        used = 0;
    }
    component[used] = '\0';
    const MvName name(component);
    if (MvAnim* anim = result.group->FindAnim(name))
    {
        result.anim = anim;
        return result;
    }
    result.group = result.group->FindSubgroup(name);
    if (!result.group && warnOnMissing)
        MV_LOG(Logging::Error) << "\"" << component << "\" does not exist as an animation or subgroup [path: " << path
                               << "]!";
    return result;
}

bool MvAnimGroup::AddAnimAtPath(MvAnim* anim, const char* path)
{
    MvAnimGroup* group = ResolvePath(path).group;
    if (!group || !anim)
        return false;
    if (anim->GetName() == MvName())
        MV_LOG(Logging::Warning) << "Added animation with no name [path: " << (path ? path : "") << "]!";
    return group->AddAnim(anim);
}

bool MvAnimGroup::AddSubgroupAtPath(MvAnimGroup* subgroup, const char* path)
{
    MvAnimGroup* group = ResolvePath(path).group;
    if (!group || !subgroup)
        return false;
    if (subgroup->GetName() == MvName())
        MV_LOG(Logging::Warning) << "Added subgroup with no name [path: " << (path ? path : "") << "]!";
    return group->AddSubgroup(subgroup);
}

void MvAnimGroup::SetWarnOnMissingPath(bool warn)
{
    g_warnOnMissingPath = warn;
}

bool MvAnimGroup::GetWarnOnMissingPath()
{
    return g_warnOnMissingPath;
}

bool MvAnimGroup::operator==(const MvAnimGroup& other) const
{
    if (m_name != other.m_name || GetNumAnims() != other.GetNumAnims())
        return false;
    for (auto it = m_anims.Begin(); it != m_anims.End(); ++it)
    {
        const MvAnim* theirs = other.FindAnim(it.GetKey());
        if (!theirs || !SameAnim(*it.GetValue(), *theirs))
            return false;
    }
    if (GetNumSubgroups() != other.GetNumSubgroups())
        return false;
    for (auto it = m_subgroups.Begin(); it != m_subgroups.End(); ++it)
    {
        const MvAnimGroup* theirs = other.FindSubgroup(it.GetKey());
        if (!theirs || *it.GetValue() != *theirs)
            return false;
    }
    return true;
}

void MvAnimGroup::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    const uint16_t version = archive.SerializeClassVersion("MvAnimGroup");
    if (archive.IsSaving() || version >= 1)
    {
        if (archive.IsLoading())
            Clear();
        MvArray<const void*> values;
        SerializeTree(archive, m_anims, this, values);
        SerializeTree(archive, m_subgroups, this, values);
        return;
    }

    // Version 0: the animations by value, no subgroups.
    MvArray<MvAnim*> anims;
    const uint32_t count = MvSerializeArrayCount(archive, 0);
    if (count > 0 && archive.CheckCount(count, 4))
        for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
        {
            MvAnim* anim = new MvAnim();
            anim->Serialize(archive);
            anims.PushBack(anim);
        }
    for (MvAnim* anim : anims)
        if (archive.HasError() || !AddAnimAtPath(anim, ""))
            delete anim;
}

MV_NAMESPACE_END
