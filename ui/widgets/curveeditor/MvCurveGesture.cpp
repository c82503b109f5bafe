/*
 * Turns mouse presses, motion and releases over the curve area into selections, key moves, tangent
 * drags, scrubbing, panning and zoom boxes. A press chooses the mode, OnMotion feeds it pointer
 * positions converted to time and value, and a release or a lost capture ends it. Key moves and
 * tangent drags change the keys live through the controller and are put into a command line at the
 * end. The rubber band is shared by the three buttons, so a release first checks through
 * m_zoomBoxButton whether the band is its own.
 */
#include "ui/widgets/curveeditor/MvCurveGesture.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/MvString.h"
#include "session/MvCommandExecutor.h"
#include "ui/widgets/curveeditor/MvCurveCommandText.h"
#include "ui/widgets/curveeditor/MvCurveEditorController.h"
#include "ui/widgets/curveeditor/MvCurveGestureListener.h"

MV_NAMESPACE_BEGIN

bool MvCurveGesture::IsUsable() const { return m_controller && m_controller->IsValid() && m_active; }

// False without an executor as well as for a refused command. OnLeftDown relies on this to start a
// drag only after an insert or select has gone through.
bool MvCurveGesture::Issue(const std::string& line)
{
    return m_commands && m_commands->ExecuteCommand(MvString(line.c_str()));
}

// The mode waits for the next left press, which either turns it into a key move or, if the insert
// is refused, drops it.
void MvCurveGesture::EnterInsertMode()
{
    if (m_active)
        m_mode = MvCurveMouseMode::InsertKey;
}

// Forgets the gesture without issuing a line or telling the listener.
void MvCurveGesture::Reset()
{
    m_mode = MvCurveMouseMode::None;
    m_band = MvCurveBand();
    m_zoomBoxButton = 0;
}

// Reads the pivot afresh from the controller, so during a drag it returns the key as the live
// edits have left it. Use curve and key only after a true result: without a controller they are
// not written.
bool MvCurveGesture::PivotNow(int32_t& curve, int32_t& key, float& time, float& value, float& slopeIn,
                              float& slopeOut) const
{
    time = value = slopeIn = slopeOut = 0.0f;
    if (!m_controller || !m_controller->GetPivotKey(curve, key))
        return false;
    m_controller->GetKey(curve, key, time, value, slopeIn, slopeOut);
    return true;
}

// Has to run after any command that changes the pivot and before the first live move, since
// MoveKeysTo measures its offsets from the values stored here.
void MvCurveGesture::RememberPivotKey()
{
    int32_t curve, key;
    float time, value, in, out;
    if (!PivotNow(curve, key, time, value, in, out))
        return;
    m_pivotStartTime = time;
    m_pivotStartValue = value;
}

// A zoomButton of 0 means a selection band; 2 and 3 name the middle or right button whose release
// ends a zoom box.
void MvCurveGesture::StartBand(const MvCurveMouse& mouse, int32_t zoomButton)
{
    m_mode = MvCurveMouseMode::RubberBand;
    m_zoomBoxButton = zoomButton;
    // Both corners start on the same point, so a press and release on one pixel leaves a band
    // without size, which OnLeftUp treats as a click on empty space.
    const double t = m_axes.XToTime(mouse.x);
    const double v = m_axes.YToValue(mouse.y);
    m_band = MvCurveBand{t, v, t, v};
}

