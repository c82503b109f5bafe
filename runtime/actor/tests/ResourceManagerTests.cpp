/*
 * Drives the singleton resource manager through loading by key, mounting, garbage collection and
 * its printed statistics, and separately checks how the content check repairs event takes. The
 * tests reach the manager through Manager() and expect exact counts and log texts, so each one
 * relies on starting with an empty manager. Sets made by NewSet belong to the manager, which may
 * destroy them during a test, while actors and sets declared as locals stay outside it.
 */
#include "runtime/actor/MvResourceManager.h"

#include "runtime/actor/MvContentChecks.h"
#include "runtime/actor/tests/ActorTesting.h"
#include "runtime/animation/MvAnimSet.h"

using namespace KelbruEnt::Mien;
using MvTesting::ActorFixture;

class ResourceManagerTest : public ActorFixture
{
protected:
    MvResourceManager& Manager() { return *MvResourceManager::Instance(); }
    // The key doubles as the set's name, which is what the manager's messages quote. The returned
    // pointer is valid only until the manager destroys or collects the set.
    MvAnimSet* NewSet(const char* key, const char* group)
    {
        MvAnimSet* set = Manager().CreateAnimSet(MvString(key)).GetAnimSet();
        MvAnimGroup g;
        g.SetName(MvName(group));
        set->SetAnimGroup(g);
        set->SetName(MvName(key));
        return set;
    }
};

TEST_F(ResourceManagerTest, LoadsOnceByKeyAndKeepsNothingOnFailure)
{
    MvActor source;
    BuildActor(source);
    source.SetName(MvName("Bob"));
    void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(MvSaveActorToMemory(source, data, size), MV_ERROR_SUCCESS);
    // The lookup goes by the key "bob", not by the actor's own name "Bob". The second call
    // therefore returns the first actor and skips the data.
    const MvResourceResult first = Manager().LoadActorFromMemory(data, size, MvString("bob"));
    const MvResourceResult second = Manager().LoadActorFromMemory(data, size, MvString("bob"));
    MvFree(data, size);
    ASSERT_NE(first.GetActor(), nullptr);
    EXPECT_FALSE(first.alreadyManaged);
    EXPECT_EQ(second.GetActor(), first.GetActor());
    EXPECT_TRUE(second.alreadyManaged);
    EXPECT_TRUE(log.Contains("Actor was found in the cache. Memory chunk loading skipped."));

    // A failed load reports twice: managerResult says the manager could not deliver, and
    // loadResult carries the loader's own code. The key must not stay registered, or a later
    // attempt would look like a cache hit.
    const MvResourceResult missing = Manager().LoadActor(MvString("/nonexistent/actor.movara"));
    EXPECT_EQ(missing.GetActor(), nullptr);
    EXPECT_EQ(missing.managerResult, MV_ERROR_INTERNAL);
    EXPECT_NE(missing.loadResult.GetCode(), MV_ERROR_SUCCESS);
    EXPECT_EQ(Manager().FindActor(MvString("/nonexistent/actor.movara")), nullptr);

    // Creating under a taken key is an error that still hands back the existing actor, so a
    // non-null pointer alone does not mean a new one was made.
    const MvResourceResult again = Manager().CreateActor(MvString("bob"));
    EXPECT_EQ(again.managerResult, MV_ERROR_RESOURCE_EXISTS);
    EXPECT_EQ(again.GetActor(), first.GetActor());
}

