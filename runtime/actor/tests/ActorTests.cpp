/*
 * Checks what an actor owns and what points to it: its archive form, its animation groups, mounted
 * sets, instances, links from takes to animations, and reference bones. Tests build actors on the
 * stack and use scopes to control which object dies first. Several follow a pointer from one
 * object into another after a save, copy, removal or destruction, because a link left behind would
 * point to freed memory.
 */
#include "runtime/actor/MvActor.h"

#include <string>
#include <vector>

#include "runtime/actor/tests/ActorTesting.h"
#include "runtime/animation/MvAnimSet.h"
#include "runtime/core/MvMemory.h"

using namespace KelbruEnt::Mien;
using MvTesting::ActorFixture;

namespace {

// Bones differ only in x, so a difference between two of them can be read as one number.
MvBone MakeBone(const char* name, float x)
{
    return MvBone(MvName(name), MvTransform(MvVec3(x, 0.0f, 0.0f), MvQuat(), MvVec3(1.0f, 1.0f, 1.0f)));
}

}  // namespace

class ActorTest : public ActorFixture
{
};

TEST_F(ActorTest, RoundTripsThroughAnArchive)
{
    MvActor actor;
    BuildActor(actor);
    actor.SetName(MvName("Bob"));
    actor.SetPublished(true);
    actor.AddRefBone(MakeBone("jaw", 1.0f));
    actor.AddAnimGroup(MvName("Extra"));
    actor.AddAnim(MvName("Extra"), MakeAnim("smile", "B", 2.0f, 0.0f, 0.5f));
    // One byte of editor data is enough to show that the block is saved with the actor.
    actor.GetEditorDataBlock().PushBack(7);

    void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(MvSaveActorToMemory(actor, data, size), MV_ERROR_SUCCESS);
    // Drops what building and saving logged, so the checks below see only lines written by
    // loading.
    log.lines.clear();
    MvActor loaded;
    EXPECT_EQ(MvLoadActorFromMemory(loaded, data, size), MV_ERROR_SUCCESS);
    // The block belongs to the caller and is freed with its size. Doing so before the checks
    // proves that the loaded actor keeps nothing that points into it.
    MvFree(data, size);

    EXPECT_STREQ(loaded.GetNameAsCstr(), "Bob");
    EXPECT_TRUE(loaded.IsPublished());
    ASSERT_EQ(loaded.GetNumRefBones(), 1u);
    EXPECT_EQ(loaded.GetRefBone(0).GetTransform().position.x, 1.0f);
    // No weight was set, so the bone comes back with 1.
    EXPECT_EQ(loaded.GetRefBoneWeight(MvName("jaw")), 1.0f);
    EXPECT_EQ(loaded.GetCompiledFaceGraph().GetNumNodes(), 3u);
    EXPECT_EQ(loaded.GetCompiledFaceGraph().FindNodeIndex(MvName("C")), actor.GetCompiledFaceGraph().FindNodeIndex(MvName("C")));
    EXPECT_EQ(loaded.GetFaceGraph().GetNumNodes(), 0u);
    ASSERT_EQ(loaded.GetNumAnimGroups(), 2u);
    EXPECT_NE(loaded.GetAnim(MvName("Default"), MvName("blink")), nullptr);
    EXPECT_NE(loaded.GetAnim(MvName("Extra"), MvName("smile")), nullptr);
    ASSERT_EQ(loaded.GetEditorDataBlock().Length(), 1u);
    EXPECT_EQ(loaded.GetEditorDataBlock()[0], 7);
    EXPECT_TRUE(Logged("Loaded an actor named \"Bob\".", 4));
    // The actor was marked published before saving, so this warning must be absent.
    EXPECT_FALSE(Logged("Loaded an unpublished actor (this causes DECREASED IN-GAME PERFORMANCE and "
                        "INCREASED IN-GAME MEMORY USAGE). Please PUBLISH your actor.", 3));

    loaded.DecompileFaceGraph();
    EXPECT_EQ(loaded.GetFaceGraph().GetNumNodes(), 3u);
}