void MvCurveGesture::OnLeftDown(const MvCurveMouse& mouse)
{
    // 0 means undecided; MoveKeysTo picks the axis on the first move of a constrained drag.
    m_constrainedAxis = 0;
    if (!IsUsable())
        return;
    m_listener.CaptureMouse();
    const float t = m_axes.XToTime(mouse.x);
    const float v = m_axes.YToValue(mouse.y);
    // A release here moves nothing.
    m_pointerTime = t;
    m_pointerValue = v;
    // Order matters: the commands that select or insert keys come before this is called, so that
    // the pivot and the keys captured by BeginKeyMove are the ones to be dragged. The zeroed
    // offsets make CommitMove issue nothing if no motion follows.
    const auto startMove = [&](MvCurveMouseMode mode, float time, float value) {
        RememberPivotKey();
        m_mode = mode;
        m_dragStartTime = time;
        m_dragStartValue = value;
        m_movedTime = m_movedValue = 0.0f;
        m_controller->BeginKeyMove();
    };
    if (m_mode == MvCurveMouseMode::InsertKey)
    {
        // The key goes in on a frame, and the drag is then measured from that frame's time, not
        // from the pointer's raw time.
        const float time = m_axes.GetTimeAxis().SnapToFrame(t);
        if (Issue("key -insert -default -time " + MvCommandFloat(time) + " -value " + MvCommandFloat(v)))
        {
            startMove(MvCurveMouseMode::MoveKeys, time, v);
            m_listener.UpdateControlStates();
            m_listener.Redraw(false);
            return;
        }
        // After a refused insert the press carries on below as an ordinary one.
        m_mode = MvCurveMouseMode::None;
    }
    if (!mouse.shift && !mouse.ctrl)
    {
        // The press tolerance in time and value units. Row 0 lies above row kPressPixels and has
        // the larger value, so the subtraction is turned round to stay positive.
        const float timeSpan = m_axes.XToTime(kPressPixels) - m_axes.XToTime(0);
        const float valueSpan = m_axes.YToValue(0) - m_axes.YToValue(kPressPixels);
        int32_t handle = 0;
        int32_t curve = -1;
        int32_t key = -1;
        // Handles are tried first, then selected keys, then any key, and the band last. With keys
        // close together, a selected one therefore wins, and pressing it issues no select line, so
        // the whole selection is dragged.
        if (m_controller->FindTangentHandleNear(mouse.x, mouse.y, kHandlePixels, handle))
        {
            float time, value;
            // The hit has made the handle's key the pivot. Its slopes are stored before the drag
            // overwrites them, because CommitTangent writes them out as -psi and -pso.
            PivotNow(curve, key, time, value, m_pivotStartSlopeIn, m_pivotStartSlopeOut);
            m_grabbedHandle = handle;
            m_mode = MvCurveMouseMode::DragTangent;
            m_listener.Redraw(false);
        }
        else if (m_controller->FindKeyNear(CKF_SelectedKeys, t, v, timeSpan, valueSpan, curve, key))
        {
            // The pivot is the key that snapping works on, so the pressed key has to become it
            // before startMove records where it began.
            if (!m_controller->IsKeyPivot(curve, key))
                Issue("key -pivot -set -curveIndex " + MvCommandUnsigned(curve) + " -keyIndex " +
                      MvCommandUnsigned(key));
            startMove(MvCurveMouseMode::MoveKeys, t, v);
            m_listener.Redraw(false);
        }
        else if (m_controller->FindKeyNear(CKF_AnyKey, t, v, timeSpan, valueSpan, curve, key))
        {
            // No drag starts if the selection is refused, as it would move keys other than the
            // pressed one.
            if (Issue("key -select -curveIndex " + MvCommandUnsigned(curve) + " -keyIndex " + MvCommandUnsigned(key)))
            {
                startMove(MvCurveMouseMode::MoveKeys, t, v);
                m_listener.Redraw(false);
            }
        }
        else
            StartBand(mouse, 0);
    }
    else if (mouse.shift && !mouse.ctrl)
        startMove(MvCurveMouseMode::MoveKeys, t, v);
    else if (mouse.ctrl && !mouse.shift)
        StartBand(mouse, 0);
    else
        startMove(MvCurveMouseMode::MoveKeysConstrained, t, v);
}

void MvCurveGesture::MoveKeysTo(float time, float value)
{
    // Measured from the press, not from the last motion. If the pivot began at 1.0 and the pointer
    // went from 1.02 to 1.52, dt is 0.5 and the pivot aims for 1.5.
    double dt = time - m_dragStartTime;
    double dv = value - m_dragStartValue;
    if (m_mode == MvCurveMouseMode::MoveKeysConstrained)
    {
        // Decided once and kept until the drag ends, so the keys do not jump between axes. Plain
        // axis units are compared and a tie goes to value: dt 0.2 with dv 0.5 gives 2, and time
        // stays put.
        if (m_constrainedAxis == 0)
            m_constrainedAxis = std::fabs(dv) < std::fabs(dt) ? 1 : 2;
        if (m_constrainedAxis == 1)
            dv = 0.0;
        else
            dt = 0.0;
    }
    // Only the pivot is snapped. The other selected keys get the same offset and keep their
    // distances from it.
    float targetTime = static_cast<float>(m_pivotStartTime + dt);
    if (m_snapTime)
        targetTime = m_grid.SnapTime(targetTime, false, nullptr);
    float targetValue = static_cast<float>(m_pivotStartValue + dv);
    if (m_snapValue)
        targetValue = m_grid.SnapValue(targetValue);
    // The offset of the pivot from where it began; the keys are put there
    // from where they began.
    m_movedTime = m_axes.GetTimeAxis().SnapToFrame(targetTime) - static_cast<float>(m_pivotStartTime);
    m_movedValue = targetValue - static_cast<float>(m_pivotStartValue);
    // Given the total offset each time, the controller replaces the previous live position instead
    // of adding to it.
    m_controller->MoveKeysFromStart(m_movedTime, m_movedValue);
    m_listener.Redraw(true);
    m_listener.BroadcastRefresh();
}

