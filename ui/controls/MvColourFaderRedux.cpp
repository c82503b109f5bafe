/*
 * Keeps named fades moving and repaints their owner as they change. Starting a fade finds the
 * entry by name, joins the pulse if needed and sets the entry going; each tick then comes in
 * through OnPulse, which updates the entries, repaints and leaves the pulse when all are finished.
 * m_connected guards against joining twice and is cleared by LeavePulse, so a later fade can join
 * again.
 */
#include "ui/controls/MvColourFaderRedux.h"

#include <wx/window.h>

#include "session/MvPulse.h"
#include "session/MvStudioAnimPlayer.h"

MV_NAMESPACE_BEGIN

namespace
{

const wxColour kUnknownColour(255, 0, 255, 255);

std::function<void()> RepaintOf(wxWindow* owner)
{
    if (!owner)
        return {};
    // The function holds the bare window pointer, so the window must outlive any repaint made
    // through it.
    return [owner] { owner->Refresh(false); };
}

}  // namespace

MvColourFaderRedux::MvColourFaderRedux(wxWindow* owner, const MvTickClock* clock)
    : MvColourFaderRedux(RepaintOf(owner), clock)
{
}

MvColourFaderRedux::MvColourFaderRedux(std::function<void()> repaintOwner, const MvTickClock* clock)
    : m_repaintOwner(std::move(repaintOwner)), m_clock(clock ? clock : &MvTickClock::Steady())
{
    m_entries.reserve(8);
}

MvColourFaderRedux::~MvColourFaderRedux()
{
    // With the function emptied, OnPulse returns at its first check and RepaintOwner does nothing
    // from here on.
    m_repaintOwner = nullptr;
    // Leaves the pulse whether or not it had joined; the count never goes
    // below 0.
    LeavePulse();
}

int32_t MvColourFaderRedux::FindIndex(const MvName& name) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].GetName() == name)
            return static_cast<int32_t>(i);
    return -1;
}

bool MvColourFaderRedux::AddColour(const MvName& name, const wxColour& colour)
{
    if (FindIndex(name) >= 0)
        return false;
    m_entries.emplace_back(name, colour, *m_clock);
    return true;
}

bool MvColourFaderRedux::FadeColour(const MvName& name, const wxColour& colour, int32_t milliseconds)
{
    const int32_t index = FindIndex(name);
    if (index < 0)
        return false;
    // Comes after the name lookup, so an unknown name still gives false during an animation, while
    // a known one gives true with its colour untouched.
    if (MvStudioAnimPlayer::IsCurrentlyPlaying())
        return true;
    // A negative duration never finishes, so joining for it would hold the fader on the pulse.
    if (milliseconds >= 0 && !m_connected)
        JoinPulse();
    MvColourFadeEntry& entry = m_entries[index];
    entry.FadeTo(colour, milliseconds);
    if (m_repaintOwner)
    {
        // FadeTo resets the progress to 0; updating before the repaint lets a fade of 0 ms show
        // its final colour at once.
        entry.Update();
        RepaintOwner();
    }
    return true;
}

bool MvColourFaderRedux::FadeColour(const MvName& name, const wxColour& first, int32_t firstMilliseconds,
                                    const wxColour& second, int32_t secondMilliseconds)
{
    const int32_t index = FindIndex(name);
    if (index < 0)
        return false;
    if (firstMilliseconds + secondMilliseconds >= 0 && !m_connected)
        JoinPulse();
    // Unlike the one-stage form, this does not repaint here, so the first change is drawn on a
    // later tick.
    m_entries[index].FadeTo(first, firstMilliseconds, second, secondMilliseconds);
    return true;
}

wxColour MvColourFaderRedux::GetColour(const MvName& name) const
{
    const int32_t index = FindIndex(name);
    return index < 0 ? kUnknownColour : m_entries[index].GetCurrentColour();
}

bool MvColourFaderRedux::UpdateAll()
{
    bool finished = true;
    // Update stands left of && so that it runs for each entry; the other way round, the first
    // unfinished entry would stop the rest from moving.
    for (MvColourFadeEntry& entry : m_entries)
        finished = entry.Update() && finished;
    return finished;
}

void MvColourFaderRedux::OnPulse()
{
    // A fader with updating switched off stays connected, and its fades go on by the clock; it
    // catches up on the first tick after updating is switched on again.
    if (!m_repaintOwner || !m_updating)
        return;
    const bool finished = UpdateAll();
    // Repaints before leaving, so the last tick still draws the final colours.
    RepaintOwner();
    if (finished)
        LeavePulse();
}

void MvColourFaderRedux::OnPulseStopped() { LeavePulse(); }

// A fader that tried to join while there was no pulse counts as joined and
// does not try again.
void MvColourFaderRedux::JoinPulse()
{
    if (MvPulse* pulse = MvPulse::Get())
    {
        // Counted by hand beside the two signal connections; LeavePulse gives the count back
        // through RemoveConnection.
        pulse->AddConnection();
        m_tickConnection = pulse->GetPulseSignal().connect([this] { OnPulse(); });
        m_stopConnection = pulse->GetDisableSignal().connect([this] { OnPulseStopped(); });
    }
    m_connected = true;
}

// Safe from inside this fader's own tick: the signal has already stepped
// past it.
void MvColourFaderRedux::LeavePulse()
{
    if (MvPulse* pulse = MvPulse::Get())
        pulse->RemoveConnection();
    m_tickConnection.disconnect();
    m_stopConnection.disconnect();
    m_connected = false;
}

void MvColourFaderRedux::RepaintOwner()
{
    if (m_repaintOwner)
        m_repaintOwner();
}

MV_NAMESPACE_END
