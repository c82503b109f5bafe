#pragma once
// A take event or client event as it plays on an actor instance: the event
// with its curve bindings (one per curve of its animation, plain curves
// first), and the evaluation that adds its weighted curve values into the
// instance's registers.

#include <cstdint>

#include "runtime/actor/MvCacheHandle.h"
#include "runtime/animation/MvCompressedAnimCurveCache.h"
#include "runtime/animation/MvEvent.h"

MV_NAMESPACE_BEGIN

class MvActorInstance;

struct MvCurveBinding
{
    int32_t registerIndex = -1;
    int32_t curveIndex = -1;
    bool maxMode = false;
    // The segment cursor of a plain curve; the cache of a compressed one.
    uint32_t cursor = 0;
    MvCompressedAnimCurveCache cache;
};

// Evaluation states.
enum MvEventState : int32_t
{
    ES_BeforeStart = 0,
    ES_Started = 1,
    ES_Playing = 2,
    ES_Ended = 3
};

struct MvPlayingEvent
{
    void SetUpBindings(MvActorInstance& instance);
    void ReleaseBindings(MvActorInstance& instance);
    bool HasBindings() const { return bindings.IsValid(); }

    void StartContribution(MvActorInstance& instance, float origin, int32_t channel, float scale);
    void EndContribution(MvActorInstance& instance, float origin, int32_t channel, float scale, float magnitudeScale);
    // Absolute-time evaluation.
    int32_t Evaluate(MvActorInstance& instance, float time, int32_t channel, float scale);
    // Evaluation over the tick (previous, now].
    int32_t EvaluateClient(MvActorInstance& instance, float previous, float now, float origin, int32_t channel,
                           float parentDuration, float fade, int32_t loopState);
    // The same with the tick already in the parent's time, u = previous /
    // parentDuration and h = now / parentDuration, both non-zero divisors.
    int32_t EvaluateClientSpan(MvActorInstance& instance, float u, float h, float origin, int32_t channel,
                               float parentDuration, float fade, int32_t loopState);

    MvEvent event;
    MvCacheHandle<MvCurveBinding> bindings;

private:
    void ApplyWeight(MvActorInstance& instance, float g, int32_t channel, float factor, bool ticked, int32_t loopState);
};

MV_NAMESPACE_END
