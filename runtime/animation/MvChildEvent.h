#pragma once
// One authored event of an event template: every value a random range, a
// spawn probability, optional spawn conditions on the parent event and a
// payload handed to the game when the event plays.

#include <cstdint>

#include "runtime/animation/MvGenericEvent.h"

MV_NAMESPACE_BEGIN

class MvArchive;
class MvEvent;

class MvChildEvent : public MvGenericEvent
{
public:
    enum Flags : uint8_t
    {
        kDurationScaling = 1 << 0,  // drawn duration scale times the parent's
        kMagnitudeScaling = 1 << 1,  // drawn magnitude times the parent's
        kPersist = 1 << 2,
        kBlendUnscaled = 1 << 3,  // blend times divided by the own duration scale
        kBlendUseParent = 1 << 4  // the parent's blend times instead of drawing
    };

    MvChildEvent();
    MvChildEvent(const MvName& groupName, const MvName& animName);

    MvRange GetStartRange() const override { return m_startRange; }
    MvRange GetMagnitudeRange() const override { return m_magnitudeRange; }
    MvRange GetDurationRange() const override { return m_durationRange; }
    MvRange GetBlendInRange() const override { return m_blendInRange; }
    MvRange GetBlendOutRange() const override { return m_blendOutRange; }
    const MvName& GetPayload() const override { return m_payload; }
    // The unset marker means always.
    float GetProbability() const override { return MvIsUnset(m_probability) ? 1.0f : m_probability; }
    MvRange GetSpawnConditionDurationRange() const override { return m_spawnConditionDurationRange; }
    MvRange GetSpawnConditionMagnitudeRange() const override { return m_spawnConditionMagnitudeRange; }
    MvRange GetSpawnConditionStartRange() const { return m_spawnConditionStartRange; }
    int32_t GetId() const override { return m_id; }
    void SetId(int32_t id) override { m_id = id; }
    bool GetDurationScaling() const override { return (m_flags & kDurationScaling) != 0; }
    bool GetMagnitudeScaling() const override { return (m_flags & kMagnitudeScaling) != 0; }
    bool GetBlendUnscaled() const override { return (m_flags & kBlendUnscaled) != 0; }
    bool GetBlendUseParent() const override { return (m_flags & kBlendUseParent) != 0; }
    bool GetPersist() const override { return (m_flags & kPersist) != 0; }
    int32_t GetEventType() const override { return 1; }

    float GetStoredProbability() const { return m_probability; }
    uint8_t GetFlags() const { return m_flags; }

    void SetStartRange(float min, float max) { m_startRange.Set(min, max); }
    void SetMagnitudeRange(float min, float max) { m_magnitudeRange.Set(min, max); }
    void SetDurationRange(float min, float max) { m_durationRange.Set(min, max); }
    void SetBlendInRange(float min, float max) { m_blendInRange.Set(min, max); }
    void SetBlendOutRange(float min, float max) { m_blendOutRange.Set(min, max); }
    void SetSpawnConditionDurationRange(float min, float max) { m_spawnConditionDurationRange.Set(min, max); }
    void SetSpawnConditionMagnitudeRange(float min, float max) { m_spawnConditionMagnitudeRange.Set(min, max); }
    void SetSpawnConditionStartRange(float min, float max) { m_spawnConditionStartRange.Set(min, max); }
    void SetPayload(const MvName& payload) { m_payload = payload; }
    void SetDurationScaling(bool on) { SetFlag(kDurationScaling, on); }
    void SetMagnitudeScaling(bool on) { SetFlag(kMagnitudeScaling, on); }
    void SetPersist(bool on) { SetFlag(kPersist, on); }
    void SetBlendUnscaled(bool on) { SetFlag(kBlendUnscaled, on); }
    void SetBlendUseParent(bool on) { SetFlag(kBlendUseParent, on); }
    // Clamped to [0, 1] unless the stored probability is still unset.
    void SetProbability(float probability);

    // The spawn test: the probability draw (when set), the spawn conditions
    // on the parent and the nesting bound.
    bool CanSpawn(float parentStart, float parentMagnitude, float parentDuration, int32_t depth) const;
    // Draws a take event from the ranges with the global generator.
    void Spawn(MvEvent& out, float parentStart, float parentMagnitude, float parentDuration, float parentBlendIn,
               float parentBlendOut) const;

    MvRange GetEffectiveDurationRange(float parentMin, float parentMax) const;
    MvRange GetTimeExtent(float parentStartMin, float parentStartMax, float parentDurationMin,
                          float parentDurationMax) const;

    // Equal as the group comparison wants: probabilities within 0.001.
    bool operator==(const MvChildEvent& other) const;
    bool operator!=(const MvChildEvent& other) const { return !(*this == other); }

    void Serialize(MvArchive& archive);

private:
    void SetFlag(uint8_t flag, bool on) { m_flags = on ? (m_flags | flag) : (m_flags & ~flag); }

    int32_t m_id;
    MvRange m_startRange;
    MvRange m_magnitudeRange;
    MvRange m_durationRange;
    MvRange m_blendInRange;
    MvRange m_blendOutRange;
    MvName m_payload;
    uint8_t m_flags;
    float m_probability;
    MvRange m_spawnConditionDurationRange;
    MvRange m_spawnConditionMagnitudeRange;
    MvRange m_spawnConditionStartRange;
};

MV_NAMESPACE_END