// A new actor that is saved untouched has the default name and is unpublished, so loading it must
// give both warnings.
TEST_F(ActorTest, LoadReportWarnsForDefaultNameAndUnpublished)
{
    MvActor actor;
    void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(MvSaveActorToMemory(actor, data, size), MV_ERROR_SUCCESS);
    MvActor loaded;
    EXPECT_EQ(MvLoadActorFromMemory(loaded, data, size), MV_ERROR_SUCCESS);
    MvFree(data, size);
    EXPECT_TRUE(Logged("Loaded an actor named \"NewActor\". Please give actors unique names.", 3));
    EXPECT_TRUE(Logged("Loaded an unpublished actor (this causes DECREASED IN-GAME PERFORMANCE and "
                                    "INCREASED IN-GAME MEMORY USAGE). Please PUBLISH your actor.",
                                    3));
}

TEST_F(ActorTest, GroupNumberingAndMounting)
{
    MvActor actor;
    // A new actor already has the group Default, which is why adding it again is refused and A and
    // B become 1 and 2.
    EXPECT_EQ(actor.GetNumAnimGroups(), 1u);
    EXPECT_FALSE(actor.AddAnimGroup(MvName("Default")));
    ASSERT_TRUE(actor.AddAnimGroup(MvName("A")));
    ASSERT_TRUE(actor.AddAnimGroup(MvName("B")));
    MvAnimSet set;
    set.SetName(MvName("set"));
    MvAnimGroup group;
    group.SetName(MvName("S"));
    set.SetAnimGroup(group);
    EXPECT_EQ(actor.MountAnimSet(&set), MV_ERROR_SUCCESS);
    // The mounted group is numbered after the actor's own three: Default 0, A 1, B 2, S 3.
    EXPECT_EQ(actor.FindAnimGroup(MvName("S")), 3);
    // The set is already mounted, so its group name is taken and the second mount changes nothing.
    EXPECT_EQ(actor.MountAnimSet(&set), MV_ERROR_ANIM_GROUP_EXISTS);
    EXPECT_TRUE(Logged("Failed to mount animation set \"set\" [containing animation group \"S\"] to the "
                                    "actor named \"NewActor\" because an animation group with that name already exists.",
                                    2));
    // Removing A moves the later groups down by one, the mounted one included, so an index kept
    // from before no longer fits.
    EXPECT_TRUE(actor.RemoveAnimGroup(MvName("A")));
    EXPECT_EQ(actor.FindAnimGroup(MvName("B")), 1);
    EXPECT_EQ(actor.FindAnimGroup(MvName("S")), 2);
    EXPECT_EQ(actor.MountAnimSet(nullptr), MV_ERROR_NULL_PARAMETER);

    MvAnimSet other;
    EXPECT_EQ(actor.UnmountAnimSet(&other, false), MV_ERROR_NOT_MOUNTED_ANIM_SET);
    EXPECT_EQ(actor.UnmountAnimSet(&set, false), MV_ERROR_SUCCESS);
    // Mounting holds a reference to the set and unmounting gives it back. The set is declared
    // after the actor and dies first, so it has to be unmounted by then.
    EXPECT_EQ(set.GetNumReferences(), 0u);
    EXPECT_TRUE(Logged("Successfully unmounted animation set \"set\" from the actor named \"NewActor\".", 4));
}

TEST_F(ActorTest, UnmountRefusedWhilePlayingUnlessForced)
{
    MvActor actor;
    BuildActor(actor);
    MvAnimSet set;
    set.SetName(MvName("set"));
    MvAnimGroup group;
    group.SetName(MvName("S"));
    set.SetAnimGroup(group);
    ASSERT_EQ(actor.MountAnimSet(&set), MV_ERROR_SUCCESS);
    // The animation goes into the mounted group, so playing it makes the set busy.
    actor.AddAnim(MvName("S"), MakeAnim("wave", "A", 1.0f, 0.0f, 1.0f));

    MvActorInstance instance(&actor, 0, 4, 16, 8);
    const int32_t id = instance.PlayClientEvent(MvClientEventDesc(MvName("S"), MvName("wave")));
    ASSERT_GE(id, 0);
    EXPECT_EQ(actor.UnmountAnimSet(&set, false), MV_ERROR_UNMOUNT_REFUSED);
    // A refused unmount must leave playback as it was.
    EXPECT_TRUE(instance.IsClientEventActive(id));
    EXPECT_EQ(actor.UnmountAnimSet(&set, true), MV_ERROR_SUCCESS);
    // The forced unmount stops the event first, as its animation leaves the actor along with the
    // set.
    EXPECT_FALSE(instance.IsClientEventActive(id));
    EXPECT_TRUE(log.Contains("Forcefully stopped playback of clientEvent " + std::to_string(id) +
                             " due to the unmounting of animation set \"set\" from the actor named \"NewActor\"."));
}

