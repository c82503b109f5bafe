#pragma once
// Everything the event editor decides, without a window: the regions of
// its client area, the rows and bars of the selected animation, the tools'
// commands, the enable rules and the pointer gestures (hit test, click and
// rectangle selection, moving bars, dragging range handles, the ruler's
// time band, panning, scrubbing, the wheel and double clicks). The window
// forwards its events here and paints what this holds; what the editor
// needs from the studio (commands, the time axis, questions) comes through
// the services.

#include <string>
#include <vector>

#include "ui/widgets/eventeditor/MvEventBarLayout.h"
#include "ui/widgets/eventeditor/MvEventControlStates.h"
#include "ui/widgets/eventeditor/MvEventToolCommands.h"
#include "ui/widgets/eventeditor/MvEventTrackModel.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;

class MvEventEditorServices
{
public:
    virtual ~MvEventEditorServices() = default;
    virtual void Execute(const std::string& line) = 0;
    // Time group 0 over a pixel area.
    virtual float CoordToTime(int x, const MvEventRect& area) = 0;
    virtual int TimeToCoord(float time, const MvEventRect& area) = 0;
    virtual void GetTimeRange(float& min, float& max) = 0;
    virtual bool SetTimeRange(float min, float max) = 0;
    virtual float SnapTime(float time) = 0;
    // The current time of every widget, through the mediator.
    virtual void BroadcastTime(float time) = 0;
    virtual bool HasAnimGroup(const MvName& group) = 0;
    virtual bool HasAnim(const MvName& group, const MvName& anim) = 0;
    // "Create missing animation?": true on Yes.
    virtual bool AskCreateMissingAnimation() = 0;
    virtual bool ClipboardHasEvents() = 0;
};

// What lies under the pointer.
enum class MvEventBarPart
{
    None = 0,
    StartMin = 1,
    StartMax = 2,
    EndMin = 3,
    EndMax = 4,
    Body = 7
};

struct MvEventHit
{
    const MvGenericEvent* event = nullptr;
    MvEventBarPart part = MvEventBarPart::None;
};

enum class MvEventDragMode
{
    None = 0,
    Pan = 4,
    HandleEdit = 5,
    RubberBand = 6,
    MoveBars = 7,
    TimeBand = 8
};

// The cursor the window should show over the bars.
enum class MvEventCursor
{
    Unchanged,
    Arrow,
    HorizontalResize,
    Sizing
};

struct MvEventPointer
{
    int x = 0, y = 0;
    bool ctrl = false;
};

// The regions of the client area.
struct MvEventRegions
{
    MvEventRect titleBar, cornerBox, timeRuler, nameColumn, propertiesStrip, scrollBarStrip, trackArea;
    MvEventRect refreshArea;
};

constexpr int kMvEventTitleBarHeight = 27;
constexpr int kMvEventRulerHeight = 20;
constexpr int kMvEventPropertiesHeight = 95;
constexpr float kMvEventUnsetTime = -2147483648.0f;
constexpr const char* kMvNoAnimSelectedText = "<No Anim Selected>";

// The client area split into its regions; heights never go below 0.
MvEventRegions MvComputeEventRegions(int x, int y, int width, int height);

class MvEventEditorCore
{
public:
    MvEventEditorCore(MvEventEditorServices& services, int lineHeight);

    // Notifications.
    void SetActor(MvActor* actor);
    // shown: whether the window is on screen; a hidden editor rebuilds later.
    void SetAnimation(const MvName& groupName, MvAnim* anim, bool shown);
    // Flags of the actor's data change (template 0x80, take 0x100, new take
    // 0x1000, face graph 0x1).
    void OnDataChanged(uint32_t flags, bool shown);
    void SetCurrentTime(float time) { m_currentTime = time; }
    // shown: whether the window is on screen; a hidden editor places its
    // bars at the next paint.
    void OnVisibleRangeChanged(bool shown = true);
    void SetClientSize(int width, int height);
    // The deferred rebuild or placing, run at the next paint, size or range
    // change.
    void RebuildIfPending();

    // Tools: the lines they run.
    void AddEvent(const MvName& eventGroup, const MvName& eventAnim);
    void RemoveSelected();
    void TogglePickOne(bool on);
    void BakeSelected();
    void SwitchView();
    void NewTakeOfVisibleRange();
    void NewTakeOfSelection();
    void SelectAll();
    // The ids and the earliest start of the selected template events, for
    // the clipboard; false without a template selection.
    bool CollectCopy(std::vector<int32_t>& ids, float& earliestStart) const;

