#pragma once
// The curve editor's grid: value lines at the first step of 0.001, 0.005,
// 0.01, 0.05, ... that puts them at least 30 pixels apart, their label
// format, the time lines of the shared time axis, and snapping to the
// grid, the current time and keys within 4 pixels.

#include <cstdint>
#include <string>

#include "runtime/core/MvArray.h"
#include "session/MvTimeGridLine.h"
#include "ui/widgets/curveeditor/MvCurveAxes.h"

MV_NAMESPACE_BEGIN

class MvCurveEditorController;

class MvCurveGrid
{
public:
    static constexpr int32_t kSnapPixels = 4;
    static constexpr float kMinSpacingPixels = 30.0f;

    explicit MvCurveGrid(const MvCurveAxes& axes) : m_axes(axes) {}

    // 10^(i/2 + 1) / 2 for even i, 10^((i - 1)/2 + 1) for odd i.
    static double GetStepFactor(int32_t i);

    void Recalculate();

    const MvArray<MvTimeGridLine>& GetTimeLines() const { return m_timeLines; }
    const MvArray<float>& GetValueLines() const { return m_valueLines; }
    float GetValueStep() const { return m_step; }
    // "%3.3f" for the steps 0.001 and 0.005, else "%3.2f".
    const char* GetLabelFormat() const { return m_labelFormat; }
    std::string FormatLabel(float value) const;

    void SetCurrentTime(float time) { m_currentTime = time; }
    float GetCurrentTime() const { return m_currentTime; }

    // The first of the current time (unless skipped), the key times of the
    // controller's editable curves (when given) and the time lines inside
    // the visible range whose column is less than 4 pixels from the time's.
    float SnapTime(float time, bool skipCurrentTime, const MvCurveEditorController* controller) const;
    // The first value line whose row is less than 4 pixels from the value's.
    float SnapValue(float value) const;

private:
    bool Near(int32_t a, int32_t b) const;

    const MvCurveAxes& m_axes;
    MvArray<MvTimeGridLine> m_timeLines;
    MvArray<float> m_valueLines;
    float m_currentTime = -2147483648.0f;
    float m_timeMin = -2147483648.0f;
    float m_timeMax = -2147483648.0f;
    float m_step = 0.001f;
    const char* m_labelFormat = "%3.3f";
};

MV_NAMESPACE_END
