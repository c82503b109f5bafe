#pragma once
// Tells whether files may have changed since they were last checked,
// without a path lookup per question: inotify watches each file and its
// folder, and any event on either (a write, a touch, a rename or removal
// of the file, a new entry in the folder) marks the file unchecked again.
// Where a watch cannot be made (no inotify, the watch limit reached),
// every question answers "maybe", so callers fall back to their own check.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvFileChangeWatch
{
public:
    static constexpr int32_t kNoWatch = -1;

    MvFileChangeWatch();
    ~MvFileChangeWatch();
    MvFileChangeWatch(const MvFileChangeWatch&) = delete;
    MvFileChangeWatch& operator=(const MvFileChangeWatch&) = delete;

    // Starts watching before the caller checks the file, so a change
    // after that check is never missed; kNoWatch when impossible.
    int32_t Watch(const std::string& path);
    void Unwatch(int32_t token);
    // False only when neither the file nor its folder saw an event since
    // the watch started or the last Confirm.
    bool MayHaveChanged(int32_t token);
    // The caller has checked the file itself: clean again.
    void Confirm(int32_t token);

private:
    struct Token
    {
        int fileWatch = -1;
        int folderWatch = -1;
        uint64_t confirmed = 0;
    };
    struct WatchState
    {
        int32_t users = 0;
        uint64_t changed = 0;  // the event counter at its last event
        bool gone = false;     // the kernel dropped the watch
    };
    void Drain();
    int AddWatch(const std::string& path, uint32_t mask);
    void RemoveWatch(int watch);
    bool Changed(int watch, uint64_t since) const;

    int m_fd = -1;
    uint64_t m_events = 0;
    // Events were lost: every file counts as changed up to this count.
    uint64_t m_overflow = 0;
    std::unordered_map<int, WatchState> m_watches;
    std::vector<Token> m_tokens;
    std::vector<int32_t> m_freeTokens;
};

MV_NAMESPACE_END
