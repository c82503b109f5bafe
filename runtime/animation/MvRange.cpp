/*
 * Moves both fields through the archive, min first, for loading and saving.
 */
#include "runtime/animation/MvRange.h"

#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

void MvRange::Serialize(MvArchive& archive)
{
    archive << min << max;
}

MV_NAMESPACE_END
