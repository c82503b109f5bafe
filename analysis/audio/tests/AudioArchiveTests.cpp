/*
 * Saves audio objects to memory, loads them back and compares name, samples, result code and
 * logged errors. SaveThenLoad carries an object through both steps, and AudioWriter takes the
 * place of the saved audio where a test needs an older version or a spoiled sample block. The
 * tests separate two kinds of bad input: a damaged block still loads with success but leaves the
 * audio empty and logs an error, while an archive cut short fails and leaves the target as it was.
 */
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/tests/AudioTestSupport.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"

using namespace KelbruEnt::Mien;
using MvAudioTesting::AudioLibTest;

namespace {

const char kDamaged[] = "MvAudio::SerializeSamples(): The compressed sample block is damaged; the audio is left empty!";

// A repeatable signal: a sine plus a small sawtooth, which stays between -12000 and 13800, and one
// outlier at index 5, where 2968 + 1500 - 32768 gives about -28299. The sums therefore fit 16 bits
// before the cast.
std::vector<int16_t> Speechlike(int count)
{
    std::vector<int16_t> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(12000.0 * std::sin(i * 0.05) + (i % 7) * 300 - 32768 * (i == 5));
    return samples;
}

MvAudio MakeAudio(const std::vector<int16_t>& samples, const char* name)
{
    MvAudio audio(16, 16000, 1, static_cast<uint32_t>(samples.size()), samples.data());
    audio.SetName(MvName(name));
    return audio;
}

std::vector<int16_t> SamplesOf(const MvAudio& audio)
{
    // The samples are copied out while the buffer object is still alive, so the returned vector
    // does not depend on it.
    const MvInt16SampleBuffer buffer = audio.GetSamplesAs16Bit();
    return std::vector<int16_t>(buffer.GetSamples(), buffer.GetSamples() + buffer.GetNumSamples());
}

// Writes an audio object the way another writer would: under a chosen class
// and version, with its sample block spoiled on request.
class AudioWriter : public MvNamedObject
{
public:
    // TrailingBytes and CorruptStream change the compressed bytes; CountTooLarge and HugeCount
    // leave them intact and falsify only the sample count in front of them.
    enum Block
    {
        Intact,
        TrailingBytes,
        CorruptStream,
        CountTooLarge,
        HugeCount
    };

    AudioWriter(MvClass* desc, const char* versionName, uint16_t version, std::vector<int16_t> samples, Block block)
        : m_desc(desc), m_versionName(versionName), m_version(version), m_samples(std::move(samples)), m_block(block)
    {
        SetName(MvName("legacy"));
    }
    // Reports the class handed in by the test, so that the archive can be loaded into an MvAudio
    // although an AudioWriter wrote it.
    MvClass* GetClassDesc() const override { return m_desc; }

