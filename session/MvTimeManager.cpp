/*
 * Keeps numbered groups of subscribers that share one visible time range, and does the
 * conversions, grids and text that belong to such a range. All state sits in one static struct
 * reached through State(). Methods that work on a group look it up through FindGroup or
 * FindOrCreateGroup, which yield null after Shutdown, so each caller needs only one null test. A
 * new range passes through the subscribers twice: once to adjust it, then, after it is stored, to
 * react to it. Grid lines are first built with times and labels, and get their pixel positions
 * last, from TimeToCoord. Nothing here takes a lock.
 */
#include "session/MvTimeManager.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "runtime/animation/MvPhonWordList.h"
#include "runtime/animation/MvPhonemeInfo.h"
#include "runtime/animation/MvRange.h"
#include "runtime/core/MvFormat.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kMinSpan = 0.01f;
constexpr float kMaxSpan = 10000.0f;
constexpr int32_t kMinGridSpacing = 40;

// The groups array is owned and freed in Shutdown; phonWordList is only borrowed.
struct TimeManagerState
{
    MvArray<MvTimeGroup>* groups = nullptr;
    bool shutDown = false;
    MvPhonWordList* phonWordList = nullptr;
};

// A function-local static is built on first call, so the state is ready even for callers that run
// during static initialization.
TimeManagerState& State()
{
    static TimeManagerState state;
    return state;
}

// The group array, created on first use; null after shut-down.
MvArray<MvTimeGroup>* Groups()
{
    TimeManagerState& state = State();
    if (state.shutDown)
        return nullptr;
    if (!state.groups)
        state.groups = new MvArray<MvTimeGroup>();
    return state.groups;
}

// A group's number is its index in the array. Negative numbers are rejected before the cast to
// unsigned, which would otherwise turn them into huge indices.
MvTimeGroup* FindGroup(int32_t group)
{
    MvArray<MvTimeGroup>* groups = Groups();
    if (!groups || group < 0 || static_cast<uint32_t>(group) >= groups->Length())
        return nullptr;
    return &(*groups)[static_cast<uint32_t>(group)];
}

// The group, appended when group is the next free number.
MvTimeGroup* FindOrCreateGroup(int32_t group)
{
    MvArray<MvTimeGroup>* groups = Groups();
    if (groups && group >= 0 && static_cast<uint32_t>(group) == groups->Length())
        groups->PushBack(MvTimeGroup());
    return FindGroup(group);
}

// Only -1 is replaced by the user's option; any other value passes through, and a number outside
// the enum ends up treated as seconds.
int32_t ResolveFormat(int32_t format)
{
    return format == kMvTimeFormatFromOptions ? MvSessionProxy::GetHost().GetTimelineGridFormat() : format;
}

// printf of one number with the decimal point whatever the locale says.
MvString FormatNumber(const char* format, double value)
{
    char buffer[kMvFormatBufferSize * 2];
    std::snprintf(buffer, sizeof buffer, format, value);
    // Replacing each comma is enough because the formats used here print no thousands separators,
    // so a comma can only be the decimal point.
    for (char* c = buffer; *c; ++c)
        if (*c == ',')
            *c = '.';
    return MvString(buffer);
}

MvString PhonemeSymbol(MvPhoneme phoneme)
{
    const MvPhonemeInfo& info = MvGetPhonemeInfo(phoneme);
    switch (MvSessionProxy::GetHost().GetPhoneticAlphabet())
    {
    case 1:
        return MvWideToUtf8(info.sampa);
    case 2:
        return MvWideToUtf8(info.ipa);
    default:
        return MvWideToUtf8(info.name);
    }
}

// The n-th grid step candidate: 1, 5, 10, 50, 100, ... in single precision.
float StepCandidate(int32_t n)
{
    return n % 2 == 0 ? std::pow(10.0f, static_cast<float>(n / 2))
                      : 5.0f * std::pow(10.0f, static_cast<float>((n - 1) / 2));
}

