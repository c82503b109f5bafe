/*
 * Compares the current actor's phoneme map with its compiled face graph and changes neither. The
 * load and save signals run a static check that fetches actor and map from the session proxy
 * afresh, so nothing is kept between runs. Targets are first looked up as graph nodes; mapping
 * entries are then counted per target and per phoneme, and a count of zero leads to a warning.
 */
#include "workspace/MvActorConsistencyModule.h"

#include <vector>

#include "console/MvConsoleLog.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvPhoneme.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

// Sizes the phoneme counters, so ids 0 to 64 can be counted.
constexpr uint32_t kNumPhonemeIds = 65;

}  // namespace

MvActorConsistencyModule::MvActorConsistencyModule() : MvModule(kMvNoModuleId)
{
    Connect(m_loaded, &MvWidgetMessageTranslator::LoadActorSignal, [] { CheckActor(); });
    Connect(m_saved, &MvWidgetMessageTranslator::SaveActorSignal, [] { CheckActor(); });
}

void MvActorConsistencyModule::CheckActor()
{
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    MvActorInstance* instance = nullptr;
    if (!actor || !MvSessionProxy::GetActorInstance(instance) || !instance)
        return;
    MvPhonemeMap map;
    if (!MvSessionProxy::GetPhonemeMap(map))
        return;
    // Stops here because an empty map would otherwise draw 64 phoneme warnings, one for each id
    // from 1 to 64.
    if (map.GetNumTargets() == 0)
    {
        MvConsoleWarn("The actor does not contain a valid phoneme map. Please create a phoneme map.");
        return;
    }

    const MvCompiledFaceGraph& graph = actor->GetCompiledFaceGraph();
    for (uint32_t t = 0; t < map.GetNumTargets(); ++t)
    {
        const MvName& target = map.GetTarget(t).name;
        if (graph.FindNodeIndex(target) < 0)
            MvConsoleWarn("The actor has a target named \"%s\" in its phoneme map but does not have a face graph node "
                          "named \"%s\" -- the target will have no effect.",
                          target.GetAsCstr(), target.GetAsCstr());
    }

    std::vector<uint32_t> perTarget(map.GetNumTargets(), 0);
    std::vector<uint32_t> perPhoneme(kNumPhonemeIds, 0);
    for (uint32_t e = 0; e < map.GetNumMappingEntries(); ++e)
    {
        const MvPhonemeMappingEntry& entry = map.GetMappingEntry(e);
        // Entries name their target, so the name is turned into an index. An entry whose target is
        // not in the map still counts for its phoneme.
        const int32_t target = map.FindTarget(entry.target);
        if (target >= 0)
            ++perTarget[static_cast<uint32_t>(target)];
        // An id outside 0 to 64, such as 65, would index past the counters and is skipped.
        if (entry.phoneme >= 0 && static_cast<uint32_t>(entry.phoneme) < kNumPhonemeIds)
            ++perPhoneme[static_cast<uint32_t>(entry.phoneme)];
    }
    for (uint32_t t = 0; t < map.GetNumTargets(); ++t)
        if (perTarget[t] == 0)
            MvConsoleWarn("The actor has a target named \"%s\" in its phoneme map but the target is not mapped to any "
                          "phonemes -- the target will not be driven by analysis.",
                          map.GetTarget(t).name.GetAsCstr());
    // Silence (id 0) needs no entry.
    for (uint32_t id = 1; id < kNumPhonemeIds; ++id)
        if (perPhoneme[id] == 0)
            MvConsoleWarn("The actor's phoneme map does not have any mapping entires for the %s phoneme -- you may get "
                          "unexpected animation results from analysis.",
                          MvGetPhonemeName(id));
}

MV_NAMESPACE_END
