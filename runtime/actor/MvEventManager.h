#pragma once
// An actor instance's client-event playback: a fixed number of slots, each
// playing one animation with its take events below it, anchored to the
// instance's clock at the first update after the request.

#include <cstdint>

#include "runtime/actor/MvCacheHandle.h"
#include "runtime/actor/MvEventPlayback.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvActorInstance;
class MvAnim;
class MvEvent;
class MvEventList;

struct MvClientEventDesc
{
    MvClientEventDesc() = default;
    MvClientEventDesc(const MvName& groupName_, const MvName& animName_, float magnitude_ = 1.0f,
                      float durationScale_ = 1.0f, float blendIn_ = 0.0f, float blendOut_ = 0.0f,
                      float startTime_ = 0.0f, int32_t loop_ = 0, int32_t channel_ = 0,
                      const MvName& payload_ = MvName())
        : animName(animName_), groupName(groupName_), magnitude(magnitude_), durationScale(durationScale_),
          blendIn(blendIn_), blendOut(blendOut_), startTime(startTime_), loop(loop_), channel(channel_),
          payload(payload_)
    {
    }

    MvName animName;
    MvName groupName;
    float magnitude = 1.0f;
    float durationScale = 1.0f;
    float blendIn = 0.0f;
    float blendOut = 0.0f;
    float startTime = 0.0f;  // delay after the next update
    int32_t loop = 0;
    int32_t channel = 0;
    MvName payload;
};

struct MvEventMarker
{
    int32_t slot;
    float time;
    bool isStart;
};

// The nested events of a client event ordered by where on the take's
// timeline they can first do anything, so that a forward tick visits only
// the events that start, play, end or still hold bindings now. Each event's
// reach [reachStart, reachEnd] holds its span start, its blend-out begin and
// every time at which it is inside its animation.
struct MvNestedEventCursor
{
    MvArray<float> reachStart;    // per nested event
    MvArray<float> reachEnd;      // per nested event
    MvArray<uint32_t> byReach;    // nested indices by reach start
    MvArray<uint32_t> live;       // nested indices in index order
    uint32_t next = 0;            // first entry of byReach not yet admitted
    float lastTime = 0.0f;        // take time of the last tick it served
    bool valid = false;           // false: rebuild the live set first
};

struct MvClientEventRecord
{
    MvClientEventRecord() = default;
    // A copy keeps the event and its timing, not its nested events.
    MvClientEventRecord(const MvClientEventRecord& other);
    MvClientEventRecord& operator=(const MvClientEventRecord& other);

    MvPlayingEvent playing;
    MvCacheHandle<MvPlayingEvent> nestedEvents;
    int32_t nestedTakeNumber = -1;
    // The take number at which events drawn into the take were linked in
    // (LinkDrawnTakeEvents), so the relink that follows their announcement
    // has nothing to do; -1 otherwise.
    int32_t linkedTakeNumber = -1;
    MvArray<MvEventMarker> nestedMarkers;
    MvNestedEventCursor nestedCursor;
    float beginTime = kUnset;
    float timeOrigin = kUnset;
    float previousLocalTime = kUnset;
    float startDelay = 0.0f;
    bool loop = false;
    int32_t channel = -1;
    bool startNotified = false;
    int32_t loopState = -1;  // 0 not looping, 1 first pass, 2 repeat
    float blendOutRate = kUnset;
    float blendOutBegin = kUnset;

    static constexpr float kUnset = -2147483648.0f;
};

// Client-event callback states.
enum MvClientEventState : int32_t
{
    CES_Started = 0,
    CES_Paused = 1,
    CES_Resumed = 2,
    CES_Stopped = 3
};

class MvEventManager
{
public:
    MvEventManager() = default;
    MvEventManager(const MvEventManager&) = delete;
    MvEventManager& operator=(const MvEventManager&) = delete;
    ~MvEventManager();

    void Init(MvActorInstance& instance, uint32_t slotCount, uint32_t poolLength);
    int32_t Play(MvActorInstance& instance, const MvClientEventDesc& desc);
    bool Stop(MvActorInstance& instance, int32_t id);
    void StopAll(MvActorInstance& instance);
    void BlendOut(MvActorInstance& instance, int32_t id, float seconds);
    void Pause(MvActorInstance& instance, float time);
    void Resume(MvActorInstance& instance, float time);
    bool IsPlaying(int32_t id) const;
    bool IsPaused() const { return m_paused; }
    float GetPausedTime() const { return m_pausedTime; }

    bool Prepare(float time);
    void Update(MvActorInstance& instance, float time);
    void EvaluateAt(MvActorInstance& instance, float time);
    void Relink(MvActorInstance& instance);
    // Relink after a change to takes alone (no animation, curve or face
    // graph changed): a slot whose nested events are still its take's
    // events, in order, with only new ones between them takes copies of the
    // new ones where the take has them and keeps the rest, bindings and
    // all, as a full relink would copy them; every other slot is relinked
    // whole.
    void RelinkTakes(MvActorInstance& instance);
    // Events drawn into an animation's take, none taken out (the take had
    // the number given before): a slot playing it whose nested events are
    // that take takes copies of the drawn ones where the take has them,
    // without a look at the other events.
    void LinkDrawnTakeEvents(const MvAnim& anim, int32_t takeNumberBefore, const MvArray<MvEvent>& drawn);

    uint32_t GetActiveCount() const { return m_activeCount; }
    uint32_t GetSlotCount() const { return m_records.Length(); }
    // The n-th slot in use, in slot order, or null.
    MvClientEventRecord* GetActive(uint32_t n);
    MvCacheHandleFactory<MvPlayingEvent>& GetEventPool() { return m_eventPool; }
    // Off, every tick visits every nested event: the plain walk the cursor
    // must match, kept for checking it.
    void SetNestedCursorEnabled(bool enabled) { m_nestedCursorEnabled = enabled; }

private:
    void FreeSlot(MvActorInstance& instance, uint32_t slot);
    void ReleaseNested(MvActorInstance& instance, MvClientEventRecord& record);
    void CopyTakeEvents(MvClientEventRecord& record);
    void RefreshBindings(MvActorInstance& instance, MvClientEventRecord& record);
    // One slot's part of Relink.
    void RelinkRecord(MvActorInstance& instance, MvClientEventRecord& record, MvAnim* anim);
    // Copies of the take events at the take indices added (ascending)
    // between the nested events, which stay as they are.
    void InsertNested(MvClientEventRecord& record, const MvEventList& take, const MvArray<uint32_t>& added);
    // One tick of one slot; false when the slot is to be processed again.
    bool UpdateSlot(MvActorInstance& instance, uint32_t slot, float time, bool mayRestart);
    // The nested events' share of one tick: through the cursor on forward
    // ticks, otherwise every nested event.
    void EvaluateNested(MvActorInstance& instance, MvClientEventRecord& record, float now);
    void FirePayloads(MvActorInstance& instance, MvClientEventRecord& record, float from, float to);
    static void InsertMarker(MvArray<MvEventMarker>& markers, const MvEventMarker& marker);

    bool m_paused = false;
    float m_pausedTime = MvClientEventRecord::kUnset;
    int32_t m_nextId = 0;
    uint32_t m_activeCount = 0;
    MvArray<MvClientEventRecord> m_records;
    MvArray<uint8_t> m_inUse;
    MvArray<MvEventMarker> m_markers;
    bool m_markersDirty = true;
    bool m_nestedCursorEnabled = true;
    MvCacheHandleFactory<MvPlayingEvent> m_eventPool;
};

MV_NAMESPACE_END
