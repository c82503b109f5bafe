#pragma once
// Every animation of the actor as a display text (group name, a slash,
// animation name) and the view of them that passed the last filter, from
// which the animation chooser fills its list as the user types.

#include <cstdint>
#include <list>
#include <vector>

#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"
#include "workspace/MvModule.h"

MV_NAMESPACE_BEGIN

class MvActor;

class MvAnimationFilterModule : public MvModule
{
public:
    MvAnimationFilterModule();

    // Keeps the entries whose lower-case text holds the lower-case filter.
    void SetFilter(const MvString& filter);
    uint32_t GetNumFiltered() const { return static_cast<uint32_t>(m_filtered.size()); }
    // The empty text past the end.
    MvString GetFilteredName(uint32_t index) const;
    // The first entry of the view with exactly that text; false (outputs
    // untouched) when none has it.
    bool FindEntry(const MvString& text, MvName& group, MvName& anim) const;

    // From the actor given (null empties the list).
    void RebuildEntries(MvActor* actor);

private:
    struct Entry
    {
        MvName group;
        MvName anim;
        MvString text;
        MvString lowerText;
    };

    std::list<Entry> m_entries;
    std::vector<const Entry*> m_filtered;
    boost::signals2::scoped_connection m_actorChanged;
    boost::signals2::scoped_connection m_created;
    boost::signals2::scoped_connection m_deleted;
    boost::signals2::scoped_connection m_dataChanged;
};

MV_NAMESPACE_END
