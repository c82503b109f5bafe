#include "runtime/core/MvObject.h"

#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

MvClass* MvObject::StaticClass()
{
    if (!s_classDesc)
        s_classDesc = MvCreateClass("MvObject", 0, nullptr, sizeof(MvObject),
                                    &MvConstructInstance<MvObject>, &s_classDesc);
    return s_classDesc;
}

void MvObject::Serialize(MvArchive& archive)
{
    archive.SerializeClassVersion("MvObject");
}

MV_NAMESPACE_END
