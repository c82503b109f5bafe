#include "session/MvSessionDeveloperOptions.h"

#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvVirtualPreservingFaceGraphBakerWithPolicy.h"
#include "runtime/animation/MvAnim.h"
#include "session/MvAnimController.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

// Replaces the curves of the selected animation that drive a face-graph
// node by their bake through the graph (events included), each node from
// its own curve alone.
void BakeCurrentAnimation(MvDeveloperCommand& command)
{
    MvString group;
    MvString animName;
    MvActor* actor = nullptr;
    MvAnim* anim = nullptr;
    if (!MvSessionProxy::GetSelectedAnimGroup(group) || !MvSessionProxy::GetSelectedAnim(animName) ||
        !MvSessionProxy::GetActor(actor) || !actor || !MvSessionProxy::GetAnim(group, animName, anim) || !anim)
        return;
    MvArray<MvName> names;
    for (uint32_t c = 0; c < anim->GetNumAnimCurves(); ++c)
    {
        const MvName& name = anim->GetAnimCurve(c).GetName();
        if (actor->GetCompiledFaceGraph().FindNodeIndex(name) >= 0)
        {
            names.PushBack(name);
            command.SetFlushesUndo(true);
        }
    }
    if (names.IsEmpty())
        return;
    MvVirtualPreservingFaceGraphBakerWithPolicy baker(actor);
    baker.SetAnimation(group, animName);
    if (!baker.Bake(names, true))
    {
        MvVM::PrintError(MvString("Bake failed!"), true);
        return;
    }
    if (baker.GetNumResultCurves() == 0)
    {
        MvVM::PrintError(MvString("No curves resulted from bake!"), true);
        return;
    }
    MvArray<MvName> selected;
    MvSessionProxy::GetSelectedAnimCurves(selected);
    MvSessionProxy::SetSelectedAnimCurves(MvArray<MvName>());
    // The editor's markers go with the old keys; the controller gives the
    // new keys fresh ones (curves not shown).
    MvStudioSession* session = MvSessionProxy::GetSession();
    MvAnimController* controller =
        session && session->GetAnimController().GetAnim() == anim ? &session->GetAnimController() : nullptr;
    if (controller)
        controller->ReleaseEditorMarkers();
    for (uint32_t r = 0; r < baker.GetNumResultCurves(); ++r)
    {
        const MvAnimCurve& result = baker.GetResultCurve(r);
        const int32_t index = anim->FindAnimCurve(result.GetName());
        if (index < 0)
            continue;
        MvAnimCurve& curve = anim->GetAnimCurve(static_cast<uint32_t>(index));
        curve.RemoveAllKeys();
        for (uint32_t k = 0; k < result.GetNumKeys(); ++k)
            curve.InsertKey(result.GetKey(k), false);
    }
    if (controller)
        controller->AttachEditorMarkers();
    MvSessionProxy::ActorInternalDataChanged(ADCF_All);
    MvSessionProxy::SetSelectedAnimCurves(selected);
}

}  // namespace

MvDeveloperOptionResult MvRunSessionDeveloperOption(const MvString& longName, const MvCommandArgList&,
                                                    MvDeveloperCommand& command)
{
    if (longName == "-bakecurrentanimation")
        BakeCurrentAnimation(command);
    return MvDeveloperOptionResult::Done;
}

MV_NAMESPACE_END
