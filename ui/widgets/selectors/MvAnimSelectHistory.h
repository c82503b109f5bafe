#pragma once
// The selector's browser-like back and forward histories. Each is
// unbounded, oldest first; its last entry is the one its button goes to.
// The drop-down menus show the ten most recent entries of a history.

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "ui/widgets/selectors/MvAnimSelectHistoryEntry.h"

MV_NAMESPACE_BEGIN

class MvAnimSelectHistory
{
public:
    static constexpr int32_t kBackMenuFirstId = 28000;
    static constexpr int32_t kForwardMenuFirstId = 29000;
    static constexpr int32_t kMenuItemCount = 10;

    using Entries = std::list<MvAnimSelectHistoryEntry>;
    // Answers whether the group still holds the animation.
    using AnimExists = std::function<bool(const std::string& group, const std::string& animation)>;

    // The user moved away from current: it goes onto the back history and,
    // unless it repeats the last entry there, the forward history empties.
    void LeaveSelection(const MvAnimSelectHistoryEntry& current);

    // Current goes onto the other history; target is the entry to restore.
    // False (nothing changes) when the history is empty.
    bool GoBack(const MvAnimSelectHistoryEntry& current, MvAnimSelectHistoryEntry& target);
    bool GoForward(const MvAnimSelectHistoryEntry& current, MvAnimSelectHistoryEntry& target);
    // Item k of a drop-down menu (0 the most recent): the k newer entries
    // move to the other history after current, so that its button walks
    // back through them in order. False for an item the menu does not show.
    bool JumpBack(int32_t item, const MvAnimSelectHistoryEntry& current, MvAnimSelectHistoryEntry& target);
    bool JumpForward(int32_t item, const MvAnimSelectHistoryEntry& current, MvAnimSelectHistoryEntry& target);

    // Menu rows, most recent first: id and "group.animation".
    std::vector<std::pair<int32_t, std::string>> BackMenuItems() const;
    std::vector<std::pair<int32_t, std::string>> ForwardMenuItems() const;

    // Removes, forward history first, every entry whose animation is gone.
    void Prune(const AnimExists& exists);
    void Clear();

    bool CanGoBack() const { return !m_back.empty(); }
    bool CanGoForward() const { return !m_forward.empty(); }
    const Entries& GetBack() const { return m_back; }
    const Entries& GetForward() const { return m_forward; }

private:
    // Refused (false) when the list's last entry has the same selection.
    static bool Push(Entries& list, const MvAnimSelectHistoryEntry& entry);
    static bool Step(Entries& from, Entries& to, const MvAnimSelectHistoryEntry& current,
                     MvAnimSelectHistoryEntry& target);
    static bool Jump(Entries& from, Entries& to, int32_t item, const MvAnimSelectHistoryEntry& current,
                     MvAnimSelectHistoryEntry& target);
    static std::vector<std::pair<int32_t, std::string>> MenuItems(const Entries& list, int32_t firstId);

    Entries m_back;
    Entries m_forward;
};

MV_NAMESPACE_END
