#pragma once
// array<T> transfers of records that are not archive objects: the legacy
// uint16 of old archives, the uint32 count, then each element through the
// given routine. Loading checks the count against the bytes left before
// allocating and replaces the array only with what was read.

#include <cstdint>
#include <optional>

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

inline uint32_t MvSerializeArrayCount(MvArchive& archive, uint32_t count)
{
    if (archive.IsLoading() && archive.GetSDKVersion() < 1700)
    {
        uint16_t legacy = 0;
        archive << legacy;
    }
    archive << count;
    return count;
}

// Loading an array<T> whose elements are built in place:
// append(archive, MvArray<T>& loaded) reads one element and appends it.
template <typename T, typename Append>
void MvLoadArray(MvArchive& archive, MvArray<T>& array, uint32_t minBytes, Append append)
{
    const uint32_t count = MvSerializeArrayCount(archive, 0);
    MvArray<T> loaded;
    if (count > 0 && !archive.HasError() && archive.CheckCount(count, minBytes))
    {
        // The reserve means no element moves once read.
        loaded.Reserve(count);
        for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
            append(archive, loaded);
    }
    array.Swap(loaded);
}

// element(archive, T&) transfers one element; minBytes is the least number
// of stored bytes one element takes.
template <typename T, typename Element>
void MvSerializeArray(MvArchive& archive, MvArray<T>& array, uint32_t minBytes, Element element)
{
    if (archive.IsSaving())
    {
        MvSerializeArrayCount(archive, array.Length());
        for (T& value : array)
            element(archive, value);
        return;
    }
    // Read in place: a loaded element (a curve with its keys) is never
    // copied. Each element starts as a copy of one blank, not of a new
    // temporary per element.
    std::optional<T> blank;
    MvLoadArray(archive, array, minBytes, [&](MvArchive& a, MvArray<T>& loaded) {
        if (!blank)
            blank.emplace();
        element(a, loaded.EmplaceBack(*blank));
    });
}

// Plain 4-byte and 1-byte values.
template <typename T>
void MvSerializePlainArray(MvArchive& archive, MvArray<T>& array)
{
    MvSerializeArray(archive, array, sizeof(T), [](MvArchive& a, T& value) { a << value; });
}

MV_NAMESPACE_END
