#pragma once
// One analysis language as the analysis widget reports it.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvLanguageInfo
{
    MvString name;
    bool isDefault = false;
};

MV_NAMESPACE_END
