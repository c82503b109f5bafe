#pragma once
// The developer command's options that work on the session, the actor,
// Python or the pulse: the dumps of the actor and the session, the bake of
// the current animation, the compression tests, the audio save, the tick
// test, -pizza and the face-graph sort test. Other names do nothing.

#include "console/MvCommandArgList.h"
#include "console/MvDeveloperCommands.h"
#include "console/MvVMHooks.h"

MV_NAMESPACE_BEGIN

MvDeveloperOptionResult MvRunSessionDeveloperOption(const MvString& longName, const MvCommandArgList& args,
                                                    MvDeveloperCommand& command);

MV_NAMESPACE_END
