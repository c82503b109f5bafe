#include "commands/MvLoadTemplateFromFile.h"

#include "runtime/core/MvLoadSave.h"
#include "session/MvActorTemplate.h"

MV_NAMESPACE_BEGIN

MV_ERROR MvLoadTemplateFromFile(MvActorTemplate& actorTemplate, const MvString& path, bool wholeFile,
                                MvProgressCallback progress, float progressInterval)
{
    // The loader logs the "Loading ... object from file" frame and checks
    // that the archive lists the template's class.
    return MvLoadFromFile(actorTemplate, path.GetData(), wholeFile, progress, progressInterval);
}

MV_NAMESPACE_END