void MvCurveGesture::DragTangentTo(float time, float value)
{
    int32_t curve, key;
    float kt, kv, slopeIn, slopeOut;
    if (PivotNow(curve, key, kt, kv, slopeIn, slopeOut))
    {
        // On the key's own column the slope has no value: keep the last one.
        const float onePixel = std::fabs(m_axes.XToTime(1) - m_axes.XToTime(0));
        // The slope of the line from the key to the pointer. For a key at (1.0, 0.5) and the
        // pointer at (1.5, 0.75) it is 0.25 / 0.5 = 0.5; the mirrored point (0.5, 0.25) gives 0.5
        // too, so either handle uses the same formula.
        const float s = (value - kv) / (time - kt);
        if (std::fabs(time - kt) >= onePixel && std::isfinite(s))
        {
            // Locked tangents take the slope on both sides; otherwise the grabbed handle's side
            // changes (1 is the incoming one) and the other keeps the value just read from the
            // key.
            if (m_controller->AreKeyTangentsLocked(curve, key))
                slopeIn = slopeOut = s;
            else if (m_grabbedHandle == 1)
                slopeIn = s;
            else
                slopeOut = s;
            m_controller->SetPivotKeyValues(kt, kv, slopeIn, slopeOut);
            m_listener.Redraw(true);
        }
    }
    m_listener.BroadcastRefresh();
}

// Shared by motion and release, so the time committed follows the same snapping as the times shown
// while scrubbing. The frame snap comes last and has the final word over the grid.
float MvCurveGesture::ScrubTarget(float time) const
{
    return m_axes.GetTimeAxis().SnapToFrame(m_grid.SnapTime(time, true, m_controller));
}

void MvCurveGesture::OnMotion(const MvCurveMouse& mouse)
{
    if (!IsUsable())
        return;
    const float t = m_axes.XToTime(mouse.x);
    const float v = m_axes.YToValue(mouse.y);
    // The left button goes first: while it is held, scrubbing, panning and zoom boxes do not
    // follow the pointer.
    if (mouse.left)
    {
        switch (m_mode)
        {
            case MvCurveMouseMode::RubberBand:
                // A band with a zoom button belongs to the middle or right button and is stretched
                // further down.
                if (m_zoomBoxButton == 0)
                {
                    m_band.right = t;
                    m_band.bottom = v;
                    m_listener.Redraw(true);
                }
                break;
            case MvCurveMouseMode::MoveKeys:
            case MvCurveMouseMode::MoveKeysConstrained:
                MoveKeysTo(t, v);
                break;
            case MvCurveMouseMode::DragTangent:
                DragTangentTo(t, v);
                break;
            default:
                break;
        }
    }
    else if (mouse.middle && m_mode == MvCurveMouseMode::ScrubTime)
        m_listener.BroadcastTime(ScrubTarget(t), false);
    else if ((mouse.middle || mouse.right) && m_mode == MvCurveMouseMode::RubberBand && m_zoomBoxButton != 0)
    {
        m_band.right = t;
        m_band.bottom = v;
        m_listener.Redraw(false);
    }
    else if (mouse.middle && m_panning && m_mode != MvCurveMouseMode::RubberBand)
    {
        if (m_view.PanTo(mouse.x, mouse.y))
            m_listener.Redraw(false);
    }
    // Kept so that OnLeftUp can tell whether the button was let go somewhere the last motion did
    // not reach.
    m_pointerTime = t;
    m_pointerValue = v;
    m_listener.UpdateKeyFields();
}