TEST_F(ActorTest, DestructionDetachesInstancesAndLetsGoOfUnmanagedSets)
{
    // The instances and the set are declared outside the inner block so that they outlive the
    // actor.
    MvActorInstance first;
    MvActorInstance second;
    MvAnimSet set;
    {
        MvActor actor;
        BuildActor(actor);
        first.SetActor(&actor, 0, 1, 4, 0);
        second.SetActor(&actor, 0, 1, 4, 0);
        // Setting the same actor again must not register the instance twice: the count stays 2,
        // and so does the number in the message at the end.
        second.SetActor(&actor, 0, 1, 4, 0);
        EXPECT_EQ(actor.GetNumInstances(), 2u);
        ASSERT_EQ(actor.MountAnimSet(&set), MV_ERROR_SUCCESS);
    }
    // The actor clears the pointer in each instance as it dies, so destroying the instances
    // afterwards does not reach into it.
    EXPECT_EQ(first.GetActor(), nullptr);
    EXPECT_EQ(second.GetActor(), nullptr);
    EXPECT_EQ(set.GetNumReferences(), 0u);
    EXPECT_TRUE(Logged("Actor named \"NewActor\" is being destroyed bofore its 2 instances!", 3));
}

TEST_F(ActorTest, AddAnimKeepsTheFirstOfAName)
{
    MvActor actor;
    // The group New does not exist yet and is made by this call.
    EXPECT_TRUE(actor.AddAnim(MvName("New"), MakeAnim("walk", "A", 1.0f, 0.0f, 1.0f)));
    // A second animation of the same name also returns true, but it is not kept. A curve for A at
    // index 0 below shows that the first is still there.
    EXPECT_TRUE(actor.AddAnim(MvName("New"), MakeAnim("walk", "B", 1.0f, 0.0f, 1.0f)));
    ASSERT_NE(actor.GetAnim(MvName("New"), MvName("walk")), nullptr);
    EXPECT_EQ(actor.GetAnim(MvName("New"), MvName("walk"))->FindAnimCurve(MvName("A")), 0);
}

TEST_F(ActorTest, SavingRegeneratesAStaleTakeOnceForBothPasses)
{
    MvActor actor;
    BuildActor(actor);
    MvAnim* talk = actor.GetAnim(MvName("Default"), MvName("talk"));
    MvAnim* blink = actor.GetAnim(MvName("Default"), MvName("blink"));
    MvChildEvent child(MvName("Default"), MvName("blink"));
    // The take is drawn from this template, so it depends on blink as well as on talk.
    talk->GetEventTemplate().AddEvent(child);
    MvEventList take;
    int32_t next = 0;
    ASSERT_EQ(talk->GetEventTemplate().CreateTake(&actor, take, next, -1, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, -1),
              MV_ERROR_SUCCESS);
    talk->SetEventTake(take);
    // Editing blink's template makes talk's take out of date.
    blink->GetEventTemplate().SetModificationTime(blink->GetEventTemplate().GetModificationTime() + 1);

    void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(MvSaveActorToMemory(actor, data, size), MV_ERROR_SUCCESS);
    // Saving finds the old take by itself: the test never asks for a new one.
    EXPECT_TRUE(Logged("The take for Default|talk is out-of-date. Regenerating...", 4));
    MvActor loaded;
    ASSERT_EQ(MvLoadActorFromMemory(loaded, data, size), MV_ERROR_SUCCESS);
    MvFree(data, size);
    MvArray<int32_t> stale;
    EXPECT_TRUE(loaded.GetAnim(MvName("Default"), MvName("talk"))->GetEventTake().FindOutOfDateEvents(&loaded, stale));
}

