// The in-game set file beside a published actor, one per mounted group.

#include <gtest/gtest.h>

#include "session/MvInGameAnimSetFileName.h"

namespace {

using namespace KelbruEnt::Mien;

TEST(InGameAnimSetFileName, GroupAndPlatformBesideTheActor)
{
    const struct
    {
        const char* actor;
        const char* group;
        const char* expected;
    } cases[] = {
        {"/out/hero_XBOX360.movara", "Mouth", "/out/Mouth_XBOX360.animset_ingame"},
        {"/out/hero_big_PC.movara", "Mouth", "/out/Mouth_PC.animset_ingame"},
        // No platform part: the base name, never the folders.
        {"/out/hero.movara", "Mouth", "/out/Mouth_hero.animset_ingame"},
        {"/my_builds/hero.movara", "Brows", "/my_builds/Brows_hero.animset_ingame"},
        {"hero_PS3.movara", "Mouth", "Mouth_PS3.animset_ingame"},
        // A group name never leads out of the actor's folder.
        {"/out/hero_PC.movara", "../../etc/x", "/out/.._.._etc_x_PC.animset_ingame"},
        {"/out/hero_PC.movara", "Lines\\Act1", "/out/Lines_Act1_PC.animset_ingame"},
        {"/out/hero_PC.movara", "..", "/out/___PC.animset_ingame"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(MvMakeInGameAnimSetFileName(MvString(c.actor), MvString(c.group)).GetData(), c.expected)
            << c.actor;
}

}  // namespace
