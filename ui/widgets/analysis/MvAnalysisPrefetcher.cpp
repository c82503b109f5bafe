/*
 * Queues analysis jobs, runs them on worker threads and hands a finished job to the caller that
 * asks for its path. Start adds an entry; Work picks one through NextToRun, runs it unlocked and
 * marks it done; Take or DropAll removes it. One mutex guards the list and flags, and one
 * condition variable serves workers and takers alike, so each change wakes all waiters.
 */
#include "ui/widgets/analysis/MvAnalysisPrefetcher.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/MvAudioFile.h"
#include "analysis/audio/MvAudioLibOutput.h"
#include "analysis/pipeline/MvAnalysisPhoneticPipeline.h"
#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {
thread_local std::vector<MvAnalysisLogMessage>* t_capture = nullptr;
}

// Captures can nest: the earlier target is put back by the destructor, which must therefore run on
// the same thread.
MvAnalysisPrefetcher::Capture::Capture(std::vector<MvAnalysisLogMessage>& messages) : m_previous(t_capture)
{
    t_capture = &messages;
}

MvAnalysisPrefetcher::Capture::~Capture() { t_capture = m_previous; }

std::vector<MvAnalysisLogMessage>* MvAnalysisPrefetcher::Capture::Current() { return t_capture; }

MvAnalysisPrefetcher::~MvAnalysisPrefetcher() { Stop(); }

void MvAnalysisPrefetcher::Start(std::unique_ptr<MvAnalysisPrefetchJob> job, uint32_t workers)
{
    // The file is looked at before the lock: the workers need not wait for it.
    auto entry = std::make_shared<Entry>();
    std::error_code error;
    entry->size = std::filesystem::file_size(std::filesystem::path(job->audioPath.GetData()), error);
    // On error file_size returns the largest uintmax_t, which would rank an unreadable file as the
    // longest; 0 ranks it last.
    if (error)
        entry->size = 0;
    entry->job = std::move(job);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back(entry);
    m_stopping = false;
    while (m_threads.size() < workers)
        m_threads.emplace_back([this] { Work(); });
    m_changed.notify_all();
}

std::unique_ptr<MvAnalysisPrefetchJob> MvAnalysisPrefetcher::Take(const MvString& audioPath,
                                                                  const std::function<void()>& tick)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // An entry leaves the list before its job is moved out, so `job` is not null here. Of two jobs
    // with one path, the earlier started is taken.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const std::shared_ptr<Entry>& entry) { return entry->job->audioPath == audioPath; });
    if (found == m_entries.end())
        return nullptr;
    const std::shared_ptr<Entry> entry = *found;
    if (!entry->running)
    {
        if (m_threads.empty())
        {
            // With no worker to run it, this thread does, without ticks; `entry` keeps it alive
            // once erased.
            m_entries.erase(found);
            lock.unlock();
            Run(*entry->job);
            return std::move(entry->job);
        }
        // A worker, not this thread: no more analyses run at once than asked for.
        entry->wanted = true;
        m_changed.notify_all();
    }
    while (!m_changed.wait_for(lock, std::chrono::milliseconds(100), [&] { return entry->done; }))
        if (tick)
        {
            // Unlocked so that workers can finish jobs during the tick, and the tick may itself
            // call Start.
            lock.unlock();
            tick();
            lock.lock();
        }
    // Searched again because the list may have changed while the lock was released, leaving
    // `found` invalid.
    if (const auto taken = std::find(m_entries.begin(), m_entries.end(), entry); taken != m_entries.end())
        m_entries.erase(taken);
    return std::move(entry->job);
}

void MvAnalysisPrefetcher::DropAll()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const std::shared_ptr<Entry>& entry) { return !entry->running; }),
                    m_entries.end());
    m_changed.wait(lock, [&] {
        return std::all_of(m_entries.begin(), m_entries.end(),
                           [](const std::shared_ptr<Entry>& entry) { return entry->done; });
    });
    m_entries.clear();
}

void MvAnalysisPrefetcher::Stop()
{
    DropAll();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_changed.notify_all();
    }
    // Joined without the lock, since a worker must reacquire it to leave its wait.
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
}

std::shared_ptr<MvAnalysisPrefetcher::Entry> MvAnalysisPrefetcher::NextToRun() const
{
    // Only among as many as there are workers, so that no file's turn waits
    // long for its analysis to begin.
    std::shared_ptr<Entry> longest;
    size_t waiting = 0;
    for (const std::shared_ptr<Entry>& entry : m_entries)
    {
        if (entry->running)
            continue;
        if (entry->wanted)
            return entry;
        // With two workers and waiting sizes 5, 9 and 20, the 9 is chosen: 20 is third, outside
        // the window. Equal sizes go to the earlier entry. The loop runs on past the window to
        // find a wanted entry.
        if (waiting++ < m_threads.size() && (!longest || entry->size > longest->size))
            longest = entry;
    }
    return longest;
}

void MvAnalysisPrefetcher::Work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        std::shared_ptr<Entry> next;
        m_changed.wait(lock, [&] {
            next = NextToRun();
            return next || m_stopping;
        });
        if (!next)
            return;
        // Set before unlocking, so that no other worker picks the same entry.
        next->running = true;
        lock.unlock();
        Run(*next->job);
        lock.lock();
        next->done = true;
        m_changed.notify_all();
    }
}

void MvAnalysisPrefetcher::Run(MvAnalysisPrefetchJob& job)
{
    const Capture capture(job.messages);
    const MvAudioLibQuietThread quiet;
    // As quiet as the file's own turn, which mutes the runtime log for the
    // analysis: no line of it, and no listener called from this thread.
    const Logging::MvThreadLogSuppressor muted;
    MvAudioFile file(job.audioPath);
    // On failure `decoded` stays false while `code` keeps its initial MAE_NoError, so `code` alone
    // does not show it.
    if (!file.Load())
        return;
    const MvAudio audio(file);
    const MvInt16SampleBuffer samples = audio.GetSamplesAs16Bit();
    job.samples.assign(samples.GetSamples(), samples.GetSamples() + samples.GetNumSamples());
    job.sampleCount = samples.GetNumSamples();
    job.decoded = true;
    // The same buffer shape the widget gives the library.
    if (job.samples.empty())
        job.samples.push_back(0);
    const MvAnalysisAudio input(job.samples.data(), job.sampleCount, MvAudio::kSampleRate, 16, 1);
    job.scratch.SetName(job.animName);
    job.scratch.CreateEditorOnlyData();
    std::optional<MvAnalysisActorCopies::Lease> actor;
    if (job.actorCopies)
        job.options.analysisActor.actor = actor.emplace(*job.actorCopies).Get();
    job.code = MvAnalysisAnalyze(input, job.text, job.options, job.scratch);
    // Cleared before the lease ends at return, so the job does not keep a pointer to an actor that
    // another job may be changing.
    if (actor)
        job.options.analysisActor.actor = nullptr;  // the copy goes on to the next job
}

MV_NAMESPACE_END
