#pragma once
// Reads a template file (.mvt) into a template object.

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvError.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvActorTemplate;

// MV_ERROR_WRONG_OBJECT_TYPE when the archive holds no template, the
// archive's own code for a file that cannot be opened, is damaged or is
// newer than this reader. On any error the object is left as it was.
MV_ERROR MvLoadTemplateFromFile(MvActorTemplate& actorTemplate, const MvString& path, bool wholeFile,
                                MvProgressCallback progress, float progressInterval);

MV_NAMESPACE_END
