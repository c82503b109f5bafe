#include "runtime/core/MvNamedObject.h"

#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvNamedObject, MvObject, 0)

void MvNamedObject::Serialize(MvArchive& archive)
{
    MvObject::Serialize(archive);
    archive.SerializeClassVersion("MvNamedObject");
    archive << m_name;
}

MV_NAMESPACE_END
