/*
 * Looks up, frees and reorders the bones that the skeleton owns through raw pointers. The same
 * record may stand in the array more than once, so both places that delete collect the freed
 * pointers in a set first. SortHierarchically builds a new array from the roots downwards, deletes
 * what it didn't reach and then replaces m_bones.
 */
#include "session/MvSkeleton.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

MV_NAMESPACE_BEGIN

int32_t MvSkeleton::IndexOfBone(const MvName& name) const
{
    for (uint32_t i = 0; i < m_bones.Length(); ++i)
        if (m_bones[i] && m_bones[i]->GetName() == name)
            return static_cast<int32_t>(i);
    return -1;
}

MvSkeletonBone* MvSkeleton::FindBone(const MvName& name) const
{
    const int32_t index = IndexOfBone(name);
    return index < 0 ? nullptr : m_bones[static_cast<uint32_t>(index)];
}

void MvSkeleton::Clear()
{
    std::unordered_set<MvSkeletonBone*> deleted;
    for (uint32_t i = 0; i < m_bones.Length(); ++i)
        if (m_bones[i] && deleted.insert(m_bones[i]).second)  // a pointer held twice is freed once
            delete m_bones[i];
    m_bones.Clear();
}

void MvSkeleton::SortHierarchically()
{
    const uint32_t n = m_bones.Length();
    // The first index of each record, and each bone's children in array order.
    std::unordered_map<const MvSkeletonBone*, uint32_t> indexOf;
    // emplace leaves an existing key alone, so a record held twice keeps its first index.
    for (uint32_t i = 0; i < n; ++i)
        if (m_bones[i])
            indexOf.emplace(m_bones[i], i);
    std::vector<std::vector<uint32_t>> children(n);
    for (uint32_t k = 0; k < n; ++k)
    {
        if (!m_bones[k] || !m_bones[k]->GetParent())
            continue;
        // The parent is looked up by address, so one outside the skeleton simply isn't found. The
        // index test lists a repeated record once, under its first position.
        const auto parent = indexOf.find(m_bones[k]->GetParent());
        if (parent != indexOf.end() && indexOf[m_bones[k]] == k)
            children[parent->second].push_back(k);
    }

    // Depth first with an explicit stack: a deep chain of bones does not
    // exhaust the call stack.
    MvArray<MvSkeletonBone*> sorted;
    sorted.Reserve(n);
    std::vector<bool> placed(n, false);
    std::vector<std::pair<uint32_t, uint32_t>> stack;  // bone index, next child
    // With C (parent B), A, B (parent A) at 0, 1, 2, the lists are children[1] = {2} and
    // children[2] = {0}. The only root is A, and the result is A, B, C.
    for (uint32_t root = 0; root < n; ++root)
    {
        if (!m_bones[root] || m_bones[root]->GetParent() || placed[root])
            continue;
        placed[root] = true;
        sorted.PushBack(m_bones[root]);
        stack.emplace_back(root, 0);
        while (!stack.empty())
        {
            // bone and next refer into the stack's top entry. The emplace_back below may move the
            // stack's storage, so neither may be used after it.
            auto& [bone, next] = stack.back();
            if (next == children[bone].size())
            {
                stack.pop_back();
                continue;
            }
            // next advances before the child is pushed, so the parent resumes at its following
            // child.
            const uint32_t child = children[bone][next++];
            if (placed[child])
                continue;
            placed[child] = true;
            sorted.PushBack(m_bones[child]);
            stack.emplace_back(child, 0);
        }
    }
    // Bones that dropped out are no longer held by anyone.
    std::unordered_set<MvSkeletonBone*> kept(sorted.begin(), sorted.end());
    // A bone is placed only as a root or below a placed parent, so no kept bone points to a
    // deleted one.
    std::unordered_set<MvSkeletonBone*> deleted;
    for (uint32_t i = 0; i < n; ++i)
        if (m_bones[i] && !kept.count(m_bones[i]) && deleted.insert(m_bones[i]).second)
            delete m_bones[i];
    m_bones = std::move(sorted);
}

MV_NAMESPACE_END
