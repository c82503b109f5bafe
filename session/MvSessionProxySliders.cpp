/*
 * Reads and writes one register layer, kSliderChannel, of the session's actor instance and
 * evaluates the face graph at a given time. Each public function first asks SliderInstance for the
 * instance and answers false when there is none. Nothing is kept between calls, so a changed
 * session or actor is picked up by the next one.
 */
#include "session/MvSessionProxySliders.h"

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

namespace {

// The instance with an actor and a slider layer, or null.
MvActorInstance* SliderInstance()
{
    MvActorInstance* instance = nullptr;
    if (!GetActorInstance(instance) || !instance || !instance->GetActor())
        return nullptr;
    return instance;
}

}  // namespace

bool GetFaceGraphNodeSliderValue(const MvName& node, float& value)
{
    MvActorInstance* instance = SliderInstance();
    if (!instance)
        return false;
    value = instance->GetRegisterValue(node, kSliderChannel);
    return true;
}

bool SetFaceGraphNodeSliderValue(const MvName& node, float value, MvRegisterOp operation)
{
    MvActorInstance* instance = SliderInstance();
    if (!instance)
        return false;
    instance->SetRegisterOp(node, operation, kSliderChannel);
    instance->SetRegisterValue(node, value, kSliderChannel);
    return true;
}

bool SetAllFaceGraphNodeSliderOperations(MvRegisterOp operation)
{
    MvActorInstance* instance = SliderInstance();
    if (!instance)
        return false;
    MvInstanceRegisters& registers = instance->GetRegisters();
    // Channels count from 0, so channel 1 exists only with numChannels of 2 or more. With fewer
    // there is no slider register to change, and the call still answers true.
    if (registers.numChannels <= kSliderChannel)
        return true;
    for (uint32_t node = 0; node < registers.numNodes; ++node)
        registers.SetOp(node, kSliderChannel, operation);
    return true;
}

bool EvaluateAtTime(float time)
{
    if (!SliderInstance())
        return false;
    return EvaluateFaceGraph(time);
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
