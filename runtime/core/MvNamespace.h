#pragma once
// Every class of the studio lives in one namespace.
#define MV_NAMESPACE_BEGIN namespace KelbruEnt { namespace Mien {
#define MV_NAMESPACE_END } }
