/*
 * Plays one instance of an actor through time: client events are updated, the actor's compiled
 * face graph is evaluated over the registers, and the master bone list then blends the bones.
 * SetActor has to come before Tick or EvaluateAt, since it attaches the actor and sizes the
 * registers and bones they index. Tick serves continuous playback and skips the graph when nothing
 * is active. EvaluateAt does the full work for a given time and remembers that time, so that
 * EvaluateAgain can repeat it.
 */
#include "runtime/actor/MvActorInstance.h"

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvCompiledFaceGraph.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_ABSTRACT_CLASS(MvActorInstance, MvNamedObject, 0)

MvActorInstance::MvActorInstance() = default;

MvActorInstance::MvActorInstance(MvActor* actor, uint32_t extraChannels, uint32_t clientEventSlots,
                                 uint32_t curveBindings, uint32_t eventPoolLength)
{
    SetActor(actor, extraChannels, clientEventSlots, curveBindings, eventPoolLength);
}

MvActorInstance::~MvActorInstance()
{
    // Events stop while the curve binding pool still exists: m_curveBindings is declared after
    // m_eventManager, so it is destroyed first, and its destructor logs a panic if entries are
    // still in use.
    m_eventManager.StopAll(*this);
    if (m_actor)
        m_actor->RemoveInstance(this);
}

void MvActorInstance::ClearRegisterChangeBits()
{
    // IsActive counts set change bits as activity, so bits left set keep Tick from treating the
    // instance as at rest.
    m_registers.changed.ZeroWords();
}

// Also detaches and sets up again. A null actor detaches and returns before anything is resized.
// The same actor again gets fresh registers and bones but is not registered with a second time.
void MvActorInstance::SetActor(MvActor* actor, uint32_t extraChannels, uint32_t clientEventSlots,
                               uint32_t curveBindings, uint32_t eventPoolLength)
{
    MvActor* previous = m_actor;
    if (previous)
    {
        if (actor != previous)
            previous->RemoveInstance(this);
        m_registers.Reset();
        m_actor = nullptr;
    }
    m_actor = actor;
    if (!actor)
        return;
    if (actor != previous)
    {
        actor->AddInstance(this);
        // A time evaluated for another actor must not be repeated by EvaluateAgain; with the same
        // actor it stays usable.
        m_evaluated = false;
    }
    ResetBones();
    ResetRegisters(extraChannels);
    m_eventManager.Init(*this, clientEventSlots, eventPoolLength);
    // Init keeps the present pool while any of its entries is in use, and then logs an error if
    // the length asked for differs.
    m_curveBindings.Init(curveBindings);
}

void MvActorInstance::ResetBones()
{
    m_bones.Clear();
    if (!m_actor)
        return;
    const MvMasterBoneList& list = m_actor->GetMasterBoneList();
    m_bones.Reserve(list.GetNumRefBones());
    for (uint32_t i = 0; i < list.GetNumRefBones(); ++i)
        m_bones.PushBack(MvWeightedTransform());
    list.CopyBasePose(*this);
}

void MvActorInstance::ResetRegisters(uint32_t extraChannels)
{
    const MvCompiledFaceGraph& graph = m_actor->GetLastCompiledFaceGraph();
    const uint32_t count = graph.GetNumNodes();
    MvArray<float> zeros(count);
    for (uint32_t i = 0; i < count; ++i)
        zeros.PushBack(0.0f);
    m_channel0Values.Swap(zeros);
    m_registers.Init(count, extraChannels);
    for (uint32_t i = 0; i < count; ++i)
    {
        const int32_t type = graph.nodes[i].type;
        // The bound is inclusive, as channel 0 exists beside the extra ones: extraChannels = 2
        // sets up channels 0, 1 and 2.
        for (uint32_t j = 0; j <= extraChannels; ++j)
        {
            m_registers.SetBase(i, j, graph.baseValues[i]);
            // Added to the flags already there, whereas a bone weight node has its whole flag word
            // replaced by RO_Max.
            if (type == CNT_Delta)
                m_registers.SetFlags(i, j, m_registers.GetFlags(i, j) | RF_KeepValue);
            else if (type == CNT_BoneWeight)
                m_registers.SetFlags(i, j, RO_Max);
        }
        m_registers.nodeValues[i] = graph.baseValues[i];
    }
}

bool MvActorInstance::IsActive(const MvCompiledFaceGraph& graph, float time)
{
    // Called into a local first: inside the || chain it would be skipped whenever an earlier test
    // was already true.
    const bool begun = m_eventManager.Prepare(time);
    return m_registers.nonDefault.setCount != 0 || m_registers.changed.setCount != 0 || graph.hasCurrentTimeNode ||
           begun;
}

void MvActorInstance::ShowBasePose()
{
    m_actor->GetMasterBoneList().CopyBasePose(*this);
}

void MvActorInstance::Tick(float time)
{
    // A paused instance is evaluated at the moment of the pause, whatever time the caller passes.
    if (m_eventManager.IsPaused())
        time = m_eventManager.GetPausedTime();
    const MvCompiledFaceGraph& graph = m_actor->GetLastCompiledFaceGraph();
    m_atRest = !IsActive(graph, time);
    ShowBasePose();
    if (!m_atRest)
    {
        m_eventManager.Update(*this, time);
        graph.Evaluate(time, m_registers);
        m_actor->GetMasterBoneList().BlendBones(*this);
        return;
    }
    // The graph does not run at rest, so results of the last active update would linger without
    // this. The loop ends with the shorter of the two arrays.
    for (uint32_t i = 0; i < m_registers.nodeValues.Length() && i < graph.baseValues.Length(); ++i)
        m_registers.nodeValues[i] = graph.baseValues[i];
    for (MvWeightedTransform& bone : m_bones)
        bone.weight = 0.0f;
}

