#pragma once
// What the main timeline's mouse needs of the world around it: the
// pointer capture, the player, the session's live edits, boxes, repaints
// and colour fades. The window answers it; tests record it.

#include <cstdint>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvNewTimelineMouseHost
{
public:
    virtual ~MvNewTimelineMouseHost() = default;

    virtual bool HasPointerCapture() const = 0;
    virtual void CapturePointer() = 0;
    virtual void ReleasePointer() = 0;
    virtual void TakeFocus() = 0;

    virtual void StopPlayback() = 0;
    // The timeline's own current-time change (fields, repaint, session,
    // audio snippet).
    virtual void SetCurrentTime(float time, bool scrubAudio, bool broadcast) = 0;
    // The timeline's own visible-range change (extent, bar, fields, group).
    virtual void SetVisibleRange(float min, float max) = 0;
    // Group 0 takes the timeline's visible range as it stands.
    virtual void ApplyVisibleRangeToGroup() = 0;
    virtual void UpdateFields() = 0;

    // Live key moves through the session's animation controller: the
    // selected keys as they stood at BeginKeyMove, moved by the drag's whole
    // offset. The line recording the move goes between HandOverKeyMove and
    // EndKeyMove, so that its undo puts back exactly those keys.
    virtual bool GetPivotKeyTime(float& time) const = 0;
    virtual void BeginKeyMove() = 0;
    virtual void MoveKeysFromStart(float deltaTime) = 0;
    virtual void HandOverKeyMove() = 0;
    virtual void EndKeyMove() = 0;
    virtual void RefreshSession() = 0;

    virtual void ShowMessage(const MvString& caption, const MvString& text) = 0;
    virtual void RepaintAll() = 0;
    virtual void RepaintMain() = 0;
    // Paints what is pending at once.
    virtual void UpdateNow() = 0;
    // A fader colour towards its hover or its normal colour.
    virtual void FadeColour(const char* name, bool hover, int32_t milliseconds) = 0;
};

MV_NAMESPACE_END
