/*
 * Turns PCM or float audio at kSampleRate or above into a mono clip of doubles at kSampleRate, on
 * the 16-bit scale (about -32768 to 32767). The raw-data constructor and ImportFile both take the
 * first channel through ImportPcm, store it with SetSamples, then call Resample, which works in
 * place on the stored samples and so has to come last. Input that is refused stores nothing, so a
 * newly constructed object stays empty and callers learn of it from the sample count.
 * GetSamplesAs16Bit converts back to integers and leaves the stored doubles unchanged.
 */
#include "analysis/audio/MvAudio.h"

#include <libresample.h>

#include <vector>

#include "analysis/audio/MvAudioFile.h"
#include "analysis/audio/MvAudioLibOutput.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvAudio, MvNamedObject, 1)

MvClass* MvDigitalAudio::StaticClass()
{
    // Built on the first call and reused afterwards. Objects made through this descriptor are
    // MvAudio instances, since it carries that type's size and constructor.
    if (!s_classDesc)
        s_classDesc = MvCreateClass("MvDigitalAudio", 0, MvNamedObject::StaticClass(), sizeof(MvAudio),
                                    &MvConstructInstance<MvAudio>, &s_classDesc);
    return s_classDesc;
}

namespace {

constexpr uint32_t kResampleBlockLength = 8192;

// The first channel of interleaved frames, scaled to the 16-bit scale.
template <typename T>
double* ImportFirstChannel(const T* samples, int channelCount, uint32_t frameCount, double scale)
{
    double* imported = MvDRealSampleBuffer::AllocateSamples(frameCount);
    if (!imported)
        return nullptr;
    // Widened so that the index product is computed in size_t, not in int. With two channels,
    // frame 3 reads element 6.
    const size_t stride = static_cast<size_t>(channelCount);
    for (uint32_t i = 0; i < frameCount; ++i)
        imported[i] = static_cast<double>(samples[i * stride]) * scale;
    return imported;
}

// 2^-32 x 2 x 32768: full-range 32-bit integers onto the 16-bit scale.
constexpr double kInt32Scale = 1.0 / 65536.0;
// Floats at nominal full range are ±1.0, so 0.5 becomes 16384. Louder values are kept as they are
// here; only To16Bit limits them.
constexpr double kFloatScale = 32768.0;

// A null pointer with a count of 0 means that nothing was imported.
struct ImportedSamples
{
    double* samples = nullptr;
    uint32_t count = 0;
};

// Picks the element type from the bit depth and the format, where 0 means integers and 1 means
// floating point. Any other pairing falls through to the empty result.
ImportedSamples ImportPcm(int bitsPerSample, int sampleFormat, int channelCount, uint32_t frameCount,
                          const void* data)
{
    ImportedSamples result;
    if (!data || frameCount == 0 || channelCount < 1)
        return result;
    // 24-bit samples are read as 32-bit integers with the value in the upper bits, so they share
    // kInt32Scale: 0x40000000 becomes 16384.
    if (bitsPerSample == 16 && sampleFormat == 0)
        result.samples = ImportFirstChannel(static_cast<const int16_t*>(data), channelCount, frameCount, 1.0);
    else if ((bitsPerSample == 24 || bitsPerSample == 32) && sampleFormat == 0)
        result.samples = ImportFirstChannel(static_cast<const int32_t*>(data), channelCount, frameCount, kInt32Scale);
    else if (bitsPerSample == 32 && sampleFormat == 1)
        result.samples = ImportFirstChannel(static_cast<const float*>(data), channelCount, frameCount, kFloatScale);
    else if (bitsPerSample == 64 && sampleFormat == 1)
        result.samples = ImportFirstChannel(static_cast<const double*>(data), channelCount, frameCount, kFloatScale);
    if (result.samples)
        result.count = frameCount;
    return result;
}

// Out-of-range input saturates: 40000 gives 32767, and -2.5 rounds to -3.
int16_t To16Bit(double x)
{
    // Limited first, so rounding (halves away from zero) stays inside 16 bits.
    const double limited = MvClamp(x, -32768.0, 32767.0);
    return static_cast<int16_t>(MvRoundToInt(static_cast<float>(limited)));
}

}  // namespace

MvAudio::MvAudio(int bitsPerSample, uint32_t sampleRate, int channelCount, uint32_t frameCount,
                 const void* samples)
{
    // Rates below kSampleRate are refused because Resample only ever lowers the rate. The format
    // passed on is 0, so 32-bit data given here is taken as integers, never as floats.
    if (sampleRate < kSampleRate || (bitsPerSample != 16 && bitsPerSample != 24 && bitsPerSample != 32))
        return;
    const ImportedSamples imported = ImportPcm(bitsPerSample, 0, channelCount, frameCount, samples);
    if (!imported.samples)
        return;
    SetSamples(imported.samples, imported.count);
    Resample(sampleRate);
}

MvAudio::MvAudio(const MvString& path)
{
    MvAudioFile file(path);
    if (file.Load())
        ImportFile(file);
}

MvAudio::MvAudio(const MvAudioFile& file)
{
    ImportFile(file);
}

MvAudio::MvAudio(const MvAudio& other) : MvNamedObject(other), MvDRealSampleBuffer(other) {}

