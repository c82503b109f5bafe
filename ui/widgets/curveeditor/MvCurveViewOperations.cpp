#include "ui/widgets/curveeditor/MvCurveViewOperations.h"

#include <algorithm>
#include <cmath>

#include "runtime/animation/MvAnim.h"
#include "ui/widgets/curveeditor/MvCurveEditorController.h"

MV_NAMESPACE_BEGIN

namespace {

bool RealEquals(float a, float b) { return std::fabs(a - b) < 1e-6f; }

}  // namespace

bool MvCurveViewOperations::IsUsable() const { return m_controller && m_controller->IsValid() && m_active; }

bool MvCurveViewOperations::OnWheel(int32_t rotation, bool shift, bool ctrl, bool alt, int32_t x, int32_t y)
{
    if (!IsUsable())
        return false;
    const bool zoomIn = rotation >= 0;
    if (!ctrl && !shift && !alt)
    {
        ZoomTime(x, zoomIn);
        return false;
    }
    if (shift)
    {
        ZoomValue(y, zoomIn);
        return true;
    }
    return false;
}

bool MvCurveViewOperations::ZoomTime(int32_t x, bool zoomIn)
{
    float tmin = 0.0f;
    float tmax = 0.0f;
    m_axes.GetTimeAxis().GetTimeRange(tmin, tmax);
    const float w = tmax - tmin;
    const float tp = m_axes.XToTime(x);
    const float e = (tp - tmin) / w;
    const float w2 = zoomIn ? w / kZoomFactor : w * kZoomFactor;
    if (!m_axes.GetTimeAxis().SetTimeRange(tp - w2 * e, tp + w2 * (1.0f - e)))
        return false;
    m_grid.Recalculate();
    return true;
}

void MvCurveViewOperations::ZoomValue(int32_t y, bool zoomIn)
{
    const float vmin = m_axes.GetValueMin();
    const float vmax = m_axes.GetValueMax();
    const float h = vmax - vmin;
    const float vp = m_axes.YToValue(y);
    const float h2 = std::clamp(zoomIn ? h / kZoomFactor : h * kZoomFactor, kMinValueHeight, kMaxValueHeight);
    const float f = (vp - vmin) / h;
    m_axes.SetValueRange(vp - h2 * f, vp + h2 * (1.0f - f));
    m_grid.Recalculate();
}

void MvCurveViewOperations::BeginPan(bool lockAxis, int32_t x, int32_t y)
{
    m_panLock = lockAxis;
    m_panAxis = 0;
    m_panX = x;
    m_panY = y;
}

void MvCurveViewOperations::MoveValueRange(float delta)
{
    m_axes.SetValueRange(m_axes.GetValueMin() + delta, m_axes.GetValueMax() + delta);
    m_grid.Recalculate();
}

bool MvCurveViewOperations::PanTo(int32_t x, int32_t y)
{
    if (!IsUsable())
        return false;
    float dv = m_axes.YToValue(y) - m_axes.YToValue(m_panY);
    float dt = m_axes.XToTime(x) - m_axes.XToTime(m_panX);
    if (m_panLock && m_panAxis == 0)
    {
        if (std::fabs(dt) < std::fabs(dv))
            m_panAxis = 2;
        else if (std::fabs(dv) < std::fabs(dt))
            m_panAxis = 1;
        else
            return false;  // the start point stays until the offsets differ
    }
    if (m_panLock)
    {
        if (m_panAxis == 1)
            dv = 0.0f;
        else
            dt = 0.0f;
    }
    m_panX = x;
    m_panY = y;
    if (dt != 0.0f)
    {
        float tmin = 0.0f;
        float tmax = 0.0f;
        m_axes.GetTimeAxis().GetTimeRange(tmin, tmax);
        // A refused time pan moves neither axis.
        if (m_axes.GetTimeAxis().SetTimeRange(tmin - dt, tmax - dt))
        {
            if (dv != 0.0f)
                MoveValueRange(-dv);
            else
                m_grid.Recalculate();
        }
        return false;
    }
    if (dv != 0.0f)
    {
        MoveValueRange(-dv);
        return true;
    }
    return false;
}

void MvCurveViewOperations::EndPan()
{
    m_panLock = false;
    m_panAxis = 0;
}

void MvCurveViewOperations::ApplyZoomBox(const MvCurveBand& band)
{
    const float vmin = static_cast<float>(std::min(band.top, band.bottom));
    float vmax = static_cast<float>(std::max(band.top, band.bottom));
    if (vmax - vmin < 0.0001f)
        vmax = vmin + 0.0001f;
    m_axes.SetValueRange(vmin, vmax);
    m_axes.GetTimeAxis().SetTimeRange(static_cast<float>(std::min(band.left, band.right)),
                                      static_cast<float>(std::max(band.left, band.right)));
    m_grid.Recalculate();
}

