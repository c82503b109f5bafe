#pragma once
// A window's table of named colours that fade on the pulse. A fader joins
// the pulse when a fade starts and leaves it on the first tick that finds
// every fade done, so an idle control costs nothing per tick. While fades
// run, each tick repaints the owner.

#include <cstdint>
#include <functional>
#include <vector>

#include <boost/signals2/connection.hpp>
#include <wx/colour.h>

#include "runtime/core/MvName.h"
#include "session/MvTickClock.h"
#include "ui/controls/MvColourFadeEntry.h"

class wxWindow;

MV_NAMESPACE_BEGIN

class MvColourFaderRedux
{
public:
    // The owner (may be null) is repainted, without erasing, while fades
    // run. Null clock: the steady clock.
    explicit MvColourFaderRedux(wxWindow* owner, const MvTickClock* clock = nullptr);
    // An owner given as its repaint (views without a window of their own,
    // and tests); an empty function is no owner.
    explicit MvColourFaderRedux(std::function<void()> repaintOwner, const MvTickClock* clock = nullptr);
    ~MvColourFaderRedux();
    MvColourFaderRedux(const MvColourFaderRedux&) = delete;
    MvColourFaderRedux& operator=(const MvColourFaderRedux&) = delete;

    // False, keeping the entry, when the name exists.
    bool AddColour(const MvName& name, const wxColour& colour);
    // False only for an unknown name. While an animation plays the
    // one-stage fade changes nothing.
    bool FadeColour(const MvName& name, const wxColour& colour, int32_t milliseconds);
    bool FadeColour(const MvName& name, const wxColour& first, int32_t firstMilliseconds, const wxColour& second,
                    int32_t secondMilliseconds);
    // Magenta for an unknown name. Reads no clock.
    wxColour GetColour(const MvName& name) const;
    bool HasColour(const MvName& name) const { return FindIndex(name) >= 0; }

    // Every entry updated; true when all are finished (or there are none).
    bool UpdateAll();
    void SetUpdating(bool updating) { m_updating = updating; }
    bool IsUpdating() const { return m_updating; }
    bool IsConnected() const { return m_connected; }

    void OnPulse();
    void OnPulseStopped();

private:
    int32_t FindIndex(const MvName& name) const;
    void JoinPulse();
    void LeavePulse();
    void RepaintOwner();

    std::function<void()> m_repaintOwner;
    const MvTickClock* m_clock;
    bool m_updating = true;
    bool m_connected = false;
    std::vector<MvColourFadeEntry> m_entries;
    boost::signals2::connection m_tickConnection;
    boost::signals2::connection m_stopConnection;
};

MV_NAMESPACE_END
