#pragma once
// The curve editor's view changes: wheel zoom of the time range (shared
// with the other timeline views) and of the value range, panning with an
// optional axis lock, the zoom box's result, the fits and the reset. Each
// needs a valid controller and at least one selected curve (active), and
// recalculates the grid when it changes a range.

#include <cstdint>

#include "ui/widgets/curveeditor/MvCurveAxes.h"
#include "ui/widgets/curveeditor/MvCurveGrid.h"
#include "ui/widgets/curveeditor/MvDisplayedCurve.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvCurveEditorController;

// A rectangle in time (horizontal) and value (vertical) units.
struct MvCurveBand
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

class MvCurveViewOperations
{
public:
    static constexpr float kZoomFactor = 1.5f;
    static constexpr float kMinValueHeight = 0.01f;
    static constexpr float kMaxValueHeight = 100000.0f;

    MvCurveViewOperations(MvCurveAxes& axes, MvCurveGrid& grid) : m_axes(axes), m_grid(grid) {}

    void SetController(MvCurveEditorController* controller) { m_controller = controller; }
    void SetActive(bool active) { m_active = active; }
    bool IsUsable() const;

    // A negative rotation zooms out. No modifier: time around the pointer;
    // Shift: value around the pointer; Ctrl or Alt alone: nothing. True
    // when the widget must redraw itself (the time manager's notification
    // redraws after a time zoom).
    bool OnWheel(int32_t rotation, bool shift, bool ctrl, bool alt, int32_t x, int32_t y);
    bool ZoomTime(int32_t x, bool zoomIn);
    void ZoomValue(int32_t y, bool zoomIn);

    // Middle-button pan: the press (Shift locks to the first axis that
    // moves), each motion (true: redraw), the release.
    void BeginPan(bool lockAxis, int32_t x, int32_t y);
    bool PanTo(int32_t x, int32_t y);
    void EndPan();
    int32_t GetPanAxis() const { return m_panAxis; }

    // The zoom box's release.
    void ApplyZoomBox(const MvCurveBand& band);

    void FitTime();
    void FitValue(const MvDisplayedCurves& displayed);
    void ResetView();
    void FitValuesToKeys();

    // The value range an animation opens with: its keys (shown or not)
    // widened by 5 %, or [-0.1, 1.1] without keys.
    static void ValueRangeOfAnim(const MvAnim* anim, float& min, float& max);

private:
    void MoveValueRange(float delta);

    MvCurveAxes& m_axes;
    MvCurveGrid& m_grid;
    MvCurveEditorController* m_controller = nullptr;
    bool m_active = false;
    bool m_panLock = false;
    int32_t m_panAxis = 0;  // 0 undecided, 1 time only, 2 value only
    int32_t m_panX = 0;
    int32_t m_panY = 0;
};

MV_NAMESPACE_END
