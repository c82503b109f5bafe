#pragma once
// When a progress display's window comes up: at the first report after its
// work has run half a second, unless that report is the end. Work that ends
// sooner (an actor load, a short clip's resample) shows no window at all: a
// window that flashes for nothing, whose safe yield also ran the studio's
// timers, idle work and paints in the middle of the work.

#include <functional>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvProgressShowDelay
{
public:
    static constexpr double kSeconds = 0.5;
    // Seconds on a clock that never goes back.
    using Clock = std::function<double()>;
    static double SteadySeconds();

    // The work starts now.
    explicit MvProgressShowDelay(Clock clock = &SteadySeconds);

    // At a report of the work: true once, when the window is to come up
    // now. A report at the work's end never brings it up.
    bool IsDue(bool atEnd);
    // The owner showed it itself: nothing is due any more.
    void MarkShown() { m_shown = true; }
    bool HasShown() const { return m_shown; }

private:
    Clock m_clock;
    double m_start;
    bool m_shown = false;
};

MV_NAMESPACE_END