    void Serialize(MvArchive& archive) override
    {
        MvNamedObject::Serialize(archive);
        archive.SerializeClassVersion(m_versionName, true, m_version);
        // Version 0 has a flag and three 32-bit numbers ahead of the sample block. The loader must
        // step over them, or it would take them for the sample count and the stream size.
        if (m_version == 0)
        {
            bool flag = true;
            uint32_t legacy[3] = {11, 22, 33};
            archive << flag << legacy[0] << legacy[1] << legacy[2];
        }
        // compressBound gives the worst case for the stream, and the 16 spare bytes leave room for
        // the 7 that TrailingBytes appends. compress2 then lowers length to the size really used.
        uLongf length = compressBound(m_samples.size() * 2);
        std::vector<Bytef> stream(length + 16);
        compress2(stream.data(), &length, reinterpret_cast<const Bytef*>(m_samples.data()), m_samples.size() * 2, 9);
        uint32_t count = static_cast<uint32_t>(m_samples.size());
        uint32_t size = static_cast<uint32_t>(length);
        // The spoiling happens after compression, so the size written below still matches the
        // bytes that follow it and the archive around the block stays readable. HugeCount claims
        // 2147483647 samples, just under 4 GiB at 2 bytes a sample.
        if (m_block == TrailingBytes)
        {
            std::memset(stream.data() + size, 0x5A, 7);
            size += 7;
        }
        else if (m_block == CorruptStream)
            stream[size / 2] ^= 0xFF;
        else if (m_block == CountTooLarge)
            ++count;
        else if (m_block == HugeCount)
            count = 0x7FFFFFFF;
        // The two numbers go through the archive's own operators and follow its byte order; the
        // stream is written as plain bytes.
        archive << count << size;
        archive.SerializeBytes(stream.data(), size);
    }

private:
    MvClass* m_desc;
    const char* m_versionName;
    uint16_t m_version;
    std::vector<int16_t> m_samples;
    Block m_block;
};

class AudioArchiveTest : public AudioLibTest
{
protected:
    // Saves the object and loads the bytes into target; the load's result.
    MV_ERROR SaveThenLoad(MvObject& object, MvAudio& target, int byteOrder = MABO_LittleEndian)
    {
        void* data = nullptr;
        uint32_t size = 0;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that has a result.
        EXPECT_EQ(MvSaveToMemory(object, data, size, byteOrder), MV_ERROR_SUCCESS);
        const MV_ERROR result = MvLoadFromMemory(target, data, size);
        MvFree(data, size);
        return result;
    }
};

}  // namespace

TEST_F(AudioArchiveTest, RoundTripInBothByteOrders)
{
    const std::vector<int16_t> samples = Speechlike(20000);
    MvAudio audio = MakeAudio(samples, "line_01");
    for (int byteOrder : {MABO_LittleEndian, MABO_BigEndian})
    {
        MvAudio loaded;
        ASSERT_EQ(SaveThenLoad(audio, loaded, byteOrder), MV_ERROR_SUCCESS);
        EXPECT_STREQ(loaded.GetNameAsCstr(), "line_01");
        EXPECT_EQ(SamplesOf(loaded), samples);
    }
    EXPECT_EQ(CountLevel("error"), 0u);
}

TEST_F(AudioArchiveTest, TheSampleBlockIsLittleEndianZlibInBothByteOrders)
{
    const std::vector<int16_t> samples = Speechlike(1000);
    MvAudio audio = MakeAudio(samples, "a");
    // 1000 samples of 2 bytes. The search below finds the block only if the archive compresses the
    // same bytes at the same level, 9, so a change of level there must be made here too.
    uLongf length = compressBound(2000);
    std::vector<Bytef> expected(length);
    compress2(expected.data(), &length, reinterpret_cast<const Bytef*>(samples.data()), 2000, 9);
    for (int byteOrder : {MABO_LittleEndian, MABO_BigEndian})
    {
        void* data = nullptr;
        uint32_t size = 0;
        ASSERT_EQ(MvSaveToMemory(audio, data, size, byteOrder), MV_ERROR_SUCCESS);
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        const auto found = std::search(bytes, bytes + size, expected.data(), expected.data() + length);
        ASSERT_NE(found, bytes + size);
        // The count and the stream size, 4 bytes each, stand directly before the stream, so the
        // count starts 8 bytes ahead of it. 1000 is 0x3E8: the bytes are 00 00 03 E8 in big-endian
        // and E8 03 00 00 in little-endian.
        const uint8_t* header = found - 8;
        const uint32_t count = byteOrder == MABO_BigEndian
                                   ? (header[0] << 24 | header[1] << 16 | header[2] << 8 | header[3])
                                   : (header[3] << 24 | header[2] << 16 | header[1] << 8 | header[0]);
        EXPECT_EQ(count, 1000u);
        EXPECT_EQ(static_cast<size_t>(bytes + size - (found + length)), 0u) << "the block ends the archive";
        MvFree(data, size);
    }
}