// Picks the smallest step from 1, 5, 10, 50, ... units that puts lines at least 40 pixels apart,
// then emits its multiples. For 0 to 2 s over 400 pixels there are 200 pixels per second: 0.1 s
// gives 20 pixels, too tight, and 0.5 s gives 100, so the labels are 0.00, 0.50, 1.00 and 1.50.
void AddNumericLines(MvArray<MvTimeGridLine>& lines, const MvRect& rect, int32_t format, float min, float max)
{
    const float fps = MvSessionProxy::GetFrameRate();
    // In seconds the finest step is a millisecond; in the other two formats it is one whole unit.
    // The range is scaled to the unit shown, so steps fall on round labels, and each line's time
    // is turned back into seconds below.
    float unit = 0.001f;
    if (format == TF_Milliseconds)
    {
        unit = 1.0f;
        min *= 1000.0f;
        max *= 1000.0f;
    }
    else if (format == TF_Frames)
    {
        unit = 1.0f;
        min *= fps;
        max *= fps;
    }
    // An empty, reversed or non-numeric range has no lines (and would make
    // the step search and the line count meaningless).
    if (!(max > min) || !std::isfinite(min) || !std::isfinite(max))
        return;
    const float pixelsPerUnit = static_cast<float>(rect.width) / (max - min);

    int32_t n = 0;
    float step = unit;
    for (;; ++n)
    {
        step = unit * StepCandidate(n);
        const float spacing = step * pixelsPerUnit;
        // With a zero width the spacing stays 0 until the step overflows to infinity; infinity
        // times 0 is NaN, which ends the search, and the check after the loop then returns without
        // lines.
        if (std::isnan(spacing) || spacing >= static_cast<float>(kMinGridSpacing))
            break;
    }
    if (!(step > 0.0f) || !std::isfinite(step))
        return;
    const char* labelFormat = "%.0f";
    // Steps of 0.001 and 0.005 (n of 0 and 1) need three decimals; from 0.01 upwards two are
    // enough.
    if (format != TF_Milliseconds && format != TF_Frames)
        labelFormat = n < 2 ? "%3.3f" : "%3.2f";

    // Rounding down can put the first line before min: with min 0.7 and step 0.5 it is at 0.5,
    // left of the visible range.
    const double first = std::floor(min / step);
    // The line index must stay an integer the loop can count with.
    if (!(std::fabs(first) < 2147483647.0))
        return;
    lines.Reserve(static_cast<uint32_t>((rect.width > 1 ? rect.width : 1) / kMinGridSpacing + 1));
    for (int32_t k = static_cast<int32_t>(first);; ++k)
    {
        // Multiplying the index, rather than adding the step repeatedly, keeps rounding errors
        // from building up along the grid.
        const float v = static_cast<float>(k) * step;
        if (!(v < max))
            break;
        MvTimeGridLine line;
        line.label = FormatNumber(labelFormat, static_cast<double>(v));
        if (format == TF_Milliseconds)
            line.time = v * 0.001f;
        else if (format == TF_Frames)
            line.time = v / fps;
        else
            line.time = v;
        lines.PushBack(line);
        // Leaves before ++k could overflow, which is undefined for a signed integer.
        if (k == std::numeric_limits<int32_t>::max())
            break;
    }
}

// A line marks a phoneme's start. The range includes min but not max, so for 1 to 2 s a start at
// 1.0 is kept and one at 2.0 is not; a phoneme begun at 0.9 gets no line even if it lasts into the
// range.
void AddPhonemeLines(MvArray<MvTimeGridLine>& lines, const MvPhonWordList& list, float min, float max)
{
    for (uint32_t i = 0; i < list.GetNumPhonemes(); ++i)
    {
        const int32_t index = static_cast<int32_t>(i);
        const float t = list.GetPhonemeStartTime(index);
        if (min <= t && t < max)
        {
            MvTimeGridLine line;
            line.time = t;
            line.label = PhonemeSymbol(list.GetPhoneme(index));
            lines.PushBack(line);
        }
    }
}

void AddWordLines(MvArray<MvTimeGridLine>& lines, const MvPhonWordList& list, float min, float max)
{
    for (uint32_t i = 0; i < list.GetNumWords(); ++i)
    {
        const int32_t index = static_cast<int32_t>(i);
        const float t = list.GetWordStart(index);
        if (min <= t && t < max)
        {
            MvTimeGridLine line;
            line.time = t;
            line.label = MvWideToUtf8(list.GetWordText(index));
            lines.PushBack(line);
        }
    }
}

}  // namespace

// Both ends start as the unset marker, which GetTimeGrid tests for, so a group that has never been
// given a range yields no lines.
MvTimeGroup::MvTimeGroup() : min(kMvUnsetValue), max(kMvUnsetValue) {}

void MvTimeManager::Startup()
{
    // The flag has to be cleared first, because Groups() creates nothing while it is set.
    State().shutDown = false;
    Groups();
}