void MvCurveGesture::CommitMove()
{
    std::string line = "key -transform -fromgui";
    // The length without arguments, compared below to see whether anything moved. An offset of 0.5
    // in time alone gives "key -transform -fromgui -time 0.500000"; with neither offset no line is
    // issued.
    const size_t bare = line.size();
    if (m_movedTime != 0.0f)
        line += " -time " + MvCommandFloat(m_movedTime);
    if (m_movedValue != 0.0f)
        line += " -value " + MvCommandFloat(m_movedValue);
    if (line.size() != bare)
    {
        // Must come before the line, which applies the move itself; EndKeyMove then closes the
        // live move whether or not there was a line.
        m_controller->HandOverKeyMove();
        Issue(line);
    }
    m_controller->EndKeyMove();
}

// The live drag has already put the new slopes on the pivot, so they are read back from there,
// while the old ones come from the press.
void MvCurveGesture::CommitTangent()
{
    int32_t curve, key;
    float time, value, slopeIn, slopeOut;
    if (!PivotNow(curve, key, time, value, slopeIn, slopeOut))
        return;
    Issue("key -edit -curveIndex " + MvCommandUnsigned(curve) + " -keyIndex " + MvCommandUnsigned(key) +
          " -slopeIn " + MvCommandFloat(slopeIn) + " -slopeOut " + MvCommandFloat(slopeOut) + " -psi " +
          MvCommandFloat(m_pivotStartSlopeIn) + " -pso " + MvCommandFloat(m_pivotStartSlopeOut));
}

void MvCurveGesture::OnLeftUp(const MvCurveMouse& mouse)
{
    // The zoom box ends with its own button.
    if (m_mode == MvCurveMouseMode::RubberBand && m_zoomBoxButton != 0)
        return;
    if (IsUsable())
    {
        m_listener.ReleaseMouse();
        // The gesture ends where the button was let go: the toolkit may fold
        // the last moves into the release.
        const float t = m_axes.XToTime(mouse.x);
        const float v = m_axes.YToValue(mouse.y);
        // Without this test a plain click would run the snapping in MoveKeysTo and could shift a
        // key that was never dragged.
        const bool beyondLastMotion = t != m_pointerTime || v != m_pointerValue;
        switch (m_mode)
        {
            case MvCurveMouseMode::RubberBand:
                m_band.right = t;
                m_band.bottom = v;
                // A band without size is a click on empty space and clears the selection, if there
                // is one.
                if (m_band.left != m_band.right || m_band.top != m_band.bottom)
                {
                    // The band may be drawn in any direction, so its corners are sorted: from
                    // (2.0, 1.0) to (1.0, -1.0) gives times 1 to 2 and values -1 to 1.
                    const std::string bounds = " -minTime " + MvCommandFloat(std::min(m_band.left, m_band.right)) +
                                               " -maxTime " + MvCommandFloat(std::max(m_band.left, m_band.right)) +
                                               " -minValue " + MvCommandFloat(std::min(m_band.top, m_band.bottom)) +
                                               " -maxValue " + MvCommandFloat(std::max(m_band.top, m_band.bottom));
                    // Ctrl is read at the release, so that is the moment that decides between
                    // toggling and a plain select.
                    Issue(std::string(mouse.ctrl ? "key -select -toggle" : "key -select") + bounds);
                    int32_t curve, key;
                    if (m_controller->GetPivotKey(curve, key))
                    {
                        m_listener.UpdateControlStates();
                        m_listener.ShowPivotInKeyFields();
                    }
                    else
                        m_listener.UpdateControlStates();
                }
                else if (m_controller->GetNumSelectedKeys() > 0)
                {
                    Issue("key -select -clear");
                    m_listener.UpdateControlStates();
                }
                m_band = MvCurveBand();
                break;
            case MvCurveMouseMode::MoveKeys:
            case MvCurveMouseMode::MoveKeysConstrained:
                if (beyondLastMotion)
                    MoveKeysTo(t, v);
                CommitMove();
                break;
            case MvCurveMouseMode::DragTangent:
                if (beyondLastMotion)
                    DragTangentTo(t, v);
                CommitTangent();
                break;
            default:
                break;
        }
        // Cleared after the switch because MoveKeysTo still reads the mode to apply the
        // constraint.
        m_mode = MvCurveMouseMode::None;
        m_listener.Redraw(false);
    }
    else if (m_mode != MvCurveMouseMode::None)
    {
        // Nothing to edit any more (the selection went): do not keep a
        // gesture or the capture.
        m_listener.ReleaseMouse();
        m_mode = MvCurveMouseMode::None;
    }
    m_constrainedAxis = 0;
}

