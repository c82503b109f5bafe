#pragma once
// The curve editor's mouse gestures as a state machine over synthetic
// events: selecting, inserting, moving and retiming keys, dragging
// tangent handles, rubber-band selection, the zoom box, panning and the
// time scrub. Moves and tangent drags change the keys directly while the
// mouse moves and record the finished gesture with one command at the
// release, or when the capture is lost, so no live change goes without
// an undo record. A move puts the keys at where they began plus its
// offset, and hands the keys from before to its command, whose undo puts
// those back exactly.

#include <cstdint>
#include <string>

#include "ui/widgets/curveeditor/MvCurveAxes.h"
#include "ui/widgets/curveeditor/MvCurveGrid.h"
#include "ui/widgets/curveeditor/MvCurveMouseMode.h"
#include "ui/widgets/curveeditor/MvCurveViewOperations.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor;
class MvCurveEditorController;
class MvCurveGestureListener;

// A mouse event in client pixels with its buttons and modifiers.
struct MvCurveMouse
{
    int32_t x = 0;
    int32_t y = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool left = false;    // held
    bool middle = false;  // held
    bool right = false;   // held
};

class MvCurveGesture
{
public:
    static constexpr int32_t kPressPixels = 7;
    static constexpr int32_t kHandlePixels = 7;
    static constexpr float kUnsetTime = -2147483648.0f;

    MvCurveGesture(MvCurveAxes& axes, MvCurveGrid& grid, MvCurveViewOperations& view,
                   MvCurveGestureListener& listener)
        : m_axes(axes), m_grid(grid), m_view(view), m_listener(listener)
    {
    }

    void SetController(MvCurveEditorController* controller) { m_controller = controller; }
    void SetCommands(MvCommandExecutor* commands) { m_commands = commands; }
    void SetActive(bool active) { m_active = active; }
    void SetSnap(bool toTimeGrid, bool toValueGrid)
    {
        m_snapTime = toTimeGrid;
        m_snapValue = toValueGrid;
    }
    void SetCurrentTime(float time) { m_currentTime = time; }
    bool IsUsable() const;

    MvCurveMouseMode GetMode() const { return m_mode; }
    int32_t GetGrabbedHandle() const { return m_grabbedHandle; }
    const MvCurveBand& GetBand() const { return m_band; }
    float GetPointerTime() const { return m_pointerTime; }
    float GetPointerValue() const { return m_pointerValue; }

    // The next left press inserts a key (one click).
    void EnterInsertMode();

    void OnLeftDown(const MvCurveMouse& mouse);
    void OnMotion(const MvCurveMouse& mouse);
    void OnLeftUp(const MvCurveMouse& mouse);
    void OnMiddleDown(const MvCurveMouse& mouse);
    void OnMiddleUp(const MvCurveMouse& mouse);
    void OnRightDown(const MvCurveMouse& mouse);
    // True when the release should open the context menu (not the end of a
    // zoom box).
    bool OnRightUp(const MvCurveMouse& mouse);
    // Ends the gesture; a move or tangent drag is recorded as its release
    // would record it.
    void OnCaptureLost();
    // Focus gain: back to no gesture.
    void Reset();

    // The command a press, release or field issues, run at once; false
    // without an engine or when the command fails.
    bool Issue(const std::string& line);

private:
    void RememberPivotKey();
    bool PivotNow(int32_t& curve, int32_t& key, float& time, float& value, float& slopeIn, float& slopeOut) const;
    void StartBand(const MvCurveMouse& mouse, int32_t zoomButton);
    void CommitMove();
    void CommitTangent();
    void FinishZoomBox(bool apply);
    void MoveKeysTo(float time, float value);
    void DragTangentTo(float time, float value);
    float ScrubTarget(float time) const;

    MvCurveAxes& m_axes;
    MvCurveGrid& m_grid;
    MvCurveViewOperations& m_view;
    MvCurveGestureListener& m_listener;
    MvCurveEditorController* m_controller = nullptr;
    MvCommandExecutor* m_commands = nullptr;
    bool m_active = false;
    bool m_snapTime = true;
    bool m_snapValue = true;
    float m_currentTime = kUnsetTime;

    MvCurveMouseMode m_mode = MvCurveMouseMode::None;
    int32_t m_grabbedHandle = 0;
    MvCurveBand m_band;
    int32_t m_zoomBoxButton = 0;  // 0 a selection band, 2 middle, 3 right
    int32_t m_constrainedAxis = 0;
    double m_dragStartTime = 0.0;
    double m_dragStartValue = 0.0;
    double m_pivotStartTime = 0.0;
    double m_pivotStartValue = 0.0;
    // The offset the live move has put the selected keys at.
    float m_movedTime = 0.0f;
    float m_movedValue = 0.0f;
    float m_pivotStartSlopeIn = 0.0f;
    float m_pivotStartSlopeOut = 0.0f;
    float m_scrubStartTime = kUnsetTime;
    bool m_panning = false;
    float m_pointerTime = 0.0f;
    float m_pointerValue = 0.0f;
};

MV_NAMESPACE_END
