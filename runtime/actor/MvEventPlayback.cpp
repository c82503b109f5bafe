/*
 * Turns one event's animation into register contributions on an actor instance. Curves are matched
 * by name to face graph nodes once, kept as bindings, and reused until the event ends. Evaluate
 * samples an event at an arbitrary time with no memory of earlier calls; EvaluateClient and
 * EvaluateClientSpan advance it from a previous time to the present one and also handle what
 * happens on crossing its start and its blend-out. Both paths go through ApplyWeight, which sets
 * the bindings up on demand, so neither needs a separate preparation call.
 */
#include "runtime/actor/MvEventPlayback.h"

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvEventSystem.h"
#include "runtime/animation/MvAnim.h"

MV_NAMESPACE_BEGIN

namespace {

// Absolute tolerance for deciding that a time sits exactly on an animation's end or a blend-out
// begin.
constexpr float kEpsilon = 1.1920929e-7f;

float Clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

float Abs(float v)
{
    return v < 0.0f ? -v : v;
}

// A curve's value at a time without a cursor (random access).
float CurveValueAt(const MvAnim& anim, const MvCurveBinding& binding, float time)
{
    // Curve indices count the plain curves first and the compressed ones after them: with 10 plain
    // curves, index 12 is compressed curve 2.
    const uint32_t plain = anim.GetNumAnimCurves();
    const uint32_t index = static_cast<uint32_t>(binding.curveIndex);
    if (index < plain)
        return anim.GetAnimCurve(index).Evaluate(time);
    // A throwaway cache leaves the binding's own cursor and cache as the ticked walk left them.
    MvCompressedAnimCurveCache cache;
    return anim.GetCompressedAnimCurve(index - plain).Evaluate(time, anim.GetFrameRate(), cache);
}

// Adds weight x each bound curve's value into its register's contribution
// (the larger of the two for a bone-weight register). One tight loop per
// kind of curve access: every clip runs it over all its curves each tick.
// The change set's words and count live in locals over the loop, since the
// stores to contributions and cursors would otherwise reload them.
template <typename ValueOf>
void AddWeightedValues(MvInstanceRegisters& registers, MvCacheHandle<MvCurveBinding>& bindings, uint32_t channel,
                       float weight, ValueOf valueOf)
{
    // The channel must already be checked against numChannels (ChannelFits), because slots are
    // laid out register by register: with 2 channels, register 3 on channel 1 is slot 7, and a
    // channel of 2 would land in register 4. The valueOf callback must not mark changes itself,
    // since the count held here overwrites setCount at the end.
    MvRegister* const slots = registers.registers.GetData();
    uint32_t* const changedWords = registers.changed.words;
    uint32_t changedCount = registers.changed.setCount;
    auto markChanged = [&](uint32_t index) {
        uint32_t& word = changedWords[index >> 5];
        const uint32_t mask = 1u << (index & 31u);
        // Only a bit that was clear raises the count, so several curves or events feeding one slot
        // count once. Slot 37 is bit 5 of word 1.
        if (!(word & mask))
        {
            word |= mask;
            ++changedCount;
        }
    };
    const uint32_t channels = registers.numChannels;
    MvCurveBinding* const entries = bindings.entries;
    const uint32_t count = bindings.Count();
    for (uint32_t i = 0; i < count; ++i)
    {
        MvCurveBinding& binding = entries[i];
        if (binding.registerIndex < 0)
            continue;
        const float v = weight * valueOf(binding);
        const uint32_t index = static_cast<uint32_t>(binding.registerIndex) * channels + channel;
        MvRegister& r = slots[index];
        if (binding.maxMode)
        {
            // A bone-weight slot is marked even when the value is zero, whereas a summed slot with
            // nothing to add stays unmarked.
            r.contribution = r.contribution > v ? r.contribution : v;
            markChanged(index);
        }
        else if (v != 0.0f)
        {
            r.contribution += v;
            markChanged(index);
        }
    }
    registers.changed.setCount = changedCount;
}

// The sign test comes first because a channel of -1, the default in a client record, would turn
// into a huge unsigned number.
bool ChannelFits(const MvActorInstance& instance, int32_t channel)
{
    return channel >= 0 && static_cast<uint32_t>(channel) < instance.GetRegisters().numChannels;
}

}  // namespace

