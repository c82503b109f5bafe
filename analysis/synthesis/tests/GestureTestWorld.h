#pragma once
// Test helper: an actor, a generator that has read the actor's (empty)
// gesture groups, and an animation for a gesture step to write into.

#include <string>
#include <vector>

#include "analysis/synthesis/MvGestureGenerator.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/tests/ActorTesting.h"
#include "runtime/animation/MvAnim.h"

namespace MvTesting::GestureTesting {

struct World
{
    KelbruEnt::Mien::MvActor actor;
    KelbruEnt::Mien::MvGestureGenerator generator;
    KelbruEnt::Mien::MvAnim anim;
};

class GestureWorldTest : public ActorFixture
{
protected:
    void SetUp() override
    {
        using namespace KelbruEnt::Mien;
        ActorFixture::SetUp();
        world = new World();
        world->generator.ReadEventGroups(&world->actor, MvArray<MvName>(), MvArray<MvName>());
    }
    void TearDown() override
    {
        delete world;
        ActorFixture::TearDown();
    }

    World* world = nullptr;
};

// The first event of each group of the animation's template, as written.
struct WrittenEvent
{
    std::string anim;
    float start;
    float duration;
};

inline std::vector<WrittenEvent> WrittenEvents(const KelbruEnt::Mien::MvAnim& anim)
{
    using namespace KelbruEnt::Mien;
    std::vector<WrittenEvent> out;
    const MvEventTemplate& events = anim.GetEventTemplate();
    for (uint32_t g = 0; g < events.GetNumGroups(); ++g)
    {
        const MvChildEvent& e = events.GetGroup(g).GetEvent(0);
        out.push_back({e.GetAnimName().GetAsCstr(), e.GetStartRange().min, e.GetDurationRange().min});
    }
    return out;
}

}  // namespace MvTesting::GestureTesting
