#pragma once
// The event editor's properties panel without its controls: the values it
// shows for the selected events (one event's, or the merge of several with
// "no value" where they differ) and the edit commands each of its commits
// issues, one per selected event, bracketed when several are selected.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/eventeditor/MvEventToolCommands.h"

MV_NAMESPACE_BEGIN

class MvGenericEvent;

// The panel's fifteen numeric values, in field order.
enum MvEventPanelValue
{
    EPV_StartMin,
    EPV_StartMax,
    EPV_DurationMin,
    EPV_DurationMax,
    EPV_MagnitudeMin,
    EPV_MagnitudeMax,
    EPV_BlendInMin,
    EPV_BlendInMax,
    EPV_BlendOutMin,
    EPV_BlendOutMax,
    EPV_Probability,
    EPV_SpawnDurationMin,
    EPV_SpawnDurationMax,
    EPV_SpawnMagnitudeMin,
    EPV_SpawnMagnitudeMax,
    EPV_Count
};

constexpr float kMvEventNoValue = -2147483648.0f;

// Three-state values: a choice's item or mixed, the persist box.
constexpr int kMvEventMixed = -1;
enum class MvEventCheck
{
    Unchecked,
    Checked,
    Undetermined
};

struct MvEventPanelState
{
    std::array<float, EPV_Count> values{};
    float weight = 1.0f;
    std::string payload;
    MvEventCheck persist = MvEventCheck::Unchecked;
    int durationMixing = kMvEventMixed;   // 0 mixes with the parent's, 1 does not
    int magnitudeMixing = kMvEventMixed;
    int blendMode = kMvEventMixed;        // 2 x use-parent + unscaled
};

// An event's value by index; any other index gives no value.
float MvGetEventValue(const MvGenericEvent& event, int index);

// The weight of an event of the template's groups, false when unknown.
using MvEventWeightLookup = std::function<bool(int32_t id, float& weight)>;

// The panel for the sources in selection order; the weight is 1 unless
// Pick One is on, when it comes from the lookup (kept as given when the
// lookup fails).
MvEventPanelState MvMergeEventPanel(const std::vector<const MvGenericEvent*>& sources, bool pickOne,
                                    const MvEventWeightLookup& weight, float shownWeight);

// The commits. events: the selected bars' committed events in selection
// order; the lines come back bracketed when more than one is selected.
// A range field (minimum or maximum of one of the five rows) or a
// spawn-condition field, with the panel's typed values.
std::vector<std::string> MvEventRangeCommit(const MvEventTarget& target, const std::vector<const MvGenericEvent*>& events,
                                            int valueIndex, const std::array<float, EPV_Count>& typed, bool linked);
std::vector<std::string> MvEventValueCommit(const MvEventTarget& target, const std::vector<const MvGenericEvent*>& events,
                                            const std::string& arguments);

// The value text of a choice's item: the tail of its edit command.
const char* MvEventChoiceArguments(int choiceId, int item);

MV_NAMESPACE_END
