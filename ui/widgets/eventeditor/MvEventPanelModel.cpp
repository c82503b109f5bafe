/*
 * Reduces the selected events to one panel state, and turns typed values back into edit lines.
 * MvMergeEventPanel reads numbers by index through MvGetEventValue, and MvEventRangeCommit uses
 * the same indices to find an event's own bounds, so the enum order ties the two directions
 * together. Both commit functions build their lines with MvEventEditCommand and finish in
 * Bracketed. MvEventChoiceArguments takes the same item numbers that the merge computes for the
 * mixing and blend choices. No state is kept between calls and the events are only read; a change
 * exists only as returned text.
 */
#include "ui/widgets/eventeditor/MvEventPanelModel.h"

#include <algorithm>

#include "runtime/animation/MvGenericEvent.h"

MV_NAMESPACE_BEGIN

namespace {

// The argument pairs of the five ranges, by row.
const char* const kRangeArguments[5][2] = {
    {"-minstart", "-maxstart"},         {"-minduration", "-maxduration"},   {"-minmagnitude", "-maxmagnitude"},
    {"-minblendin", "-maxblendin"},     {"-minblendout", "-maxblendout"},
};

// Takes the list by value so the two bracket lines can be added to the copy. selected is the size
// of the event list, so null or refused events still count: three events of which one is null give
// two edit lines inside the bracket. MvBracketEventCommands counts the remaining lines instead.
std::vector<std::string> Bracketed(std::vector<std::string> commands, size_t selected)
{
    // The bracket follows the selection, not the number of commands.
    if (selected > 1)
    {
        commands.insert(commands.begin(), "batch");
        commands.push_back("execBatch -changedanimation");
    }
    return commands;
}

}  // namespace

float MvGetEventValue(const MvGenericEvent& event, int index)
{
    // The merge loops over every index below EPV_Count, so a value added to the enum needs a case
    // here; without one it falls to the default and shows as blank for every event.
    switch (index)
    {
    case EPV_StartMin: return event.GetStartRange().min;
    case EPV_StartMax: return event.GetStartRange().max;
    case EPV_DurationMin: return event.GetDurationRange().min;
    case EPV_DurationMax: return event.GetDurationRange().max;
    case EPV_MagnitudeMin: return event.GetMagnitudeRange().min;
    case EPV_MagnitudeMax: return event.GetMagnitudeRange().max;
    case EPV_BlendInMin: return event.GetBlendInRange().min;
    case EPV_BlendInMax: return event.GetBlendInRange().max;
    case EPV_BlendOutMin: return event.GetBlendOutRange().min;
    case EPV_BlendOutMax: return event.GetBlendOutRange().max;
    case EPV_Probability: return event.GetProbability();
    case EPV_SpawnDurationMin: return event.GetSpawnConditionDurationRange().min;
    case EPV_SpawnDurationMax: return event.GetSpawnConditionDurationRange().max;
    case EPV_SpawnMagnitudeMin: return event.GetSpawnConditionMagnitudeRange().min;
    case EPV_SpawnMagnitudeMax: return event.GetSpawnConditionMagnitudeRange().max;
    default: return kMvEventNoValue;
    }
}

MvEventPanelState MvMergeEventPanel(const std::vector<const MvGenericEvent*>& sources, bool pickOne,
                                    const MvEventWeightLookup& weight, float shownWeight)
{
    MvEventPanelState state;
    bool first = true;
    for (const MvGenericEvent* source : sources)
    {
        if (!source)
            continue;
        // Outside Pick One all sources carry the same 1.0, so the weight can't become mixed.
        float sourceWeight = 1.0f;
        if (pickOne)
        {
            // Set before the lookup because its result is ignored: an id it doesn't know keeps the
            // shown weight.
            sourceWeight = shownWeight;
            if (weight)
                weight(source->GetId(), sourceWeight);
        }
        // Scaling on is item 0 and off is item 1, the same order as the "true" and "false" texts
        // in MvEventChoiceArguments.
        const int duration = source->GetDurationScaling() ? 0 : 1;
        const int magnitude = source->GetMagnitudeScaling() ? 0 : 1;
        // Two flags packed into one item: use-parent without unscaled is 2, both together 3. The
        // blend table in MvEventChoiceArguments is indexed by this number.
        const int blend = 2 * (source->GetBlendUseParent() ? 1 : 0) + (source->GetBlendUnscaled() ? 1 : 0);
        const MvEventCheck persist = source->GetPersist() ? MvEventCheck::Checked : MvEventCheck::Unchecked;
        const std::string payload = source->GetPayload().GetAsCstr();
        // The first non-null source fills the whole state, and later ones can only turn a field
        // into its mixed value. With no usable source the state keeps its defaults.
        if (first)
        {
            for (int i = 0; i < EPV_Count; ++i)
                state.values[static_cast<size_t>(i)] = MvGetEventValue(*source, i);
            state.weight = sourceWeight;
            state.payload = payload;
            state.persist = persist;
            state.durationMixing = duration;
            state.magnitudeMixing = magnitude;
            state.blendMode = blend;
            first = false;
            continue;
        }
        // A field that has become "no value" stays so: a later source either differs from it,
        // which sets it again, or has no value itself. Starts of 1, 2 and 1 therefore end as no
        // value, not 1. The comparison is exact, without a tolerance.
        for (int i = 0; i < EPV_Count; ++i)
            if (state.values[static_cast<size_t>(i)] != MvGetEventValue(*source, i))
                state.values[static_cast<size_t>(i)] = kMvEventNoValue;
        if (pickOne && state.weight != sourceWeight)
            state.weight = kMvEventNoValue;
        // Empty text stands for both "payloads differ" and "no payload"; the state doesn't tell
        // them apart.
        if (state.payload != payload)
            state.payload.clear();
        if (state.persist != persist)
            state.persist = MvEventCheck::Undetermined;
        if (state.durationMixing != duration)
            state.durationMixing = kMvEventMixed;
        if (state.magnitudeMixing != magnitude)
            state.magnitudeMixing = kMvEventMixed;
        if (state.blendMode != blend)
            state.blendMode = kMvEventMixed;
    }
    return state;
}

