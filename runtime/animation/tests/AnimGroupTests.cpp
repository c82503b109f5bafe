/*
 * Checks how a tree of animation groups resolves paths, owns its members, copies, compares and
 * archives itself. The fixture builds a root with a subgroup, and the tests look things up by path
 * and read the captured log to see which lookups warn. Ownership runs through all of it: a
 * successful add hands the object to the group, while a refused add or a detach leaves it with the
 * caller. The archive tests compare a loaded tree with its source and load an older layout written
 * by hand.
 */
#include "runtime/animation/MvAnimGroup.h"

#include <string>

#include <gtest/gtest.h>

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/tests/AnimationTesting.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"

using namespace KelbruEnt::Mien;
using MvTesting::HasLine;
using MvTesting::MvScopedAnimationRuntime;

namespace {

// The caller owns the result until a group accepts it. The last key sits at the given end, so the
// animation ends at that time.
MvAnim* NewAnim(const char* name, float end = 1.0f)
{
    MvAnim* anim = new MvAnim();
    anim->SetName(name);
    MvAnimCurve curve;
    curve.SetName("Jaw");
    curve.InsertKey(MvAnimKey(0, 0, 0, 0));
    curve.InsertKey(MvAnimKey(end, 1, 0, 0));
    anim->AddAnimCurve(curve);
    return anim;
}

MvAnimGroup* NewGroup(const char* name)
{
    MvAnimGroup* group = new MvAnimGroup();
    group->SetName(name);
    return group;
}

// Root group: animation "a/walk", subgroup a with animation walk and
// subgroup b.
struct PathFixture
{
    // The root owns the subgroup, which owns the animation, so the two raw pointers are valid only
    // while those objects stay in the tree.
    PathFixture()
    {
        root.SetName("Root");
        a = NewGroup("a");
        walk = NewAnim("walk");
        a->AddAnim(walk);
        a->AddSubgroup(NewGroup("b"));
        root.AddSubgroup(a);
    }
    MvAnimGroup root;
    MvAnimGroup* a;
    MvAnim* walk;
};

// Writes a version-0 group: its animations stored by value.
class LegacyGroupWriter : public MvNamedObject
{
public:
    // This layout is a count followed by whole animations, with no subgroups after them. The
    // animations are created only for writing, so they are deleted here.
    void Serialize(MvArchive& archive) override
    {
        MvNamedObject::Serialize(archive);
        archive.SerializeClassVersion("MvAnimGroup", true, 0);
        uint32_t count = 2;
        archive << count;
        MvAnim* first = NewAnim("Nod");
        MvAnim* second = NewAnim("Blink", 2.0f);
        first->Serialize(archive);
        second->Serialize(archive);
        delete first;
        delete second;
    }
};

}  // namespace

TEST(AnimGroup, PathsResolveDownwards)
{
    MvScopedAnimationRuntime runtime;
    PathFixture f;
    // Slashes at the start, even several, and one at the end do not change the result.
    for (const char* path : {"a/walk", "/a/walk", "a/walk/", "//a/walk"})
        EXPECT_EQ(f.root.FindAnimByPath(path), f.walk) << path;
    // A path that ends at an animation gives the group that contains it.
    EXPECT_EQ(f.root.FindGroupByPath("a/walk"), f.a);
    EXPECT_EQ(f.root.FindGroupByPath("a"), f.a);
    EXPECT_EQ(f.root.FindGroupByPath("a/b"), f.a->FindSubgroup("b"));
    // With no name left in the path, the group lookup returns the starting group itself, while the
    // animation lookup below finds nothing.
    EXPECT_EQ(f.root.FindGroupByPath(""), &f.root);
    EXPECT_EQ(f.root.FindGroupByPath("///"), &f.root);
    EXPECT_EQ(f.root.FindAnimByPath("///"), nullptr);

    runtime.capture().Clear();
    // Slashes inside a path are not merged: the gap between them is an empty subgroup name, which
    // is looked up and reported.
    EXPECT_EQ(f.root.FindAnimByPath("a//walk"), nullptr);
    EXPECT_TRUE(HasLine(runtime.capture(), "Subgroup \"\" does not exist [path: a//walk]!", 2));

    // An animation named with a slash is found whole, before any subgroup.
    MvAnim* literal = NewAnim("a/walk");
    f.root.AddAnim(literal);
    EXPECT_EQ(f.root.FindAnimByPath("a/walk"), literal);
}

