/*
 * Rejects a name at the first forbidden byte or sequence found.
 */
#include "ui/widgets/console/MvPluginLogName.h"

MV_NAMESPACE_BEGIN

bool MvIsSafePluginLogName(const std::string& name)
{
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    for (const char c : name)
    {
        // Unsigned, so UTF-8 bytes from 0x80 up pass instead of counting as negative and below
        // 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}

MV_NAMESPACE_END
