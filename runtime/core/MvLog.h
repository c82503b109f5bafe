#pragma once
// The runtime log: one manager with a level threshold, an indentation depth
// and up to 32 listeners. A statement above the threshold costs one
// comparison and formats nothing; lines are built in a fixed buffer.
//
//   MV_LOG(Logging::Detail) << "version: " << version;

#include <atomic>
#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvSingleton.h"

MV_NAMESPACE_BEGIN
namespace Logging {

enum MvLogLevel
{
    Panic = 1,
    Error = 2,
    Warning = 3,
    Info = 4,
    Detail = 5,
    Verbose = 6
};

class MvLogListener
{
public:
    virtual ~MvLogListener() = default;
    // One line without a line break.
    virtual void Log(const char* text, int level) = 0;
};

class MvLogManager : public MvSingleton<MvLogManager>
{
public:
    static constexpr int kMaxListeners = 32;

    MvLogManager();
    ~MvLogManager() override;

    int GetLevel() const { return m_level.load(std::memory_order_relaxed); }
    void SetLevel(int level) { m_level.store(level, std::memory_order_relaxed); }
    int GetIndentation() const { return m_indentation; }
    void SetIndentation(int indentation) { m_indentation = indentation; }

    void AddListener(MvLogListener* listener);
    void RemoveListener(MvLogListener* listener);
    void Dispatch(const char* text, int level);

    MvLogListener* const* GetListeners() const { return m_listeners; }

    // True when a line of this level would reach the listeners.
    static bool IsEnabled(int level)
    {
        const MvLogManager* manager = Instance();
        return manager && s_threadMuted == 0 && level <= manager->GetLevel();
    }
    // Raise or lower the indentation by one step (no-ops without a manager).
    static void Indent();
    static void Unindent();

private:
    friend class MvThreadLogSuppressor;
    // Muting on the current thread only (MvThreadLogSuppressor).
    static inline thread_local int s_threadMuted = 0;
    MvLogListener* m_listeners[kMaxListeners];
    // Read by analyses on worker threads while the main thread mutes the log.
    std::atomic<int> m_level;
    int m_indentation;
};

// One line under construction; dispatched when the statement ends.
class MvLogStream
{
public:
    static constexpr uint32_t kBufferSize = 1024;

    MvLogStream(MvLogListener* const* listeners, int level);
    explicit MvLogStream(int level);  // the manager's slots and indentation
    ~MvLogStream();
    MvLogStream(const MvLogStream&) = delete;
    MvLogStream& operator=(const MvLogStream&) = delete;

    void Indent(int count);

    MvLogStream& operator<<(const char* text);
    MvLogStream& Append(const char* text, uint32_t length);
    MvLogStream& operator<<(int32_t value);
    MvLogStream& operator<<(uint32_t value);
    MvLogStream& operator<<(float value);
    MvLogStream& operator<<(double value);  // "%f" as well
    MvLogStream& operator<<(const void* pointer);

    const char* GetText() const { return m_text; }
    uint32_t GetLength() const { return m_length; }

private:
    uint32_t m_length;
    char m_text[kBufferSize];
    MvLogListener* const* m_listeners;
    int m_level;
};

// Mutes the runtime log for its lifetime and restores the level it found.
class MvLogSuppressor
{
public:
    MvLogSuppressor();
    ~MvLogSuppressor();
    MvLogSuppressor(const MvLogSuppressor&) = delete;
    MvLogSuppressor& operator=(const MvLogSuppressor&) = delete;

private:
    int m_savedLevel;
};

// Mutes the runtime log on the current thread only, for its lifetime: work
// a worker thread does for a caller that mutes its own log stays as quiet,
// and no listener is called from that thread.
class MvThreadLogSuppressor
{
public:
    MvThreadLogSuppressor() { ++MvLogManager::s_threadMuted; }
    ~MvThreadLogSuppressor() { --MvLogManager::s_threadMuted; }
    MvThreadLogSuppressor(const MvThreadLogSuppressor&) = delete;
    MvThreadLogSuppressor& operator=(const MvThreadLogSuppressor&) = delete;
};

}  // namespace Logging
MV_NAMESPACE_END

// A one-pass loop rather than if/else: no dangling else for callers, and the
// line is dispatched when the statement ends.
#define MV_LOG(level)                                                              \
    for (bool mvLogOnce_ = ::KelbruEnt::Mien::Logging::MvLogManager::IsEnabled(level); \
         mvLogOnce_; mvLogOnce_ = false)                                           \
        ::KelbruEnt::Mien::Logging::MvLogStream(level)