TEST(AnimGroup, MissingPathWarningFlag)
{
    MvScopedAnimationRuntime runtime;
    PathFixture f;
    const std::string missing = "\"missing\" does not exist as an animation or subgroup [path: a/missing]!";
    // The flag silences only the message about the last name in the path. A subgroup missing on
    // the way is still reported, as the lookup of missing/walk shows.
    MvAnimGroup::SetWarnOnMissingPath(false);
    EXPECT_EQ(f.root.FindAnimByPath("a/missing"), nullptr);
    EXPECT_TRUE(runtime.capture().lines.empty());
    EXPECT_EQ(f.root.FindAnimByPath("missing/walk"), nullptr);
    EXPECT_TRUE(HasLine(runtime.capture(), "Subgroup \"missing\" does not exist [path: missing/walk]!", 2));
    // The setting is static and outlives this test, so it has to be switched back on for those
    // that run after it.
    MvAnimGroup::SetWarnOnMissingPath(true);
    EXPECT_EQ(f.root.FindAnimByPath("a/missing"), nullptr);
    EXPECT_TRUE(HasLine(runtime.capture(), missing, 2));

    // The quiet lookup events use neither warns nor touches the setting.
    runtime.capture().Clear();
    EXPECT_EQ(f.root.FindAnimByPathQuietly("a/missing"), nullptr);
    EXPECT_TRUE(runtime.capture().lines.empty());
    EXPECT_TRUE(MvAnimGroup::GetWarnOnMissingPath());

    // 600 significant characters: not resolved, nothing logged.
    runtime.capture().Clear();
    EXPECT_EQ(f.root.FindAnimByPath(std::string(600, 'x').c_str()), nullptr);
    EXPECT_TRUE(runtime.capture().lines.empty());
}

TEST(AnimGroup, LongPathsStopAtPosition511)
{
    MvScopedAnimationRuntime runtime;
    MvAnimGroup root;
    // The 500 letters fill positions 0 to 499 and the slash is at 500. A name of 10 letters then
    // ends at 510 and one of 11 letters at 511.
    MvAnimGroup* deep = NewGroup(std::string(500, 'd').c_str());
    deep->AddAnim(NewAnim("abcdefghij"));
    root.AddSubgroup(deep);
    const std::string reaches510 = std::string(500, 'd') + "/abcdefghij";  // last character at 510
    EXPECT_NE(root.FindAnimByPath(reaches510.c_str()), nullptr);
    // The animation really is in the group, so the failed lookup below comes from the length of
    // the path alone.
    MvAnim* longer = NewAnim("abcdefghijk");
    deep->AddAnim(longer);
    const std::string reaches511 = std::string(500, 'd') + "/abcdefghijk";
    EXPECT_EQ(root.FindAnimByPath(reaches511.c_str()), nullptr);
    // The group name ends well before the limit, so the same path still resolves to its group.
    EXPECT_EQ(root.FindGroupByPath(reaches511.c_str()), deep);
}

TEST(AnimGroup, MembersAdditionsAndOwnership)
{
    MvScopedAnimationRuntime runtime;
    PathFixture f;
    MvAnim* run = NewAnim("run");
    // The path names an animation that exists, so the new one joins the group of that animation
    // under its own name, run.
    EXPECT_TRUE(f.root.AddAnimAtPath(run, "a/walk"));  // next to walk
    EXPECT_EQ(f.a->FindAnim("run"), run);
    MvAnim* duplicate = NewAnim("run");
    // A name already in the group is refused. The group does not take the object, so the test has
    // to delete it.
    EXPECT_FALSE(f.a->AddAnim(duplicate));
    delete duplicate;
    MvAnim* lost = NewAnim("x");
    EXPECT_FALSE(f.root.AddAnimAtPath(lost, "nowhere/x"));  // the caller still owns it
    delete lost;
    MvAnim* unnamed = new MvAnim();
    // An empty path adds to the group itself. The missing name is logged but does not stop the
    // addition, and the animation is then found under the empty path.
    EXPECT_TRUE(f.root.AddAnimAtPath(unnamed, ""));
    EXPECT_TRUE(HasLine(runtime.capture(), "Added animation with no name [path: ]!", 3));
    EXPECT_EQ(f.root.FindAnimByPath(""), unnamed);

    // Detaching hands ownership back to the caller, hence the delete below.
    MvAnim* detached = f.a->DetachAnim("walk");
    EXPECT_EQ(detached, f.walk);
    EXPECT_EQ(f.a->FindAnim("walk"), nullptr);
    delete detached;
    EXPECT_TRUE(f.a->RemoveSubgroup("b"));
    EXPECT_FALSE(f.a->RemoveSubgroup("b"));

    // In key order, forwards and backwards.
    MvAnimGroup letters;
    for (const char* name : {"m", "c", "x", "a"})
        letters.AddAnim(NewAnim(name));
    std::string order;
    // The names went in as m, c, x, a and must come out sorted. Backwards, the first one is x.
    for (auto it = letters.BeginAnims(); it != letters.EndAnims(); ++it)
        order += it.GetKey().GetAsCstr();
    EXPECT_EQ(order, "acmx");
    EXPECT_STREQ(letters.ReverseBeginAnims().GetKey().GetAsCstr(), "x");
}

