/*
 * Replaces characters one for one in a copy of the name: "../x" becomes ".._x" and ".." becomes
 * "__".
 */
#include "runtime/core/MvFileNamePart.h"

#include <string>

MV_NAMESPACE_BEGIN

MvString MvFileNamePart(const MvString& name)
{
    std::string part(name.GetData(), name.Length());
    for (char& c : part)
        if (c == '/' || c == '\\')
            c = '_';
    if (part == "." || part == "..")
        part.assign(part.size(), '_');
    return MvString(part.c_str());
}

MV_NAMESPACE_END
