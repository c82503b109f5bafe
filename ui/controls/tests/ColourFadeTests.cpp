// Colour fades on a fake clock and a hand-driven pulse: one and two
// stages, restarts without a jump, negative and zero durations, faders
// joining the pulse only while they fade, cross and ping-pong fades.

#include <gtest/gtest.h>

#include <memory>

#include "runtime/core/testing/MvScopedCoreRuntime.h"
#include "session/MvPulse.h"
#include "ui/controls/MvColourCrossFade.h"
#include "ui/controls/MvColourFaderRedux.h"
#include "ui/controls/MvColourPingPongFade.h"
#include "ui/controls/testing/MvFakeClock.h"

using namespace KelbruEnt::Mien;

namespace
{

const wxColour kBlack(0, 0, 0);
const wxColour kWhite(255, 255, 255);
const wxColour kRed(200, 0, 0);
const wxColour kMagenta(255, 0, 255);

// Alpha is compared too, so a fade that reached the right colour with another opacity would fail.
bool Same(const wxColour& a, const wxColour& b)
{
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue() && a.Alpha() == b.Alpha();
}

// The pulse is shared by the whole process, so each test makes its own and destroys it. The
// members are built before the constructor's body and outlive the destructor's, which means the
// runtime exists for the pulse's whole life. Faders are locals of the tests and are gone before
// the pulse is.
class ColourFades : public ::testing::Test
{
protected:
    ColourFades() { MvPulse::Create(); }
    ~ColourFades() override { MvPulse::Destroy(); }

    void Tick(int milliseconds = 15)
    {
        // The clock moves first, because the faders read it while the pulse runs.
        clock.Advance(milliseconds);
        MvPulse::Get()->OnTimer();
    }
    // Without an owner the fader gets an empty function instead of the repaint counter, which
    // changes how it treats ticks. The entry starts black in both cases.
    std::unique_ptr<MvColourFaderRedux> MakeFader(bool withOwner = true)
    {
        auto fader = std::make_unique<MvColourFaderRedux>(
            withOwner ? std::function<void()>([this] { ++repaints; }) : std::function<void()>(), &clock);
        fader->AddColour(face, kBlack);
        return fader;
    }