TEST(AnimGroup, DeepCopyAndComparison)
{
    MvScopedAnimationRuntime runtime;
    PathFixture f;
    f.walk->CreateEditorOnlyData();
    f.walk->GetEditorOnlyData()->SetTextFileOriginalEncoding("utf-8");
    MvAnimGroup copy(f.root);
    EXPECT_TRUE(copy == f.root);
    // The copy must have animations of its own. Sharing them would let an edit to one tree change
    // the other.
    EXPECT_NE(copy.FindAnimByPath("a/walk"), f.walk);

    copy.FindAnimByPath("a/walk")->GetEditorOnlyData()->SetTextFileOriginalEncoding("latin-1");
    EXPECT_TRUE(copy == f.root);  // the encoding is not compared

    MvAnimCurve& curve = copy.FindAnimByPath("a/walk")->GetAnimCurve(0);
    // The key value goes from 1 to about 1.000001, which a float can still tell apart. Curve
    // values are compared without a tolerance that would hide this.
    curve.GetKey(1).SetValue(curve.GetKey(1).GetValue() + 1e-6f);
    EXPECT_TRUE(copy != f.root);

    MvAnimGroup probability(f.root);
    MvChildEvent event(MvName("G"), MvName("A"));
    event.SetProbability(0.5f);
    f.walk->GetEditorOnlyData()->GetAnalysisEventTemplate().AddEvent(event);
    // Assignment to a group that already has content must replace it, here with a tree that has
    // gained an event.
    probability = f.root;
    // In contrast to key values, probabilities of 0.5 and 0.5005 count as equal.
    event.SetProbability(0.5005f);
    event.SetId(0);
    probability.FindAnimByPath("a/walk")->GetEditorOnlyData()->GetAnalysisEventTemplate().ReplaceEvent(0, event);
    // The modification time is copied across so that the probability is the difference under test.
    probability.FindAnimByPath("a/walk")->GetEditorOnlyData()->GetAnalysisEventTemplate().SetModificationTime(
        f.walk->GetEditorOnlyData()->GetAnalysisEventTemplate().GetModificationTime());
    EXPECT_TRUE(probability == f.root);
}

TEST(AnimGroupArchive, RoundTripKeepsOrderAndContent)
{
    MvScopedAnimationRuntime runtime;
    PathFixture f;
    // The names are added out of order, so the tree gets a shape that depends on the insertions
    // and can be compared after the load.
    for (const char* name : {"m", "c", "x", "a", "q", "e", "z"})
        f.root.AddAnim(NewAnim(name));
    f.walk->CreateEditorOnlyData();
    f.walk->GetEditorOnlyData()->SetLanguage("en");
    for (int byteOrder : {0, 1})
    {
        MvAnimGroup loaded;
        ASSERT_EQ(MvTesting::RoundTrip(f.root, loaded, byteOrder), 0);
        EXPECT_TRUE(loaded == f.root);
        // Only the root's own animations count, so walk in the subgroup is not among the seven.
        EXPECT_EQ(loaded.GetNumAnims(), 7u);
        EXPECT_EQ(loaded.GetNumSubgroups(), 1u);
        ASSERT_NE(loaded.FindAnimByPath("a/walk"), nullptr);
        ASSERT_NE(loaded.FindAnimByPath("a/walk")->GetEditorOnlyData(), nullptr);
        EXPECT_TRUE(loaded.FindAnimByPath("a/walk")->GetEditorOnlyData()->GetLanguage() == "en");
        // Sorted order alone would not show a tree that was rebuilt differently, so the key at its
        // root is compared too.
        EXPECT_STREQ(loaded.GetAnimTree().GetRoot()->GetKey().GetAsCstr(),
                     f.root.GetAnimTree().GetRoot()->GetKey().GetAsCstr());  // same shape
    }
}

TEST(AnimGroupArchive, LoadsVersionZero)
{
    MvScopedAnimationRuntime runtime;
    LegacyGroupWriter writer;
    writer.SetName("Old");
    MvAnimGroup loaded;
    ASSERT_EQ(MvTesting::RoundTrip(writer, loaded), 0);
    EXPECT_STREQ(loaded.GetNameAsCstr(), "Old");
    EXPECT_EQ(loaded.GetNumAnims(), 2u);
    EXPECT_EQ(loaded.GetNumSubgroups(), 0u);
    ASSERT_NE(loaded.FindAnim("Blink"), nullptr);
    // The end time of 2 belongs to the second stored animation, so the first one must have been
    // read to exactly its end.
    EXPECT_EQ(loaded.FindAnim("Blink")->GetStoredEndTime(), 2.0f);
}
