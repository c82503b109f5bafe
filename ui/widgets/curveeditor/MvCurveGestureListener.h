#pragma once
// What the curve editor's gesture and key commands ask of the window that
// holds them: redraws, the mouse capture, the session's notifications and
// the refresh of its controls.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvCurveGestureListener
{
public:
    virtual ~MvCurveGestureListener() = default;
    // Repaint; now: also update at once (live feedback during a drag).
    virtual void Redraw(bool now) = 0;
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
    // Refresh through the mediator, the editor itself as the sender.
    virtual void BroadcastRefresh() = 0;
    // The time through the mediator: from the editor itself (skipped) or
    // with no sender (every view, the editor too).
    virtual void BroadcastTime(float time, bool fromEditor) = 0;
    virtual void BroadcastStopAnimation() = 0;
    virtual void UpdateControlStates() = 0;
    // The key fields take the pivot key's time and value (slopes stay).
    virtual void ShowPivotInKeyFields() = 0;
    // The key fields follow the pivot or the pointer (not forced).
    virtual void UpdateKeyFields() = 0;
};

MV_NAMESPACE_END
