#pragma once
// The session proxy's frame-rate change, run as a console command line.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

// Runs "anim -group "<group>" -name "<animation>" -setframerate <rate>"
// for the selected animation, so that the change can be undone. Nothing
// without a session or for a rate that is not a finite number; a selected
// name that could end its quotes or the command is refused with an error.
void SetFrameRate(float rate);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
