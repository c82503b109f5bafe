/*
 * Forwards each step of a publish run to the bound session, which holds the run's state and both
 * actors; nothing is kept here. A run goes from BeginPublish through any number of
 * WritePublishedActor calls to EndPublish.
 */
#include "session/MvSessionProxyPublish.h"

#include "runtime/core/MvArchive.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

bool BeginPublish()
{
    MvStudioSession* session = GetSession();
    if (!session)
        return false;
    session->BeginInGameExport();
    return true;
}

bool IsPublishing()
{
    MvStudioSession* session = GetSession();
    return session && session->IsInGameExportBegun();
}

MvActor* GetPublishSourceActor()
{
    MvStudioSession* session = GetSession();
    return session ? session->GetInGameWorkingActor() : nullptr;
}

MvActor* GetPublishActor()
{
    MvStudioSession* session = GetSession();
    return session ? session->GetInGameOutputActor() : nullptr;
}

bool WritePublishedActor(const MvString& path, bool bigEndian)
{
    MvStudioSession* session = GetSession();
    // The flag picks one byte order per call, so publishing for both orders takes two calls within
    // the run.
    return session && session->ExportInGameAnimSet(path, bigEndian ? MABO_BigEndian : MABO_LittleEndian);
}

bool EndPublish()
{
    MvStudioSession* session = GetSession();
    return session && session->EndInGameExport();
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
