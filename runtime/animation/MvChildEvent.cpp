/*
 * Decides whether a child event spawns from a parent event and, if so, draws the values of that
 * event. CanSpawn makes the probability draw and tests the parent; Spawn repeats none of these
 * tests and fills an MvEvent from the ranges, following the parent where the flags say so.
 * Duration and time bounds are worked out from the same ranges without drawing. Serialize reads
 * older archive layouts into the current fields and drops the resolved animation pointer, which
 * the time bounds depend on.
 */
#include "runtime/animation/MvChildEvent.h"

#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvArchiveArray.h"
#include "runtime/animation/MvEvent.h"
#include "runtime/animation/MvRandomGenerator.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr uint16_t kChildEventVersion = 2;
// The bound is exclusive: a depth of 999 may still spawn, 1000 may not. It ends chains of events
// that keep spawning one another.
constexpr int32_t kMaxSpawnDepth = 1000;

// Spawn-condition record of versions 0 and 1; only a record whose second
// integer is 0 means something: its float is the probability.
struct MvSpawnCondition
{
    int32_t first = 0;
    int32_t second = 0;
    int32_t third = 0;
    float value = 1.0f;

    void Serialize(MvArchive& archive)
    {
        archive.SerializeClassVersion("MvSpawnCondition", true, 0);
        archive << first << second << third << value;
    }
};

// Each set end of the condition must hold: min < value <= max.
bool MeetsCondition(const MvRange& condition, float value)
{
    if (!MvIsUnset(condition.min) && !(condition.min < value))
        return false;
    if (!MvIsUnset(condition.max) && !(value <= condition.max))
        return false;
    return true;
}

}  // namespace

MvChildEvent::MvChildEvent() : MvChildEvent(MvName(), MvName()) {}

// With these defaults a child starts with its parent and takes over its magnitude and duration
// scale unchanged, since a drawn 1 is multiplied by the parent's value. The condition ranges start
// unset and so restrict nothing, and the id stays -1 until SetId is called.
MvChildEvent::MvChildEvent(const MvName& groupName, const MvName& animName)
    : MvGenericEvent(groupName, animName), m_id(-1), m_startRange(0.0f, 0.0f), m_magnitudeRange(1.0f, 1.0f),
      m_durationRange(1.0f, 1.0f), m_blendInRange(0.0f, 0.0f), m_blendOutRange(0.0f, 0.0f),
      m_flags(kDurationScaling | kMagnitudeScaling), m_probability(1.0f),
      m_spawnConditionDurationRange(MvRange::Unset()), m_spawnConditionMagnitudeRange(MvRange::Unset()),
      m_spawnConditionStartRange(MvRange::Unset())
{
}

void MvChildEvent::SetProbability(float probability)
{
    m_probability = MvIsUnset(m_probability) ? probability : MvClamp(probability, 0.0f, 1.0f);
}

bool MvChildEvent::CanSpawn(float parentStart, float parentMagnitude, float parentDuration, int32_t depth) const
{
    // The draw comes before the conditions, so a set probability takes its random number even when
    // the parent then fails a condition. Moving the draw behind the conditions would shift the
    // numbers that later draws receive.
    bool pass = true;
    if (!MvIsUnset(m_probability))
        pass = MvRandomBool(m_probability);
    pass = pass && MeetsCondition(m_spawnConditionDurationRange, parentDuration);
    pass = pass && MeetsCondition(m_spawnConditionMagnitudeRange, parentMagnitude);
    pass = pass && MeetsCondition(m_spawnConditionStartRange, parentStart);
    return pass && depth < kMaxSpawnDepth;
}

// The order of the draws is part of the result: start, magnitude, duration, blend in, blend out.
// Reordering them gives different events for the same generator state. The two blend draws are
// skipped when the parent's blend times are used.
void MvChildEvent::Spawn(MvEvent& out, float parentStart, float parentMagnitude, float parentDuration,
                         float parentBlendIn, float parentBlendOut) const
{
    out = MvEvent(m_groupName, m_animName);
    // The start offset always follows the parent's duration scale.
    out.SetStartTime(MvRandomRealInRange(m_startRange) * parentDuration + parentStart);
    out.SetMagnitude(MvRandomRealInRange(m_magnitudeRange) * (GetMagnitudeScaling() ? parentMagnitude : 1.0f));
    // The start offset and a scaled duration both use the parent's duration scale. With parent
    // start 3 and parent scale 2, a drawn offset of 0.5 starts the child at 4, and a drawn
    // duration of 1.5 gives a scale of 3.
    const float durationScale = MvRandomRealInRange(m_durationRange) * (GetDurationScaling() ? parentDuration : 1.0f);
    out.SetDurationScale(durationScale);
    // A scale of 0 has no inverse, so the blend times are then left as they are.
    const float inverse = durationScale != 0.0f ? 1.0f / durationScale : 1.0f;
    float blendIn = GetBlendUseParent() ? parentBlendIn : MvRandomRealInRange(m_blendInRange);
    float blendOut = GetBlendUseParent() ? parentBlendOut : MvRandomRealInRange(m_blendOutRange);
    // This applies to drawn and parent blend times alike: 0.2 with a duration scale of 2 is stored
    // as 0.1.
    if (GetBlendUnscaled())
    {
        blendIn *= inverse;
        blendOut *= inverse;
    }
    out.SetBlendIn(blendIn);
    out.SetBlendOut(blendOut);
    out.SetPersist(GetPersist());
    out.SetPayload(m_payload);
}

