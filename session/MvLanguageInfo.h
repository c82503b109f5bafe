#pragma once
// One analysis language as the analysis widget reports it.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvLanguageInfo
{
    int32_t id = -1;
    MvString name;
    MvWString displayName;
    bool isDefault = false;
};

MV_NAMESPACE_END
