#pragma once
// One loaded audio file of the studio audio cache.

#include <cstdint>
#include <memory>

#include "analysis/audio/MvAudio.h"
#include "runtime/core/MvString.h"
#include "session/MvSpectrogramData.h"

MV_NAMESPACE_BEGIN

struct MvStudioAudioCacheEntry
{
    std::unique_ptr<MvAudio> audio;
    std::unique_ptr<MvSpectrogramData> spectrogram;
    int32_t id = -1;
    MvString path;
    // The file's modification time (nanoseconds) when it was loaded.
    int64_t fileTime = 0;
    // A steady-clock stamp of the last lookup or the creation.
    int64_t lastAccess = 0;
    // Loads not yet released: the audio of every animation on screen holds
    // one, so the entry is never dropped under it.
    int32_t useCount = 1;
    bool needsResampling = false;
    // The request that found the file as its first candidate, and the
    // watch that tells when it must be looked up again (-1: always).
    MvString requestRelative;
    MvString requestAbsolute;
    MvString requestRoot;
    int32_t foundBy = 0;  // an MvAudioFoundBy
    int32_t watch = -1;

    bool IsInUse() const { return useCount > 0; }
    uint64_t GetSize() const
    {
        uint64_t size = 0;
        if (audio)
            size += static_cast<uint64_t>(audio->GetNumSamples()) * 8 + 8;
        if (spectrogram)
            size += spectrogram->GetSize();
        return size;
    }
};

MV_NAMESPACE_END
