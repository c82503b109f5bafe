#include "runtime/core/MvRefObject.h"

#include "runtime/core/MvRefString.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvRefObject, MvObject, 0)
MV_IMPLEMENT_CLASS(MvRefString, MvRefObject, 0)

// Reference counts and shared texts are rebuilt by their holders, never stored.
void MvRefObject::Serialize(MvArchive&) {}
void MvRefString::Serialize(MvArchive&) {}

MV_NAMESPACE_END
