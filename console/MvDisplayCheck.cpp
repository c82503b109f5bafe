/*
 * Tests two environment variables in turn; one that is set but empty counts as missing.
 */
#include "console/MvDisplayCheck.h"

#include <cstdlib>
#include <initializer_list>

MV_NAMESPACE_BEGIN

bool MvHasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

MV_NAMESPACE_END