void MvActorInstance::EvaluateAgain()
{
    if (m_evaluated && m_actor)
        EvaluateAt(m_evaluatedAt);
}

// Unlike Tick, this takes the time as given even when paused, and leaves m_atRest as it was.
void MvActorInstance::EvaluateAt(float time)
{
    m_evaluated = true;
    m_evaluatedAt = time;
    const MvCompiledFaceGraph& graph = m_actor->GetLastCompiledFaceGraph();
    ShowBasePose();
    m_registers.ResetChannel(0);
    m_eventManager.EvaluateAt(*this, time);
    // Taken after the events had their turn and before the graph runs, so GetChannel0Values gives
    // the register inputs, not node results. The array must have numNodes entries, which
    // ResetRegisters provides.
    for (uint32_t i = 0; i < m_registers.numNodes; ++i)
        m_channel0Values[i] = m_registers.GetValueAt(i, 0, time);
    graph.Evaluate(time, m_registers);
    m_actor->GetMasterBoneList().BlendBones(*this);
}

void MvActorInstance::SetRegister(uint32_t node, float value, float time, float duration, uint32_t channel)
{
    m_registers.SetValue(node, channel, value, time, duration);
}

void MvActorInstance::AddToRegister(uint32_t node, float amount, float time, float duration, uint32_t channel)
{
    m_registers.AddValue(node, channel, amount, time, duration);
}

void MvActorInstance::SetRegisterOp(const MvName& name, MvRegisterOp op, uint32_t channel)
{
    const int32_t node = m_actor ? m_actor->GetLastCompiledFaceGraph().FindNodeIndex(name) : -1;
    // An unknown name or a channel out of range is ignored without notice.
    if (node >= 0 && channel < m_registers.numChannels)
        m_registers.SetOp(static_cast<uint32_t>(node), channel, op);
}

bool MvActorInstance::SetRegisterValue(const MvName& name, float value, uint32_t channel)
{
    const int32_t node = m_actor ? m_actor->GetLastCompiledFaceGraph().FindNodeIndex(name) : -1;
    if (node < 0 || channel >= m_registers.numChannels)
        return false;
    const uint32_t index = m_registers.Index(static_cast<uint32_t>(node), channel);
    MvRegister& r = m_registers.registers[index];
    MvRegisterBlend& b = m_registers.blends[index];
    // Takes effect at once: value and target agree and the blending flag goes, so a blend under
    // way ends here.
    r.value = value;
    b.target = value;
    r.flags &= ~RF_Blending;
    // With a base of 0, setting 0.5 marks the register and IsActive then sees it. Setting the base
    // value itself leaves the bit as it was.
    if (b.target != b.baseValue)
        m_registers.nonDefault.Set(index);
    return true;
}

float MvActorInstance::GetRegisterValue(const MvName& name, uint32_t channel)
{
    const int32_t node = m_actor ? m_actor->GetLastCompiledFaceGraph().FindNodeIndex(name) : -1;
    // Zero also stands for an unknown name or channel, so a caller cannot tell that from a
    // register at zero.
    if (node < 0 || channel >= m_registers.numChannels)
        return 0.0f;
    return m_registers.registers[m_registers.Index(static_cast<uint32_t>(node), channel)].value;
}

float MvActorInstance::GetNodeValue(const MvName& name) const
{
    const int32_t node = m_actor ? m_actor->GetLastCompiledFaceGraph().FindNodeIndex(name) : -1;
    // The index comes from the actor's present graph, nodeValues from the last register setup, so
    // the array's own length is checked too.
    if (node < 0 || static_cast<uint32_t>(node) >= m_registers.nodeValues.Length())
        return 0.0f;
    return m_registers.nodeValues[static_cast<uint32_t>(node)];
}

void MvActorInstance::Pause(float time)
{
    m_eventManager.Pause(*this, time);
    m_registers.Pause(time);
}

void MvActorInstance::Resume(float time)
{
    m_eventManager.Resume(*this, time);
    m_registers.Resume(time);
}

int32_t MvActorInstance::PlayClientEvent(const MvClientEventDesc& desc)
{
    return m_eventManager.Play(*this, desc);
}

bool MvActorInstance::StopClientEvent(int32_t id)
{
    return m_eventManager.Stop(*this, id);
}

void MvActorInstance::BlendOutClientEvent(int32_t id, float duration)
{
    m_eventManager.BlendOut(*this, id, duration);
}

void MvActorInstance::StopAllClientEvents()
{
    m_eventManager.StopAll(*this);
}

void MvActorInstance::RelinkClientEvents()
{
    m_eventManager.Relink(*this);
}

void MvActorInstance::RelinkClientEventTakes()
{
    m_eventManager.RelinkTakes(*this);
}

void MvActorInstance::LinkDrawnTakeEvents(const MvAnim& anim, int32_t takeNumberBefore, const MvArray<MvEvent>& drawn)
{
    m_eventManager.LinkDrawnTakeEvents(anim, takeNumberBefore, drawn);
}

MV_NAMESPACE_END
