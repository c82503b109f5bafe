// The archive form of an audio object: the named-object part, the class
// version, the legacy fields of version 0 (skipped), then one sample block:
//
//   uint32  n      16-bit samples
//   uint32  m      compressed bytes that follow
//   m bytes        zlib stream (level 9) of the n samples as int16
//                  little-endian; raw bytes, never byte-swapped

#include <zlib.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/MvAudioLibOutput.h"
#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

namespace {

// zlib never expands data more than about 1032 times; a stated count beyond
// that cannot come from the block and is not allocated.
constexpr uint64_t kMaxInflateRatio = 1032;
constexpr uint64_t kInflateSlack = 64;

void ToLittleEndian(int16_t* samples, uint32_t count)
{
    if constexpr (std::endian::native == std::endian::big)
        for (uint32_t i = 0; i < count; ++i)
            samples[i] = static_cast<int16_t>(__builtin_bswap16(static_cast<uint16_t>(samples[i])));
}

void ReportDamagedBlock()
{
    MvAudioLibError(MvString("MvAudio::SerializeSamples(): The compressed sample block is damaged; "
                             "the audio is left empty!"));
}

bool SaveSamples(MvInt16SampleBuffer& samples, MvArchive& archive)
{
    uint32_t count = samples.GetSamples() ? samples.GetNumSamples() : 0;
    const uint64_t rawBytes = static_cast<uint64_t>(count) * 2;
    std::vector<int16_t> littleEndian(samples.GetSamples(), samples.GetSamples() + count);
    ToLittleEndian(littleEndian.data(), count);

    const double room = static_cast<double>(rawBytes + 12) + static_cast<double>(rawBytes) * static_cast<double>(0.1f);
    std::vector<Bytef> compressed(static_cast<size_t>(room));
    uLongf compressedLength = static_cast<uLongf>(compressed.size());
    const int result = compress2(compressed.data(), &compressedLength,
                                 reinterpret_cast<const Bytef*>(littleEndian.data()), static_cast<uLong>(rawBytes), 9);
    if (result != Z_OK || compressedLength > 0xFFFFFFFFu)
    {
        archive.SetError(MV_ERROR_SAVE_REFUSED);
        return false;
    }
    uint32_t blockSize = static_cast<uint32_t>(compressedLength);
    archive << count << blockSize;
    archive.SerializeBytes(compressed.data(), blockSize);
    return true;
}

bool LoadSamples(MvInt16SampleBuffer& samples, MvArchive& archive)
{
    samples.Clear();
    uint32_t count = 0;
    uint32_t blockSize = 0;
    archive << count << blockSize;
    if (archive.HasError() || !archive.CheckCount(blockSize, 1))
        return false;
    std::vector<Bytef> compressed(blockSize);
    if (blockSize > 0)
        archive.SerializeBytes(compressed.data(), blockSize);
    if (archive.HasError() || count == 0)
        return !archive.HasError();

    const uint64_t rawBytes = static_cast<uint64_t>(count) * 2;
    if (rawBytes > static_cast<uint64_t>(blockSize) * kMaxInflateRatio + kInflateSlack)
    {
        ReportDamagedBlock();
        return false;
    }
    int16_t* decoded = MvInt16SampleBuffer::AllocateSamples(count);
    if (!decoded)
    {
        ReportDamagedBlock();
        return false;
    }
    uLongf decodedLength = static_cast<uLongf>(rawBytes);
    // Bytes after the end of the stream are ignored; a short or broken stream is not.
    const int result = uncompress(reinterpret_cast<Bytef*>(decoded), &decodedLength, compressed.data(), blockSize);
    if (result != Z_OK || decodedLength != rawBytes)
    {
        MvInt16SampleBuffer::FreeSamples(decoded, count);
        ReportDamagedBlock();
        return false;
    }
    ToLittleEndian(decoded, count);
    samples.SetSamples(decoded, count);
    return true;
}

}  // namespace

bool MvAudio::SerializeSamples(MvInt16SampleBuffer& samples, MvArchive& archive)
{
    return archive.IsSaving() ? SaveSamples(samples, archive) : LoadSamples(samples, archive);
}

void MvAudio::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    const uint16_t version = archive.SerializeClassVersion("MvAudio");
    if (archive.IsLoading() && version == 0)
    {
        bool legacyFlag = false;
        uint32_t legacy[3] = {0, 0, 0};
        archive << legacyFlag << legacy[0] << legacy[1] << legacy[2];
    }

    if (archive.IsSaving())
    {
        MvInt16SampleBuffer samples = GetSamplesAs16Bit();
        SerializeSamples(samples, archive);
        return;
    }

    MvInt16SampleBuffer samples;
    if (!SerializeSamples(samples, archive))
    {
        Clear();
        return;
    }
    if (samples.GetNumSamples() == 0)
        return;
    double* imported = MvDRealSampleBuffer::AllocateSamples(samples.GetNumSamples());
    if (!imported)
    {
        Clear();
        return;
    }
    const int16_t* source = samples.GetSamples();
    for (uint32_t i = 0; i < samples.GetNumSamples(); ++i)
        imported[i] = source[i];
    SetSamples(imported, samples.GetNumSamples());
}

MV_NAMESPACE_END
