#pragma once
// Copy and paste of keys and events through the system clipboard. Copying
// puts one of the studio's data objects on the clipboard; pasting never
// edits directly but replays the contents as command lines (one undo step).
// A name that a command line cannot carry stops the paste with an error
// before any line runs.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

// True when keys were put on the clipboard.
bool CopySelectedKeys();
// True when clipboard keys were replayed.
bool PasteKeys();
// True when events were put on the clipboard.
bool CopyEvents(const MvName& group, const MvName& anim, const MvArray<int32_t>& eventIds, float referenceTime);
// True whenever the actor and the named animation exist, pasted or not;
// the events go to the selected animation.
bool PasteEvents(const MvName& group, const MvName& anim);

}  // namespace MvSessionProxy

MV_NAMESPACE_END
