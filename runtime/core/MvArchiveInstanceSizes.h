#pragma once
// The instance size written after a class name in an archive. It is our own
// fixed table, not sizeof, so that archive bytes (and the digests taken from
// them) do not depend on the compiler or the pointer width. Readers skip it.

#include <cstdint>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Written for classes the table does not list.
inline constexpr uint32_t kMvDefaultArchiveInstanceSize = 4;

uint32_t MvGetArchiveInstanceSize(const char* className);

MV_NAMESPACE_END
