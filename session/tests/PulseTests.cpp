// The heartbeat: silent while playing or disabled, its subscribers and its
// dump texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/MvConsoleLog.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "session/MvPulse.h"
#include "session/MvStudioAnimPlayer.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;

// A subscriber as the colour faders are: connects while it has steps left.
class Fader
{
public:
    // The number of pulses to take before leaving: Fader(1) disconnects during its first pulse.
    explicit Fader(int steps) : m_steps(steps) {}
    // The slots capture this, so they must be disconnected before the object is gone.
    ~Fader() { Disconnect(); }
    // The heartbeat's connection count is kept by hand, apart from the signals, so AddConnection
    // here must be matched by one RemoveConnection in Disconnect. The early return keeps a
    // repeated call from counting twice.
    void Connect()
    {
        if (m_connected)
            return;
        MvPulse* pulse = MvPulse::Get();
        pulse->AddConnection();
        m_pulse = pulse->GetPulseSignal().connect([this] { OnPulse(); });
        m_disable = pulse->GetDisableSignal().connect([this] { OnDisable(); });
        m_connected = true;
    }
    int pulses = 0;
    int disables = 0;

private:
    void OnPulse()
    {
        ++pulses;
        // Starting from 2, the first pulse leaves 1 and stays connected; the second reaches 0 and
        // disconnects from inside the running slot.
        if (--m_steps <= 0)
            Disconnect();
    }
    void OnDisable()
    {
        ++disables;
        Disconnect();
    }
    // Reached from both slots and the destructor; m_connected makes sure that the count is lowered
    // once per Connect.
    void Disconnect()
    {
        if (!m_connected)
            return;
        // Get() may give null once the heartbeat is destroyed; the count is then skipped, but the
        // signal connections are still dropped.
        if (MvPulse* pulse = MvPulse::Get())
            pulse->RemoveConnection();
        m_pulse.disconnect();
        m_disable.disconnect();
        m_connected = false;
    }
    int m_steps;
    bool m_connected = false;
    boost::signals2::connection m_pulse;
    boost::signals2::connection m_disable;
};

class FailingTimer : public MvTickTimer
{
public:
    // The first call sees 0 and really starts the timer. Later calls see 1 or more and return
    // false without reaching the base class.
    bool Start(int32_t interval) override { return starts++ == 0 && MvTickTimer::Start(interval); }
    int starts = 0;
};

class PulseTest : public ::testing::Test
{
protected:
    // The player is started before the heartbeat, whose ticks depend on whether an animation
    // plays, and TearDown undoes the two in reverse order.
    void SetUp() override
    {
        MvStudioAnimPlayer::Startup();
        MvPulse::Create();
    }
    void TearDown() override
    {
        MvPulse::Destroy();
        MvStudioAnimPlayer::Shutdown();
    }
    // As a member it exists before SetUp and until after TearDown, so console output from both has
    // somewhere to go.
    MvScopedConsoleEngine engine;
};

TEST_F(PulseTest, TicksReachSubscribersOnlyWhileNoAnimationPlays)
{
    Fader fader(10);
    fader.Connect();
    // The tests call the timer handler directly, so a tick happens at a known point without
    // waiting for the interval.
    MvPulse::Get()->OnTimer();
    EXPECT_EQ(fader.pulses, 1);
    MvStudioAnimPlayer::Get()->PlayRange(0.0f, 1.0f);
    MvPulse::Get()->OnTimer();
    EXPECT_EQ(fader.pulses, 1);
    MvStudioAnimPlayer::Get()->Stop(false);
    MvPulse::Get()->OnTimer();
    EXPECT_EQ(fader.pulses, 2);
}

