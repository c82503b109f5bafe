#pragma once
// One event of a take: a concrete draw from a template event, placed on the
// timeline of the animation that owns the take. Its span is the timeline
// interval its animation covers.

#include <cstdint>

#include "runtime/animation/MvGenericEvent.h"

MV_NAMESPACE_BEGIN

class MvArchive;
struct MvStoredEvent;
template <typename T>
class MvArray;

class MvEvent : public MvGenericEvent
{
public:
    MvEvent();
    MvEvent(const MvName& groupName, const MvName& animName);
    // An event as read from an archive (see LoadInto).
    explicit MvEvent(const MvStoredEvent& stored);

    MvRange GetStartRange() const override { return MvRange(m_startTime); }
    MvRange GetMagnitudeRange() const override { return MvRange(m_magnitude); }
    MvRange GetDurationRange() const override { return MvRange(m_durationScale); }
    MvRange GetBlendInRange() const override { return MvRange(m_blendIn); }
    MvRange GetBlendOutRange() const override { return MvRange(m_blendOut); }
    const MvName& GetPayload() const override { return m_payload; }
    float GetProbability() const override { return 1.0f; }
    MvRange GetSpawnConditionDurationRange() const override { return MvRange::Unset(); }
    MvRange GetSpawnConditionMagnitudeRange() const override { return MvRange::Unset(); }
    int32_t GetId() const override { return m_id; }
    void SetId(int32_t id) override { m_id = id; }
    bool GetDurationScaling() const override { return false; }
    bool GetMagnitudeScaling() const override { return false; }
    bool GetBlendUnscaled() const override { return false; }
    bool GetBlendUseParent() const override { return false; }
    bool GetPersist() const override { return m_persist; }
    int32_t GetEventType() const override { return 2; }
    // Links as the base does, then recomputes the span.
    bool Link(MvActorLookup* actor) override;
    bool LinkLike(const MvEvent& linked);

    float GetStartTime() const { return m_startTime; }
    float GetMagnitude() const { return m_magnitude; }
    float GetDurationScale() const { return m_durationScale; }
    float GetInverseDurationScale() const { return m_inverseDurationScale; }
    float GetBlendIn() const { return m_blendIn; }
    float GetInverseBlendIn() const { return m_inverseBlendIn; }
    float GetBlendOut() const { return m_blendOut; }
    float GetInverseBlendOut() const { return m_inverseBlendOut; }
    int32_t GetParentId() const { return m_parentId; }
    uint64_t GetRevision() const { return m_revision; }
    int32_t GetTemplateId() const { return m_templateId; }
    float GetSpanStart() const { return m_spanStart; }
    float GetSpanEnd() const { return m_spanEnd; }
    float GetWeight() const { return m_weight; }
    bool HasPayload() const { return !m_payload.GetAsString().IsEmpty(); }

    void SetStartTime(float time);
    void SetMagnitude(float magnitude) { m_magnitude = magnitude; }
    // Also the inverse (0 for 0); recomputes the span.
    void SetDurationScale(float scale);
    // Also the reciprocal (1 for 0).
    void SetBlendIn(float blendIn);
    void SetBlendOut(float blendOut);
    void SetPersist(bool persist) { m_persist = persist; }
    void SetPayload(const MvName& payload) { m_payload = payload; }
    void SetParentId(int32_t id) { m_parentId = id; }
    void SetRevision(uint64_t revision) { m_revision = revision; }
    void SetTemplateId(int32_t id) { m_templateId = id; }
    void SetWeight(float weight) { m_weight = weight; }

    // Copies the modification time of the template of the event's animation
    // into the revision; returns that animation, or null.
    MvAnim* StampRevision(MvActorLookup* actor);
    // True when the animation is not found or its template is unchanged
    // since the event was drawn.
    bool IsUpToDate(MvActorLookup* actor) const;

    // Every field but the link, the weight, playback state and the blend
    // reciprocals (derived; a load leaves 1/0 for a blend time of 0).
    bool operator==(const MvEvent& other) const;
    bool operator!=(const MvEvent& other) const { return !(*this == other); }

    void Serialize(MvArchive& archive);
    // Loading: reads the next stored event (as Serialize reads it) and
    // appends it to events, built in place with the archive's names.
    static void LoadInto(MvArchive& archive, MvArray<MvEvent>& events);

private:
    void UpdateSpan();
    // The stored values of a read event, and what follows from them.
    void Apply(const MvStoredEvent& stored);
    MvAnim* FindAnim(MvActorLookup* actor) const;

    float m_startTime;
    float m_magnitude;
    float m_inverseDurationScale;
    float m_durationScale;
    float m_blendIn;
    float m_inverseBlendIn;
    float m_blendOut;
    float m_inverseBlendOut;
    bool m_persist;
    MvName m_payload;
    int32_t m_id;
    int32_t m_parentId;
    uint64_t m_revision;
    int32_t m_templateId;
    float m_spanStart;
    float m_spanEnd;
    float m_weight;
};

MV_NAMESPACE_END
