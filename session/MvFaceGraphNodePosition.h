/*
 * Defines a node's canvas record and the way an archive carries it: name first, then x, then y, an
 * order that stored data depends on.
 */
#pragma once
// A face-graph node's place on the editor canvas.

#include <cstdint>

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvFaceGraphNodePosition
{
    MvString name;
    int32_t x = 0;
    int32_t y = 0;
};

inline MvArchive& operator<<(MvArchive& archive, MvFaceGraphNodePosition& position)
{
    return archive << position.name << position.x << position.y;
}

template <>
struct MvArchiveMinBytes<MvFaceGraphNodePosition>
{
    static constexpr uint32_t value = 12;
};

MV_NAMESPACE_END