TEST_F(PulseTest, ASubscriberLeavingInsideItsSlotDoesNotStopTheOthers)
{
    Fader once(1), twice(2);
    once.Connect();
    twice.Connect();
    EXPECT_EQ(MvPulse::Get()->GetNumConnections(), 2);
    // The first tick uses up the only step of once, which leaves during the emission; twice must
    // still be called, and the count drops from 2 to 1.
    MvPulse::Get()->OnTimer();
    EXPECT_EQ(once.pulses, 1);
    EXPECT_EQ(twice.pulses, 1);
    EXPECT_EQ(MvPulse::Get()->GetNumConnections(), 1);
    // The second tick takes the last step of twice, and the third finds nobody connected, so the
    // totals stay at 1 and 2.
    MvPulse::Get()->OnTimer();
    MvPulse::Get()->OnTimer();
    EXPECT_EQ(once.pulses, 1);
    EXPECT_EQ(twice.pulses, 2);
    EXPECT_EQ(MvPulse::Get()->GetNumConnections(), 0);
    MvPulse::Get()->RemoveConnection();
    EXPECT_EQ(MvPulse::Get()->GetNumConnections(), 0) << "never below 0";
}

TEST_F(PulseTest, DisableDropsTheWorkAndEnableConnectsNobody)
{
    Fader fader(10);
    fader.Connect();
    // Disabling fires the disable signal, and the fader answers by disconnecting itself, which
    // brings the count to 0.
    MvPulse::Get()->Disable();
    EXPECT_EQ(fader.disables, 1);
    EXPECT_EQ(MvPulse::Get()->GetNumConnections(), 0);
    EXPECT_TRUE(MvPulse::Get()->GetTimer()->IsRunning()) << "the timer keeps running";
    MvPulse::Get()->OnTimer();
    EXPECT_EQ(fader.pulses, 0);
    MvPulse::Get()->Enable();
    MvPulse::Get()->OnTimer();
    EXPECT_EQ(fader.pulses, 0) << "nobody is connected after enabling";
    // Subscribers must connect again themselves. This works because Disconnect cleared m_connected
    // and the fader still has its 10 steps.
    fader.Connect();
    MvPulse::Get()->OnTimer();
    EXPECT_EQ(fader.pulses, 1);
    {
        // The guard disables the heartbeat for this scope and enables it again when it is
        // destroyed.
        MvScopedPulseDisable guard;
        EXPECT_FALSE(MvPulse::Get()->IsEnabled());
    }
    EXPECT_TRUE(MvPulse::Get()->IsEnabled());
}

TEST_F(PulseTest, SuspendAndResumeOnlyWhileEnabledAndAFailedRestartIsReported)
{
    MvPulse* pulse = MvPulse::Get();
    pulse->Suspend();
    EXPECT_FALSE(pulse->GetTimer()->IsRunning());
    pulse->Resume();
    EXPECT_TRUE(pulse->GetTimer()->IsRunning());
    pulse->Disable();
    // While disabled, Suspend is ignored, so the timer is still running afterwards.
    pulse->Suspend();
    EXPECT_TRUE(pulse->GetTimer()->IsRunning());

    // Creating the heartbeat uses up the one start that succeeds, so the start made by Resume is
    // the one that fails. Get() is called afresh from here on, as pulse was fetched before this
    // call.
    MvPulse::Create(new FailingTimer);
    MvPulse::Get()->Suspend();
    MvPulse::Get()->Resume();
    ASSERT_FALSE(engine.view.messages.empty());
    EXPECT_EQ(engine.view.messages.back().text, "MvPulse::Resume -> _timer->Start() returned FALSE!");
    EXPECT_EQ(engine.view.messages.back().level, MvConsoleLevel::Error);
}

TEST_F(PulseTest, DumpStateTexts)
{
    MvPulse::DumpState();
    EXPECT_EQ(engine.view.Texts(),
              (std::vector<std::string>{"Pulse state dump:", "-----------------", "isEnabled: true",
                                        "numConnections: 0", "timer isRunning: true", "timer interval: 15 ms",
                                        "-----------------"}));
    // Without this the second comparison would also see the first dump.
    engine.view.messages.clear();
    // TearDown calls Destroy once more after this, so it has to accept a missing instance, as
    // DumpState does.
    MvPulse::Destroy();
    MvPulse::DumpState();
    EXPECT_EQ(engine.view.Texts(), (std::vector<std::string>{"Pulse state dump:", "-----------------",
                                                             "ERROR: NO INSTANCE!", "-----------------"}));
}

}  // namespace
}  // namespace MvTesting
