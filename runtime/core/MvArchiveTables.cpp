/*
 * Empties the class table, refills it entry by entry from the other archive, then assigns both
 * name trees and the byte count.
 */
#include "runtime/core/MvArchiveTables.h"

MV_NAMESPACE_BEGIN

void MvArchiveTables::CopyContentsOf(const MvArchiveTables& other)
{
    classTable.Clear();
    for (auto it = other.classTable.Begin(); it != other.classTable.End(); ++it)
        classTable.Insert(it.GetKey(), it.GetValue());
    nameIndexTree = other.nameIndexTree;
    nameTextTree = other.nameTextTree;
    byteCount = other.byteCount;
}

MV_NAMESPACE_END
