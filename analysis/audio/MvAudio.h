#pragma once
// A named stretch of speech audio: one channel at 16000 Hz, held as doubles on
// the signed 16-bit scale (full scale +-32768). Audio of a higher rate is
// resampled when the object is built; input that is not accepted (a rate
// below 16000 Hz, no frames, no data, an unsupported layout) leaves it empty.
// Archives store it as one zlib-compressed block of 16-bit samples.

#include <cstdint>

#include "analysis/audio/MvSampleBuffer.h"
#include "runtime/core/MvNamedObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvArchive;
class MvAudioFile;

class MvAudio : public MvNamedObject, public MvDRealSampleBuffer
{
    MV_DECLARE_CLASS(MvAudio)

public:
    static constexpr uint32_t kSampleRate = 16000;

    MvAudio() = default;
    // Interleaved PCM of 16 bits (int16) or 24 and 32 bits (int32 containers).
    MvAudio(int bitsPerSample, uint32_t sampleRate, int channelCount, uint32_t frameCount,
            const void* samples);
    explicit MvAudio(const MvString& path);
    // From a loaded file, by its sample layout.
    explicit MvAudio(const MvAudioFile& file);
    MvAudio(const MvAudio& other);
    MvAudio& operator=(const MvAudio& other);
    ~MvAudio() override = default;

    // An independent copy, clamped and rounded to 16 bits; empty when there
    // are no samples or no memory.
    MvInt16SampleBuffer GetSamplesAs16Bit() const;

    // Converts samples taken at sourceRate to 16000 Hz in place; nothing
    // happens without samples or unless sourceRate is above 16000.
    void Resample(uint32_t sourceRate);

    void Serialize(MvArchive& archive) override;
    // One 16-bit buffer as a compressed block. False when a loaded block
    // does not decompress to exactly its stated samples (reported; the
    // buffer is then empty) or a saved one cannot be compressed.
    static bool SerializeSamples(MvInt16SampleBuffer& samples, MvArchive& archive);

    // Exchanges names and samples (whole-object loads swap a fresh object in).
    void Swap(MvAudio& other);

private:
    void ImportFile(const MvAudioFile& file);
};

// The class name under which older archives stored audio objects (version 0);
// same base, size and construction as MvAudio.
class MvDigitalAudio
{
public:
    static MvClass* StaticClass();

private:
    static inline MvClass* s_classDesc = nullptr;
};

MV_NAMESPACE_END
