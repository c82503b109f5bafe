#pragma once
// The publish run as commands reach it: the session's in-game export under
// the names the publish command uses. Without a bound session every call
// answers false or null.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvActor;

namespace MvSessionProxy {

// Opens a run when none is open and an actor is loaded; true when a
// session exists.
bool BeginPublish();
bool IsPublishing();
MvActor* GetPublishSourceActor();
MvActor* GetPublishActor();
// One platform's actor file and in-game set files, in the byte order;
// true without an open run.
bool WritePublishedActor(const MvString& path, bool bigEndian);
bool EndPublish();

}  // namespace MvSessionProxy

MV_NAMESPACE_END