void MvCurveGesture::OnMiddleDown(const MvCurveMouse& mouse)
{
    if (!IsUsable())
        return;
    // The two-key case is tested first, since the Ctrl test below would also match it.
    if (mouse.ctrl && mouse.shift)
    {
        StartBand(mouse, 2);
        m_listener.CaptureMouse();
    }
    else if (mouse.ctrl)
    {
        if (mouse.left)
            return;
        m_mode = MvCurveMouseMode::ScrubTime;
        // Kept for the -prev argument of the line issued at the release, as the time changes while
        // scrubbing.
        m_scrubStartTime = m_currentTime;
        m_listener.BroadcastStopAnimation();
        m_listener.CaptureMouse();
    }
    else
    {
        // Panning has its own flag and leaves m_mode alone, so a waiting insert mode is still
        // there afterwards.
        m_panning = true;
        m_view.BeginPan(mouse.shift, mouse.x, mouse.y);
        m_listener.CaptureMouse();
    }
}

// Ends the zoom box in either case; with apply false the view stays as it was. The band has to be
// handed over before it is cleared.
void MvCurveGesture::FinishZoomBox(bool apply)
{
    if (apply)
        m_view.ApplyZoomBox(m_band);
    m_band = MvCurveBand();
    m_zoomBoxButton = 0;
    m_mode = MvCurveMouseMode::None;
    m_listener.ReleaseMouse();
    m_listener.Redraw(false);
}

void MvCurveGesture::OnMiddleUp(const MvCurveMouse& mouse)
{
    if (m_mode == MvCurveMouseMode::ScrubTime)
    {
        // Taken from the release position, not from the last motion.
        const float time = ScrubTarget(m_axes.XToTime(mouse.x));
        Issue("currentTime -new " + MvCommandFloat(time) + " -prev " + MvCommandFloat(m_scrubStartTime));
        m_mode = MvCurveMouseMode::None;
        m_listener.ReleaseMouse();
        m_listener.BroadcastTime(time, true);
    }
    else if (m_mode == MvCurveMouseMode::RubberBand && m_zoomBoxButton == 2)
        FinishZoomBox(mouse.ctrl && mouse.shift && IsUsable());
    else if (m_panning)
        m_listener.ReleaseMouse();
    // Done for every middle release, whichever gesture it ended.
    m_panning = false;
    m_view.EndPan();
}

void MvCurveGesture::OnRightDown(const MvCurveMouse& mouse)
{
    if (IsUsable() && mouse.ctrl && mouse.shift)
    {
        StartBand(mouse, 3);
        m_listener.CaptureMouse();
    }
}

// False when the release has ended a zoom box or nothing can be edited; true leaves the click to
// the caller.
bool MvCurveGesture::OnRightUp(const MvCurveMouse& mouse)
{
    if (m_mode == MvCurveMouseMode::RubberBand && m_zoomBoxButton == 3)
    {
        FinishZoomBox(mouse.ctrl && mouse.shift && IsUsable());
        return false;
    }
    return IsUsable();
}

void MvCurveGesture::OnCaptureLost()
{
    if (IsUsable())
    {
        // The keys have already been changed live, so the edit is recorded as far as the last
        // motion took it. A selection band, zoom box or scrub is dropped without a line.
        if (m_mode == MvCurveMouseMode::MoveKeys || m_mode == MvCurveMouseMode::MoveKeysConstrained)
            CommitMove();
        else if (m_mode == MvCurveMouseMode::DragTangent)
            CommitTangent();
    }
    // The mouse is not released here, as the capture is already gone.
    m_mode = MvCurveMouseMode::None;
    m_band = MvCurveBand();
    m_zoomBoxButton = 0;
    m_panning = false;
    m_view.EndPan();
    m_constrainedAxis = 0;
    m_listener.Redraw(false);
}

MV_NAMESPACE_END
