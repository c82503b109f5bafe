#pragma once
// The process-wide time groups: views that show time horizontally share
// their visible range through a numbered group, are told when it changes,
// and convert between times and x coordinates, lay out grids, snap to
// frames and format and parse times through here. After Shutdown every
// operation answers its neutral value until Startup runs again.
//
// Group numbers: registering in, or setting the range of, the next free
// number creates that one group; larger numbers are refused, and queries of
// a group that does not exist answer the neutral value.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvString.h"
#include "session/MvRect.h"
#include "session/MvTimeFormat.h"
#include "session/MvTimeGridLine.h"
#include "session/MvTimeSubscriber.h"

MV_NAMESPACE_BEGIN

class MvPhonWordList;

struct MvTimeSubscriberEntry
{
    MvTimeSubscriber* subscriber = nullptr;
    int32_t priority = 0;  // asked once, at registration
};

struct MvTimeGroup
{
    // Ascending priority; equal priorities in registration order.
    MvArray<MvTimeSubscriberEntry> subscribers;
    // Unset (-2147483648) until a range is accepted.
    float min;
    float max;
    MvTimeGroup();
};

class MvTimeManager
{
public:
    static void Startup();
    static void Shutdown();
    static uint32_t GetNumTimeGroups();

    static bool RegisterSubscriber(MvTimeSubscriber* subscriber, int32_t group);
    static bool UnregisterSubscriber(MvTimeSubscriber* subscriber, int32_t group);

    // Refused (false, nothing changes) after shut-down, without a selected
    // animation, and for a span of 0.01 s or less, 10000 s or more, or not
    // a number. Subscribers may adjust the range before it is stored.
    static bool SetTimeRange(float min, float max, int32_t group);
    static void GetTimeRange(float& min, float& max, int32_t group);
    // Over the group's subscribers; 0 and 1 for a group without any.
    static float GetMinimumTime(int32_t group);
    static float GetMaximumTime(int32_t group);

    static float CoordToTime(int32_t x, const MvRect& rect, int32_t group);
    static int32_t TimeToCoord(float time, const MvRect& rect, int32_t group);

    // Labelled lines at least 40 pixels apart over the group's range, or over
    // min and max when both are set; format -1 is the user's option.
    static void GetTimeGrid(MvArray<MvTimeGridLine>& lines, const MvRect& rect, int32_t group,
                            int32_t format = kMvTimeFormatFromOptions, float min = -2147483648.0f,
                            float max = -2147483648.0f);

    // The selected animation's phoneme and word list, read by the phoneme
    // and word grids; not owned.
    static void SetPhonWordList(MvPhonWordList* list);
    static MvPhonWordList* GetPhonWordList();

    static float SnapTime(float time);
    static MvString FormatTime(float time, int32_t format);
    static float ParseTime(const MvString& text, int32_t format);
};

MV_NAMESPACE_END
