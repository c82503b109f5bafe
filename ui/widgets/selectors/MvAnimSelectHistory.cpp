/*
 * Moves selection entries between two lists so that going back and going forward mirror each
 * other. GoBack and GoForward share Step, JumpBack and JumpForward share Jump, and only the order
 * in which the two lists are passed differs. The entry on screen is not tracked here, so callers
 * pass it in on every move.
 */
#include "ui/widgets/selectors/MvAnimSelectHistory.h"

MV_NAMESPACE_BEGIN

bool MvAnimSelectHistory::Push(Entries& list, const MvAnimSelectHistoryEntry& entry)
{
    if (!list.empty() && list.back().SameSelection(entry))
        return false;
    list.push_back(entry);
    return true;
}

void MvAnimSelectHistory::LeaveSelection(const MvAnimSelectHistoryEntry& current)
{
    if (Push(m_back, current))
        m_forward.clear();
}

bool MvAnimSelectHistory::Step(Entries& from, Entries& to, const MvAnimSelectHistoryEntry& current,
                               MvAnimSelectHistoryEntry& target)
{
    if (from.empty())
        return false;
    // A refusal is ignored: the other list already ends with this selection, and the step still
    // goes ahead.
    Push(to, current);
    target = from.back();
    from.pop_back();
    return true;
}

bool MvAnimSelectHistory::GoBack(const MvAnimSelectHistoryEntry& current, MvAnimSelectHistoryEntry& target)
{
    return Step(m_back, m_forward, current, target);
}

bool MvAnimSelectHistory::GoForward(const MvAnimSelectHistoryEntry& current, MvAnimSelectHistoryEntry& target)
{
    return Step(m_forward, m_back, current, target);
}

bool MvAnimSelectHistory::Jump(Entries& from, Entries& to, int32_t item, const MvAnimSelectHistoryEntry& current,
                               MvAnimSelectHistoryEntry& target)
{
    // Tested before anything moves, so a refused item changes neither list. It also guarantees
    // that from still holds an entry after the loop below.
    if (item < 0 || item >= kMenuItemCount || static_cast<size_t>(item) >= from.size())
        return false;
    // With back A, B, C, D, current E and item 2, forward receives E, D, C, target becomes B and
    // back keeps A. One step forward from B then gives C.
    Push(to, current);
    // The newer entries keep their order on the way over: no refusal test.
    for (int32_t i = 0; i < item; ++i)
    {
        to.push_back(from.back());
        from.pop_back();
    }
    target = from.back();
    from.pop_back();
    return true;
}

bool MvAnimSelectHistory::JumpBack(int32_t item, const MvAnimSelectHistoryEntry& current,
                                   MvAnimSelectHistoryEntry& target)
{
    return Jump(m_back, m_forward, item, current, target);
}

bool MvAnimSelectHistory::JumpForward(int32_t item, const MvAnimSelectHistoryEntry& current,
                                      MvAnimSelectHistoryEntry& target)
{
    return Jump(m_forward, m_back, item, current, target);
}

std::vector<std::pair<int32_t, std::string>> MvAnimSelectHistory::MenuItems(const Entries& list, int32_t firstId)
{
    std::vector<std::pair<int32_t, std::string>> items;
    // The row's id is firstId plus its position, so the newest back entry gets 28000 and the next
    // 28001. Subtracting firstId gives the item that Jump takes.
    for (auto it = list.rbegin(); it != list.rend() && items.size() < static_cast<size_t>(kMenuItemCount); ++it)
        items.emplace_back(firstId + static_cast<int32_t>(items.size()), it->group + "." + it->animation);
    return items;
}

std::vector<std::pair<int32_t, std::string>> MvAnimSelectHistory::BackMenuItems() const
{
    return MenuItems(m_back, kBackMenuFirstId);
}

std::vector<std::pair<int32_t, std::string>> MvAnimSelectHistory::ForwardMenuItems() const
{
    return MenuItems(m_forward, kForwardMenuFirstId);
}

void MvAnimSelectHistory::Prune(const AnimExists& exists)
{
    auto gone = [&](const MvAnimSelectHistoryEntry& entry) { return !exists(entry.group, entry.animation); };
    m_forward.remove_if(gone);
    m_back.remove_if(gone);
}

void MvAnimSelectHistory::Clear()
{
    m_back.clear();
    m_forward.clear();
}

MV_NAMESPACE_END