void MvPlayingEvent::SetUpBindings(MvActorInstance& instance)
{
    const MvAnim* anim = event.GetAnim();
    if (!anim || !instance.GetActor())
        return;
    // The graph the instance's registers are sized by: a compile still due
    // attaches the instance again, and that sets the bindings up anew.
    const MvCompiledFaceGraph& graph = instance.GetActor()->GetLastCompiledFaceGraph();
    const uint32_t plain = anim->GetNumAnimCurves();
    const uint32_t count = plain + anim->GetNumCompressedAnimCurves();
    // One entry per curve, including curves that match no node. Those keep a negative
    // registerIndex, which every loop over the bindings has to skip.
    instance.GetCurveBindings().Allocate(bindings, count);
    for (uint32_t i = 0; i < count; ++i)
    {
        MvCurveBinding& binding = bindings.entries[i];
        const MvName& name = i < plain ? anim->GetAnimCurve(i).GetName()
                                       : anim->GetCompressedAnimCurve(i - plain).GetName();
        binding.registerIndex = graph.FindNodeIndex(name);
        binding.curveIndex = static_cast<int32_t>(i);
        binding.maxMode = binding.registerIndex >= 0 &&
                          graph.nodes[static_cast<uint32_t>(binding.registerIndex)].type == CNT_BoneWeight;
        binding.cursor = 0;
        binding.cache = MvCompressedAnimCurveCache();
    }
}

void MvPlayingEvent::ReleaseBindings(MvActorInstance& instance)
{
    instance.GetCurveBindings().Release(bindings);
}

void MvPlayingEvent::ApplyWeight(MvActorInstance& instance, float g, int32_t channel, float factor, bool ticked,
                                 int32_t loopState)
{
    const MvAnim* anim = event.GetAnim();
    // The blend-in is measured from animation time 0, not from the animation's start. A ticked
    // repeat pass (loopState 2) skips it, and any ticked looping pass skips the blend-out, so the
    // weight does not dip at the seam between passes. Without ticked, loopState is ignored.
    float in = (event.GetBlendIn() == 0.0f || (ticked && loopState == 2)) ? 1.0f
                                                                           : static_cast<float>(g * event.GetInverseBlendIn());
    float out = (event.GetBlendOut() == 0.0f || (ticked && loopState != 0))
                    ? 0.0f
                    : static_cast<float>((g - (event.GetAnimEnd() - event.GetBlendOut())) * event.GetInverseBlendOut());
    in = Clamp01(in);
    // Clamping keeps the cubics below within 0 to 1, as they turn back outside that range.
    out = Clamp01(out);
    // Smooth ramps with flat ends: in = 0.5 gives 0.75 - 0.25 = 0.5, and out = 0.5 gives 0.25 -
    // 0.75 + 1 = 0.5. Where both ramps overlap, their products multiply.
    const float weight = (3.0f * in * in - 2.0f * in * in * in) * (2.0f * out * out * out - 3.0f * out * out + 1.0f) *
                         event.GetMagnitude() * factor;
    // Stored before the early return, so the event's weight is current even when there is nothing
    // to drive.
    event.SetWeight(weight);
    if (!anim || !ChannelFits(instance, channel))
        return;
    if (!bindings.IsValid())
        SetUpBindings(instance);
    MvInstanceRegisters& registers = instance.GetRegisters();
    const uint32_t plain = anim->GetNumAnimCurves();
    const float frameRate = anim->GetFrameRate();
    const uint32_t slot = static_cast<uint32_t>(channel);
    if (ticked)
    {
        // Curve 0 may be asked for only if there is one; the others are reached by offset from it.
        const MvAnimCurve* const curves = plain ? &anim->GetAnimCurve(0) : nullptr;
        AddWeightedValues(registers, bindings, slot, weight, [&](MvCurveBinding& binding) {
            const uint32_t curve = static_cast<uint32_t>(binding.curveIndex);
            return curve < plain ? curves[curve].EvaluateWithCursor(g, binding.cursor)
                                 : anim->GetCompressedAnimCurve(curve - plain).Evaluate(g, frameRate, binding.cache);
        });
    }
    else
        AddWeightedValues(registers, bindings, slot, weight,
                          [&](const MvCurveBinding& binding) { return CurveValueAt(*anim, binding, g); });
}

void MvPlayingEvent::StartContribution(MvActorInstance& instance, float origin, int32_t channel, float scale)
{
    // Comes before the animation test so that an event carrying only a payload still delivers it.
    if (event.HasPayload())
        MvDeliverPayload(&instance, event);
    if (!event.GetAnim())
        return;
    if (!bindings.IsValid())
        SetUpBindings(instance);
    if (!ChannelFits(instance, channel))
        return;
    // Maps the span start from the parent's timeline to the instance's clock: span start 0.5,
    // scale 2 and origin 10 give 11.
    const float c = event.GetSpanStart() * scale + origin;
    const float duration = event.GetBlendIn() * event.GetDurationScale() * scale;
    for (uint32_t i = 0; i < bindings.Count(); ++i)
        if (bindings.entries[i].registerIndex >= 0)
            instance.SetRegister(static_cast<uint32_t>(bindings.entries[i].registerIndex), 0.0f, c, duration,
                                 static_cast<uint32_t>(channel));
}

