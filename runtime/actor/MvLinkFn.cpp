#include "runtime/actor/MvLinkFn.h"

MV_NAMESPACE_BEGIN

void MvLinkFn::Startup() {}
void MvLinkFn::Shutdown() {}

MV_NAMESPACE_END
