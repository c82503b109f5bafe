/*
 * Decides whether an animation takes part in a mapping sync and which curves that sync would add
 * or remove. The animation itself is only read: a scratch copy of its phonemes goes to the
 * analysis, and the curves found there are spared.
 */
#include "commands/MvMappingCurveChanges.h"

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "session/MvSessionProxyEvents.h"

MV_NAMESPACE_BEGIN

bool MvAnimNeedsMappingSync(const MvAnim* anim)
{
    if (!anim)
        return false;
    if (!anim->GetAudioPath().IsEmpty())
        return true;
    const MvPhonWordList& phonemes = anim->GetPhonWordList();
    if (phonemes.GetNumPhonemes() == 0)
        return false;
    return !(phonemes.GetNumPhonemes() == 1 && phonemes.GetPhoneme(0) == static_cast<MvPhoneme>(0));
}

void MvCollectMappingCurveChanges(const MvAnim& anim, const MvPhonemeMap& map, MvArray<MvName>& add,
                                  MvArray<MvName>& remove)
{
    add.Clear();
    remove.Clear();

    // Analysis fills this stand-alone animation, so the real one keeps its curves while the names
    // are compared.
    MvAnim scratch;
    scratch.GetPhonWordList() = anim.GetPhonWordList();
    scratch.CreateEditorOnlyData();
    const MvAnimEditorOnlyData* data = anim.GetEditorOnlyData();
    if (data)
    {
        MvAnimEditorOnlyData* scratchData = scratch.GetEditorOnlyData();
        scratchData->SetAudioPathFull(data->GetAudioPathFull());
        scratchData->SetAnalysisActor(data->GetAnalysisActor());
        scratchData->SetAnalysisText(data->GetAnalysisText());
    }

    // Without editor data no curve's owner is known, so nothing is removed.
    if (MvSessionProxy::RequestAnalysisActorTake(&scratch, 0.0f, 0.0f) && data)
    {
        for (uint32_t c = 0; c < anim.GetNumAnimCurves(); ++c)
        {
            const MvName& name = anim.GetAnimCurve(c).GetName();
            // A curve goes only if analysis owns it and neither the mapping nor the scratch result
            // has its name.
            if (!data->IsCurveOwnedByAnalysis(name) || map.FindTarget(name) >= 0 || scratch.FindAnimCurve(name) >= 0)
                continue;
            if (remove.Find(name) < 0)
                remove.PushBack(name);
        }
    }

    for (uint32_t t = 0; t < map.GetNumTargets(); ++t)
    {
        const MvName& target = map.GetTarget(t).name;
        if (anim.FindAnimCurve(target) < 0)
            add.PushBack(target);
    }
}

MV_NAMESPACE_END
