#pragma once
// One playing copy of an actor: the register state that drives its face
// graph from outside, the client-event playback, the node values after the
// last update and the blended bone transforms with their weights.

#include <cstdint>

#include "runtime/actor/MvCacheHandle.h"
#include "runtime/actor/MvEventManager.h"
#include "runtime/actor/MvEventPlayback.h"
#include "runtime/actor/MvInstanceRegisters.h"
#include "runtime/core/MvTransform.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvCompiledFaceGraph;

class MvActorInstance : public MvNamedObject
{
    MV_DECLARE_CLASS(MvActorInstance)

public:
    // An unattached instance.
    MvActorInstance();
    MvActorInstance(MvActor* actor, uint32_t extraChannels, uint32_t clientEventSlots, uint32_t curveBindings,
                    uint32_t eventPoolLength);
    ~MvActorInstance() override;

    virtual void Hook() {}
    virtual void ClearRegisterChangeBits();

    void SetActor(MvActor* actor, uint32_t extraChannels, uint32_t clientEventSlots, uint32_t curveBindings,
                  uint32_t eventPoolLength);
    MvActor* GetActor() const { return m_actor; }
    uint32_t GetNumClientEventSlots() const { return m_eventManager.GetSlotCount(); }
    uint32_t GetNumCacheHandles() const { return m_curveBindings.GetPoolLength(); }
    uint32_t GetNumChannels() const { return m_registers.numChannels; }
    void ResetBones();
    void ResetRegisters(uint32_t extraChannels);
    void SetOpenForEditing(bool open) { m_openForEditing = open; }
    bool IsAtRest() const { return m_atRest; }

    void Tick(float time);
    void EvaluateAt(float time);
    // Evaluates again at the time last evaluated at, if any: after the
    // actor compiled a face graph change it had put off.
    void EvaluateAgain();
    bool IsActive(const MvCompiledFaceGraph& graph, float time);

    void SetRegister(uint32_t node, float value, float time, float duration, uint32_t channel);
    void AddToRegister(uint32_t node, float amount, float time, float duration, uint32_t channel);
    void SetRegisterOp(const MvName& name, MvRegisterOp op, uint32_t channel);
    bool SetRegisterValue(const MvName& name, float value, uint32_t channel);
    float GetRegisterValue(const MvName& name, uint32_t channel);
    float GetNodeValue(const MvName& name) const;
    MvInstanceRegisters& GetRegisters() { return m_registers; }
    const MvInstanceRegisters& GetRegisters() const { return m_registers; }
    void Pause(float time);
    void Resume(float time);

    int32_t PlayClientEvent(const MvClientEventDesc& desc);
    bool StopClientEvent(int32_t id);
    void BlendOutClientEvent(int32_t id, float duration);
    void StopAllClientEvents();
    uint32_t GetNumActiveClientEvents() const { return m_eventManager.GetActiveCount(); }
    MvClientEventRecord* GetActiveClientEvent(uint32_t index) { return m_eventManager.GetActive(index); }
    bool IsClientEventActive(int32_t id) const { return m_eventManager.IsPlaying(id); }
    void RelinkClientEvents();
    // After a change to takes alone: events drawn into a take are linked
    // on their own (MvEventManager::RelinkTakes).
    void RelinkClientEventTakes();
    // Events drawn into an animation's take, none taken out: the client
    // events playing it link them in (MvEventManager::LinkDrawnTakeEvents).
    void LinkDrawnTakeEvents(const MvAnim& anim, int32_t takeNumberBefore, const MvArray<MvEvent>& drawn);

    MvArray<MvWeightedTransform>& GetBones() { return m_bones; }
    const MvArray<MvWeightedTransform>& GetBones() const { return m_bones; }
    const MvArray<float>& GetChannel0Values() const { return m_channel0Values; }
    MvCacheHandleFactory<MvCurveBinding>& GetCurveBindings() { return m_curveBindings; }
    MvEventManager& GetEventManager() { return m_eventManager; }

    static MvClass* RegisterClass() { return StaticClass(); }

private:
    void ShowBasePose();

    MvActor* m_actor = nullptr;  // not owned
    bool m_evaluated = false;
    float m_evaluatedAt = 0.0f;
    bool m_atRest = false;
    bool m_openForEditing = false;
    MvInstanceRegisters m_registers;
    MvArray<MvWeightedTransform> m_bones;
    MvEventManager m_eventManager;
    MvCacheHandleFactory<MvCurveBinding> m_curveBindings;
    MvArray<float> m_channel0Values;
};

MV_NAMESPACE_END