// Takes link animations by address: adding, removing and copying groups
// never leaves a link to a moved or freed animation.
class ActorGroupStorageTest : public ActorFixture
{
protected:
    // G/A's take plays G/B; F comes first so removing it shifts G.
    void Build(MvActor& actor)
    {
        // F is made by hand to fix the order of the groups, while G comes into being with its
        // first animation.
        actor.AddAnimGroup(MvName("F"));
        actor.AddAnim(MvName("F"), MakeAnim("f", "A", 1.0f, 0.0f, 1.0f));
        actor.AddAnim(MvName("G"), MakeAnim("A", "A", 1.0f, 0.0f, 1.0f));
        actor.AddAnim(MvName("G"), MakeAnim("B", "C", 0.5f, 0.0f, 1.0f));
        Play(actor, actor.GetAnim(MvName("G"), MvName("A")));
        // A failed ASSERT here or in Play returns from that helper only, and the calling test goes
        // on.
        ASSERT_EQ(LinkedAnim(actor), actor.GetAnim(MvName("G"), MvName("B")));
    }
    // The animation's take plays G/B once, drawn from its template.
    static void Play(MvActor& actor, MvAnim* anim)
    {
        anim->GetEventTemplate().AddEvent(MvChildEvent(MvName("G"), MvName("B")));
        MvEventList take;
        int32_t next = 0;
        ASSERT_EQ(anim->GetEventTemplate().CreateTake(&actor, take, next, -1, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, -1),
                  MV_ERROR_SUCCESS);
        anim->SetEventTake(take);
        // Linked after SetEventTake, so that the event stored in the animation gets the address,
        // not the local list.
        anim->LinkEvents(&actor);
        ASSERT_EQ(anim->GetEventTake().GetNumEvents(), 1u);
    }
    // Reads the first event of the take, so G/A must still exist and its take must not be empty.
    static const MvAnim* LinkedAnim(MvActor& actor)
    {
        return actor.GetAnim(MvName("G"), MvName("A"))->GetEventTake().GetEvent(0).GetAnim();
    }
    static bool Saves(MvActor& actor)
    {
        void* data = nullptr;
        uint32_t size = 0;
        const bool saved = MvSaveActorToMemory(actor, data, size) == MV_ERROR_SUCCESS;
        MvFree(data, size);
        return saved;
    }
};

// Takes the addresses of the group and the animation first and compares them after others have
// come and gone.
TEST_F(ActorGroupStorageTest, AddingAndRemovingOtherGroupsMovesNoAnimation)
{
    MvActor actor;
    Build(actor);
    MvAnimGroup* group = actor.FindAnimGroupByName(MvName("G"));
    const MvAnim* b = actor.GetAnim(MvName("G"), MvName("B"));
    // Nine more groups are meant to outgrow the first storage, which would move groups held by
    // value.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(actor.AddAnimGroup(MvName(("H" + std::to_string(i)).c_str())));
    EXPECT_EQ(actor.FindAnimGroupByName(MvName("G")), group);
    EXPECT_EQ(actor.GetAnim(MvName("G"), MvName("B")), b);
    EXPECT_EQ(LinkedAnim(actor), b);
    EXPECT_TRUE(Saves(actor));
    // F stands before G, so G's index changes here while its address must not.
    ASSERT_TRUE(actor.RemoveAnimGroup(MvName("F")));
    EXPECT_EQ(actor.FindAnimGroupByName(MvName("G")), group);
    EXPECT_EQ(actor.GetAnim(MvName("G"), MvName("B")), b);
    EXPECT_EQ(LinkedAnim(actor), b);
    EXPECT_TRUE(Saves(actor));
}

TEST_F(ActorGroupStorageTest, RemovingTheLinkedAnimationOrItsGroupUnlinksTheTakes)
{
    {
        MvActor actor;
        Build(actor);
        ASSERT_TRUE(actor.RemoveAnim(MvName("G"), MvName("B")));
        // The event stays in the take and only its link becomes null. Saving must cope with such
        // an event.
        EXPECT_EQ(LinkedAnim(actor), nullptr);
        EXPECT_TRUE(Saves(actor));
    }
    {
        // A take in another group that played G/B.
        MvActor actor;
        Build(actor);
        MvAnim* f = actor.GetAnim(MvName("F"), MvName("f"));
        // Makes a link across groups, which removing G has to find in the take of F/f.
        Play(actor, f);
        ASSERT_NE(f->GetEventTake().GetEvent(0).GetAnim(), nullptr);
        ASSERT_TRUE(actor.RemoveAnimGroup(MvName("G")));
        EXPECT_EQ(f->GetEventTake().GetEvent(0).GetAnim(), nullptr);
        EXPECT_TRUE(Saves(actor));
    }
}

