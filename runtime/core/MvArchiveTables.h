#pragma once
// The tables of one open archive: the object table (index <-> object), the
// lazy loaders registered while reading, the byte count of a collecting
// pass, the name table (index <-> text) and the class table (class name ->
// stored version, 128 bins hashed with MvHashText).

#include <cstdint>

#include "runtime/core/MvAVLTree.h"
#include "runtime/core/MvArchiveIndexSet.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvHashTable.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvLazyLoader;
class MvNameEntry;
class MvObject;

// A name of the archive's name table: its text and, once loaded, the name.
struct MvArchiveNameEntry
{
    MvArchiveNameEntry() = default;
    explicit MvArchiveNameEntry(const MvString& text_) : text(text_) {}

    MvString text;
    MvName name;
};

class MvArchiveTables : public MvUseAllocator
{
public:
    static constexpr uint32_t kClassTableBinBits = 7;
    using ClassTable = MvHashTable<MvString, uint16_t, kClassTableBinBits>;
    using NameIndexTree = MvAVLTree<uint32_t, MvArchiveNameEntry>;
    using NameTextTree = MvAVLTree<MvString, uint32_t>;

    MvArchiveTables() : byteCount(0) {}
    MvArchiveTables(const MvArchiveTables&) = delete;
    MvArchiveTables& operator=(const MvArchiveTables&) = delete;

    // Class table, name trees and byte count of another archive's tables
    // (not its objects or lazy loaders).
    void CopyContentsOf(const MvArchiveTables& other);

    // Object table.
    MvAVLTree<uint32_t, MvObject*> objectsByIndex;
    MvAVLTree<MvObject*, uint32_t> indicesByObject;
    // Indices of the stored tree nodes met while reading: no object
    // reference may name one, and no node may be met twice.
    MvArchiveIndexSet treeNodeIndices;
    // Objects an owning reference holds (loading).
    MvAVLTree<const MvObject*, uint8_t> ownedObjects;

    MvArray<MvLazyLoader*> lazyLoaders;
    uint32_t byteCount;

    NameIndexTree nameIndexTree;
    NameTextTree nameTextTree;
    // Loading: the names of nameIndexTree by index when its indices are
    // 0..n-1 (empty otherwise); points into the tree's nodes.
    MvArray<const MvName*> namesByIndex;
    // Saving: the index of each name met, by its shared entry. The index
    // tree's copy of the name holds the entry, so its address cannot come
    // back for another text while the tables live.
    MvHashTable<const MvNameEntry*, uint32_t, 8> nameIndicesByEntry;
    ClassTable classTable;
};

MV_NAMESPACE_END
