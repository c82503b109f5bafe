/*
 * Keeps a value for each pair of node and channel, which can blend over time towards a target, and
 * does the same for one weight per channel. Init sizes the arrays and has to run first; a
 * register, its blend and its bits share one index. Setting a value with a duration records only
 * the target and start time, and the advance functions work out the present value when asked. Bit
 * sets note which registers may differ from their base value and which received a contribution.
 * Resuming after a pause moves the start times, so that blends go on where they stood.
 */
#include "runtime/actor/MvInstanceRegisters.h"

#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

void MvInstanceRegisters::Init(uint32_t nodeCount, uint32_t extraChannels)
{
    // Everything below appends, so the arrays must be empty first or a second Init would add to
    // the old contents.
    Reset();
    numNodes = nodeCount;
    // Channel 0 exists besides the extra ones: 10 nodes with 2 extra channels give 3 channels and
    // 30 registers.
    numChannels = extraChannels + 1;
    const uint32_t count = numNodes * numChannels;
    channelWeights.Reserve(numChannels);
    channelWeightBlends.Reserve(numChannels);
    currentWeights.Reserve(numChannels);
    for (uint32_t j = 0; j < numChannels; ++j)
    {
        channelWeights.PushBack(MvChannelWeight());
        channelWeightBlends.PushBack(MvChannelWeightBlend());
        currentWeights.PushBack(1.0f);
    }
    registers.Reserve(count);
    blends.Reserve(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        registers.PushBack(MvRegister());
        blends.PushBack(MvRegisterBlend());
    }
    nodeValues.Reserve(numNodes);
    for (uint32_t i = 0; i < numNodes; ++i)
        nodeValues.PushBack(0.0f);
    nonDefault.Resize(count);
    changed.Resize(count);
    active.Resize(count);
    dirty.Resize(numNodes);
}

void MvInstanceRegisters::Reset()
{
    numNodes = 0;
    numChannels = 0;
    registers.Clear();
    blends.Clear();
    nodeValues.Clear();
    channelWeights.Clear();
    channelWeightBlends.Clear();
    currentWeights.Clear();
    nonDefault.Clear();
    changed.Clear();
    active.Clear();
    dirty.Clear();
}

float MvInstanceRegisters::AdvanceBlend(uint32_t index, float time)
{
    MvRegister& r = registers[index];
    const MvRegisterBlend& b = blends[index];
    // The elapsed share of the blend: started at 2 with duration 4, the inverse is 0.25, so time 5
    // gives 0.75 and time 6 gives 1, which ends it.
    const float s = (time - b.startTime) * b.inverseDuration;
    if (s >= 1.0f)
    {
        r.value = b.target;
        r.flags &= ~RF_Blending;
        // The bit was set when the blend began, and can go only now that the value has arrived at
        // its base.
        if (b.target == b.baseValue)
            nonDefault.Unset(index);
        return r.value;
    }
    // The result is not written back. r.value stays the start of the blend, so each call
    // interpolates from the same point.
    return MvSmoothBlend(r.value, b.target, s);
}

float MvInstanceRegisters::AdvanceWeightBlend(uint32_t channel, float time)
{
    MvChannelWeight& w = channelWeights[channel];
    const MvChannelWeightBlend& b = channelWeightBlends[channel];
    const float s = (time - b.startTime) * b.inverseDuration;
    if (s >= 1.0f)
    {
        w.weight = b.target;
        w.flags &= ~RF_Blending;
        return w.weight;
    }
    return MvSmoothBlend(w.weight, b.target, s);
}

void MvInstanceRegisters::SetValue(uint32_t node, uint32_t channel, float value, float time, float duration)
{
    const uint32_t index = Index(node, channel);
    MvRegister& r = registers[index];
    MvRegisterBlend& b = blends[index];
    if (duration != 0.0f)
    {
        // A running blend is first brought to its value at this time, which becomes the start of
        // the new one. Without this the value would jump back to where the old blend began.
        if (r.flags & RF_Blending)
            r.value = AdvanceRegister(index, time);
        b.inverseDuration = 1.0f / duration;
        r.flags |= RF_Blending;
        // Set even when the target is the base value, since the values on the way there differ
        // from it.
        nonDefault.Set(index);
    }
    else
    {
        r.value = value;
        // An inverse of 0 also tells Resume that there is no blend to shift.
        b.inverseDuration = 0.0f;
        r.flags &= ~RF_Blending;
        if (MvRealEquals(value, b.baseValue))
            nonDefault.Unset(index);
        else
            nonDefault.Set(index);
    }
    // Target and start time are written last, because advancing the old blend above still needs
    // the old ones.
    b.target = value;
    b.startTime = time;
}

void MvInstanceRegisters::AddValue(uint32_t node, uint32_t channel, float amount, float time, float duration)
{
    // Adds to the target, not to the present value: halfway through a blend from 0 to 1, adding
    // 0.5 makes the new target 1.5.
    SetValue(node, channel, blends[Index(node, channel)].target + amount, time, duration);
}