TEST_F(AudioArchiveTest, EmptyAudioRoundTrips)
{
    MvAudio empty;
    // The target starts with 10 samples, so the test also shows that loading an empty audio clears
    // what was there.
    MvAudio loaded = MakeAudio(Speechlike(10), "old");
    ASSERT_EQ(SaveThenLoad(empty, loaded), MV_ERROR_SUCCESS);
    EXPECT_EQ(loaded.GetNumSamples(), 0u);
    EXPECT_EQ(CountLevel("error"), 0u);
}

TEST_F(AudioArchiveTest, LegacyFormsLoad)
{
    const std::vector<int16_t> samples = Speechlike(3000);
    struct Case
    {
        MvClass* desc;
        const char* versionName;
        uint16_t version;
    };
    // Both version 0 rows carry the extra fields, under either class name; version 1 goes straight
    // to the sample count.
    const Case cases[] = {
        {MvDigitalAudio::StaticClass(), "MvDigitalAudio", 0},  // older archives
        {MvAudio::StaticClass(), "MvAudio", 0},
        {MvAudio::StaticClass(), "MvAudio", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.versionName);
        AudioWriter writer(c.desc, c.versionName, c.version, samples, AudioWriter::Intact);
        MvAudio loaded;
        ASSERT_EQ(SaveThenLoad(writer, loaded), MV_ERROR_SUCCESS);
        EXPECT_STREQ(loaded.GetNameAsCstr(), "legacy");
        EXPECT_EQ(SamplesOf(loaded), samples);
    }
}

TEST_F(AudioArchiveTest, BytesAfterTheStreamAreIgnored)
{
    const std::vector<int16_t> samples = Speechlike(3000);
    AudioWriter writer(MvAudio::StaticClass(), "MvAudio", 1, samples, AudioWriter::TrailingBytes);
    MvAudio loaded;
    ASSERT_EQ(SaveThenLoad(writer, loaded), MV_ERROR_SUCCESS);
    EXPECT_EQ(SamplesOf(loaded), samples);
}

TEST_F(AudioArchiveTest, DamagedBlocksLeaveTheAudioEmptyAndAreReported)
{
    for (AudioWriter::Block block : {AudioWriter::CorruptStream, AudioWriter::CountTooLarge, AudioWriter::HugeCount})
    {
        SCOPED_TRACE(static_cast<int>(block));
        // Without this, an error logged in an earlier round would satisfy the check at the end of
        // this one.
        messages.clear();
        AudioWriter writer(MvAudio::StaticClass(), "MvAudio", 1, Speechlike(3000), block);
        MvAudio loaded = MakeAudio(Speechlike(10), "old");
        // The result is still success, because only the block's content is bad; the damage shows
        // in the emptied target and the logged error.
        EXPECT_EQ(SaveThenLoad(writer, loaded), MV_ERROR_SUCCESS);
        EXPECT_EQ(loaded.GetNumSamples(), 0u);
        EXPECT_EQ(loaded.GetSamples(), nullptr);
        EXPECT_TRUE(HasMessage("error", kDamaged));
    }
}

TEST_F(AudioArchiveTest, TruncatedArchiveFailsAndKeepsTheObject)
{
    MvAudio audio = MakeAudio(Speechlike(5000), "whole");
    void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(MvSaveToMemory(audio, data, size), MV_ERROR_SUCCESS);
    MvAudio target = MakeAudio(Speechlike(10), "kept");
    // The sample block ends the archive, so the missing 100 bytes are taken from it. The load must
    // notice this before it changes the target, whose name and 10 samples are checked next.
    EXPECT_NE(MvLoadFromMemory(target, data, size - 100), MV_ERROR_SUCCESS);
    EXPECT_STREQ(target.GetNameAsCstr(), "kept");
    EXPECT_EQ(target.GetNumSamples(), 10u);
    MvFree(data, size);
}
