#pragma once
// Registers the runtime's own classes in their fixed table order.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

void MvRegisterRuntimeClasses();

MV_NAMESPACE_END