    MvTesting::MvScopedCoreRuntime runtime;
    MvFakeClock clock;
    int repaints = 0;
    MvName face{"face"};
};

TEST_F(ColourFades, AOneStageFadeRunsOnThePulseAndLeavesItWhenDone)
{
    auto fader = MakeFader();
    EXPECT_FALSE(fader->IsConnected());
    ASSERT_TRUE(fader->FadeColour(face, kWhite, 200));
    EXPECT_TRUE(fader->IsConnected());
    EXPECT_EQ(MvPulse::Get()->GetNumConnections(), 1);
    EXPECT_EQ(repaints, 1) << "a fade repaints its owner at once";

    Tick(100);
    // Half of 255 is 127.5, and the channels truncate to 127.
    EXPECT_TRUE(Same(fader->GetColour(face), wxColour(127, 127, 127)));
    Tick(100);
    EXPECT_TRUE(Same(fader->GetColour(face), kWhite));
    EXPECT_FALSE(fader->IsConnected()) << "the tick that finds it done takes it off the pulse";
    EXPECT_EQ(MvPulse::Get()->GetNumConnections(), 0);
    // The last tick repaints as well, so the count is taken after it and must then stand still.
    const int repaintsWhenDone = repaints;
    Tick(15);
    EXPECT_EQ(repaints, repaintsWhenDone) << "an idle fader costs nothing per tick";
}

TEST_F(ColourFades, ANewFadeStartsFromTheColourShownNow)
{
    auto fader = MakeFader();
    fader->FadeColour(face, kWhite, 200);
    // Only the clock moves here, with no tick. The second fade must therefore work out the colour
    // for this moment itself; starting from the last ticked colour would jump back to black. From
    // 127, half of the way to black is 63.5, shown as 63.
    clock.Advance(100);
    fader->FadeColour(face, kBlack, 100);
    EXPECT_TRUE(Same(fader->GetColour(face), wxColour(127, 127, 127)));
    Tick(50);
    EXPECT_TRUE(Same(fader->GetColour(face), wxColour(63, 63, 63)));
}

TEST_F(ColourFades, ATwoStageFadeHoldsTheFirstColourExactlyThenGoesOn)
{
    auto fader = MakeFader();
    ASSERT_TRUE(fader->FadeColour(face, kWhite, 100, kRed, 200));
    EXPECT_EQ(repaints, 0) << "the two-stage form waits for the next tick";
    // The tick lands exactly on the end of the first stage, which shows pure white and stays on
    // the pulse for the second.
    Tick(100);
    EXPECT_TRUE(Same(fader->GetColour(face), kWhite)) << "the second stage starts from the first colour";
    EXPECT_TRUE(fader->IsConnected());
    Tick(100);
    // Halfway from white to (200, 0, 0) red is 255 - 55 / 2 = 227.5, and the other channels are
    // 127.5; all truncate.
    EXPECT_TRUE(Same(fader->GetColour(face), wxColour(227, 127, 127)));
    Tick(100);
    EXPECT_TRUE(Same(fader->GetColour(face), kRed));
    EXPECT_FALSE(fader->IsConnected());
}

TEST_F(ColourFades, AOneStageFadeDuringTheFirstStageKeepsTheQueuedStage)
{
    auto fader = MakeFader();
    fader->FadeColour(face, kWhite, 100, kRed, 100);
    clock.Advance(50);
    // This replaces the running stage only. It takes its own 100 ms to reach black, and the queued
    // red stage then runs for its 100 ms from there.
    fader->FadeColour(face, kBlack, 100);
    Tick(100);
    EXPECT_TRUE(Same(fader->GetColour(face), kBlack));
    Tick(100);
    EXPECT_TRUE(Same(fader->GetColour(face), kRed));
}

TEST_F(ColourFades, DurationsOfZeroAndBelow)
{
    auto fader = MakeFader();
    fader->FadeColour(face, kWhite, 0);
    EXPECT_TRUE(Same(fader->GetColour(face), kWhite)) << "0 ms shows the target at once";
    // The target is already shown, but leaving the pulse is the work of a tick, so the fader stays
    // joined until the next one.
    EXPECT_TRUE(fader->IsConnected());
    Tick();
    EXPECT_FALSE(fader->IsConnected());

    auto negative = MakeFader();
    negative->FadeColour(face, kWhite, -50);
    EXPECT_FALSE(negative->IsConnected()) << "a negative duration does not join the pulse";
    clock.Advance(10000);
    // UpdateAll returns true once all entries are done. A negative duration keeps it false however
    // much time passes.
    EXPECT_FALSE(negative->UpdateAll()) << "and never finishes";
    EXPECT_TRUE(Same(negative->GetColour(face), kBlack)) << "it keeps the colour it had";
}

TEST_F(ColourFades, UnknownNamesAndDuplicates)
{
    auto fader = MakeFader();
    const MvName missing("missing");
    EXPECT_FALSE(fader->FadeColour(missing, kWhite, 100));
    EXPECT_FALSE(fader->FadeColour(missing, kWhite, 100, kRed, 100));
    // Magenta is the answer for a name the fader doesn't hold, so a caller that must tell it from
    // a real magenta has to ask HasColour.
    EXPECT_TRUE(Same(fader->GetColour(missing), kMagenta));
    EXPECT_FALSE(fader->AddColour(face, kWhite));
    EXPECT_TRUE(Same(fader->GetColour(face), kBlack)) << "the existing entry stays";
    EXPECT_FALSE(fader->HasColour(missing));
    EXPECT_TRUE(MvColourFaderRedux(std::function<void()>(), &clock).UpdateAll()) << "no entries: all done";
}

TEST_F(ColourFades, WithoutAnOwnerTicksChangeNothingAndTheFaderStaysJoined)
{
    auto fader = MakeFader(false);
    fader->FadeColour(face, kWhite, 100);
    // Twice the fade's length has passed, yet the colour stays black and nothing takes the fader
    // off the pulse, because the tick does no work without an owner.
    Tick(200);
    EXPECT_TRUE(Same(fader->GetColour(face), kBlack));
    EXPECT_TRUE(fader->IsConnected());
    MvPulse::Get()->Disable();
    EXPECT_FALSE(fader->IsConnected()) << "until the pulse is disabled";
}

TEST_F(ColourFades, AFaderThatIsNotUpdatingIgnoresTicks)
{
    auto fader = MakeFader();
    fader->FadeColour(face, kWhite, 100);
    fader->SetUpdating(false);
    const int before = repaints;
    // The fade's time is over, but a skipped tick can't find it done, so the fader also stays
    // joined.
    Tick(200);
    EXPECT_EQ(repaints, before);
    EXPECT_TRUE(fader->IsConnected());
}

TEST_F(ColourFades, ADestroyedFaderLeavesThePulse)
{
    auto fader = MakeFader();
    fader->FadeColour(face, kWhite, 100);
    // The destructor has to disconnect, or the next tick would call into a freed fader.
    fader.reset();
    EXPECT_EQ(MvPulse::Get()->GetNumConnections(), 0);
    Tick();  // nothing left to call
}

TEST_F(ColourFades, CrossFadeAndPingPong)
{
    MvColourCrossFade cross(kBlack, kWhite, 200, &clock);
    clock.Advance(100);
    EXPECT_FALSE(cross.IsFinished());
    cross.Update();
    EXPECT_TRUE(Same(cross.GetColour(), wxColour(127, 127, 127)));
    clock.Advance(100);
    // IsFinished reads the clock itself while GetColour returns what the last Update stored, so a
    // finished fade can still show a colour from midway.
    EXPECT_TRUE(cross.IsFinished()) << "measured afresh";
    EXPECT_TRUE(Same(cross.GetColour(), wxColour(127, 127, 127))) << "the colour is the last update's";

    MvColourPingPongFade pingPong(&clock);
    EXPECT_TRUE(Same(pingPong.GetColour(), kMagenta));
    pingPong.Start(kBlack, kWhite, 1000);
    clock.Advance(1000);
    pingPong.Update();
    EXPECT_TRUE(Same(pingPong.GetColour(), kWhite)) << "the leg turns at its end";
    // The duration is that of one leg. At 1000 ms the fade is white and turns; 500 ms later it is
    // halfway back to black.
    clock.Advance(500);
    pingPong.Update();
    EXPECT_TRUE(Same(pingPong.GetColour(), wxColour(127, 127, 127)));
    pingPong.Stop();
    EXPECT_TRUE(Same(pingPong.GetColour(), kMagenta));
}

TEST_F(ColourFades, ACrossFadeOfNoLengthIsDone)
{
    // No time passes, so elapsed over length would be 0 / 0; the fade must go straight to its end
    // colour.
    MvColourCrossFade cross(kBlack, kWhite, 0, &clock);
    cross.Update();
    EXPECT_TRUE(cross.IsFinished());
    EXPECT_TRUE(Same(cross.GetColour(), kWhite));
}

}  // namespace
