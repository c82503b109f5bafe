#pragma once
// Test helper: an actor, a generator that has read the actor's (empty)
// gesture groups, and an animation for a gesture step to write into.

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

}  // namespace MvTesting::GestureTesting