TEST_F(ActorGroupStorageTest, CopiesLinkToTheirOwnAnimations)
{
    MvActor source;
    Build(source);
    {
        MvActor copy;
        source.CopyInto(copy);
        // Compared with the copy's own G/B, since a link copied as it was would still lead into
        // the source.
        EXPECT_EQ(LinkedAnim(copy), copy.GetAnim(MvName("G"), MvName("B")));
    }
    MvAnimSet set;
    {
        MvActor actor;
        Build(actor);
        ASSERT_TRUE(actor.ExportAnimSet(MvName("G"), set));
        // The exported set outlives this actor, so its takes hold no address until they are linked
        // again.
        EXPECT_EQ(set.GetAnimGroup().FindAnim(MvName("A"))->GetEventTake().GetEvent(0).GetAnim(), nullptr);
    }
    MvActor importer;
    ASSERT_TRUE(importer.ImportAnimSet(set));
    // Importing links the takes anew, to the animations the importing actor now holds.
    EXPECT_EQ(LinkedAnim(importer), importer.GetAnim(MvName("G"), MvName("B")));
    EXPECT_TRUE(Saves(importer));
}

// Compiling links each reference bone to every pose bone of its name, nodes
// in graph order and bones in node order, after dropping the pose bones
// without a reference bone and those equal to theirs.
TEST_F(ActorTest, CompilingLinksEachRestBoneToItsPoseBonesInGraphOrder)
{
    MvActor actor;
    actor.AddRefBone(MakeBone("jaw", 1.0f));
    actor.AddRefBone(MakeBone("lid", 2.0f));
    const char* const poses[] = {"Open", "Blink", "Both"};
    // The outer order follows poses. Both lists lid before jaw, the other way round from the
    // reference bones, to show that links are sorted by reference bone.
    const std::vector<std::vector<MvBone>> bones = {
        {MakeBone("jaw", 3.0f), MakeBone("nose", 1.0f)},
        {MakeBone("lid", 2.0f), MakeBone("lid", 5.0f)},
        {MakeBone("lid", 4.0f), MakeBone("jaw", 1.5f)},
    };
    for (int p = 0; p < 3; ++p)
    {
        MvBonePoseNode* node = new MvBonePoseNode;
        node->SetName(MvName(poses[p]));
        for (const MvBone& bone : bones[p])
            node->AddBone(bone);
        ASSERT_TRUE(actor.GetFaceGraph().AddNode(node));
    }
    actor.CompileFaceGraph();

    // The cast holds because each name asked for below was given to a bone pose node above.
    auto pose = [&actor](const char* name) {
        return static_cast<MvBonePoseNode*>(actor.GetFaceGraph().FindNode(MvName(name)));
    };
    EXPECT_EQ(pose("Open")->GetNumBones(), 1u);  // nose has no reference bone
    ASSERT_EQ(pose("Blink")->GetNumBones(), 1u);  // the first lid equals its reference bone
    EXPECT_EQ(pose("Blink")->GetBone(0).GetTransform().position.x, 5.0f);

    MvMasterBoneList& list = actor.GetMasterBoneList();
    const MvCompiledFaceGraph& compiled = actor.GetCompiledFaceGraph();
    struct Expected
    {
        const char* node;
        float dx;
    };
    // One row for each reference bone, jaw then lid, with the pose position minus the reference
    // position: for jaw 3 - 1 = 2 and 1.5 - 1 = 0.5, for lid 5 - 2 = 3 and 4 - 2 = 2.
    const std::vector<std::vector<Expected>> expected = {
        {{"Open", 2.0f}, {"Both", 0.5f}},
        {{"Blink", 3.0f}, {"Both", 2.0f}},
    };
    for (uint32_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const MvArray<MvBoneLink>& links = list.GetBoneLinks(i);
        ASSERT_EQ(links.Length(), expected[i].size());
        for (uint32_t l = 0; l < links.Length(); ++l)
        {
            // Links hold indices of the compiled graph, so the expected index is looked up by name
            // there.
            EXPECT_EQ(links[l].nodeIndex, compiled.FindNodeIndex(MvName(expected[i][l].node)));
            EXPECT_EQ(links[l].delta.position.x, expected[i][l].dx);
        }
    }

    // A transform set in place keeps the bone's place and weight.
    list.SetRefBoneWeight(MvName("lid"), 0.25f);
    // The rotation has length 2 and is read back unchanged, so a setter that normalised it would
    // fail here.
    list.SetRefBoneTransform(1, MvTransform(MvVec3(9, 0, 0), MvQuat(0, 2, 0, 0), MvVec3(1, 1, 1)));
    EXPECT_EQ(list.GetRefBone(1).GetName(), MvName("lid"));
    EXPECT_EQ(list.GetRefBone(1).GetTransform().rotation, MvQuat(0, 2, 0, 0));
    EXPECT_EQ(actor.GetRefBoneWeight(MvName("lid")), 0.25f);
}
