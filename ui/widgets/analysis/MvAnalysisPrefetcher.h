#pragma once
// Early analyses of a batch's coming files on a few worker threads, each
// with a decoder of its own: the file's audio is read and analysed there
// while the main thread commits the files before it. Whoever takes an
// early analysis gets it whole (waiting for it when it still runs) with
// the library's messages it gave, to be shown then, in file order.
//
// The inputs are fixed when an analysis is started: a running job borrows
// an analysis actor of its own from the batch's copies, and nothing else
// they point to (the phoneme map) may change until it is taken or dropped.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "analysis/records/MvAnalysisError.h"
#include "analysis/records/MvAnalysisOptions.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"
#include "ui/widgets/analysis/MvAnalysisActorCopies.h"

MV_NAMESPACE_BEGIN

class MvActor;

// One message of the analysis library as its log callback received it.
struct MvAnalysisLogMessage
{
    MvWString text;
    int32_t level = 0;
};

struct MvAnalysisPrefetchJob
{
    // Given when started.
    MvString audioPath;
    MvName animName;
    MvWString text;
    MvAnalysisOptions options;  // its analysis actor is lent while the job runs
    // The analysis actor the widget would use (compared, never touched: an
    // analysis changes its actor while it runs) and the copies of it that
    // the job borrows one of.
    const MvActor* sourceActor = nullptr;
    std::shared_ptr<MvAnalysisActorCopies> actorCopies;
    float audioMin = 0.0f;
    float audioMax = 0.0f;
    float speechDetection = 0.0f;
    // Filled by the analysis.
    bool decoded = false;  // the audio file was read
    std::vector<int16_t> samples;  // at least one, for the library's buffer
    uint32_t sampleCount = 0;
    MvAnalysisError code = MAE_NoError;
    MvAnim scratch;
    std::vector<MvAnalysisLogMessage> messages;
};

class MvAnalysisPrefetcher
{
public:
    MvAnalysisPrefetcher() = default;
    // Waits for the running analyses; the queued ones are dropped.
    ~MvAnalysisPrefetcher();
    MvAnalysisPrefetcher(const MvAnalysisPrefetcher&) = delete;
    MvAnalysisPrefetcher& operator=(const MvAnalysisPrefetcher&) = delete;

    // Queues the job for one of `workers` threads (started as needed). A
    // free worker begins the longest of the next few queued jobs (by the
    // audio file's size): the last files of a batch would otherwise leave
    // all workers but one idle behind a long one.
    void Start(std::unique_ptr<MvAnalysisPrefetchJob> job, uint32_t workers);
    // The first started job of the audio path, finished (the next free
    // worker begins it when none has yet); null when there is none. While
    // it waits, the tick (when given) is called every 100 ms.
    std::unique_ptr<MvAnalysisPrefetchJob> Take(const MvString& audioPath,
                                                const std::function<void()>& tick = nullptr);
    // Drops every job not taken, once the running ones have finished.
    void DropAll();
    // DropAll, then ends the worker threads.
    void Stop();

    // While one exists on a thread, the analysis library's messages that
    // reach the host's log callback on that thread are kept here instead.
    class Capture
    {
    public:
        explicit Capture(std::vector<MvAnalysisLogMessage>& messages);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        // The current thread's capture; null when messages go straight on.
        static std::vector<MvAnalysisLogMessage>* Current();

    private:
        std::vector<MvAnalysisLogMessage>* m_previous;
    };

private:
    struct Entry
    {
        std::unique_ptr<MvAnalysisPrefetchJob> job;
        uintmax_t size = 0;  // of the audio file: the work it likely is
        bool wanted = false;  // taken before any worker began it
        bool running = false;
        bool done = false;
    };
    static void Run(MvAnalysisPrefetchJob& job);
    std::shared_ptr<Entry> NextToRun() const;
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::shared_ptr<Entry>> m_entries;  // in the order started
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
};

MV_NAMESPACE_END
