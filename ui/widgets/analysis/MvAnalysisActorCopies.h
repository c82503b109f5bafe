#pragma once
// Copies of one analysis actor for the early analyses of a batch, one per
// worker. An analysis changes its actor while it runs, so each running
// analysis needs a copy of its own; but a copy serves one analysis after
// another, as the widget's own actor serves one file after another. A copy
// per waiting file instead would hold as many actors as files offered
// ahead, each read on the main thread.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "runtime/actor/MvActor.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// Reads an analysis actor file as the analysis uses it: the events of its
// animations linked to the actor. False when the file cannot be read.
bool MvReadAnalysisActor(MvActor& actor, const MvString& file);

class MvAnalysisActorCopies
{
public:
    // `count` copies of the actor file (at least one), read on this thread
    // with their animations' events linked, standing for `source` (the
    // widget's own copy, only compared); null when the file cannot be read.
    // Without a file the copies are empty actors, as the widget's own is.
    static std::shared_ptr<MvAnalysisActorCopies> Load(const MvString& file, const MvActor* source, uint32_t count);

    const MvString& GetFile() const { return m_file; }
    const MvActor* GetSource() const { return m_source; }
    uint32_t GetCount() const { return static_cast<uint32_t>(m_copies.size()); }

    // A copy lent for one analysis: given back when the lease ends.
    class Lease
    {
    public:
        explicit Lease(MvAnalysisActorCopies& copies);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        MvActor* Get() const { return m_actor; }

    private:
        MvAnalysisActorCopies& m_copies;
        MvActor* m_actor;
    };

private:
    MvAnalysisActorCopies(const MvString& file, const MvActor* source) : m_file(file), m_source(source) {}
    // A free copy, waiting while every one is lent.
    MvActor* Borrow();
    void GiveBack(MvActor* actor);

    MvString m_file;
    const MvActor* m_source;
    std::vector<std::unique_ptr<MvActor>> m_copies;
    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<MvActor*> m_free;
};

MV_NAMESPACE_END