MvAudio& MvAudio::operator=(const MvAudio& other)
{
    if (this != &other)
    {
        MvNamedObject::operator=(other);
        MvDRealSampleBuffer::operator=(other);
    }
    return *this;
}

void MvAudio::Swap(MvAudio& other)
{
    const MvName name = m_name;
    m_name = other.m_name;
    other.m_name = name;
    MvDRealSampleBuffer::Swap(other);
}

void MvAudio::ImportFile(const MvAudioFile& file)
{
    // The rate is compared as a signed int, so a negative one is refused too, and the frame count
    // is known to be positive before it is cast to unsigned below.
    if (!file.IsLoaded() || file.GetSampleRate() < static_cast<int>(kSampleRate) || file.GetNumFrames() <= 0 ||
        !file.GetData())
        return;
    const ImportedSamples imported =
        ImportPcm(file.GetBitsPerSample(), file.GetSampleFormat(), file.GetNumChannels(),
                  static_cast<uint32_t>(file.GetNumFrames()), file.GetData());
    if (!imported.samples)
        return;
    SetSamples(imported.samples, imported.count);
    Resample(static_cast<uint32_t>(file.GetSampleRate()));
}

MvInt16SampleBuffer MvAudio::GetSamplesAs16Bit() const
{
    MvInt16SampleBuffer result;
    const double* samples = GetSamples();
    const uint32_t count = GetNumSamples();
    if (!samples || count == 0)
        return result;
    int16_t* converted = MvInt16SampleBuffer::AllocateSamples(count);
    if (!converted)
        return result;
    for (uint32_t i = 0; i < count; ++i)
        converted[i] = To16Bit(samples[i]);
    result.SetSamples(converted, count);
    return result;
}

void MvAudio::Resample(uint32_t sourceRate)
{
    const double* samples = GetSamples();
    const uint32_t count = GetNumSamples();
    // A clip already at kSampleRate keeps its imported samples untouched.
    if (!samples || count == 0 || sourceRate <= kSampleRate)
        return;

    const float factor = static_cast<float>(kSampleRate) / static_cast<float>(sourceRate);
    // The expected output length plus 1000 spare samples: 8000 samples at a factor of 0.5 get room
    // for 5000. The cap on the next line keeps the later array of doubles below 2 GB and lets the
    // remaining room fit the int that the resampler takes.
    const uint64_t room64 = static_cast<uint64_t>(static_cast<double>(count) * factor + 1000.0);
    const uint32_t room = static_cast<uint32_t>(MvMin<uint64_t>(room64, 0x7FFFFFFF / sizeof(double)));
    // The same factor as minimum and maximum fixes the ratio. Opening comes before Clear, so a
    // failure leaves the imported samples in place at their source rate.
    void* handle = resample_open(1, factor, factor);
    if (!handle)
    {
        MvAudioLibError(MvString("MvAudio::Resample(): The resampler could not be started!"));
        return;
    }
    // The resampler reads floats: the source's doubles go once they are
    // copied, and its output is written straight into one buffer of floats,
    // so a long clip is never held at both rates in doubles at once.
    std::vector<float> input(samples, samples + count);
    // The samples pointer must not be read after this; only input and the saved count are used
    // from here on.
    Clear();
    std::vector<float> output(room);

    MvAudioProgressDisplay* display = MvAudioLibCreateProgressDisplay();
    if (display)
        display->Begin(MvWString(u"Resampling..."));

    uint32_t produced = 0;
    uint32_t position = 0;
    uint32_t blockLength = kResampleBlockLength;
    float progress = 0.0f;
    const float step = 1.0f / static_cast<float>(count);
    while (position < count)
    {
        // Shortens the final block: with 20000 samples, fully consumed each time, the blocks are
        // 8192, 8192 and 3616. Only a block that reaches the end sets last, which tells the
        // resampler to flush what it holds back.
        if (position + blockLength > count)
            blockLength = count - position;
        const int last = position + blockLength >= count ? 1 : 0;
        int used = 0;
        const int made = resample_process(handle, factor, input.data() + position, static_cast<int>(blockLength),
                                          last, &used, output.data() + produced, static_cast<int>(room - produced));
        // An error, or a call that neither consumes nor produces, would repeat for ever.
        if (made < 0 || used < 0 || (used == 0 && made == 0))
            break;
        // Advances by what was consumed, not by the block length, so input left over is offered
        // again in the next call.
        position += static_cast<uint32_t>(used);
        produced += MvMin<uint32_t>(static_cast<uint32_t>(made), room - produced);
        progress += static_cast<float>(used) * step;
        if (display)
            display->Update(progress);
    }
    resample_close(handle);

    // Swapping with an empty vector really frees the memory, which clear() would not promise,
    // before the doubles are allocated.
    std::vector<float>().swap(input);
    double* exact = MvDRealSampleBuffer::AllocateSamples(produced);
    if (exact)
        for (uint32_t i = 0; i < produced; ++i)
            exact[i] = output[i];
    if (exact)
        SetSamples(exact, produced);
    else
        Clear();

    if (display)
    {
        display->End();
        delete display;
    }
}

MV_NAMESPACE_END
