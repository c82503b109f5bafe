/*
 * Maps error codes to fixed English texts by scanning a small table. Code 0 is answered directly,
 * other codes are compared entry by entry, and an unknown code is logged and gets a fallback text.
 * The returned strings are literals: they stay valid for the whole run and must not be freed.
 */
#include "runtime/core/MvError.h"

#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

struct ErrorEntry
{
    MV_ERROR code;
    const char* text;
};

// Ordered by code; the terminator ends the scan.
constexpr ErrorEntry kErrorTable[] = {
    {0, "Success"},
    {1, "Internal error"},
    {2, "A parameter was null"},
    {3, "The archive store is invalid"},
    {4, "The archive store could not be opened for writing"},
    {5, "The archive store could not be opened for reading"},
    {6, "The save operation was refused"},
    {7, "The archive is not a valid Movara archive"},
    {8, "The archive format is newer than the current Movara SDK"},
    {9, "The animation group already exists"},
    {10, "The animation group is not a mounted animation set"},
    {11, "The unmount operation was refused because an actor instance is currently playing an animation from the animation set"},
    {12, "Too many events during take creation"},
    {13, "Cannot create resource because a resource of the same type with the same key already exists"},
    {14, "One of the supplied resource parameters was not a managed resource"},
    {15, "The type of object in the archive does not match the type of object being loaded"},
    {-1, "UNKNOWN"},
};

}  // namespace

const char* MvGetErrorString(int code)
{
    if (code == 0)
        return kErrorTable[0].text;
    // The scan has no length check and relies on the -1 entry staying last. A new code must be
    // inserted before it. Passing -1 itself matches nothing and takes the unknown path below.
    for (const ErrorEntry* entry = &kErrorTable[1]; entry->code != -1; ++entry)
        if (entry->code == code)
            return entry->text;
    MV_LOG(Logging::Panic) << "Unknown MV_ERROR code: " << code;
    return "UNKNOWN";
}

MV_NAMESPACE_END
