/*
 * Turns a stream of hit-test results into enter and leave changes by remembering one tab index per
 * control.
 */
#include "ui/controls/MvTabHoverTracker.h"

#include <iterator>

MV_NAMESPACE_BEGIN

MvTabHoverChange MvTabHoverTracker::Move(const void* control, int tab)
{
    MvTabHoverChange change;
    const int before = Hovered(control);
    if (before == tab)
        return change;
    change.left = before;
    change.entered = tab;
    // No entry means no tab, which Hovered reports as -1. With tab 1 hovered, Move(control, 2)
    // returns left 1, entered 2; a following -1 returns left 2, entered -1.
    if (tab < 0)
        m_hovered.erase(control);
    else
        m_hovered[control] = tab;
    return change;
}

void MvTabHoverTracker::KeepOnly(const std::set<const void*>& controls)
{
    for (auto it = m_hovered.begin(); it != m_hovered.end();)
        it = controls.count(it->first) ? std::next(it) : m_hovered.erase(it);
}

int MvTabHoverTracker::Hovered(const void* control) const
{
    const auto found = m_hovered.find(control);
    return found == m_hovered.end() ? -1 : found->second;
}

MV_NAMESPACE_END
