#pragma once
// Which tab of each tab control the pointer is over, from the hit test of
// every pointer move: a move to another tab leaves the old one and enters
// the new one; leaving the control leaves the tab.

#include <map>
#include <set>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvTabHoverChange
{
    int left = -1;     // the tab the pointer left, -1 for none
    int entered = -1;  // the tab it entered, -1 for none
};

class MvTabHoverTracker
{
public:
    // tab: the tab under the pointer in that control, -1 for none.
    MvTabHoverChange Move(const void* control, int tab);
    MvTabHoverChange Leave(const void* control) { return Move(control, -1); }
    // The control is gone (its hover is forgotten without a change).
    void Forget(const void* control) { m_hovered.erase(control); }
    // Forgets every control but these.
    void KeepOnly(const std::set<const void*>& controls);
    int Hovered(const void* control) const;

private:
    std::map<const void*, int> m_hovered;
};

MV_NAMESPACE_END
