#pragma once
// The curve-name chooser without its window: the face graph's node names
// in character-code order, narrowed to those that hold the typed text in
// any letter case, and the names OK returns (the selected ones, or the
// typed text when none is selected, which names a new curve). The entries
// are sorted once when filled, so a keystroke only walks them.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvActor;

class MvCurveNameFilter
{
public:
    // The actor's face-graph nodes (none without an actor); shows them all.
    void Fill(MvActor* actor);
    void SetNames(std::vector<std::string> names);

    // Keeps the names whose lower-cased text holds the lower-cased text;
    // the empty text keeps all.
    void SetFilter(const std::string& text);
    // What the list shows, in order.
    const std::vector<std::string>& GetItems() const { return m_items; }
    // The selection a refill leaves: the first item, or none.
    std::vector<int32_t> GetRefillSelection() const;

    std::vector<std::string> GetResults(const std::vector<int32_t>& selected, const std::string& typed) const;

private:
    struct Entry
    {
        std::string name;
        std::string key;
    };
    std::vector<Entry> m_entries;
    std::vector<std::string> m_items;
};

MV_NAMESPACE_END
