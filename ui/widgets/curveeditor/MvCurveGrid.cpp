/*
 * Chooses the value lines and time lines for the current view, writes their labels and snaps times
 * and values to them. Recalculate fills the lines, step, label format and visible range that the
 * other methods read, so it has to run again after the axes change. Snapping compares pixel
 * positions, not units, so its reach stays the same at every zoom.
 */
#include "ui/widgets/curveeditor/MvCurveGrid.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/core/MvFormat.h"
#include "ui/widgets/curveeditor/MvCurveEditorController.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kUnset = -2147483648.0f;
// Far more than any screen holds: a range panned far from 0 cannot make
// the line loop run away.
constexpr int kMaxValueLines = 4096;

}  // namespace

double MvCurveGrid::GetStepFactor(int32_t i)
{
    // The factors run 5, 10, 50, 100 for i = 0 to 3, so times 0.001 they give the steps after the
    // first.
    if (i % 2 == 0)
        return std::pow(10.0, i / 2 + 1) / 2.0;
    return std::pow(10.0, (i - 1) / 2 + 1);
}

void MvCurveGrid::Recalculate()
{
    m_valueLines.Clear();
    m_timeLines.Clear();
    m_axes.GetTimeAxis().GetTimeRange(m_timeMin, m_timeMax);
    // With no range set, both line arrays stay empty, while the step and label format keep their
    // last values.
    if (m_timeMin == kUnset || m_timeMax == kUnset)
        return;
    const MvRect& area = m_axes.GetArea();
    const double vmin = m_axes.GetValueMin();
    const double vmax = m_axes.GetValueMax();
    // An area without height or an empty range has no value lines: the
    // step would never reach 30 pixels.
    if (area.height > 0 && vmax - vmin > 0.0 && std::isfinite(vmax - vmin))
    {
        const double pixelsPerUnit = area.height / (vmax - vmin);
        double step = 0.001;
        int32_t i = 0;
        // For 400 pixels over a range of 1, 0.05 gives 20 pixels and 0.1 gives 40, so the step is
        // 0.1.
        while (step * pixelsPerUnit < kMinSpacingPixels)
            step = 0.001 * GetStepFactor(i++);
        m_step = static_cast<float>(step);
        // i counts the enlargements: 0 is step 0.001, 1 is 0.005, and both need the third decimal.
        m_labelFormat = i < 2 ? "%3.3f" : "%3.2f";
        // The first line is at or below vmin. Each line is a multiple of the step, not a running
        // sum, so rounding errors don't add up.
        const double k = std::floor(vmin / step);
        for (int n = 0; n < kMaxValueLines; ++n)
        {
            const float line = static_cast<float>((k + n) * step);
            if (!(line < vmax))
                break;
            m_valueLines.PushBack(line);
        }
    }
    m_axes.GetTimeAxis().GetTimeGrid(m_timeLines, area);
}

std::string MvCurveGrid::FormatLabel(float value) const
{
    // The labels are "%3.3f" or "%3.2f": the C-locale six-decimal text cut
    // to three or two decimals, rounded.
    const int decimals = m_labelFormat[3] == '3' ? 3 : 2;
    const double scale = decimals == 3 ? 1000.0 : 100.0;
    // Rounding comes before the cut, which only drops digits: with two decimals 0.126 becomes 0.13
    // and then "0.13", not "0.12".
    double rounded = std::round(static_cast<double>(value) * scale) / scale;
    if (rounded == 0.0)
        rounded = 0.0;  // no "-0.00"
    char buffer[kMvFormatBufferSize];
    MvFormatFloat(buffer, rounded);
    std::string text = buffer;
    const size_t point = text.find('.');
    if (point != std::string::npos && text.size() > point + 1 + decimals)
        text.resize(point + 1 + decimals);
    return text;
}

bool MvCurveGrid::Near(int32_t a, int32_t b) const
{
    // Subtracts in 64 bits, as far-off positions could overflow 32. Three pixels apart is near,
    // four is not.
    return std::llabs(static_cast<long long>(a) - b) < kSnapPixels;
}

float MvCurveGrid::SnapTime(float time, bool skipCurrentTime, const MvCurveEditorController* controller) const
{
    const int32_t x = m_axes.TimeToX(time);
    // The first match wins, not the nearest. Unlike keys and grid lines, the current time is not
    // tested against the visible range.
    if (!skipCurrentTime && m_currentTime != kUnset && Near(m_axes.TimeToX(m_currentTime), x))
        return m_currentTime;
    const auto visible = [this](float t) { return t >= m_timeMin && t <= m_timeMax; };
    if (controller)
    {
        for (uint32_t c = 0; c < controller->GetNumCurves(); ++c)
        {
            const int32_t curve = static_cast<int32_t>(c);
            if (!controller->IsCurveShown(curve) || controller->IsCurveOwnedByAnalysis(curve))
                continue;
            for (uint32_t k = 0; k < controller->GetNumKeys(curve); ++k)
            {
                float t, v, in, out;
                controller->GetKey(curve, static_cast<int32_t>(k), t, v, in, out);
                if (visible(t) && Near(m_axes.TimeToX(t), x))
                    return t;
            }
        }
    }
    for (const MvTimeGridLine& line : m_timeLines)
        if (visible(line.time) && Near(m_axes.TimeToX(line.time), x))
            return line.time;
    return time;
}

float MvCurveGrid::SnapValue(float value) const
{
    const int32_t y = m_axes.ValueToY(value);
    for (float line : m_valueLines)
        if (Near(m_axes.ValueToY(line), y))
            return line;
    return value;
}

MV_NAMESPACE_END
