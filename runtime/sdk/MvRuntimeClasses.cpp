#include "runtime/sdk/MvRuntimeClasses.h"

#include "runtime/core/MvNamedObject.h"
#include "runtime/core/MvRefString.h"

MV_NAMESPACE_BEGIN

void MvRegisterRuntimeClasses()
{
    // Table order; each accessor registers its class only once, and bases
    // before the classes derived from them.
    MvRefString::StaticClass();
    MvNamedObject::StaticClass();
}

MV_NAMESPACE_END
