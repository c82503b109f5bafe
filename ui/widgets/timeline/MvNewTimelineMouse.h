#pragma once
// The main timeline's mouse as a state machine over plain events: in the
// main area a press chooses time scrubbing (1), a rubber band with Ctrl
// (2), moving the selected keys by their handle (3) or moving the preview
// start with Shift (4); on the range bar it moves the left handle (5),
// pans the window (6) or moves the right handle (7). Losing the capture
// in the middle of a scrub, a key move or a preview move finishes the
// gesture as a release would, so what moved live gets its undo record.

#include <cstdint>

#include "ui/widgets/timeline/MvNewTimelineLayout.h"

MV_NAMESPACE_BEGIN

class MvNewTimelineModel;
class MvNewTimelineMouseHost;

enum class MvTimelineMouseKind
{
    LeftDown,
    LeftUp,
    MiddleDown,
    MiddleUp,
    Motion,
    Wheel,
    Enter,
    Leave,
    DoubleClick,
};

struct MvTimelineMouseEvent
{
    MvTimelineMouseKind kind = MvTimelineMouseKind::Motion;
    int32_t x = 0;
    int32_t y = 0;
    bool leftIsDown = false;
    bool ctrl = false;
    bool shift = false;
    int32_t rotation = 0;
};

enum MvTimelineMouseMode : int32_t
{
    TMM_None = 0,
    TMM_Scrub = 1,
    TMM_RubberBand = 2,
    TMM_MoveKeys = 3,
    TMM_MovePreview = 4,
    TMM_LeftHandle = 5,
    TMM_Pan = 6,
    TMM_RightHandle = 7,
};

class MvNewTimelineMouse
{
public:
    MvNewTimelineMouse(MvNewTimelineModel& model, MvNewTimelineLayout& layout, MvNewTimelineMouseHost& host)
        : m_model(model), m_layout(layout), m_host(host)
    {
    }

    void Handle(const MvTimelineMouseEvent& event);
    void OnCaptureLost();

    // What the last paint found.
    void SetPaintFindings(bool selectedKeyShown, bool allOwnedByAnalysis, bool curvesSelected)
    {
        m_selectedKeyShown = selectedKeyShown;
        m_allOwnedByAnalysis = allOwnedByAnalysis;
        m_curvesSelected = curvesSelected;
    }

    int32_t GetMode() const { return m_mode; }
    float GetBandStart() const { return m_bandStart; }
    float GetBandEnd() const { return m_bandEnd; }
    bool IsOverKeyHandle() const { return m_overKeyHandle; }
    bool IsOverLeftHandle() const { return m_overLeft; }
    bool IsOverRightHandle() const { return m_overRight; }
    bool IsOverWindow() const { return m_overWindow; }

private:
    void Capture(const MvTimelineMouseEvent& event);
    void Hover(const MvTimelineMouseEvent& event);
    void Wheel(const MvTimelineMouseEvent& event);
    void MainArea(const MvTimelineMouseEvent& event);
    void RangeBar(const MvTimelineMouseEvent& event);
    int32_t ChooseMainMode(const MvTimelineMouseEvent& event) const;
    void Press(const MvTimelineMouseEvent& event);
    void Drag(const MvTimelineMouseEvent& event);
    void Release();
    // The pointer's time in the main area: inside the visible range,
    // snapped.
    float MouseTime(int32_t x) const;
    float TimeAtX(int32_t x) const;
    bool InPreviewBlock(int32_t x, int32_t y) const;
    void FadeHover(const char* const* names, int count, bool& flag, bool hover);

    MvNewTimelineModel& m_model;
    MvNewTimelineLayout& m_layout;
    MvNewTimelineMouseHost& m_host;
    int32_t m_mode = TMM_None;
    float m_bandStart = kMvUnsetValue;
    float m_bandEnd = kMvUnsetValue;
    int32_t m_pressX = 0;
    int32_t m_lastX = 0;
    int32_t m_lastY = 0;
    bool m_hasPivot = false;
    float m_keyDragStart = kMvUnsetValue;
    float m_keyDragOffset = 0.0f;
    float m_previewStartAtPress = 0.0f;
    int32_t m_handleOffset = 0;
    bool m_selectedKeyShown = false;
    bool m_allOwnedByAnalysis = true;
    bool m_curvesSelected = false;
    bool m_overKeyHandle = false;
    bool m_overLeft = false;
    bool m_overRight = false;
    bool m_overWindow = false;
};

MV_NAMESPACE_END
