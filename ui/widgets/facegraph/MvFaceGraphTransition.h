#pragma once
// The animated pan and zoom that brings selected nodes into view: three
// eased curves (view centre x and y, zoom) over a progress from 0 to 1 that
// runs 0.8 seconds on the given clock, zooming out first when the view does
// not show both the current centre and the selection.

#include <cstdint>

#include "runtime/animation/MvAnimCurve.h"
#include "session/MvTickClock.h"
#include "ui/widgets/facegraph/MvFaceGraphGeometry.h"

MV_NAMESPACE_BEGIN

class MvFaceGraphView;

class MvFaceGraphTransition
{
public:
    explicit MvFaceGraphTransition(const MvTickClock& clock = MvTickClock::Steady()) : m_clock(&clock) {}

    // Pans and zooms to the selection's bounding box (count nodes; zoom 1.0
    // for one node). Animated: starts the transition, which the window's
    // timer then steps; otherwise the view jumps there at once.
    void PanTo(const MvRect& selection, uint32_t count, MvFaceGraphView& view, const MvRect& client, bool animate);
    // One timer tick: applies the view at the current progress and advances
    // it. False once the transition has ended (or was not running).
    bool Tick(MvFaceGraphView& view, const MvRect& client);
    void Stop();
    bool IsRunning() const { return m_running; }
    float GetProgress() const { return m_progress; }
    const MvAnimCurve& GetZoomCurve() const { return m_zoom; }
    const MvAnimCurve& GetCentreXCurve() const { return m_centreX; }
    const MvAnimCurve& GetCentreYCurve() const { return m_centreY; }

    static constexpr float kProgressPerSecond = 1.25f;

private:
    const MvTickClock* m_clock;
    MvAnimCurve m_centreX;
    MvAnimCurve m_centreY;
    MvAnimCurve m_zoom;
    float m_progress = 0.0f;
    bool m_running = false;
    int64_t m_start = 0;
    int64_t m_previousReading = 0;
};

MV_NAMESPACE_END
