/*
 * Moves a view to a selection, either at once or over a series of timer ticks. PanTo lays down the
 * keys for centre and zoom and notes the start time; each Tick then evaluates the curves at the
 * stored progress, applies the result through CentreOn and works out the progress for the next
 * tick. Stop only clears the running flag, so the curves and the progress stay readable.
 */
#include "ui/widgets/facegraph/MvFaceGraphTransition.h"

#include <cmath>

#include "ui/widgets/facegraph/MvFaceGraphView.h"

MV_NAMESPACE_BEGIN

namespace {

void Key(MvAnimCurve& curve, float time, float value)
{
    curve.InsertKey(MvAnimKey(time, value, 0.0f, 0.0f));
}

double Larger(double a, double b)
{
    return a > b ? a : b;
}

}  // namespace

void MvFaceGraphTransition::PanTo(const MvRect& selection, uint32_t count, MvFaceGraphView& view,
                                  const MvRect& client, bool animate)
{
    if (count == 0 || client.width <= 0 || client.height <= 0)
        return;
    const int32_t left = selection.x;
    const int32_t top = selection.y;
    const int32_t right = MvRectRight(selection);
    const int32_t bottom = MvRectBottom(selection);
    const double cx = (right + left) / 2;
    const double cy = (bottom + top) / 2;
    const double hw = (right - left) * 0.5;
    const double hh = (bottom - top) * 0.5;
    // The axis that needs more room decides: corners 800 by 300 apart in a 400 by 300 client give
    // 2 and 1, so 2.01 with the small margin.
    const float z1 =
        count == 1 ? 1.0f : static_cast<float>(Larger(hw / (client.width * 0.5), hh / (client.height * 0.5)) + 0.01);
    if (!animate)
    {
        // A transition still running would pull the view away again on its next tick.
        Stop();
        view.CentreOn(cx, cy, z1, client);
        return;
    }
    // The graph point now in the middle of the client is where the pan starts.
    const MvPoint s = view.ScreenToGraph({client.x + client.width / 2, client.y + client.height / 2});
    m_zoom.RemoveAllKeys();
    m_centreX.RemoveAllKeys();
    m_centreY.RemoveAllKeys();
    m_progress = 0.0f;
    Key(m_zoom, 0.0f, view.GetZoom());
    const MvRect& shown = view.GetViewRect();
    if (!MvRectContains(shown, left, top) || !MvRectContains(shown, right, bottom))
    {
        // Finds the zoom that shows the far side of the selection without moving the centre. With
        // the centre at x 0, a right edge at 1000 and a client 400 wide, it is 1000 / 200 = 5. A
        // closer view goes out to that zoom by 0.2 and holds it until 0.8, while the centre
        // travels.
        const double dx = Larger(std::abs(left - s.x), std::abs(right - s.x));
        const double dy = Larger(std::abs(top - s.y), std::abs(bottom - s.y));
        const float z0 = static_cast<float>(Larger(dx / (client.width * 0.5), dy / (client.height * 0.5)));
        if (view.GetZoom() < z0)
        {
            Key(m_zoom, 0.2f, z0);
            Key(m_zoom, 0.8f, z0);
        }
    }
    Key(m_zoom, 1.0f, z1);
    float t0 = 0.2f;
    float t1 = 0.8f;
    // Two equal zoom keys mean there is no zooming to wait for, so the pan takes the whole run
    // instead of its middle part.
    if (m_zoom.GetNumKeys() == 2 && std::fabs(m_zoom.GetKey(0).GetValue() - m_zoom.GetKey(1).GetValue()) < 1.0f / 8388608.0f)
    {
        t0 = 0.0f;
        t1 = 1.0f;
    }
    Key(m_centreX, t0, static_cast<float>(s.x));
    Key(m_centreX, t1, static_cast<float>(cx));
    Key(m_centreY, t0, static_cast<float>(s.y));
    Key(m_centreY, t1, static_cast<float>(cy));
    // Every start measures from its own beginning: a reading left from a
    // transition the mouse stopped must not jump this one ahead.
    m_start = m_clock->NowMilliseconds();
    m_previousReading = 0;
    m_running = true;
}

bool MvFaceGraphTransition::Tick(MvFaceGraphView& view, const MvRect& client)
{
    if (!m_running)
        return false;
    const int64_t reading = m_clock->NowMilliseconds() - m_start;
    const float zoom = m_zoom.Evaluate(m_progress);
    if (zoom > 0.0f && std::isfinite(zoom))
        view.CentreOn(m_centreX.Evaluate(m_progress), m_centreY.Evaluate(m_progress), zoom, client);
    // Progress comes from the reading of the tick before, so the first two ticks both show
    // progress 0. A previous reading of 400 ms gives 1.25 * 400 / 1000 = 0.5, and the run ends
    // once that reading is past 800 ms.
    m_progress = kProgressPerSecond * static_cast<float>(m_previousReading) / 1000.0f;
    if (m_progress > 1.0f)
    {
        m_running = false;
        m_previousReading = 0;
        // The last step lands exactly on the target.
        const float last = m_zoom.Evaluate(1.0f);
        if (last > 0.0f && std::isfinite(last))
            view.CentreOn(m_centreX.Evaluate(1.0f), m_centreY.Evaluate(1.0f), last, client);
        return false;
    }
    m_previousReading = reading;
    return true;
}

void MvFaceGraphTransition::Stop()
{
    m_running = false;
}

MV_NAMESPACE_END
