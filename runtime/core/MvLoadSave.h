#pragma once
// Loading and saving whole objects.
//
// A load goes into a fresh object that is swapped into the caller's only on
// success, so on any failure the caller's object is left as it was. A
// top-level type T therefore has a default constructor and a member
// `void Swap(T& other)` exchanging all of its contents.
//
// Results: MV_ERROR_SUCCESS; MV_ERROR_INTERNAL for a null memory block;
// MV_ERROR_INVALID_STORE, MV_ERROR_STORE_NOT_READABLE, MV_ERROR_INVALID_ARCHIVE
// or MV_ERROR_ARCHIVE_TOO_NEW for header refusals; MV_ERROR_INVALID_ARCHIVE
// for a damaged or truncated body; MV_ERROR_WRONG_OBJECT_TYPE when the
// archive does not hold the object's class.
//
// A save is two passes over the object: a collecting pass into the null
// store gathers class versions, names and the byte count, then the writing
// pass writes header, tables and body. A file is written to a temporary
// file beside the target and renamed over it only when everything
// succeeded, so a failed save never destroys the previous file.

#include <cstdint>

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvError.h"
#include "runtime/core/MvObject.h"

MV_NAMESPACE_BEGIN

// Loads into `fresh` (the caller discards it on failure).
MV_ERROR MvLoadObjectFromFile(MvObject& fresh, const char* className, const char* path, bool wholeFileFirst,
                              MvProgressCallback progress, float step);
MV_ERROR MvLoadObjectFromMemory(MvObject& fresh, const char* className, const void* data, uint32_t size,
                                MvProgressCallback progress, float step);

template <typename T>
MV_ERROR MvLoadFromFile(T& object, const char* path, bool wholeFileFirst = true, MvProgressCallback progress = nullptr,
                        float step = 0.01f)
{
    T fresh;
    const MV_ERROR result = MvLoadObjectFromFile(fresh, object.GetClassDesc()->GetName().GetAsCstr(), path,
                                                 wholeFileFirst, progress, step);
    if (result == MV_ERROR_SUCCESS)
        object.Swap(fresh);
    return result;
}

template <typename T>
MV_ERROR MvLoadFromMemory(T& object, const void* data, uint32_t size, MvProgressCallback progress = nullptr,
                          float step = 0.01f)
{
    T fresh;
    const MV_ERROR result =
        MvLoadObjectFromMemory(fresh, object.GetClassDesc()->GetName().GetAsCstr(), data, size, progress, step);
    if (result == MV_ERROR_SUCCESS)
        object.Swap(fresh);
    return result;
}

// systemError, when given, receives the system's error number of a failed
// file operation (std::strerror names it), or 0 when the save succeeded or
// failed for another reason.
MV_ERROR MvSaveToFile(MvObject& object, const char* path, int byteOrder = MABO_LittleEndian,
                      MvProgressCallback progress = nullptr, float step = 0.01f, int* systemError = nullptr);
// The text that names why a save failed: the system's reason when there is
// one (a full disk, a read-only file), else the code's text.
const char* MvGetSaveErrorString(MV_ERROR result, int systemError);
// On success the caller owns data and frees it with MvFree(data, size); on
// failure data is null and size 0.
MV_ERROR MvSaveToMemory(MvObject& object, void*& data, uint32_t& size, int byteOrder = MABO_LittleEndian,
                        MvProgressCallback progress = nullptr, float step = 0.01f);
// The same bytes as MvSaveToMemory, logged as a save for hash computation.
MV_ERROR MvSaveToMemoryForHash(MvObject& object, void*& data, uint32_t& size, int byteOrder = MABO_LittleEndian,
                               MvProgressCallback progress = nullptr, float step = 0.01f);

MV_NAMESPACE_END
