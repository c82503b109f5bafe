#pragma once
// The process-wide cache of animation audio. Files are found (through the
// pre-load hook, the path relative to the clientspec root, or the absolute
// path), loaded once per modification time and handed out by ids that are
// never reused. Beyond the byte limit the least recently used entries that
// no one holds are dropped, audio that needed resampling last.

#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/audio/MvAudio.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvString.h"
#include "session/MvFileChangeWatch.h"
#include "session/MvSpectrogramData.h"
#include "session/MvStudioAudioCacheEntry.h"

MV_NAMESPACE_BEGIN

// How a file was found; the session repairs stored paths by it.
enum MvAudioFoundBy : int32_t
{
    AFB_NotFound = 0,
    AFB_RelativePath = 3,
    AFB_AbsolutePath = 5,
    AFB_PreloadHook = 7
};

// The "preloadaudio" Python signal, as the scripting layer answers it.
class MvStudioAudioPreloadHook
{
public:
    enum Answer : int32_t
    {
        NotConnected,
        Answered,
        Failed
    };
    virtual ~MvStudioAudioPreloadHook() = default;
    virtual Answer PreloadAudio(const MvString& relativePath, const MvString& absolutePath, MvString& path) = 0;
};

class MvStudioAudioCache : public MvUseAllocator
{
public:
    static constexpr uint64_t kDefaultLimitBytes = uint64_t{100} << 20;

    // The process-wide instance is Get's; others serve measurements.
    MvStudioAudioCache() = default;

    static MvStudioAudioCache* Get();
    static void Startup() {}
    static void Destroy();

    // The hook is not owned; null disconnects it.
    void SetPreloadHook(MvStudioAudioPreloadHook* hook) { m_hook = hook; }
    // The user's limit ("/General/MaxAudioCacheMegabytes"); applied at once.
    void SetLimitBytes(uint64_t limit);
    uint64_t GetLimitBytes() const { return m_limit; }

    // The id of the file's entry, or -1. A hit counts as one more use, as
    // the first load did: each load is balanced by a Release.
    int32_t LoadAudio(const MvString& relativePath, const MvString& absolutePath, MvAudioFoundBy* foundBy);
    // A relative path is taken relative to the clientspec root (where the
    // studio stores it from), the working folder when no root is set.
    MvString ResolveAudioPath(const MvString& relativePath, const MvString& absolutePath, MvAudioFoundBy* foundBy);

    MvAudio* GetAudio(int32_t id);
    MvSpectrogramData* GetSpectrogram(int32_t id);
    // Takes the data (also on false, when it is deleted).
    bool SetSpectrogram(int32_t id, MvSpectrogramData* data);
    // One use fewer; then the limit is applied.
    bool Release(int32_t id);
    void ApplyLimit();

    uint32_t GetEntryCount() const { return static_cast<uint32_t>(m_entries.size()); }
    uint64_t GetSize() const;
    bool IsInUse(int32_t id) const;

private:
    // Also gives the found file's modification time.
    MvString ResolveAudioPath(const MvString& relativePath, const MvString& absolutePath, MvAudioFoundBy* foundBy,
                              int64_t& fileTime);
    MvStudioAudioCacheEntry* Find(int32_t id);
    // The entry the same request found as its first candidate, when
    // nothing touched the file or its folder since: a hit without a
    // path lookup.
    MvStudioAudioCacheEntry* FindUnchanged(const MvString& relativePath, const MvString& absolutePath);
    void Remember(MvStudioAudioCacheEntry& entry, const MvString& relativePath, const MvString& absolutePath,
                  int32_t& watch, MvAudioFoundBy foundBy);

    static inline MvStudioAudioCache* s_instance = nullptr;

    std::vector<std::unique_ptr<MvStudioAudioCacheEntry>> m_entries;
    int32_t m_nextId = 0;
    uint64_t m_limit = kDefaultLimitBytes;
    MvStudioAudioPreloadHook* m_hook = nullptr;
    MvFileChangeWatch m_watch;
};

MV_NAMESPACE_END