float MvInstanceRegisters::GetValueAt(uint32_t node, uint32_t channel, float time)
{
    const uint32_t index = Index(node, channel);
    // The contribution comes on top of the blended value and takes no part in the blend.
    const float contribution = registers[index].contribution;
    return AdvanceRegister(index, time) + contribution;
}

void MvInstanceRegisters::AddContribution(uint32_t node, uint32_t channel, float value)
{
    if (value == 0.0f)
        return;
    const uint32_t index = Index(node, channel);
    registers[index].contribution += value;
    changed.Set(index);
}

void MvInstanceRegisters::SetOp(uint32_t node, uint32_t channel, uint32_t op)
{
    MvRegister& r = registers[Index(node, channel)];
    // Replaces the operation bits and keeps the other flags. The operation itself is not masked,
    // so it must fit within kMvRegisterOpMask or it would set other flags.
    r.flags = op | (r.flags & ~kMvRegisterOpMask);
}

void MvInstanceRegisters::SetChannelOp(uint32_t channel, uint32_t op)
{
    for (uint32_t n = 0; n < numNodes; ++n)
        SetOp(n, channel, op);
}

void MvInstanceRegisters::SetUserChannelsOp(uint32_t op)
{
    for (uint32_t n = 0; n < numNodes; ++n)
        for (uint32_t j = 1; j < numChannels; ++j)
            SetOp(n, j, op);
}

void MvInstanceRegisters::SetChannelFlags(uint32_t channel, uint32_t bits)
{
    for (uint32_t n = 0; n < numNodes; ++n)
        registers[Index(n, channel)].flags |= bits;
}

void MvInstanceRegisters::ClearChannelFlags(uint32_t channel, uint32_t bits)
{
    for (uint32_t n = 0; n < numNodes; ++n)
        registers[Index(n, channel)].flags &= ~bits;
}

void MvInstanceRegisters::ResetChannel(uint32_t channel)
{
    for (uint32_t n = 0; n < numNodes; ++n)
    {
        const uint32_t index = Index(n, channel);
        MvRegister& r = registers[index];
        MvRegisterBlend& b = blends[index];
        // RF_KeepValue protects the value, its target and its bit together. The blend and the
        // contribution are dropped either way.
        if (!(r.flags & RF_KeepValue))
        {
            r.value = 0.0f;
            b.target = 0.0f;
            nonDefault.Unset(index);
        }
        r.flags &= ~RF_Blending;
        r.contribution = 0.0f;
        b.startTime = 0.0f;
        b.inverseDuration = 0.0f;
        changed.Unset(index);
    }
}

void MvInstanceRegisters::ResetUserChannels()
{
    // The values are reset before the flags are rewritten, as ResetChannel still reads the old
    // flags.
    for (uint32_t j = 1; j < numChannels; ++j)
        ResetChannel(j);
    for (uint32_t n = 0; n < numNodes; ++n)
        for (uint32_t j = 1; j < numChannels; ++j)
        {
            MvRegister& r = registers[Index(n, j)];
            r.flags = (r.flags & ~0x1B8u) | RO_Ignore;
        }
}

void MvInstanceRegisters::MarkAllActive()
{
    nonDefault.SetAll();
    changed.SetAll();
}

void MvInstanceRegisters::SetChannelWeight(uint32_t channel, float weight, float time, float duration)
{
    MvChannelWeight& w = channelWeights[channel];
    MvChannelWeightBlend& b = channelWeightBlends[channel];
    if (duration == 0.0f)
    {
        w.weight = weight;
        b.inverseDuration = 0.0f;
        w.flags &= ~RF_Blending;
    }
    else
    {
        // As in SetValue, a running blend is advanced while its old target and start time are
        // still in place.
        if (w.flags & RF_Blending)
            w.weight = AdvanceChannelWeight(channel, time);
        b.inverseDuration = 1.0f / duration;
        w.flags |= RF_Blending;
    }
    b.target = weight;
    b.startTime = time;
}

void MvInstanceRegisters::Pause(float time)
{
    // A second Pause keeps the first time, so the whole span is counted on resuming.
    if (paused)
        return;
    paused = true;
    pausedTime = time;
}

void MvInstanceRegisters::Resume(float time)
{
    if (!paused)
        return;
    // Paused at 10 and resumed at 14, a blend started at 8 moves to 12 and has again run for 2.
    const float shift = time - pausedTime;
    for (MvRegisterBlend& b : blends)
        if (b.inverseDuration != 0.0f)
            b.startTime += shift;
    for (MvChannelWeightBlend& b : channelWeightBlends)
        if (b.inverseDuration != 0.0f)
            b.startTime += shift;
    pausedTime = kMvUnsetTime;
    paused = false;
}

MV_NAMESPACE_END