void MvCurveViewOperations::FitTime()
{
    float a = 0.0f;
    float b = 1.0f;
    const auto widen = [&]() {
        b = b + (b - a) * 0.1f;
        a = a - (b - a) * 0.1f;
    };
    if (IsUsable())
    {
        bool any = false;
        for (uint32_t c = 0; c < m_controller->GetNumCurves(); ++c)
        {
            const int32_t curve = static_cast<int32_t>(c);
            if (!m_controller->IsCurveShown(curve))
                continue;
            float first = 0.0f;
            float last = 0.0f;
            const uint32_t n = m_controller->GetNumKeys(curve);
            if (n > 0)
            {
                float v, in, out;
                m_controller->GetKey(curve, 0, first, v, in, out);
                m_controller->GetKey(curve, static_cast<int32_t>(n - 1), last, v, in, out);
            }
            a = any ? std::min(a, first) : first;
            b = any ? std::max(b, last) : last;
            any = true;
        }
        if (!any)
        {
            a = 0.0f;
            b = 0.0f;
        }
        widen();
    }
    if (RealEquals(a, b))
    {
        b = a + 1.0f;
        widen();
    }
    a = std::max(a, m_axes.GetTimeAxis().GetMinimumTime());
    b = std::min(b, m_axes.GetTimeAxis().GetMaximumTime());
    if (m_axes.GetTimeAxis().SetTimeRange(a, b))
        m_grid.Recalculate();
}

void MvCurveViewOperations::FitValue(const MvDisplayedCurves& displayed)
{
    if (!IsUsable())
    {
        m_axes.SetValueRange(0.0f, 1.0f);
        m_grid.Recalculate();
        return;
    }
    float start = 0.0f;
    float end = 0.0f;
    m_controller->GetAnimTimeRange(start, end);
    float a = 0.0f;
    float b = 0.0f;
    bool any = false;
    // The sweep steps by index so it always ends.
    const int32_t steps = static_cast<int32_t>(std::floor(((end + 0.075f) - (start - 0.075f)) / 0.025f + 1e-4f));
    for (int32_t i = 0; i <= steps && i < 1000000; ++i)
    {
        const float t = start - 0.075f + 0.025f * static_cast<float>(i);
        m_controller->SetEvaluationTime(t);
        for (const MvDisplayedCurve& record : displayed.curves)
        {
            if (record.overlay)
                continue;
            const float value = m_controller->EvaluateCurve(record.curveIndex, t);
            a = any ? std::min(a, value) : value;
            b = any ? std::max(b, value) : value;
            any = true;
        }
    }
    m_controller->RestoreEvaluationTime();
    if (RealEquals(a, b))
        b = a + 1.0f;
    const float span = b - a;
    m_axes.SetValueRange(a - span * 0.1f, b + span * 0.1f);
    m_grid.Recalculate();
}

void MvCurveViewOperations::ResetView()
{
    MvCurveTimeAxis& time = m_axes.GetTimeAxis();
    time.SetTimeRange(time.GetMinimumTime(), time.GetMaximumTime());
    FitValuesToKeys();
}

void MvCurveViewOperations::FitValuesToKeys()
{
    if (!IsUsable())
    {
        m_axes.SetValueRange(0.0f, 1.0f);
        m_grid.Recalculate();
        return;
    }
    float a = 2147483648.0f;
    float b = -2147483648.0f;
    for (uint32_t c = 0; c < m_controller->GetNumCurves(); ++c)
    {
        const int32_t curve = static_cast<int32_t>(c);
        if (!m_controller->IsCurveShown(curve))
            continue;
        for (uint32_t k = 0; k < m_controller->GetNumKeys(curve); ++k)
        {
            float t, v, in, out;
            m_controller->GetKey(curve, static_cast<int32_t>(k), t, v, in, out);
            a = std::min(a, v);
            b = std::max(b, v);
        }
    }
    if (a >= b)
    {
        a = 0.0f;
        b = 1.0f;
    }
    const float span = b - a;
    m_axes.SetValueRange(a - span * 0.1f, b + span * 0.1f);
    m_grid.Recalculate();
}

void MvCurveViewOperations::ValueRangeOfAnim(const MvAnim* anim, float& min, float& max)
{
    bool any = false;
    float low = 0.0f;
    float high = 0.0f;
    if (anim)
    {
        for (uint32_t c = 0; c < anim->GetNumAnimCurves(); ++c)
        {
            const MvAnimCurve& curve = anim->GetAnimCurve(c);
            for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
            {
                const float v = curve.GetKey(k).GetValue();
                low = any ? std::min(low, v) : v;
                high = any ? std::max(high, v) : v;
                any = true;
            }
        }
    }
    if (!any)
    {
        min = -0.1f;
        max = 1.1f;
        return;
    }
    const float margin = high - low == 0.0f ? 0.5f : (high - low) * 0.05f;
    min = low - margin;
    max = high + margin;
}

MV_NAMESPACE_END
