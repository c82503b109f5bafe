#pragma once
// The developer command's curve compression tests on the selected
// animation: a trial of each selected curve (-testcurvecompression), of the
// whole animation after the scripts agreed (-testanimcompression, with
// -fulltest no single-curve trials) and the expansion of one compressed
// curve (-testcurvedecompression). A trial puts the compressed curve back
// into keys as a new curve named after the tried one with "-uncompressed",
// replacing an earlier trial's curve of that name.

#include "console/MvVMHooks.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

void MvTestCurveCompression();
// Failure when the scripts say the animation should not be compressed.
MvDeveloperOptionResult MvTestAnimCompression(bool fullTest);
// Failure when the animation holds no compressed curve of that name.
MvDeveloperOptionResult MvTestCurveDecompression(const MvString& curveName);

MV_NAMESPACE_END
