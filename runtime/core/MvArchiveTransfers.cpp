// Archive transfers of texts and names.

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveNameRead.h"
#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

namespace {

// For char16_t this is 512 bytes of stack; a text of 257 units or more goes to the heap.
constexpr uint32_t kStackTextUnits = 256;

// Consumes a 16-bit field that archives below version 1700 carry ahead of a text's count. Without
// this step the count would be read from the wrong place. Saving and newer archives transfer
// nothing here.
void SkipLegacyField(MvArchive& archive)
{
    if (archive.IsLoading() && archive.GetSDKVersion() < 1700)
    {
        uint16_t legacy = 0;
        archive << legacy;
    }
}

// Reads count units into a fresh string (replacing the old text); the
// empty string when the archive fails.
template <typename T, typename ReadFn>
void ReadText(MvArchive& archive, MvStringBase<T>& text, uint32_t count, ReadFn read)
{
    if (count == 0 || archive.HasError())
    {
        text = MvStringBase<T>();
        return;
    }
    T stackUnits[kStackTextUnits];
    T* units = count <= kStackTextUnits ? stackUnits : static_cast<T*>(MvAlloc(count * sizeof(T)));
    if (read(units))
        text = MvStringBase<T>(units, count);
    else
        text = MvStringBase<T>();
    // MvFree is handed the size again, so this product must match the one given to MvAlloc.
    if (units != stackUnits)
        MvFree(units, count * sizeof(T));
}

}  // namespace

MvArchive& operator<<(MvArchive& archive, MvString& text)
{
    SkipLegacyField(archive);
    if (archive.IsSaving())
    {
        uint32_t count = text.Length();
        archive << count;
        archive.SerializeBytes(const_cast<char*>(text.GetData()), count);
        return archive;
    }
    uint32_t count = 0;
    archive << count;
    // The count is checked before anything is allocated for it; a refused one becomes 0, so text
    // ends up empty instead of keeping its old value.
    if (!archive.CheckCount(count, 1))
        count = 0;
    ReadText(archive, text, count, [&](char* units) { return archive.SerializeBytes(units, count); });
    return archive;
}

MvArchive& operator<<(MvArchive& archive, MvWString& text)
{
    // 1: 16-bit units; 0 (legacy only): single bytes.
    uint16_t wide = 1;
    if (archive.IsLoading() && archive.GetSDKVersion() < 1700)
        archive << wide;
    if (archive.IsSaving())
    {
        uint32_t count = text.Length();
        archive << count;
        archive.SerializeHalfWords(const_cast<char16_t*>(text.GetData()), count);
        return archive;
    }
    uint32_t count = 0;
    archive << count;
    if (!archive.CheckCount(count, wide ? 2 : 1))
        count = 0;
    ReadText(archive, text, count, [&](char16_t* units) {
        if (wide)
            return archive.SerializeHalfWords(units, count);
        // Bytes widen as Latin-1, independent of the C locale.
        auto* bytes = reinterpret_cast<char*>(units) + count;
        if (!archive.SerializeBytes(bytes, count))
            return false;
        // The bytes sit in the upper half of the buffer so they can widen in place from the front.
        // With count 3 they occupy bytes 3 to 5: unit 1 overwrites byte 3, already used, and unit
        // 2 overwrites byte 5 only after reading it.
        for (uint32_t i = 0; i < count; ++i)
            units[i] = MvWidenChar(bytes[i]);
        return true;
    });
    return archive;
}

// Leaves exactly one source set: m_stored for a name found in the archive's table, or m_own for
// text stored inline (version 0) and, as a default name, after an error or when FindName yields
// nothing.
void MvArchiveNameRead::Read(MvArchive& archive)
{
    m_stored = nullptr;
    m_own.reset();
    const uint16_t version = archive.SerializeClassVersion("MvName", true, 1);
    if (version == 0)
    {
        m_own.emplace();
        MvString text;
        archive << text;
        if (!archive.HasError())
            *m_own = text;
        return;
    }
    uint32_t index = 0;
    archive << index;
    m_stored = archive.HasError() ? nullptr : archive.FindName(index);
    if (!m_stored)
        m_own.emplace();
}

MvArchive& operator<<(MvArchive& archive, MvName& name)
{
    if (archive.IsSaving())
    {
        // Version first, then index: MvArchiveNameRead::Read expects this order.
        archive.SerializeClassVersion("MvName", true, 1);
        uint32_t index = archive.AddName(name);
        archive << index;
        return archive;
    }
    MvArchiveNameRead read;
    read.Read(archive);
    name = read.Get();
    return archive;
}

MV_NAMESPACE_END
