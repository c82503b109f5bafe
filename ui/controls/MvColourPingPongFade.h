#pragma once
// A looping fade between two colours: each time a leg completes, the ends
// swap and it runs back. Magenta while stopped.

#include <cstdint>

#include <wx/colour.h>

#include "session/MvTickClock.h"

MV_NAMESPACE_BEGIN

class MvColourPingPongFade
{
public:
    explicit MvColourPingPongFade(const MvTickClock* clock = nullptr);

    void Start(const wxColour& from, const wxColour& to, int32_t milliseconds);
    void Stop() { m_active = false; }
    void Update();
    wxColour GetColour() const;
    bool IsActive() const { return m_active; }

private:
    bool m_active = false;
    wxColour m_first;
    wxColour m_second;
    wxColour m_legFrom;
    wxColour m_legTo;
    int64_t m_startMilliseconds = 0;
    float m_progress = 0.0f;
    float m_duration = 0.0f;
    const MvTickClock* m_clock;
};

MV_NAMESPACE_END