    // Pointer.
    MvEventHit HitTest(int x, int y) const;
    void LeftDown(const MvEventPointer& p);
    void LeftUp(const MvEventPointer& p);
    void Motion(const MvEventPointer& p);
    void MiddleDown(const MvEventPointer& p);
    void MiddleUp(const MvEventPointer& p);
    void Wheel(const MvEventPointer& p, int rotation);
    void LeftDoubleClick(const MvEventPointer& p);
    // The pointer taken away mid-drag (a page switch, a dialog): the drag is
    // dropped, and the bars it moved show their events again.
    void CaptureLost();
    // Whether the window should hold the pointer capture now.
    bool WantsCapture() const { return m_dragMode != MvEventDragMode::None; }
    MvEventCursor GetCursor() const { return m_cursor; }

    void SetScrollOffset(int offset);
    int GetScrollOffset() const { return m_scrollOffset; }
    void LayoutBars();
    // After a change of the visible range or the scroll offset: a pan that
    // keeps the scale moves the laid-out bars, anything else lays them out.
    void PlaceBars();

    // What the painter and the window read.
    const MvEventTrackModel& GetModel() const { return m_model; }
    const MvEventRegions& GetRegions() const { return m_regions; }
    MvEventViewMode GetViewMode() const { return m_mode; }
    const std::string& GetGroupName() const { return m_groupName; }
    const std::string& GetAnimName() const { return m_animName; }
    MvActor* GetActor() const { return m_actor; }
    MvAnim* GetAnim() const { return m_anim; }
    float GetCurrentTime() const { return m_currentTime; }
    MvEventDragMode GetDragMode() const { return m_dragMode; }
    MvEventRect GetBandRect() const;
    // What a current-time line at x changes: its column over the ruler and
    // the rows, widened to the bars it lies on (they are drawn lit), within
    // the rows' area: empty for a line off the view over no bar.
    MvEventRect GetTimeLineArea(int x) const;
    // What a move of the line from one x to another repaints: its two
    // columns and the whole of each bar the move lights or puts out (a bar
    // lit at both looks the same but under the line).
    std::vector<MvEventRect> GetTimeMoveAreas(int before, int after) const;
    MvEventToolStates GetToolStates() const;
    bool GetShowIds() const { return m_showIds; }
    void SetShowIds(bool show) { m_showIds = show; }
    bool IsPickOneOn() const { return m_pickOne; }
    int GetLineHeight() const { return m_model.GetLineHeight(); }

private:
    void Rebuild(bool reselect);
    void Run(const std::vector<std::string>& commands);
    std::vector<int32_t> SelectedIds() const;
    MvEventTarget Target() const;
    void SelectInRectangle(bool toggle);
    void CommitDrag();
    void HoverAndCursor(const MvEventPointer& p);

    MvEventEditorServices& m_services;
    MvEventTrackModel m_model;
    MvActor* m_actor = nullptr;
    MvAnim* m_anim = nullptr;
    std::string m_groupName;
    std::string m_animName;
    MvEventViewMode m_mode = MvEventViewMode::Template;
    MvEventRegions m_regions;
    float m_currentTime = kMvEventUnsetTime;
    int m_scrollOffset = 0;
    bool m_rebuildPending = false;
    bool m_placePending = false;
    // What the last full layout was made for.
    struct LaidOut
    {
        bool valid = false;
        float min = 0.0f, max = 0.0f;
        MvEventRect area;
        int originX = 0;  // where min lay then
        int shiftX = 0;   // how far the bars have moved since
        int scrollOffset = 0;
    } m_laidOut;
    bool m_showIds = false;
    bool m_pickOne = false;

    MvEventDragMode m_dragMode = MvEventDragMode::None;
    MvEventPointer m_press, m_pan;
    // Where the last press or motion was.
    MvEventPointer m_lastPointer;
    MvEventPointer m_cornerA, m_cornerB;
    MvEventHit m_hover;
    bool m_selectionMade = false;
    MvEventCursor m_cursor = MvEventCursor::Unchanged;
};

MV_NAMESPACE_END
