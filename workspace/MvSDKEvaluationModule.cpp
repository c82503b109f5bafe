/*
 * Caches node values and bone transforms for clients and refreshes them on demand. Signals from
 * the message translator only set flags and emit the Python signal; the work waits until a getter
 * calls Update. Update first resizes the caches if a rebuild is due, then copies the current
 * values from the session's actor instance. The getters return references to the caches, so their
 * contents change with a later refresh.
 */
#include "workspace/MvSDKEvaluationModule.h"

#include "python/MvPythonSignal.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MvSDKEvaluationModule::MvSDKEvaluationModule() : MvModule(kMvSDKEvaluationModuleId)
{
    Connect(m_actorChanged, &MvWidgetMessageTranslator::ActorChangedSignal, [this] { MarkRebuildDue(); });
    Connect(m_dataChanged, &MvWidgetMessageTranslator::ActorInternalDataChangedArgsSignal,
            [this](MvActorDataChangedFlag flags) {
                // Data changes without the face graph bit leave both flags alone.
                if (flags & ADCF_FaceGraph)
                    MarkRebuildDue();
            });
    Connect(m_animChanged, &MvWidgetMessageTranslator::AnimChangedSignal, [this] { MarkDirty(); });
    Connect(m_timeChanged, &MvWidgetMessageTranslator::TimeChangedSignal, [this] { MarkDirty(); });
    Connect(m_refresh, &MvWidgetMessageTranslator::RefreshSignal, [this] { MarkDirty(); });
}

void MvSDKEvaluationModule::MarkDirty()
{
    // The flag goes up before the signal, so a handler that reads the values during Emit gets them
    // refreshed.
    m_dirty = true;
    MvPythonSignal("newanimationdataavailable").Emit();
}

void MvSDKEvaluationModule::MarkRebuildDue()
{
    m_rebuildDue = true;
    MarkDirty();
}

void MvSDKEvaluationModule::Rebuild()
{
    // Marking dirty afterwards makes the next Update fill the new entries, which hold only zero
    // values and reference bones so far.
    RebuildCaches();
    MarkDirty();
}

void MvSDKEvaluationModule::RebuildCaches()
{
    m_rebuildDue = false;
    m_nodes.Clear();
    m_bones.Clear();
    MvActorInstance* instance = nullptr;
    // With no instance or no actor the caches simply stay empty.
    if (MvSessionProxy::GetActorInstance(instance) && instance && instance->GetActor())
    {
        const MvActor& actor = *instance->GetActor();
        const MvCompiledFaceGraph& graph = actor.GetCompiledFaceGraph();
        m_nodes.Reserve(graph.GetNumNodes());
        for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
            m_nodes.PushBack(MvSDKNodeValue{graph.names[i], 0.0f});
        m_bones.Reserve(actor.GetNumRefBones());
        for (uint32_t i = 0; i < actor.GetNumRefBones(); ++i)
            m_bones.PushBack(MvSDKBoneTransform{actor.GetRefBone(i), 1.0f});
    }
}

void MvSDKEvaluationModule::Update()
{
    if (!m_dirty)
        return;
    // This must run before the copying below, which fills only entries that already exist.
    if (m_rebuildDue)
        RebuildCaches();
    MvActorInstance* instance = nullptr;
    if (MvSessionProxy::GetActorInstance(instance) && instance)
    {
        const MvArray<float>& values = instance->GetRegisters().nodeValues;
        // Filled by index: a rebuild on every face graph change keeps the
        // sizes equal; a shorter instance leaves the rest as they were.
        for (uint32_t i = 0; i < m_nodes.Length() && i < values.Length(); ++i)
            m_nodes[i].value = values[i];
        const MvArray<MvWeightedTransform>& bones = instance->GetBones();
        for (uint32_t i = 0; i < m_bones.Length() && i < bones.Length(); ++i)
        {
            m_bones[i].bone.SetTransform(bones[i].transform);
            m_bones[i].weight = bones[i].weight;
        }
    }
    // Cleared even when there was no instance; the next signal sets it again.
    m_dirty = false;
}

const MvArray<MvSDKNodeValue>& MvSDKEvaluationModule::GetNodeValues()
{
    Update();
    return m_nodes;
}

const MvArray<MvSDKBoneTransform>& MvSDKEvaluationModule::GetBoneTransforms()
{
    Update();
    return m_bones;
}

MV_NAMESPACE_END
