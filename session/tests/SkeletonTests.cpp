/*
 * Builds small skeletons from tables of names and parent indices, sorts them and compares the
 * resulting order as one string of names. The table cases pin down the order and which bones drop
 * out of it; the single tests cover null entries, duplicate names, a parent that is not in the
 * skeleton and a very long chain. Bones are made with new and handed to the skeleton, and the
 * tests never delete them.
 */
#include "session/MvSkeleton.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

namespace {

struct BoneSpec
{
    const char* name;
    int parent;  // index into the given list, -1 for a root
};

// Builds the skeleton in the given order, then links the parents.
void Build(MvSkeleton& skeleton, const std::vector<BoneSpec>& bones)
{
    // All bones are added before any is linked, because a parent may stand later in the list: in
    // ChildBeforeParent, hand at 0 points to arm at 1.
    for (const BoneSpec& b : bones)
        skeleton.AddBone(new MvSkeletonBone(MvName(b.name)));
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].parent >= 0)
            skeleton.GetBone(static_cast<uint32_t>(i))
                ->SetParent(skeleton.GetBone(static_cast<uint32_t>(bones[i].parent)));
}

// Joins the names in array order, each followed by a space, with "null" for an empty entry.
// Expected strings therefore end in a space, and an empty skeleton gives an empty string.
std::string Names(const MvSkeleton& skeleton)
{
    std::string text;
    for (uint32_t i = 0; i < skeleton.GetNumBones(); ++i)
        text += std::string(skeleton.GetBone(i) ? skeleton.GetBone(i)->GetName().GetAsCstr() : "null") + " ";
    return text;
}

struct SortCase
{
    const char* label;
    std::vector<BoneSpec> bones;
    const char* sorted;
};

// Names need the core runtime.
class SkeletonTest : public ::testing::Test
{
protected:
    MvTesting::MvScopedCoreRuntime runtime;
};

class SkeletonSortTest : public ::testing::TestWithParam<SortCase>
{
protected:
    MvTesting::MvScopedCoreRuntime runtime;
};

TEST_P(SkeletonSortTest, ParentsComeFirstInStableOrder)
{
    MvSkeleton skeleton;
    Build(skeleton, GetParam().bones);
    skeleton.SortHierarchically();
    EXPECT_EQ(Names(skeleton), GetParam().sorted);
    // The string fixes one exact order; this loop states the rule behind it, that a bone's parent
    // has a smaller index than the bone.
    for (uint32_t i = 0; i < skeleton.GetNumBones(); ++i)
    {
        if (const MvSkeletonBone* parent = skeleton.GetBone(i)->GetParent())
        {
            EXPECT_LT(skeleton.IndexOfBone(parent->GetName()), static_cast<int32_t>(i));
        }
    }
}

// With two roots, the whole subtree of a_root comes out before b_root, although b_child stands
// first in the input. In the cycle, x and y name each other as parent, so neither hangs below a
// root.
INSTANTIATE_TEST_SUITE_P(
    Table, SkeletonSortTest,
    ::testing::Values(
        SortCase{"ChildBeforeParent", {{"hand", 1}, {"arm", 2}, {"root", -1}}, "root arm hand "},
        SortCase{"TwoRootsKeepOrderWithTheirSubtrees",
                 {{"b_child", 3}, {"a_root", -1}, {"a_child", 1}, {"b_root", -1}, {"a_grand", 2}},
                 "a_root a_child a_grand b_root b_child "},
        SortCase{"SiblingsKeepArrayOrder", {{"s2", 3}, {"s1", 3}, {"s3", 3}, {"root", -1}}, "root s2 s1 s3 "},
        SortCase{"CycleDropsOut", {{"root", -1}, {"x", 2}, {"y", 1}, {"leaf", 0}}, "root leaf "},
        SortCase{"SelfParentDropsOut", {{"self", 0}, {"root", -1}}, "root "},
        SortCase{"Empty", {}, ""}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.label); });

TEST_F(SkeletonTest, NullEntriesAreSkippedAndDropOutOfTheSort)
{
    MvSkeleton skeleton;
    skeleton.AddBone(nullptr);
    skeleton.AddBone(new MvSkeletonBone(MvName("root")));
    skeleton.AddBone(nullptr);
    // Before the sort a null entry counts as a bone and holds its index, so the root is found at
    // 1.
    EXPECT_EQ(skeleton.GetNumBones(), 3u);
    EXPECT_EQ(skeleton.IndexOfBone(MvName("root")), 1);
    skeleton.SortHierarchically();
    EXPECT_EQ(Names(skeleton), "root ");
}

TEST_F(SkeletonTest, FindBoneGivesTheFirstOfTwoWithOneName)
{
    MvSkeleton skeleton;
    skeleton.AddBone(new MvSkeletonBone(MvName("twin")));
    skeleton.AddBone(new MvSkeletonBone(MvName("twin")));
    // Pointers are compared, since equal names could not tell the two bones apart.
    EXPECT_EQ(skeleton.FindBone(MvName("twin")), skeleton.GetBone(0));
    EXPECT_EQ(skeleton.FindBone(MvName("none")), nullptr);
    EXPECT_EQ(skeleton.IndexOfBone(MvName("none")), -1);
    skeleton.Clear();
    EXPECT_EQ(skeleton.GetNumBones(), 0u);
}

TEST_F(SkeletonTest, ParentOutsideTheSkeletonDropsOutAndADeepChainSorts)
{
    // Declared before the skeleton and so destroyed after it: the stray bone's parent pointer
    // stays valid as long as the skeleton lives.
    MvSkeletonBone outside(MvName("outside"));
    MvSkeleton skeleton;
    skeleton.AddBone(new MvSkeletonBone(MvName("stray"), MvTransform(), &outside));
    // A long chain given leaf first: sorting must not recurse per level.
    const int depth = 100000;
    std::vector<MvSkeletonBone*> chain;
    for (int i = 0; i < depth; ++i)
        chain.push_back(new MvSkeletonBone(MvName(("c" + std::to_string(i)).c_str())));
    // Runs from the last bone to the first, so each child is added before its parent and the sort
    // has to turn the whole chain round.
    for (int i = depth - 1; i >= 0; --i)
    {
        if (i > 0)
            chain[static_cast<size_t>(i)]->SetParent(chain[static_cast<size_t>(i - 1)]);
        skeleton.AddBone(chain[static_cast<size_t>(i)]);
    }
    skeleton.SortHierarchically();
    // One bone fewer than was added: the stray one is gone, as its parent is not in the skeleton.
    ASSERT_EQ(skeleton.GetNumBones(), static_cast<uint32_t>(depth));
    EXPECT_EQ(skeleton.GetBone(0), chain[0]);
    EXPECT_EQ(skeleton.GetBone(depth - 1), chain[depth - 1]);
}

}  // namespace
