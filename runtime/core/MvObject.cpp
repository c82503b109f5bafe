#include "runtime/core/MvObject.h"

MV_NAMESPACE_BEGIN

MvClass* MvObject::StaticClass()
{
    if (!s_classDesc)
        s_classDesc = MvCreateClass("MvObject", 0, nullptr, sizeof(MvObject),
                                    &MvConstructInstance<MvObject>, &s_classDesc);
    return s_classDesc;
}

void MvObject::Serialize(MvArchive&) {}

MV_NAMESPACE_END