MvRange MvChildEvent::GetEffectiveDurationRange(float parentMin, float parentMax) const
{
    if (!GetDurationScaling())
        return m_durationRange;
    // Negative scales can turn the order of the ends around, so all four corner products are
    // compared. An own range of -1 to 2 with a parent range of 1 to 3 gives -3, 6, 2 and -1, hence
    // -3 to 6.
    const float products[4] = {m_durationRange.min * parentMax, m_durationRange.max * parentMax,
                               m_durationRange.max * parentMin, m_durationRange.min * parentMin};
    MvRange range(products[0], products[0]);
    for (float product : products)
    {
        range.min = MvMin(range.min, product);
        range.max = MvMax(range.max, product);
    }
    return range;
}

MvRange MvChildEvent::GetTimeExtent(float parentStartMin, float parentStartMax, float parentDurationMin,
                                    float parentDurationMax) const
{
    const MvRange effective = GetEffectiveDurationRange(parentDurationMin, parentDurationMax);
    float lo = m_startRange.min + parentStartMin;
    float hi = m_startRange.max + parentStartMax;
    // Without a resolved animation both curve times are 0, and the extent is just the sum of the
    // start ranges.
    const float a = m_anim ? m_anim->GetCurveStartTime() : 0.0f;
    const float b = m_anim ? m_anim->GetCurveEndTime() : 0.0f;
    if (effective.min >= 0.0f && effective.max >= 0.0f)
    {
        hi += effective.max * b;
        lo += effective.max * a;
    }
    else if (effective.min < 0.0f && effective.max < 0.0f)
    {
        hi += effective.min * a;
        lo += effective.min * b;
    }
    else
    {
        // With scales of both signs the curve's end reaches out both ways. For an end time of 2
        // and scales of -1 to 3, hi grows by 6 and lo drops by 2.
        hi += effective.max * b;
        lo += effective.min * b;
    }
    return MvRange(lo, hi);
}

bool MvChildEvent::operator==(const MvChildEvent& other) const
{
    return m_groupName == other.m_groupName && m_animName == other.m_animName &&
           m_animStart == other.m_animStart && m_animEnd == other.m_animEnd && m_id == other.m_id &&
           m_startRange == other.m_startRange && m_magnitudeRange == other.m_magnitudeRange &&
           m_durationRange == other.m_durationRange && m_blendInRange == other.m_blendInRange &&
           m_blendOutRange == other.m_blendOutRange &&
           m_spawnConditionDurationRange == other.m_spawnConditionDurationRange &&
           m_spawnConditionMagnitudeRange == other.m_spawnConditionMagnitudeRange &&
           m_spawnConditionStartRange == other.m_spawnConditionStartRange && m_payload == other.m_payload &&
           m_flags == other.m_flags && MvRealNearlyEquals(m_probability, other.m_probability);
}

// The order of the fields is the archive layout; note that the animation name goes before the
// group name, the reverse of the constructor. New fields need a higher version and a test like
// those below, so that older archives still load.
void MvChildEvent::Serialize(MvArchive& archive)
{
    const uint16_t version = archive.SerializeClassVersion("MvChildEvent", true, kChildEventVersion);
    // The id travels as unsigned; the casts bring -1 back unchanged.
    uint32_t id = static_cast<uint32_t>(m_id);
    archive << id;
    m_id = static_cast<int32_t>(id);
    archive << m_animName << m_groupName;
    m_startRange.Serialize(archive);
    m_magnitudeRange.Serialize(archive);
    m_durationRange.Serialize(archive);
    m_blendInRange.Serialize(archive);
    m_blendOutRange.Serialize(archive);
    archive << m_payload;
    // Saving writes the newest layout. Loading version 0 leaves the flags as they were before the
    // call.
    if (archive.IsSaving() || version >= 1)
    {
        int8_t flags = static_cast<int8_t>(m_flags);
        archive << flags;
        m_flags = static_cast<uint8_t>(flags);
    }
    if (archive.IsSaving() || version >= 2)
    {
        archive << m_probability;
        m_spawnConditionDurationRange.Serialize(archive);
        m_spawnConditionMagnitudeRange.Serialize(archive);
        m_spawnConditionStartRange.Serialize(archive);
    }
    else
    {
        // Older archives hold a list of conditions in place of the probability and the three
        // ranges. If several records qualify, the last one wins; if none does, the probability
        // keeps its earlier value. The ranges are not touched here.
        MvArray<MvSpawnCondition> conditions;
        MvSerializeArray(archive, conditions, 16, [](MvArchive& a, MvSpawnCondition& c) { c.Serialize(a); });
        for (const MvSpawnCondition& condition : conditions)
            if (condition.second == 0)
                m_probability = condition.value;
    }
    // The names may have just changed, so a pointer resolved for the old ones must not survive.
    // Saving clears it as well.
    m_anim = nullptr;
}

MV_NAMESPACE_END
