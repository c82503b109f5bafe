#pragma once
// A one-shot fade between two colours that its owner polls with a timer
// of its own (the buttons' hover fade).

#include <cstdint>

#include <wx/colour.h>

#include "session/MvTickClock.h"

MV_NAMESPACE_BEGIN

class MvColourCrossFade
{
public:
    // Null clock: the steady clock.
    MvColourCrossFade(const wxColour& from, const wxColour& to, int32_t milliseconds,
                      const MvTickClock* clock = nullptr);

    void Update();
    // Measured afresh, not at the last update.
    bool IsFinished() const;
    // At the last computed progress.
    wxColour GetColour() const;

private:
    wxColour m_from;
    wxColour m_to;
    int64_t m_startMilliseconds;
    float m_progress = 0.0f;
    float m_duration;
    const MvTickClock* m_clock;
};

MV_NAMESPACE_END
