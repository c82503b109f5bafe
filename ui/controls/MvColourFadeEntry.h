#pragma once
// One named colour of a fader: the running fade from one colour to
// another over a duration, with an optional second stage queued behind it.
// Progress is elapsed / duration and is not clamped; a negative duration
// never finishes.

#include <cstdint>

#include <wx/colour.h>

#include "runtime/core/MvName.h"
#include "session/MvTickClock.h"

MV_NAMESPACE_BEGIN

class MvColourFadeEntry
{
public:
    // Settled at the colour: progress 1, no second stage.
    MvColourFadeEntry(const MvName& name, const wxColour& colour, const MvTickClock& clock);

    // From the colour shown now (the running fade brought up to date first)
    // to the colour; a queued second stage stays queued.
    void FadeTo(const wxColour& colour, int32_t milliseconds);
    // Then on to the second colour.
    void FadeTo(const wxColour& colour, int32_t milliseconds, const wxColour& second, int32_t secondMilliseconds);

    // Recomputes the progress from the clock; true when finished.
    bool Update();
    // Starts a queued second stage once the first is done; true when
    // finished.
    bool AdvanceStage();

    // The colour at the last computed progress.
    wxColour GetCurrentColour() const;
    const MvName& GetName() const { return m_name; }
    float GetProgress() const { return m_progress; }

private:
    MvName m_name;
    wxColour m_from;
    wxColour m_to;
    int64_t m_startMilliseconds = 0;
    float m_progress = 1.0f;
    float m_duration = 0.0f;
    bool m_secondStageQueued = false;
    wxColour m_secondColour;
    float m_secondDuration = 0.0f;
    const MvTickClock* m_clock;
};

// Each channel of from..to at progress (clamped), truncated; alpha 255.
wxColour MvInterpolateColour(const wxColour& from, const wxColour& to, float progress);

// Milliseconds since a start, as the fades measure them.
float MvElapsedMilliseconds(const MvTickClock& clock, int64_t startMilliseconds);

MV_NAMESPACE_END
