/*
 * Compares two ways of advancing the same animation. Two instances start the same client event; in
 * each step one is ticked on a shifted clock and the other is evaluated at the plain time, then
 * their values are compared node by node. A mismatch does not stop the run, so one call reports
 * each failing node at each failing time, and the success line is printed only if no comparison
 * failed.
 */
#include "session/MvDeveloperConsistencyCheck.h"

#include <cmath>

#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvRandomGenerator.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

// The instances the check builds: no extra channels, 16 client events, 32
// curve bindings, the default event pool.
constexpr uint32_t kExtraChannels = 0;
constexpr uint32_t kClientEventSlots = 16;
constexpr uint32_t kCurveBindings = 32;
constexpr uint32_t kEventPoolLength = 0;

constexpr float kStep = 1.0f / 121.0f;
constexpr float kPastTheEnd = 0.1f;
constexpr float kMinOffset = 3.0f;
constexpr float kMaxOffset = 6.0f;
constexpr float kTolerance = 0.001f;

// Limits the comparison to nodes of these five types; a difference in another node is not reported
// by itself.
bool DrivesAnOutput(int32_t type)
{
    return type == CNT_BonePose || type == CNT_MorphTarget || type == CNT_MaterialParameter ||
           type == CNT_UnrealMaterialParameter || type == CNT_UnrealMorph;
}

}  // namespace

void MvDeveloperCheckConsistency()
{
    MvString group;
    MvString animName;
    if (!MvSessionProxy::GetSelectedAnimGroup(group) || !MvSessionProxy::GetSelectedAnim(animName))
    {
        MvVM::PrintError(MvString("no valid session"), true);
        return;
    }
    MvActor* actor = nullptr;
    MvAnim* anim = nullptr;
    if (!MvSessionProxy::GetActor(actor) || !actor || !MvSessionProxy::GetAnim(group, animName, anim) || !anim)
    {
        MvVM::PrintError(MvString("no valid actor or could not find selected animation"), true);
        return;
    }

    MvActorInstance ticked(actor, kExtraChannels, kClientEventSlots, kCurveBindings, kEventPoolLength);
    MvActorInstance forced(actor, kExtraChannels, kClientEventSlots, kCurveBindings, kEventPoolLength);
    const MvClientEventDesc play{MvName(group), MvName(animName)};
    ticked.PlayClientEvent(play);
    forced.PlayClientEvent(play);
    // Drawn once per run, so successive ticks still lie one kStep apart and only the origin of the
    // clock moves.
    const float offset = MvRandomGenerator::Global().RealInRange(kMinOffset, kMaxOffset);

    const MvCompiledFaceGraph& graph = actor->GetCompiledFaceGraph();
    bool passed = true;
    // Sampling goes on past the end: an animation from 0 to 1 second is sampled up to 1.1, about
    // 134 times.
    const float end = anim->GetEndTime() + kPastTheEnd;
    for (float t = anim->GetStartTime(); t < end; t += kStep)
    {
        ticked.Tick(t + offset);
        forced.EvaluateAt(t);
        // The index n is shared by graph.nodes and graph.names, which run in parallel.
        for (uint32_t n = 0; n < graph.GetNumNodes(); ++n)
        {
            if (!DrivesAnOutput(graph.nodes[n].type))
                continue;
            const MvName& name = graph.names[n];
            const float tickValue = ticked.GetNodeValue(name);
            const float forcedValue = forced.GetNodeValue(name);
            // Written as a negated less-than so that a NaN on either side also counts as a
            // failure.
            if (!(std::fabs(tickValue - forcedValue) < kTolerance))
            {
                MvConsoleWarn("CHECK FAILED: %s/%s [node: \"%s\"]: time %f\ttickVal %f\tforceTickVal %f\n",
                              group.GetData(), animName.GetData(), name.GetAsCstr(), static_cast<double>(t),
                              static_cast<double>(tickValue), static_cast<double>(forcedValue));
                passed = false;
            }
        }
    }
    if (passed)
        MvVM::PrintInfo(MvString("Consistency check passed - tick and force tick are identical for this animation."),
                        false);
}

MV_NAMESPACE_END
