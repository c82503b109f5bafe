#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvNamedObject, MvObject, 0)

void MvNamedObject::Serialize(MvArchive& archive)
{
    MvObject::Serialize(archive);
}

MV_NAMESPACE_END
