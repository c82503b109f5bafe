/*
 * Turns a request for an audio file, given as a relative and an absolute path, into the id of a
 * loaded entry. LoadAudio asks the hook first; with none connected, FindUnchanged may answer from
 * an entry's stored request and file watch. Otherwise the disk is searched, and an entry with the
 * same path and modification time is reused before a file is read. A successful load adds one use,
 * which Release takes back, and ApplyLimit drops unused entries by age. A watch has one owner at a
 * time: LoadAudio's guard, then the entry that Remember hands it to.
 */
#include "session/MvStudioAudioCache.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "analysis/audio/MvAudioFile.h"
#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

namespace {

// The steady clock keeps the order of accesses right when the system time is changed. These stamps
// rank entries by age and cannot be compared with file times, which come from another clock.
int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Fails for an empty path, a missing file or anything but a regular file, such as a folder, and
// then leaves time untouched.
bool FileTime(const MvString& path, int64_t& time)
{
    struct stat info;
    if (path.Length() == 0 || ::stat(path.GetData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Seconds and nanoseconds become one number: 5 s and 7 ns give 5000000007. Two writes within
    // the same second can thus still be told apart.
    time = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

bool FileExists(const MvString& path)
{
    int64_t time;
    return FileTime(path, time);
}

// Works on the text of the path, so the file need not exist: "/a/b/../c.wav" becomes "/a/c.wav".
// If the working folder cannot be read, the path comes back as it was.
MvString FullPath(const MvString& path)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path.GetData(), error);
    return error ? path : MvString(full.lexically_normal().string().c_str());
}

// Paths stored on Windows carry backslashes; the same file here has '/'.
MvString ForwardSlashes(const MvString& path)
{
    std::string text(path.GetData(), path.Length());
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return MvString(text.c_str());
}

// The path as given, or its form with forward slashes, whichever exists.
bool ExistingForm(const MvString& path, MvString& found, int64_t& time)
{
    // The given form goes first because a backslash is a legal character in a file name here.
    if (FileTime(path, time))
    {
        found = path;
        return true;
    }
    const MvString forward = ForwardSlashes(path);
    // Without a backslash both forms are equal, and a second disk access would only repeat the
    // first.
    if (forward != path && FileTime(forward, time))
    {
        found = forward;
        return true;
    }
    return false;
}

// Read anew for each lookup, so a changed root counts from the next request on. A missing variable
// gives an empty root, which leaves relative paths to the working folder.
MvString ClientSpecRoot()
{
    MvConsoleVariable* root = MvVM::FindConsoleVariable(MvString("g_clientspecroot"));
    return root ? root->GetString() : MvString();
}

// The path a lookup tries first: the relative path against the root, else
// the absolute path.
MvString FirstCandidate(const MvString& relativePath, const MvString& absolutePath, const MvString& root)
{
    // The absolute path is returned with its backslashes as stored. With the root "/proj", the
    // relative path "vo\a.wav" gives "/proj/vo/a.wav"; one that starts with '/' is left without
    // the root. ResolveAudioPath must build its first path the same way, or LoadAudio would watch
    // the wrong file.
    if (relativePath.Length() == 0)
        return absolutePath;
    MvString relative = ForwardSlashes(relativePath);
    if (relative[0] != '/' && root.Length() > 0)
    {
        MvString rooted = root;
        if (rooted[rooted.Length() - 1] != '/')
            rooted += '/';
        relative = rooted + relative;
    }
    return relative;
}

std::string ToStd(const MvString& text) { return std::string(text.GetData(), text.Length()); }

}  // namespace

MvStudioAudioCache* MvStudioAudioCache::Get()
{
    if (!s_instance)
        s_instance = new MvStudioAudioCache();
    return s_instance;
}

// Frees every entry with its audio, so pointers from GetAudio and GetSpectrogram end here. A later
// Get starts with an empty cache.
void MvStudioAudioCache::Destroy()
{
    delete s_instance;
    s_instance = nullptr;
}

void MvStudioAudioCache::SetLimitBytes(uint64_t limit)
{
    m_limit = limit;
    ApplyLimit();
}

MvString MvStudioAudioCache::ResolveAudioPath(const MvString& relativePath, const MvString& absolutePath,
                                              MvAudioFoundBy* foundBy)
{
    int64_t time;
    return ResolveAudioPath(relativePath, absolutePath, foundBy, time);
}

// Tries the relative path, then the absolute one, each in both slash forms. fileTime is written
// only when a file is found; a miss gives an empty string and one console warning.
MvString MvStudioAudioCache::ResolveAudioPath(const MvString& relativePath, const MvString& absolutePath,
                                              MvAudioFoundBy* foundBy, int64_t& fileTime)
{
    if (foundBy)
        *foundBy = AFB_NotFound;
    if (relativePath.Length() > 0)
    {
        MvString relative = ForwardSlashes(relativePath);
        const MvString root = ClientSpecRoot();
        if (relative[0] != '/' && root.Length() > 0)
        {
            MvString rooted = root;
            if (rooted[rooted.Length() - 1] != '/')
                rooted += '/';
            relative = rooted + relative;
        }
        MvString found;
        if (ExistingForm(relative, found, fileTime))
        {
            if (foundBy)
                *foundBy = AFB_RelativePath;
            return found;
        }
    }
    MvString found;
    if (ExistingForm(absolutePath, found, fileTime))
    {
        if (foundBy)
            *foundBy = AFB_AbsolutePath;
        return found;
    }
    // The absolute path shown is one the user can look for: the stored one,
    // or where the relative one was looked for, made absolute either way.
    const MvString tried =
        absolutePath.Length() > 0 ? absolutePath : FirstCandidate(relativePath, absolutePath, ClientSpecRoot());
    const MvString shown = tried.Length() > 0 ? FullPath(ForwardSlashes(tried)) : tried;
    MvConsoleWarn("Could not find audio: relative path = \"%s\", absolute path = \"%s\"", relativePath.GetData(),
                  shown.GetData());
    return MvString();
}

int32_t MvStudioAudioCache::LoadAudio(const MvString& relativePath, const MvString& absolutePath,
                                      MvAudioFoundBy* foundBy)
{
    if (foundBy)
        *foundBy = AFB_NotFound;
    MvString path;
    MvString replacement;
    int64_t fileTime = 0;
    bool exists = false;
    int32_t watch = MvFileChangeWatch::kNoWatch;
    MvAudioFoundBy resolvedBy = AFB_NotFound;
    // Every refusal below lets go of the watch.
    struct WatchRelease
    {
        // Held by reference, so the guard sees the value at the time of return. Once Remember has
        // taken the watch over it reads kNoWatch, and the entry's watch is left alone.
        MvFileChangeWatch& watches;
        int32_t& watch;
        ~WatchRelease() { watches.Unwatch(watch); }
    } release{m_watch, watch};
    const MvStudioAudioPreloadHook::Answer answer =
        m_hook ? m_hook->PreloadAudio(relativePath, absolutePath, replacement) : MvStudioAudioPreloadHook::NotConnected;
    if (answer == MvStudioAudioPreloadHook::Answered)
    {
        MvConsoleMsg("The Python pre-load audio signal has executed successfully. Original: relative=\"%s\" "
                     "absolute=\"%s\"  ->  Processed: \"%s\"",
                     relativePath.GetData(), absolutePath.GetData(), replacement.GetData());
        // An empty answer from the hook refuses the request; the original paths are not tried in
        // its place.
        if (replacement.Length() == 0)
            return -1;
        if (FileExists(replacement))
        {
            if (foundBy)
                *foundBy = AFB_PreloadHook;
        }
        else
            MvConsoleWarn("Could not find audio: override path = \"%s\"", replacement.GetData());
        path = replacement;
    }
    else
    {
        if (answer == MvStudioAudioPreloadHook::Failed)
            MvConsoleError("You a connection to the Python pre-load audio signal but it failed to properly execute. "
                           "Please check your code for errors and make sure that the function returns a string.");
        if (relativePath.Length() == 0 && absolutePath.Length() == 0)
            return -1;
        // The shortcut is closed while a hook is connected, since the hook may answer the same
        // request differently each time and has to be asked.
        if (answer == MvStudioAudioPreloadHook::NotConnected)
            if (MvStudioAudioCacheEntry* entry = FindUnchanged(relativePath, absolutePath))
            {
                entry->lastAccess = Now();
                ++entry->useCount;
                if (foundBy)
                    *foundBy = static_cast<MvAudioFoundBy>(entry->foundBy);
                return entry->id;
            }
        // Watched before its lookup, so a change after the lookup shows.
        const MvString first = FirstCandidate(relativePath, absolutePath, relativePath.Length() > 0 ? ClientSpecRoot() : MvString());
        // The candidate is built from the same root that ResolveAudioPath reads next. After a
        // failed hook call no watch is made, so the entry cannot serve the shortcut through this
        // request.
        watch = answer == MvStudioAudioPreloadHook::NotConnected ? m_watch.Watch(ToStd(first)) : MvFileChangeWatch::kNoWatch;
        MvAudioFoundBy found = AFB_NotFound;
        path = ResolveAudioPath(relativePath, absolutePath, &found, fileTime);
        if (foundBy)
            *foundBy = found;
        resolvedBy = found;
        // Only a file found at its first candidate keeps the watch. If "vo/a.wav" is missing and
        // the absolute path answers, the next request must look again, because the relative file
        // may have appeared by then.
        if (!(path == first))
        {
            m_watch.Unwatch(watch);
            watch = MvFileChangeWatch::kNoWatch;
        }
        if (path.Length() == 0)
            return -1;
        exists = true;
    }
    if (!exists)
        exists = FileTime(path, fileTime);
    // Path and time must both match. A file saved again gets a new entry and id, while holders of
    // the old id keep the audio they loaded.
    for (const auto& entry : m_entries)
        if (exists && entry->path == path && entry->fileTime == fileTime)
        {
            entry->lastAccess = Now();
            ++entry->useCount;
            Remember(*entry, relativePath, absolutePath, watch, resolvedBy);
            return entry->id;
        }
    // Reached only when the hook named a file that is not there; the normal lookup has returned
    // already.
    if (!exists)
        return -1;

    const MvString fullPath = FullPath(path);
    // Checked before the samples are loaded, so an overlong file is not read in full. A duration
    // equal to the limit passes: with a limit of 90, a file of 90 s loads and one of 90.5 s is
    // refused. Without the variable there is no limit.
    if (MvConsoleVariable* maxDuration = MvVM::FindConsoleVariable(MvString("g_maxaudioduration")))
    {
        const double limit = maxDuration->GetFloat();
        const double duration = MvAudioFileGetDuration(path);
        if (limit < duration)
        {
            char numbers[128];
            std::snprintf(numbers, sizeof(numbers), " [File is %fs and g_maxaudioduration is %fs.]", duration, limit);
            MvString text = fullPath;
            text += " is longer than the maximum audio duration in seconds specified by g_maxaudioduration.";
            text += numbers;
            MvVM::PrintError(text, true);
            return -1;
        }
    }

    MvAudioFile file(path);
    if (!file.Load())
    {
        MvVM::PrintError(fullPath + " is not in the correct format!", true);
        return -1;
    }
    auto entry = std::make_unique<MvStudioAudioCacheEntry>();
    entry->audio = std::make_unique<MvAudio>(file);
    entry->audio->SetName(MvName(path.GetData()));
    entry->path = path;
    entry->id = m_nextId++;
    // The time comes from the lookup before the load. If the file is rewritten meanwhile, the next
    // lookup sees another time and loads it again.
    entry->fileTime = fileTime;
    entry->lastAccess = Now();
    entry->needsResampling = file.GetSampleRate() != static_cast<int>(MvAudio::kSampleRate);
    Remember(*entry, relativePath, absolutePath, watch, resolvedBy);
    const int32_t id = entry->id;
    m_entries.push_back(std::move(entry));
    // The new entry starts with one use, so it cannot be the one dropped here, even when it alone
    // exceeds the limit.
    ApplyLimit();
    return id;
}

// The root is part of the comparison because the same relative path names another file under
// another root. The first entry that matches decides: if its watch may have seen a change, the
// caller goes back to the full lookup.
MvStudioAudioCacheEntry* MvStudioAudioCache::FindUnchanged(const MvString& relativePath, const MvString& absolutePath)
{
    const MvString root = relativePath.Length() > 0 ? ClientSpecRoot() : MvString();
    for (const auto& entry : m_entries)
        if (entry->watch != MvFileChangeWatch::kNoWatch && entry->requestAbsolute == absolutePath &&
            entry->requestRelative == relativePath && entry->requestRoot == root)
            return m_watch.MayHaveChanged(entry->watch) ? nullptr : entry.get();
    return nullptr;
}

// Moves the watch into the entry and sets the caller's variable to kNoWatch. Without a new watch
// the entry keeps its earlier request and watch, which still belong together.
void MvStudioAudioCache::Remember(MvStudioAudioCacheEntry& entry, const MvString& relativePath,
                                  const MvString& absolutePath, int32_t& watch, MvAudioFoundBy foundBy)
{
    if (watch == MvFileChangeWatch::kNoWatch)
        return;
    // The entry takes the new watch over: the old one may have seen a change.
    m_watch.Unwatch(entry.watch);
    entry.watch = watch;
    watch = MvFileChangeWatch::kNoWatch;
    entry.requestRelative = relativePath;
    entry.requestAbsolute = absolutePath;
    entry.requestRoot = relativePath.Length() > 0 ? ClientSpecRoot() : MvString();
    entry.foundBy = foundBy;
}

MvStudioAudioCacheEntry* MvStudioAudioCache::Find(int32_t id)
{
    for (const auto& entry : m_entries)
        if (entry->id == id)
            return entry.get();
    return nullptr;
}

// The cache keeps ownership. The pointer lasts as long as the entry, so the caller should hold a
// use from LoadAudio while working with it.
MvAudio* MvStudioAudioCache::GetAudio(int32_t id)
{
    MvStudioAudioCacheEntry* entry = Find(id);
    if (!entry)
        return nullptr;
    entry->lastAccess = Now();
    return entry->audio.get();
}

MvSpectrogramData* MvStudioAudioCache::GetSpectrogram(int32_t id)
{
    MvStudioAudioCacheEntry* entry = Find(id);
    if (!entry)
        return nullptr;
    entry->lastAccess = Now();
    return entry->spectrogram.get();
}

bool MvStudioAudioCache::SetSpectrogram(int32_t id, MvSpectrogramData* data)
{
    // Ownership is taken before the lookup, so an unknown id deletes the data on return. An
    // earlier spectrogram of the entry is deleted when it is replaced.
    std::unique_ptr<MvSpectrogramData> owned(data);
    MvStudioAudioCacheEntry* entry = Find(id);
    if (!entry)
        return false;
    entry->lastAccess = Now();
    entry->spectrogram = std::move(owned);
    return true;
}

// At zero uses the entry stays cached until the limit asks for its room. The count stops at zero,
// so one Release too many does not cancel a later load.
bool MvStudioAudioCache::Release(int32_t id)
{
    MvStudioAudioCacheEntry* entry = Find(id);
    if (!entry)
        return false;
    if (entry->useCount > 0)
        --entry->useCount;
    ApplyLimit();
    return true;
}

// Added up afresh on each call, since a spectrogram can change an entry's size after loading.
// Audio of 1000 samples counts as 8008 bytes.
uint64_t MvStudioAudioCache::GetSize() const
{
    uint64_t size = 0;
    for (const auto& entry : m_entries)
        size += entry->GetSize();
    return size;
}

// Leaves lastAccess alone, so asking does not make an entry look recently used.
bool MvStudioAudioCache::IsInUse(int32_t id) const
{
    for (const auto& entry : m_entries)
        if (entry->id == id)
            return entry->IsInUse();
    return false;
}

// Drops one entry per round until the total fits. With a limit of 100, take A (60, plain, used
// recently), B (50, resampled, older) and C (30, in use): the total is 140, A goes first despite
// B's age, and at 80 the loop ends.
void MvStudioAudioCache::ApplyLimit()
{
    uint64_t size = GetSize();
    while (size > m_limit)
    {
        const int64_t now = Now();
        // The entry count stands for "none found yet", as no index can reach it.
        size_t victim = m_entries.size();
        size_t resampledVictim = m_entries.size();
        for (size_t i = 0; i < m_entries.size(); ++i)
        {
            const MvStudioAudioCacheEntry& entry = *m_entries[i];
            if (entry.IsInUse() || entry.lastAccess >= now)
                continue;
            // Picks which of the two running minima this entry competes in, so one pass finds the
            // oldest of both kinds.
            size_t& best = entry.needsResampling ? resampledVictim : victim;
            if (best == m_entries.size() || entry.lastAccess < m_entries[best]->lastAccess)
                best = i;
        }
        if (victim == m_entries.size())
            victim = resampledVictim;
        // What remains is in use or was touched this instant, so the cache stays over its limit
        // until a later call.
        if (victim == m_entries.size())
            return;
        size -= m_entries[victim]->GetSize();
        // Let go before the erase, which destroys the entry and with it the only record of the
        // watch number.
        m_watch.Unwatch(m_entries[victim]->watch);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(victim));
    }
}

MV_NAMESPACE_END
