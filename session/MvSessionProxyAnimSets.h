#pragma once
// The animation-set operations as commands reach them: mounting, importing,
// unmounting and exporting animation-set files on the loaded actor. A
// successful mount or import remembers the file's folder as the user's
// last animation-set folder.

#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

bool MountAnimSet(const MvString& path);
bool ImportAnimSet(const MvString& path);
bool UnmountAnimSet(const MvName& group);
bool ExportAnimSet(const MvName& group, const MvString& path);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
