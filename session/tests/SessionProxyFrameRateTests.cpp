// The frame-rate change as a command line.

#include "SessionTesting.h"
#include "session/MvSessionProxyFrameRate.h"

namespace MvTesting {
namespace {

using FrameRateTest = SessionFixture;

// Checks the command line that a frame-rate change sends, and the cases where none is sent. Each
// test selects an animation, empties the recorded commands and then calls SetFrameRate, so the
// lines counted afterwards come from that call. The nearest float to 29.97 lies just below it and
// prints as 29.969999.
TEST_F(FrameRateTest, TheSelectedAnimationsNamesAreQuotedAndTheRateHasSixDecimals)
{
    MakeActor();
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    commands.lines.clear();
    MvSessionProxy::SetFrameRate(29.97f);
    ASSERT_EQ(commands.lines.size(), 1u);
    EXPECT_EQ(commands.lines[0], "anim -group \"Default\" -name \"talk\" -setframerate 29.969999");
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        MvSessionProxy::SetFrameRate(bad);
    EXPECT_EQ(commands.lines.size(), 1u);
}

TEST_F(FrameRateTest, NamesThatCouldChangeTheCommandAreRefused)
{
    MakeActor();
    // Both names go between double quotes in the command, so a quote could end the argument early;
    // a semicolon and a line break are refused as well.
    for (const char* name : {"a\"; exit", "semi;colon", "new\nline"})
    {
        session->GetActor()->AddAnim("Default", MakeAnim(name, "A"));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(name)) << name;
        commands.lines.clear();
        MvSessionProxy::SetFrameRate(30.0f);
        EXPECT_TRUE(commands.lines.empty()) << name;
    }
    EXPECT_TRUE(host.HasLine("cannot be set by a command", CL_Error));
}

// A session that is no longer bound gets no command, even with an
// animation selected.
using FrameRateWithoutSession = SessionFixture;

TEST_F(FrameRateWithoutSession, RunsNothing)
{
    MakeActor();
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    commands.lines.clear();
    host.lines.clear();
    // Unbound only around the call and bound again before the checks, which read the animation
    // through the fixture's own session pointer.
    MvSessionProxy::SetSession(nullptr);
    MvSessionProxy::SetFrameRate(29.5f);
    MvSessionProxy::SetSession(session);
    EXPECT_TRUE(commands.lines.empty());
    EXPECT_TRUE(host.lines.empty());
    EXPECT_NE(session->GetActor()->GetAnim("Default", "talk")->GetFrameRate(), 29.5f);
}

}  // namespace
}  // namespace MvTesting