std::vector<std::string> MvEventRangeCommit(const MvEventTarget& target, const std::vector<const MvGenericEvent*>& events,
                                            int valueIndex, const std::array<float, EPV_Count>& typed, bool linked)
{
    std::vector<std::string> commands;
    for (const MvGenericEvent* event : events)
    {
        if (!event)
            continue;
        // Stays empty for an index that is neither a range field nor a spawn condition, such as
        // EPV_Probability, and then no edit line is made for the event.
        std::string arguments;
        if (valueIndex >= EPV_StartMin && valueIndex <= EPV_BlendOutMax)
        {
            // Works because the ten range values come first in the enum as minimum and maximum
            // pairs. Index 5, EPV_MagnitudeMax, gives row 2 and an odd remainder, so it is the
            // maximum of the magnitude row.
            const int row = valueIndex / 2;
            const bool minimum = valueIndex % 2 == 0;
            const float ownMin = MvGetEventValue(*event, row * 2);
            const float ownMax = MvGetEventValue(*event, row * 2 + 1);
            float min = 0.0f, max = 0.0f;
            if (minimum)
            {
                // For an event at 0.2 to 0.5, typing a minimum of 0.3 gives 0.3 to 0.5, while 0.8
                // pushes the maximum along and gives 0.8 to 0.8. When linked, 0.3 gives 0.3 to
                // 0.3.
                min = typed[static_cast<size_t>(row * 2)];
                // Each event keeps its own other bound unless the range would invert.
                max = linked ? min : std::max(min, ownMax);
            }
            else
            {
                max = typed[static_cast<size_t>(row * 2 + 1)];
                min = linked ? max : std::min(max, ownMin);
            }
            // Both bounds are sent even though one field was typed, since the other may have moved
            // with it.
            arguments = std::string(kRangeArguments[row][0]) + " " + MvEventNumberText(min) + " " + kRangeArguments[row][1] + " " +
                        MvEventNumberText(max);
        }
        else if (valueIndex >= EPV_SpawnDurationMin && valueIndex <= EPV_SpawnMagnitudeMax)
        {
            // Must follow the enum order from EPV_SpawnDurationMin on, as the index is the
            // distance from it.
            static const char* const names[] = {"scminduration", "scmaxduration", "scminmagnitude", "scmaxmagnitude"};
            const char* name = names[valueIndex - EPV_SpawnDurationMin];
            const float value = typed[static_cast<size_t>(valueIndex)];
            // A blank field removes the condition instead of setting a number: the minimum
            // duration becomes "-clearscminduration", or "-scminduration" and the value when one
            // was typed.
            arguments = value == kMvEventNoValue ? std::string("-clear") + name
                                                 : std::string("-") + name + " " + MvEventNumberText(value);
        }
        if (!arguments.empty())
        {
            const std::string line = MvEventEditCommand(target, event->GetId(), " " + arguments);
            if (!line.empty())
                commands.push_back(line);
        }
    }
    return Bracketed(commands, events.size());
}

std::vector<std::string> MvEventValueCommit(const MvEventTarget& target, const std::vector<const MvGenericEvent*>& events,
                                            const std::string& arguments)
{
    std::vector<std::string> commands;
    for (const MvGenericEvent* event : events)
        if (event)
        {
            // The leading space is needed because MvEventEditCommand appends the arguments
            // straight after the id.
            const std::string line = MvEventEditCommand(target, event->GetId(), " " + arguments);
            if (!line.empty())
                commands.push_back(line);
        }
    return Bracketed(commands, events.size());
}

const char* MvEventChoiceArguments(int choiceId, int item)
{
    // Items outside a table, including kMvEventMixed, return null, so callers must test the result
    // before making text of it.
    static const char* const duration[] = {"-inheritdur \"true\"", "-inheritdur \"false\""};
    static const char* const magnitude[] = {"-inheritmag \"true\"", "-inheritmag \"false\""};
    static const char* const blend[] = {
        "-blendunscaled \"false\" -useparentblend \"false\"", "-blendunscaled \"true\" -useparentblend \"false\"",
        "-blendunscaled \"false\" -useparentblend \"true\"", "-blendunscaled \"true\" -useparentblend \"true\""};
    switch (choiceId)
    {
    // The case numbers equal ID_PanelDurationMixing, ID_PanelMagnitudeMixing and ID_PanelBlendMode
    // in the controls' header and must change together with them.
    case 6457: return item >= 0 && item < 2 ? duration[item] : nullptr;
    case 6458: return item >= 0 && item < 2 ? magnitude[item] : nullptr;
    case 6459: return item >= 0 && item < 4 ? blend[item] : nullptr;
    default: return nullptr;
    }
}

MV_NAMESPACE_END
