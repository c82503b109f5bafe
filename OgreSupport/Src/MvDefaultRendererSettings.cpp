/*
 * Hands out one shared, constant settings object, built on the first call and returned by
 * reference from then on.
 */
#include "OgreSupport/Inc/MvDefaultRendererSettings.h"

MV_NAMESPACE_BEGIN

const MvRendererSettings& MvDefaultRendererSettings()
{
    static const MvRendererSettings settings(MvRgbaColour(88, 111, 133), MvRgbaColour(88, 111, 133),
                                             MvRgbaColour(18, 18, 18), MvRgbaColour(18, 18, 18), true, true, true);
    return settings;
}

MV_NAMESPACE_END
