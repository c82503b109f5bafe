/*
 * Relays timer ticks to the slots of the pulse signal, through one process-wide object that Create
 * replaces and Destroy removes. Suspend and Resume stop and start the timer and keep the
 * connections, while Disable and Enable flip a flag and drop every connection. Subscribers
 * therefore have to connect again after Enable.
 */
#include "session/MvPulse.h"

#include "console/MvConsoleLog.h"
#include "session/MvStudioAnimPlayer.h"

MV_NAMESPACE_BEGIN

namespace {

MvPulse*& ThePulse()
{
    static MvPulse* pulse = nullptr;
    return pulse;
}

}  // namespace

MvPulse::MvPulse(MvTickTimer* timer) : m_timer(timer ? timer : new MvTickTimer)
{
    m_timer->Start(kTimerIntervalMilliseconds);
}

MvPulse::~MvPulse()
{
    DisconnectAll();
    if (m_timer)
        m_timer->Stop();
    m_timer.reset();
    m_isEnabled = false;
}

void MvPulse::Create(MvTickTimer* timer)
{
    delete ThePulse();
    ThePulse() = new MvPulse(timer);
}

void MvPulse::Destroy()
{
    // A reference to the stored pointer, so the null assigned below is what Get returns
    // afterwards.
    MvPulse*& pulse = ThePulse();
    delete pulse;
    pulse = nullptr;
}

MvPulse* MvPulse::Get()
{
    return ThePulse();
}

void MvPulse::DisconnectAll()
{
    m_pulseSignal.disconnect_all_slots();
    m_disableSignal.disconnect_all_slots();
}

void MvPulse::Disable()
{
    // Emitted before DisconnectAll, or no slot would be left to hear it. Slots still read
    // IsEnabled as true here.
    m_disableSignal();
    m_isEnabled = false;
    DisconnectAll();
    // Covers subscribers that did not call RemoveConnection; a late call stays at 0.
    m_numConnections = 0;
}

void MvPulse::Enable()
{
    m_isEnabled = true;
    DisconnectAll();
    m_numConnections = 0;
}

void MvPulse::Suspend()
{
    if (m_isEnabled && m_timer)
        m_timer->Stop();
}

void MvPulse::Resume()
{
    if (!m_isEnabled || !m_timer)
        return;
    if (!m_timer->Start(kTimerIntervalMilliseconds))
        MvConsoleError("MvPulse::Resume -> _timer->Start() returned FALSE!");
}

void MvPulse::OnTimer()
{
    // A tick that arrives during playback or while disabled is dropped, not kept for later.
    if (!MvStudioAnimPlayer::IsCurrentlyPlaying() && m_isEnabled)
        m_pulseSignal();
}

void MvPulse::DumpState()
{
    MvConsoleMsg("Pulse state dump:");
    MvConsoleMsg("-----------------");
    if (const MvPulse* pulse = Get())
    {
        MvConsoleMsg("isEnabled: %s", pulse->m_isEnabled ? "true" : "false");
        MvConsoleMsg("numConnections: %d", pulse->m_numConnections);
        if (const MvTickTimer* timer = pulse->m_timer.get())
        {
            MvConsoleMsg("timer isRunning: %s", timer->IsRunning() ? "true" : "false");
            MvConsoleMsg("timer interval: %d ms", timer->GetInterval());
        }
        else
        {
            MvConsoleMsg("no timer");
        }
    }
    else
    {
        MvConsoleMsg("ERROR: NO INSTANCE!");
    }
    MvConsoleMsg("-----------------");
}

MvScopedPulseDisable::MvScopedPulseDisable()
{
    if (MvPulse* pulse = MvPulse::Get())
        pulse->Disable();
}

MvScopedPulseDisable::~MvScopedPulseDisable()
{
    if (MvPulse* pulse = MvPulse::Get())
        pulse->Enable();
}

MV_NAMESPACE_END
