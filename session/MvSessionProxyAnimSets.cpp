/*
 * Passes the animation-set commands on to the mounting functions and returns their answer as it
 * is. A mount or import goes on to store the file's folder with the host, but only after it has
 * succeeded.
 */
#include "session/MvSessionProxyAnimSets.h"

#include "session/MvMountedAnimSet.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

namespace {

// The folder with its volume, without the last separator.
void RememberFolder(const MvString& path)
{
    const uint32_t slash = path.FindLast('/');
    // "D:/sets/face.dat" has its last slash at 7, so "D:/sets" is stored; a path without a '/'
    // stores an empty string.
    GetHost().SetLastAnimSetFolder(slash == MvString::kNpos ? MvString() : path.Substring(0, slash));
}

}  // namespace

bool MountAnimSet(const MvString& path)
{
    if (!MvMountAnimSet(path))
        return false;
    RememberFolder(path);
    return true;
}

bool ImportAnimSet(const MvString& path)
{
    if (!MvImportAnimSet(path))
        return false;
    RememberFolder(path);
    return true;
}

bool UnmountAnimSet(const MvName& group) { return MvUnmountAnimSet(group); }

bool ExportAnimSet(const MvName& group, const MvString& path) { return MvExportAnimSet(group, path); }

}  // namespace MvSessionProxy

MV_NAMESPACE_END