void MvTimeManager::Shutdown()
{
    // The subscribers themselves are not deleted, as the entries hold plain pointers. Setting the
    // flag stops a later call from quietly creating the array again.
    TimeManagerState& state = State();
    delete state.groups;
    state.groups = nullptr;
    state.shutDown = true;
}

uint32_t MvTimeManager::GetNumTimeGroups()
{
    MvArray<MvTimeGroup>* groups = Groups();
    return groups ? groups->Length() : 0;
}

// Fails on a null subscriber, a group that cannot be reached or created, and a subscriber already
// in the group. The same subscriber may still join several groups.
bool MvTimeManager::RegisterSubscriber(MvTimeSubscriber* subscriber, int32_t group)
{
    if (!subscriber)
        return false;
    MvTimeGroup* found = FindOrCreateGroup(group);
    if (!found)
        return false;
    MvArray<MvTimeSubscriberEntry>& entries = found->subscribers;
    for (const MvTimeSubscriberEntry& entry : entries)
        if (entry.subscriber == subscriber)
            return false;
    MvTimeSubscriberEntry entry;
    entry.subscriber = subscriber;
    entry.priority = subscriber->GetPriority();
    // After every entry of equal or lower priority: a stable order.
    uint32_t at = entries.Length();
    // Walks back from the end past higher priorities only: adding priority 2 to 1, 2, 2, 5 inserts
    // at index 3, before the 5.
    while (at > 0 && entries[at - 1].priority > entry.priority)
        --at;
    entries.Insert(entry, at);
    return true;
}

// A group left without subscribers stays in the array with its range, so the numbers of the other
// groups do not shift.
bool MvTimeManager::UnregisterSubscriber(MvTimeSubscriber* subscriber, int32_t group)
{
    MvTimeGroup* found = FindGroup(group);
    if (!found)
        return false;
    MvArray<MvTimeSubscriberEntry>& entries = found->subscribers;
    for (uint32_t i = 0; i < entries.Length(); ++i)
    {
        if (entries[i].subscriber == subscriber)
        {
            entries.Remove(i);
            return true;
        }
    }
    return false;
}

bool MvTimeManager::SetTimeRange(float min, float max, int32_t group)
{
    if (!Groups() || !MvSessionProxy::GetCurrentAnim())
        return false;
    MvTimeGroup* found = FindOrCreateGroup(group);
    if (!found)
        return false;
    const float span = max - min;
    // Written as a negated conjunction so that a NaN span, for which both comparisons are false,
    // is refused too.
    if (!(span > kMinSpan && span < kMaxSpan))
        return false;
    // By index: a subscriber may register others while it is asked.
    for (uint32_t i = 0; i < found->subscribers.Length(); ++i)
        if (MvTimeSubscriber* subscriber = found->subscribers[i].subscriber)
            subscriber->VerifyPendingTimeChange(min, max);
    // The range is stored between the two passes, so a subscriber that calls GetTimeRange while
    // being notified reads the new values.
    found->min = min;
    found->max = max;
    for (uint32_t i = 0; i < found->subscribers.Length(); ++i)
        if (MvTimeSubscriber* subscriber = found->subscribers[i].subscriber)
            subscriber->OnNotifyTimeChange();
    return true;
}

// For a group that does not exist, min and max keep whatever the caller put in them.
void MvTimeManager::GetTimeRange(float& min, float& max, int32_t group)
{
    if (const MvTimeGroup* found = FindGroup(group))
    {
        min = found->min;
        max = found->max;
    }
}

float MvTimeManager::GetMinimumTime(int32_t group)
{
    const MvTimeGroup* found = FindGroup(group);
    if (!found)
        return 0.0f;
    // The largest float marks "no answer yet". std::fmin ignores a NaN operand, so a subscriber
    // that returns NaN does not spoil the result.
    float result = std::numeric_limits<float>::max();
    for (const MvTimeSubscriberEntry& entry : found->subscribers)
        if (entry.subscriber)
            result = std::fmin(result, entry.subscriber->GetMinimumTime());
    return result == std::numeric_limits<float>::max() ? 0.0f : result;
}

float MvTimeManager::GetMaximumTime(int32_t group)
{
    const MvTimeGroup* found = FindGroup(group);
    if (!found)
        return 0.0f;
    float result = kMvUnsetValue;
    for (const MvTimeSubscriberEntry& entry : found->subscribers)
        if (entry.subscriber)
            result = std::fmax(result, entry.subscriber->GetMaximumTime());
    return result == kMvUnsetValue ? 1.0f : result;
}

