#pragma once
// The animation chooser without its window: the animation filter module's
// entries ("group/animation") narrowed by the typed text, the keys the
// text field passes on, and the choice: an entry chosen ends with OK, no
// entry with Cancel.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/MvName.h"
#include "ui/dialogs/MvListKeys.h"

MV_NAMESPACE_BEGIN

class MvAnimationFilterModule;

class MvAnimSelectModel
{
public:
    // The module manager's animation filter module when none is given.
    explicit MvAnimSelectModel(MvAnimationFilterModule* module = nullptr);

    // Narrows the module's entries; false (items untouched) without a module.
    bool SetFilter(const std::string& text);
    const std::vector<std::string>& GetItems() const { return m_items; }
    // After a refill: the first item, or -1.
    int32_t GetRefillSelection() const { return m_items.empty() ? -1 : 0; }
    int32_t MoveSelection(int32_t selected, MvListKey key) const
    {
        return MvMoveSingleSelection(static_cast<int32_t>(m_items.size()), selected, key);
    }

    // Resolves the selected item into the two names; true (OK) when both are set.
    bool Choose(int32_t selected);
    const MvName& GetAnimGroupName() const { return m_group; }
    const MvName& GetAnimName() const { return m_anim; }

private:
    MvAnimationFilterModule* m_module;
    std::vector<std::string> m_items;
    MvName m_group;
    MvName m_anim;
};

MV_NAMESPACE_END