// Leaves a persisting event's final pose in the registers once its blend-out begins; events that
// do not persist leave nothing.
void MvPlayingEvent::EndContribution(MvActorInstance& instance, float origin, int32_t channel, float scale,
                                     float magnitudeScale)
{
    const MvAnim* anim = event.GetAnim();
    if (!anim || !event.GetPersist() || !ChannelFits(instance, channel))
        return;
    if (!bindings.IsValid())
        SetUpBindings(instance);
    // With span end 3, duration scale 2, blend-out 0.25, scale 1 and origin 10, the blend-out
    // begins at 12.5 and lasts 0.5.
    const float f = (event.GetSpanEnd() - event.GetDurationScale() * event.GetBlendOut()) * scale + origin;
    // A negative duration scale plays the animation backwards, so its last pose is the one at the
    // animation's start.
    const float g = event.GetDurationScale() >= 0.0f ? event.GetAnimEnd() : event.GetAnimStart();
    const float duration = event.GetBlendOut() * event.GetDurationScale() * scale;
    for (uint32_t i = 0; i < bindings.Count(); ++i)
    {
        const MvCurveBinding& binding = bindings.entries[i];
        if (binding.registerIndex < 0)
            continue;
        instance.AddToRegister(static_cast<uint32_t>(binding.registerIndex),
                               event.GetMagnitude() * CurveValueAt(*anim, binding, g) * magnitudeScale, f, duration,
                               static_cast<uint32_t>(channel));
    }
}

// Random access: it fires no payload, writes no start or end values, and neither moves the binding
// cursors nor releases the bindings.
int32_t MvPlayingEvent::Evaluate(MvActorInstance& instance, float time, int32_t channel, float scale)
{
    if (event.GetInverseDurationScale() == 0.0f)
        return ES_Ended;
    const float g = (time - event.GetStartTime()) * event.GetInverseDurationScale();
    if (!event.GetAnim())
        return event.GetStartTime() > g ? ES_BeforeStart : ES_Ended;
    const bool excluded = event.GetPersist() && event.GetBlendOut() == 0.0f && Abs(g - event.GetAnimEnd()) < kEpsilon;
    const bool inside = event.GetAnimStart() <= g && g <= event.GetAnimEnd();
    if (inside && !excluded)
        ApplyWeight(instance, g, channel, scale, false, 0);
    if (time <= 0.0f && g >= 0.0f)
        return ES_Started;
    if (inside)
        return ES_Playing;
    return g < event.GetAnimStart() ? ES_BeforeStart : ES_Ended;
}

int32_t MvPlayingEvent::EvaluateClient(MvActorInstance& instance, float previous, float now, float origin,
                                       int32_t channel, float parentDuration, float fade, int32_t loopState)
{
    // Rules out the division by zero below; an event without duration counts as ended.
    if (parentDuration == 0.0f || event.GetInverseDurationScale() == 0.0f)
        return ES_Ended;
    return EvaluateClientSpan(instance, previous / parentDuration, now / parentDuration, origin, channel,
                              parentDuration, fade, loopState);
}

int32_t MvPlayingEvent::EvaluateClientSpan(MvActorInstance& instance, float u, float h, float origin, int32_t channel,
                                           float parentDuration, float fade, int32_t loopState)
{
    // Crossings are tested on the half-open range from u (excluded) to h (included), so
    // back-to-back ticks fire each one once. For a span start of 0.5, the tick 0.4 to 0.5 fires
    // and 0.5 to 0.6 does not. A first tick must therefore pass a u below the span start.
    if (u < event.GetSpanStart() && event.GetSpanStart() <= h)
        StartContribution(instance, origin, channel, parentDuration);
    const float w = event.GetSpanEnd() - event.GetDurationScale() * event.GetBlendOut();
    const bool blendOutBegins = u < w && w <= h;
    // On this tick EndContribution adds the final pose at full magnitude, so weighting the
    // animation as well would count that pose twice.
    const bool excluded =
        blendOutBegins && event.GetPersist() && event.GetBlendOut() == 0.0f && Abs(w - h) < kEpsilon;
    const float g = (h - event.GetStartTime()) * event.GetInverseDurationScale();
    const bool linked = event.GetAnim() != nullptr;
    const bool inside = event.GetAnimStart() <= g && g <= event.GetAnimEnd();
    if (linked && inside && !excluded)
        ApplyWeight(instance, g, channel, fade, true, loopState);

    int32_t state;
    if (!linked)
        state = event.GetStartTime() > g ? ES_BeforeStart : ES_Ended;
    else if (u <= 0.0f && g >= 0.0f)
        state = ES_Started;
    else if (inside)
        state = ES_Playing;
    else
        state = g < event.GetAnimStart() ? ES_BeforeStart : ES_Ended;

    // Must precede the release: EndContribution reads the bindings and would otherwise set up new
    // ones that stay held after the event has ended.
    if (blendOutBegins)
        EndContribution(instance, origin, channel, parentDuration, fade);
    // Gives the bindings back to the instance. If time later moves back inside the animation,
    // ApplyWeight builds them again with fresh cursors.
    if (linked && state == ES_Ended)
        ReleaseBindings(instance);
    return state;
}

MV_NAMESPACE_END
