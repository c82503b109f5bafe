// Scripts through the launcher in a fresh HOME that once crashed, hung or
// ran what they should not: each is checked for its output, exit status
// and the files it leaves.

#include <gtest/gtest.h>

#include <string>

#include "app/tests/MvProgramRun.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;
using MvTesting::ProgramRun;
using MvTesting::RunResult;
namespace fs = std::filesystem;

namespace {

class HostileInputProgram : public ProgramRun
{
protected:
    std::string Work() const { return folder.Path(); }
};

// Groups added after an event links G/B must not free B under the event.
TEST_F(HostileInputProgram, GroupsAddedAfterAnEventKeepItsAnimationForTheNextSave)
{
    const std::string actor = Work() + "u.movara";
    const std::string save = "saveactor -file \"" + actor + "\";\n";
    const RunResult run = Run({Script("groups.mvl",
                                      "newactor -name \"U\";\n"
                                      "animgroup -create -group \"G\";\n"
                                      "anim -add -group \"G\" -name \"A\";\n"
                                      "anim -add -group \"G\" -name \"B\";\n"
                                      "event -group \"G\" -anim \"A\" -add -eventgroup \"G\" -eventanim \"B\" "
                                      "-start 0.25;\n" +
                                          save +
                                          "animgroup -create -group \"H1\";\n"
                                          "animgroup -create -group \"H2\";\n"
                                          "animgroup -create -group \"H3\";\n" +
                                          save + "print -message \"script ran to its end\";\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("script ran to its end"), std::string::npos) << run.output;

    MvTesting::MvCaptureListener log;
    MvSDKStartup(&log, 2);
    {
        MvActor loaded;
        ASSERT_EQ(MvLoadActorFromFile(loaded, actor.c_str(), true), MV_ERROR_SUCCESS);
        EXPECT_EQ(loaded.GetNumAnimGroups(), 5u);
        const MvAnim* a = loaded.GetAnim(MvName("G"), MvName("A"));
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->GetEventTake().GetNumEvents(), 1u);
        EXPECT_STREQ(a->GetEventTake().GetEvent(0).GetAnimName().GetAsCstr(), "B");
        EXPECT_FLOAT_EQ(a->GetEventTake().GetEvent(0).GetStartTime(), 0.25f);
    }
    MvSDKShutdown();
}

}  // namespace
