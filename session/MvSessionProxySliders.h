#pragma once
// The session proxy's slider registers: the user layer (channel 1) of the
// session's actor instance that workspace sliders and the main workspace
// toolbar write, and an evaluation of the instance at a time. Every
// function answers false without a bound session or actor instance; a name
// without a node changes nothing and reads as 0.

#include <cstdint>

#include "runtime/actor/MvInstanceRegisters.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

// The register layer the sliders use.
inline constexpr uint32_t kSliderChannel = 1;

bool GetFaceGraphNodeSliderValue(const MvName& node, float& value);
// Sets the operation first, then the value.
bool SetFaceGraphNodeSliderValue(const MvName& node, float value, MvRegisterOp operation);
// The operation of every node's slider register.
bool SetAllFaceGraphNodeSliderOperations(MvRegisterOp operation);
// The unset time (-2147483648) takes the session's current time; the time
// is clamped to the current animation's range.
bool EvaluateAtTime(float time);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
