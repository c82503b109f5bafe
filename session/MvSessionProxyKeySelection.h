#pragma once
// The session proxy's key selection as index pairs (curve index, key index)
// of the selected animation, the curve lookups key commands start from, and
// the cache of the keys a removal of the selection takes away, so that an
// undo puts back exactly those.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvAnimController;

namespace MvSessionProxy {

// -1 when the selected animation has no curve of that name.
int32_t GetAnimCurveIndex(const MvName& name);
bool IsValidAnimCurveIndex(uint32_t index);
// The selected keys of the shown curves, curves in index order and keys in
// time order.
bool GetSelectedKeys(MvArray<int32_t>& curves, MvArray<int32_t>& keys);
// Exactly these keys become selected (keys that selection leaves alone
// excepted) and the earliest of them the pivot; a pair naming no key is
// reported and skipped.
bool SetSelectedKeys(const MvArray<int32_t>& curves, const MvArray<int32_t>& keys);
// Exactly the keys RemoveSelectedKeys takes away (the selected keys of the
// shown curves the user owns) with their flag words, as InsertKeys puts
// them back; of the given controller, or of the session's.
void ListSelectedKeys(const MvAnimController& controller, MvArray<int32_t>& curves, MvArray<float>& times,
                      MvArray<float>& values, MvArray<float>& slopesIn, MvArray<float>& slopesOut,
                      MvArray<int32_t>& flags);
bool CacheSelectedKeys(MvArray<int32_t>& curves, MvArray<float>& times, MvArray<float>& values,
                       MvArray<float>& slopesIn, MvArray<float>& slopesOut, MvArray<int32_t>& flags);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