TEST_F(ResourceManagerTest, MountingAndGarbageCollection)
{
    MvActor* actor = Manager().CreateActor(MvString("a")).GetActor();
    MvAnimSet* mounted = NewSet("s1", "G1");
    NewSet("s2", "G2");
    NewSet("s3", "G3");
    // This set never went through the manager, so mounting it is refused with a different code
    // from the one for a null set.
    MvAnimSet loose;
    EXPECT_EQ(Manager().Mount(&loose, actor).managerResult, MV_ERROR_NOT_MANAGED_RESOURCE);
    EXPECT_EQ(Manager().Mount(nullptr, actor).managerResult, MV_ERROR_NULL_PARAMETER);
    EXPECT_TRUE(Manager().Mount(mounted, actor).Succeeded());

    EXPECT_FALSE(Manager().DestroyAnimSet(mounted));
    EXPECT_TRUE(Logged("Ignored attempt to destroy animation set named \"s1\" while it is still mounted in 1 actors!", 1));
    // Only "s1" is mounted, so "s2" and "s3" are collected and one of the three sets remains.
    Manager().CollectGarbage();
    EXPECT_TRUE(log.Contains("done [collected 2 of 3 animation sets -- 1 still referenced]"));

    // With automatic collection on, unmounting the last use also destroys the set. The pointer in
    // mounted must not be used after the next call.
    Manager().SetAutomaticGarbageCollection(true);
    EXPECT_TRUE(Manager().Unmount(mounted, actor, false).Succeeded());
    EXPECT_EQ(Manager().GetNumAnimSets(), 0u);
    EXPECT_EQ(actor->GetNumAnimGroups(), 1u);
}

TEST_F(ResourceManagerTest, DestroyingAllSetsUnmountsThemFirst)
{
    // Unlike the set, the actor need not be managed. The manager still has to reach it and take
    // the group out before the set goes away.
    MvActor actor;
    MvAnimSet* set = NewSet("s", "G");
    ASSERT_TRUE(Manager().Mount(set, &actor).Succeeded());
    Manager().DestroyAllAnimSets();
    EXPECT_EQ(actor.GetNumAnimGroups(), 1u);
    EXPECT_TRUE(actor.GetMountedAnimSets().IsEmpty());
}

TEST_F(ResourceManagerTest, PrintsStats)
{
    MvActor* actor = Manager().CreateActor(MvString("a")).GetActor();
    actor->SetName(MvName("Bob"));
    MvActorInstance instance(actor, 1, 2, 4, 0);
    // Drops what the setup logged, so that the indices below count from the first line of the
    // statistics.
    log.lines.clear();
    Manager().PrintStats();
    ASSERT_GE(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0].text,
              "Resource manager stats (1 actors, 0 animation sets, automatic garbage collection disabled):");
    EXPECT_EQ(log.lines[2].text.find("        Instance 0: "), 0u);
    EXPECT_NE(log.lines[2].text.find(" with 2 channels, 0 active client events, and 0 active nodes"), std::string::npos);
}

TEST_F(ResourceManagerTest, ContentChecksRepairTakes)
{
    MvActor actor;
    BuildActor(actor);
    MvAnim* talk = actor.GetAnim(MvName("Default"), MvName("talk"));
    talk->GetEventTemplate().AddEvent(MvChildEvent(MvName("Default"), MvName("blink")));
    const int32_t templateId = talk->GetEventTemplate().GetGroup(0).GetEvent(0).GetId();
    // An empty take is valid, and so is one whose ids are out of order, as in 1, 0. Repeating an
    // id, as in 0, 1, 1, makes it invalid. All events may point to the same template event.
    struct Case
    {
        std::vector<int32_t> ids;
        bool valid;
    } cases[] = {{{}, true}, {{0, 1, 1}, false}, {{1, 0}, true}};
    for (const Case& c : cases)
    {
        MvEventList take;
        for (int32_t id : c.ids)
        {
            MvEvent event(MvName("Default"), MvName("blink"));
            event.SetId(id);
            event.SetTemplateId(templateId);
            take.AddEvent(event);
        }
        EXPECT_EQ(MvContentChecks::Internal::IsTakeValid(talk->GetEventTemplate(), take), c.valid);
    }
    MvEventList bad;
    // No template id is set on this event, so the take does not match the template and has to be
    // regenerated.
    MvEvent orphan(MvName("Default"), MvName("blink"));
    orphan.SetId(0);
    bad.AddEvent(orphan);
    talk->SetEventTake(bad);
    EXPECT_TRUE(MvCheckActorContent(&actor));
    EXPECT_TRUE(Logged("Detected an invalid event take in the animation \"Default/talk\". Automatically "
                                    "generating a new take.",
                                    3));
    EXPECT_TRUE(Logged("Inconsistencies were detected and corrected in an actor asset named NewActor. "
                                    "Please re-save the asset.",
                                    3));
    // The return value tells whether anything was corrected. A second pass returns false because
    // the new take is already stored in the actor.
    EXPECT_FALSE(MvCheckActorContent(&actor));
}