// Linear mapping, computed in double: with x 10, width 200 and a range of 0 to 4 s, coordinate 60
// gives 1 s. Coordinates outside the rectangle extrapolate beyond the range.
float MvTimeManager::CoordToTime(int32_t x, const MvRect& rect, int32_t group)
{
    const MvTimeGroup* found = FindGroup(group);
    if (!found)
        return 0.0f;
    // A rectangle without width maps every x to the range's start.
    if (rect.width <= 0)
        return found->min;
    const double min = found->min;
    const double max = found->max;
    return static_cast<float>(min + (static_cast<double>(x) - rect.x) / rect.width * (max - min));
}

int32_t MvTimeManager::TimeToCoord(float time, const MvRect& rect, int32_t group)
{
    const MvTimeGroup* found = FindGroup(group);
    if (!found)
        return 0;
    const double min = found->min;
    const double max = found->max;
    const double x = rect.x + rect.width * ((static_cast<double>(time) - min) / (max - min));
    // A time that is not a number, or an empty range, has no place: the left
    // edge. Far-off times stay at the ends of the integer range.
    if (std::isnan(x))
        return rect.x;
    if (x >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    // The cast drops the fraction, so 59.9 becomes 59. The limits above are needed because
    // converting an out-of-range double to an integer is undefined.
    return static_cast<int32_t>(x);
}

void MvTimeManager::GetTimeGrid(MvArray<MvTimeGridLine>& lines, const MvRect& rect, int32_t group, int32_t format,
                                float min, float max)
{
    lines.Clear();
    const MvTimeGroup* found = FindGroup(group);
    if (!found)
        return;
    format = ResolveFormat(format);
    // If either bound is unset, both are taken from the group; a single given bound is not
    // combined with the group's other one.
    if (min == kMvUnsetValue || max == kMvUnsetValue)
    {
        min = found->min;
        max = found->max;
    }
    if (min != kMvUnsetValue && max != kMvUnsetValue)
    {
        const MvPhonWordList* list = State().phonWordList;
        if (format == TF_Phonemes)
        {
            if (list)
                AddPhonemeLines(lines, *list, min, max);
        }
        else if (format == TF_Words)
        {
            if (list)
                AddWordLines(lines, *list, min, max);
        }
        else
        {
            AddNumericLines(lines, rect, format, min, max);
        }
    }
    // Positions are relative to the group's range even when the caller passed its own min and max,
    // so such lines can fall outside the rectangle.
    for (MvTimeGridLine& line : lines)
        line.x = TimeToCoord(line.time, rect, group);
}

void MvTimeManager::SetPhonWordList(MvPhonWordList* list)
{
    State().phonWordList = list;
}

MvPhonWordList* MvTimeManager::GetPhonWordList()
{
    return State().phonWordList;
}

float MvTimeManager::SnapTime(float time)
{
    if (!MvSessionProxy::GetHost().GetSnapToFrame())
        return time;
    const float fps = MvSessionProxy::GetFrameRate();
    // At 30 frames per second, 0.51 s is frame 15.3, which rounds to 15 and gives 0.5 s. Halves
    // round away from zero.
    return std::round(time * fps) / fps;
}

// At 30 frames per second, 1.5 s becomes "1500", "45" or "1.500". Every format other than
// milliseconds and frames prints seconds, including -1, which is not looked up in the options
// here.
MvString MvTimeManager::FormatTime(float time, int32_t format)
{
    if (format == TF_Milliseconds)
        return FormatNumber("%.0f", static_cast<double>(time * 1000.0f));
    if (format == TF_Frames)
        return FormatNumber("%.0f", static_cast<double>(MvSessionProxy::GetFrameRate() * time));
    return FormatNumber("%.3f", static_cast<double>(time));
}

// The reverse of FormatTime, returning seconds: "45" in frames at 30 per second gives 1.5.
float MvTimeManager::ParseTime(const MvString& text, int32_t format)
{
    double value = MvReadDouble(text.GetData());
    // "nan", "inf" and numbers beyond a float are no time a user can mean:
    // read as 0, like any text that is not a number.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        value = 0.0;
    if (format == TF_Milliseconds)
        return static_cast<float>(value * 0.001);
    if (format == TF_Frames)
        return static_cast<float>(value / MvSessionProxy::GetFrameRate());
    return static_cast<float>(value);
}

MV_NAMESPACE_END
