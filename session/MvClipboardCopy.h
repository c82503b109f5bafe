#pragma once
// What a copy puts on the clipboard, gathered from the editor.

#include <cstdint>

#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvAnimController;
class MvEventTemplate;

// One curve per shown curve that has selected keys, named like it, holding
// copies of those keys in time order. False (and `keys` empty) when no
// shown curve has a selected key.
bool MvCollectSelectedKeys(const MvAnimController& controller, MvAnim& keys);

// Each event named by an id, in id order, as a group of its own, its start
// range made relative to `referenceTime`; ids naming no event are skipped.
// False when none was found.
bool MvCollectEvents(const MvEventTemplate& source, const MvArray<int32_t>& eventIds, float referenceTime,
                     MvEventTemplate& events);

MV_NAMESPACE_END
