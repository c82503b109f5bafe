#include "commands/MvFilePathParts.h"

#include <strings.h>

MV_NAMESPACE_BEGIN

namespace {

// Index of the first character of the file name.
uint32_t FileNameStart(const MvString& path)
{
    for (uint32_t i = path.Length(); i > 0; --i)
        if (path[i - 1] == '/' || path[i - 1] == '\\')
            return i;
    return 0;
}

// Index of the file name's last '.', or the path's length when none.
uint32_t ExtensionDot(const MvString& path)
{
    const uint32_t start = FileNameStart(path);
    for (uint32_t i = path.Length(); i > start; --i)
        if (path[i - 1] == '.')
            return i - 1;
    return path.Length();
}

}  // namespace

MvString MvPathWithoutExtension(const MvString& path)
{
    return path.Substring(0, ExtensionDot(path));
}

MvString MvPathExtension(const MvString& path)
{
    const uint32_t dot = ExtensionDot(path);
    return dot < path.Length() ? MvString(path.GetData() + dot + 1) : MvString();
}

bool MvPathHasExtension(const MvString& path, const char* ext)
{
    const uint32_t dot = ExtensionDot(path);
    return dot < path.Length() && strcasecmp(path.GetData() + dot + 1, ext) == 0;
}

MV_NAMESPACE_END
