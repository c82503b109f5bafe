/*
 * Loads a set of actors and lends each to one analysis at a time. Load fills both an owning list
 * and a free list; a Lease takes an actor from the free list when constructed, waiting while it is
 * empty, and puts it back when destroyed.
 */
#include "ui/widgets/analysis/MvAnalysisActorCopies.h"

#include <algorithm>

#include "runtime/animation/MvAnim.h"

MV_NAMESPACE_BEGIN

bool MvReadAnalysisActor(MvActor& actor, const MvString& file)
{
    if (file.Length() == 0 || MvLoadActorFromFile(actor, file.GetData(), true) != MV_ERROR_SUCCESS)
        return false;
    for (uint32_t g = 0; g < actor.GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = actor.GetAnimGroup(g);
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
            it.GetValue()->LinkEvents(&actor);
    }
    return true;
}

std::shared_ptr<MvAnalysisActorCopies> MvAnalysisActorCopies::Load(const MvString& file, const MvActor* source,
                                                                   uint32_t count)
{
    std::shared_ptr<MvAnalysisActorCopies> copies(new MvAnalysisActorCopies(file, source));
    // A count of 0 still makes one copy; with none, Borrow would wait forever.
    for (uint32_t i = 0; i < std::max(count, 1u); ++i)
    {
        auto copy = std::make_unique<MvActor>();
        if (file.Length() > 0 && !MvReadAnalysisActor(*copy, file))
            return nullptr;
        // The free list holds plain pointers to actors owned by m_copies, so the pointer is taken
        // before the move empties `copy`.
        copies->m_free.push_back(copy.get());
        copies->m_copies.push_back(std::move(copy));
    }
    return copies;
}

MvActor* MvAnalysisActorCopies::Borrow()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_returned.wait(lock, [&] { return !m_free.empty(); });
    MvActor* actor = m_free.back();
    m_free.pop_back();
    return actor;
}

void MvAnalysisActorCopies::GiveBack(MvActor* actor)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_free.push_back(actor);
    }
    m_returned.notify_one();
}

// Only a reference is held, so the copies must outlive the lease.
MvAnalysisActorCopies::Lease::Lease(MvAnalysisActorCopies& copies) : m_copies(copies), m_actor(copies.Borrow()) {}

MvAnalysisActorCopies::Lease::~Lease() { m_copies.GiveBack(m_actor); }

MV_NAMESPACE_END
